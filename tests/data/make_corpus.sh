#!/usr/bin/env bash
# Makes the DER corpus in corpus/ with openssl: keys, certificates, a CRL, CSRs and CMS signed
# data, the shapes of RFC 5280, 2986, 5208/5958 and 5652 that the conformance tests decode.
#
# Deterministic where openssl allows: the keys are kept (a key file already in corpus/ is reused,
# so delete it to make a new one), every date and serial number is fixed, and RSA and Ed25519
# signatures depend on nothing else. Two things change on each run: ECDSA signatures (random
# nonces) and the signingTime attribute that `openssl cms` adds. File names start with the kind
# of structure (key-, cert-, crl-, csr-, cms-): the tests pick files by that prefix.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$here/corpus
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# --- DER helpers for the one certificate that openssl cannot issue itself -----------------------

byte() { printf "\\$(printf %03o "$1")"; }

der_length() {
  local n=$1
  if [ "$n" -lt 128 ]; then
    byte "$n"
  elif [ "$n" -lt 256 ]; then
    byte 129
    byte "$n"
  else
    byte 130
    byte $((n / 256))
    byte $((n % 256))
  fi
}

# der_wrap TAG FILE...: one TLV with the tag byte TAG around the concatenated files.
der_wrap() {
  local tag=$1
  shift
  cat "$@" >wrap.body
  byte "$tag"
  der_length "$(wc -c <wrap.body)"
  cat wrap.body
}

# asn1 TEXT: the DER of one value written in openssl's generator syntax.
asn1() { openssl asn1parse -genstr "$1" -noout -out /dev/stdout; }

# --- keys ----------------------------------------------------------------------------------------

key() {
  local name=$1
  shift
  if [ -f "$out/key-$name.der" ]; then
    openssl pkey -inform DER -in "$out/key-$name.der" -out "$name.pem"
  else
    openssl genpkey "$@" -out "$name.pem" 2>/dev/null
  fi
  # genpkey's DER for RSA is the bare PKCS#1 key: PKCS#8 is asked for explicitly.
  openssl pkcs8 -topk8 -nocrypt -in "$name.pem" -outform DER -out "$out/key-$name.der"
  chmod 644 "$out/key-$name.der"
}

key rsa2048 -algorithm RSA -pkeyopt rsa_keygen_bits:2048
key ec-p256 -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -pkeyopt ec_param_enc:named_curve
key ec-p384 -algorithm EC -pkeyopt ec_paramgen_curve:P-384 -pkeyopt ec_param_enc:named_curve
key ed25519 -algorithm ED25519

# --- a small CA ----------------------------------------------------------------------------------

cat >ca.cnf <<'EOF'
[ca]
default_ca = test_ca

[test_ca]
dir = .
database = index.txt
new_certs_dir = issued
serial = serial
crlnumber = crlnumber
default_md = sha256
policy = any_name
unique_subject = no
copy_extensions = none
email_in_dn = yes

[any_name]
countryName = optional
stateOrProvinceName = optional
localityName = optional
organizationName = optional
organizationalUnitName = optional
commonName = optional
emailAddress = optional
serialNumber = optional

[req]
distinguished_name = req_dn
string_mask = utf8only
prompt = no

[req_dn]
CN = unused

[root]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash

[intermediate]
basicConstraints = critical, CA:true, pathlen:0
keyUsage = critical, keyCertSign, cRLSign, digitalSignature
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid:always, issuer:always
crlDistributionPoints = URI:http://crl.example.test/root.crl

[server]
basicConstraints = CA:false
keyUsage = critical, digitalSignature, keyAgreement
extendedKeyUsage = serverAuth, clientAuth
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
subjectAltName = @server_names
certificatePolicies = 2.23.140.1.2.2
authorityInfoAccess = OCSP;URI:http://ocsp.example.test/, caIssuers;URI:http://ca.example.test/root.der
crlDistributionPoints = URI:http://crl.example.test/root.crl

[server_names]
DNS.1 = www.example.test
DNS.2 = *.example.test
IP.1 = 192.0.2.10
IP.2 = 2001:db8::10
email.1 = hostmaster@example.test
URI.1 = https://www.example.test/
RID.1 = 1.3.6.1.4.1.55555.1
otherName.1 = 1.3.6.1.4.1.311.20.2.3;UTF8:service@example.test
dirName.1 = server_dir_name

[server_dir_name]
C = DE
O = Quarn Test
CN = www.example.test

[person]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = emailProtection, clientAuth
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
subjectAltName = email:alice@example.test, URI:urn:uuid:6e8bc430-9c3a-11d9-9669-0800200c9a66

EOF

: >index.txt
mkdir issued

# issue SERIAL NOT_BEFORE NOT_AFTER EXTENSIONS CSR OUT [openssl ca options...]
issue() {
  local serial=$1 start=$2 end=$3 extensions=$4 csr=$5 cert=$6
  shift 6
  echo "$serial" >serial
  local with_extensions=()
  if [ "$extensions" != none ]; then
    with_extensions=(-extensions "$extensions")
  fi
  openssl ca -config ca.cnf -batch -notext -preserveDN -utf8 -startdate "$start" -enddate "$end" \
    "${with_extensions[@]}" -in "$csr" -out "$cert" "$@" 2>/dev/null
}

# request KEY SUBJECT OUT [openssl req options...]
request() {
  local keyfile=$1 subject=$2 csr=$3
  shift 3
  openssl req -config ca.cnf -new -utf8 -key "$keyfile" -subj "$subject" -out "$csr" "$@"
}

der_of() { openssl x509 -in "$1" -outform DER -out "$out/$2"; }

# Root: RSA, self-signed, valid past 2050 (notAfter is a GeneralizedTime).
request rsa2048.pem "/C=DE/O=Quarn Test/OU=Conformance/CN=Quarn Test Root CA" root.csr
issue 1001 20200101000000Z 20600101000000Z root root.csr root.pem -selfsign -keyfile rsa2048.pem
der_of root.pem cert-root-rsa2048.der

# Intermediate: P-384, issued by the root; its key identifier names the root by issuer and serial.
request ec-p384.pem "/C=DE/O=Quarn Test/CN=Quarn Test Intermediate CA" intermediate.csr
issue 1002 20210601120000Z 20510601120000Z intermediate intermediate.csr intermediate.pem \
  -cert root.pem -keyfile rsa2048.pem
der_of intermediate.pem cert-intermediate-ec-p384.der

# Server: P-256, issued by the root, with every kind of name openssl can put in a SAN and a
# multi-valued RDN (OU=Web+OU=Conformance); notAfter in 2049, the last year of UTCTime.
request ec-p256.pem "/C=DE/ST=Berlin/L=Berlin/O=Quarn Test/OU=Web+OU=Conformance/CN=www.example.test" \
  server.csr
issue 1003 20240301000000Z 20490301000000Z server server.csr server.pem \
  -cert root.pem -keyfile rsa2048.pem
der_of server.pem cert-server-ec-p256.der

# Person: Ed25519, issued by the P-384 intermediate (an ECDSA-SHA384 signature); notAfter in 2050.
request ed25519.pem "/O=Quarn Test/CN=Alice Example/emailAddress=alice@example.test" person.csr
issue 1004 20250101000000Z 20500101000000Z person person.csr person.pem \
  -cert intermediate.pem -keyfile ec-p384.pem -md sha384
der_of person.pem cert-person-ed25519.der

# Ed25519, self-signed: an Ed25519 signature, as deterministic as RSA's.
request ed25519.pem "/CN=Quarn Test Ed25519" ed25519-self.csr
issue 1005 20230101000000Z 20330101000000Z root ed25519-self.csr ed25519-self.pem \
  -selfsign -keyfile ed25519.pem
der_of ed25519-self.pem cert-self-ed25519.der

# Version 1: no extensions at all, so openssl writes no version field (the DEFAULT).
request rsa2048.pem "/C=DE/O=Quarn Test/CN=Version One" v1.csr
issue 1006 19991231235959Z 20491231235959Z none v1.csr v1.pem -cert root.pem -keyfile rsa2048.pem
der_of v1.pem cert-v1-rsa2048.der

# Version 2 with both unique identifiers, which openssl cannot issue: the TBSCertificate is
# assembled from openssl's generator and the root's public key, then signed with the root key.
openssl pkey -in rsa2048.pem -pubout -outform DER -out spki.der
asn1 'EXPLICIT:0,INTEGER:1' >version.der
asn1 'INTEGER:0x1007' >serial.der
cat >uid.cnf <<'EOF'
[alg]
algorithm = OID:sha256WithRSAEncryption
parameters = NULL
[issuer]
c = SET:issuer_c
o = SET:issuer_o
ou = SET:issuer_ou
cn = SET:issuer_cn
[issuer_c]
a = SEQUENCE:issuer_c_atv
[issuer_c_atv]
type = OID:countryName
value = PRINTABLESTRING:DE
[issuer_o]
a = SEQUENCE:issuer_o_atv
[issuer_o_atv]
type = OID:organizationName
value = UTF8String:Quarn Test
[issuer_ou]
a = SEQUENCE:issuer_ou_atv
[issuer_ou_atv]
type = OID:organizationalUnitName
value = UTF8String:Conformance
[issuer_cn]
a = SEQUENCE:issuer_cn_atv
[issuer_cn_atv]
type = OID:commonName
value = UTF8String:Quarn Test Root CA
[validity]
not_before = UTCTIME:220101000000Z
not_after = GENTIME:20520101000000Z
[subject]
cn = SET:subject_cn
[subject_cn]
a = SEQUENCE:subject_cn_atv
[subject_cn_atv]
type = OID:commonName
value = UTF8String:Unique Identifiers
EOF
for part in alg issuer validity subject; do
  printf 'asn1 = SEQUENCE:%s\n' "$part" | cat - uid.cnf >part.cnf
  openssl asn1parse -genconf part.cnf -noout -out "$part.der"
done
asn1 'IMPLICIT:1,FORMAT:HEX,BITSTRING:0fa5c3' >issuer-uid.der
asn1 'IMPLICIT:2,FORMAT:HEX,BITSTRING:deadbeef01' >subject-uid.der
der_wrap 0x30 version.der serial.der alg.der issuer.der validity.der subject.der spki.der \
  issuer-uid.der subject-uid.der >tbs.der
openssl dgst -sha256 -sign rsa2048.pem -out signature.bin tbs.der
{ byte 0; cat signature.bin; } >signature.bits
der_wrap 0x03 signature.bits >signature.der
der_wrap 0x30 tbs.der alg.der signature.der >"$out/cert-unique-ids-rsa2048.der"
openssl verify -CAfile root.pem -check_ss_sig \
  <(openssl x509 -inform DER -in "$out/cert-unique-ids-rsa2048.der") >/dev/null

# --- CRL -----------------------------------------------------------------------------------------

# Revocations are written into the CA's database directly, so their dates are fixed too. Fields:
# status, expiry, revocation[,reason], serial (hex), file, subject.
revoked() { printf 'R\t491231235959Z\t%s\t%s\tunknown\t/CN=revoked %s\n' "$2" "$1" "$1" >>index.txt; }
: >index.txt
revoked 2001 240102030405Z
revoked 2002 240203040506Z,keyCompromise
revoked 2003 240304050607Z,CACompromise
revoked 2004 240405060708Z,affiliationChanged
revoked 2005 240506070809Z,superseded
revoked 2006 240607080910Z,cessationOfOperation
revoked 2007 240708091011Z,certificateHold
revoked 2008 240809101112Z,removeFromCRL
revoked 2009 240910111213Z,unspecified
echo 2a >crlnumber
cat >>ca.cnf <<'EOF'

[crl]
authorityKeyIdentifier = keyid:always
EOF
openssl ca -config ca.cnf -gencrl -cert root.pem -keyfile rsa2048.pem -crlexts crl \
  -crl_lastupdate 20250101000000Z -crl_nextupdate 20550101000000Z -out crl.pem 2>/dev/null
openssl crl -in crl.pem -outform DER -out "$out/crl-root-rsa2048.der"

# Version 1 CRL: no CRL number, no extensions and no revoked certificates (the list is left out,
# not empty).
: >index.txt
sed '/^crlnumber/d' ca.cnf >ca-v1.cnf
openssl ca -config ca-v1.cnf -gencrl -cert root.pem -keyfile rsa2048.pem \
  -crl_lastupdate 20250101000000Z -crl_nextupdate 20250201000000Z -out crl-empty.pem 2>/dev/null
openssl crl -in crl-empty.pem -outform DER -out "$out/crl-v1-empty-rsa2048.der"

# --- certification requests ----------------------------------------------------------------------

cat >request.cnf <<'EOF'
[req]
distinguished_name = dn
attributes = attributes
req_extensions = extensions
string_mask = default
prompt = no
utf8 = yes

[dn]
C = DE
O = Quarn Test
CN = request.example.test

[attributes]
challengePassword = quarn-challenge
unstructuredName = Quarn Test Request

[extensions]
subjectAltName = DNS:request.example.test, IP:198.51.100.7
keyUsage = digitalSignature, keyEncipherment
EOF
openssl req -config request.cnf -new -key rsa2048.pem -outform DER -out "$out/csr-rsa2048.der"
# No attributes at all: the `[0] IMPLICIT` SET is still there, empty.
openssl req -config ca.cnf -new -key ed25519.pem -subj "/CN=Bare Request" -outform DER \
  -out "$out/csr-bare-ed25519.der"

# --- CMS signed data -----------------------------------------------------------------------------

printf 'Quarn conformance content\n' >content.txt
# Attached content, signed attributes, two certificates in the SET OF.
openssl cms -sign -binary -md sha256 -in content.txt -signer root.pem -inkey rsa2048.pem \
  -certfile server.pem -nodetach -outform DER -out "$out/cms-signed-rsa2048.der"
# No signed attributes: fully deterministic.
openssl cms -sign -binary -md sha256 -noattr -in content.txt -signer root.pem -inkey rsa2048.pem \
  -nodetach -outform DER -out "$out/cms-signed-noattr-rsa2048.der"
# Detached, signer named by subject key identifier, no certificates, ECDSA.
openssl cms -sign -binary -md sha256 -keyid -nocerts -in content.txt -signer server.pem \
  -inkey ec-p256.pem -outform DER -out "$out/cms-signed-detached-keyid-ec-p256.der"

for file in "$out"/*.der; do
  openssl asn1parse -inform DER -in "$file" >/dev/null
done
ls -l "$out"
