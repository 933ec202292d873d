#!/bin/sh
# Makes ber/: BER as widely deployed tools write it by default, for the tests that decode it with
# from_ber and check that its DER re-encoding is still accepted by the tool's side.
#   cms-stream.der        openssl cms -sign -stream: indefinite lengths, eContent in segments
#   certs-only.der        openssl crl2pkcs7: the SET OF certificates in the order given (unsorted)
#   nss.p12               NSS pk12util -o: a PKCS#12 file of NSS (libnss3-tools)
#   bc-keystore.p12, bc-signed.der   Bouncy Castle's PKCS12 key store and CMSSignedData.getEncoded()
#                         (MakeBer.java; a JDK, libbcprov-java and libbcpkix-java)
#   cryptography-*        three files of Debian's python3-cryptography-vectors that write DEFAULT
#                         values out: x509/ed25519/ed25519-rfc8410.pem (cA and critical FALSE),
#                         x509/requests/freeipa-bad-critical.pem (critical FALSE) and
#                         pkcs12/no-password.p12 (MacData iterations 1), the PEM bodies as DER
# The signers' certificates are kept beside them (signer.pem, bc-signer.pem) for verifying; the
# PKCS#12 passwords are "nss" and "bouncy". Keys and signatures are random, so the files are
# committed and this is run only to change them.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$here/ber
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cert() {
  openssl req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$1.key" \
    -out "$1.pem" -subj "/CN=$2" -days 3650 2>/dev/null
}

cert signer 'stream signer'
cp signer.pem "$out/signer.pem"
printf 'signed as a stream\n' >message.txt
openssl cms -sign -stream -nodetach -binary -in message.txt -signer signer.pem -inkey signer.key \
  -outform DER -out "$out/cms-stream.der"

# Three certificates, written in descending order of their DER, which DER's SET OF would sort.
for name in one two three; do
  cert "$name" "$name"
  openssl x509 -in "$name.pem" -outform DER | od -An -tx1 -v | tr -d ' \n' >"$name.hex"
  printf '%s %s\n' "$(cat "$name.hex")" "$name"
done | sort -r | while read -r _ name; do cat "$name.pem"; done >unsorted.pem
openssl crl2pkcs7 -nocrl -certfile unsorted.pem -outform DER -out "$out/certs-only.der"

cert nss 'NSS key'
openssl pkcs12 -export -in nss.pem -inkey nss.key -name nss -passout pass:nss -out openssl.p12
mkdir nssdb
certutil -N -d nssdb --empty-password
pk12util -i openssl.p12 -d nssdb -W nss >/dev/null
pk12util -o "$out/nss.p12" -n nss -d nssdb -W nss >/dev/null

classpath=/usr/share/java/bcprov.jar:/usr/share/java/bcpkix.jar:/usr/share/java/bcutil.jar
javac -d . -cp "$classpath" "$here/MakeBer.java"
java -cp "$classpath:." MakeBer .
openssl x509 -inform DER -in bc-signer.der -out "$out/bc-signer.pem"
cp bc-keystore.p12 bc-signed.der "$out"

vectors=/usr/lib/python3/dist-packages/cryptography_vectors
pem_body() {
  sed '/^-----/d' "$vectors/$1" | base64 -d >"$out/$2"
}
pem_body x509/ed25519/ed25519-rfc8410.pem cryptography-ed25519-rfc8410.der
pem_body x509/requests/freeipa-bad-critical.pem cryptography-freeipa-bad-critical.der
cp "$vectors/pkcs12/no-password.p12" "$out/cryptography-no-password.p12"
