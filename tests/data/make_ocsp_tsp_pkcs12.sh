#!/bin/sh
# Makes ocsp_tsp_pkcs12/ with openssl: OCSP requests and responses (RFC 6960), time-stamp requests
# and a response (RFC 3161) and a PKCS#12 file (RFC 7292), from a throwaway P-256 CA. Nothing is
# deterministic (keys, ECDSA nonces, the responses' times); the files are committed and this is
# run only to change them. The tests read the names and values that this script gives them.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$here/ocsp_tsp_pkcs12
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# key NAME: a P-256 key in NAME.key
key() {
  openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1.key"
}

key ca
openssl req -x509 -new -key ca.key -out ca.pem -subj '/CN=Test CA' -days 3650 \
  -addext basicConstraints=critical,CA:true -addext keyUsage=keyCertSign,cRLSign,digitalSignature
# sign NAME SERIAL SUBJECT [EXTENSIONS]: NAME.pem, issued by the CA
sign() {
  key "$1"
  openssl req -new -key "$1.key" -subj "$3" -out "$1.csr"
  printf '%s\n' "${4:-basicConstraints=CA:false}" >"$1.ext"
  openssl x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -set_serial "$2" -days 365 \
    -extfile "$1.ext" -out "$1.pem" 2>/dev/null
}
sign leaf 4660 /CN=leaf
sign tsa 99 /CN=TSA extendedKeyUsage=critical,timeStamping

# OCSP: the leaf (serial 0x1234) is good, then revoked for keyCompromise on 2024-01-01; the TSA
# certificate is in no index, so its status is unknown.
openssl ocsp -issuer ca.pem -cert leaf.pem -no_nonce -reqout "$out/ocsp-request.der"
openssl ocsp -issuer ca.pem -cert leaf.pem -cert tsa.pem -reqout "$out/ocsp-request-nonce.der"
printf 'V\t300101000000Z\t\t1234\tunknown\t/CN=leaf\n' >index.txt
openssl ocsp -index index.txt -rsigner ca.pem -rkey ca.key -CA ca.pem -ndays 1 \
  -reqin "$out/ocsp-request.der" -respout "$out/ocsp-response-good.der"
printf 'R\t300101000000Z\t240101000000Z,keyCompromise\t1234\tunknown\t/CN=leaf\n' >index.txt
openssl ocsp -index index.txt -rsigner ca.pem -rkey ca.key -CA ca.pem -ndays 1 -resp_key_id \
  -reqin "$out/ocsp-request-nonce.der" -respout "$out/ocsp-response-revoked.der"

# Time stamps of "hello\n": one request asks for the certificate and has a nonce, one names a
# policy. The TSA writes an accuracy of 1 s 500 ms 100 us, ordering, its name, and an
# ESSCertIDv2 whose hash algorithm is the default, SHA-256.
printf 'hello\n' >message.txt
openssl ts -query -data message.txt -sha256 -cert -out "$out/ts-request.der" 2>/dev/null
openssl ts -query -data message.txt -sha256 -no_nonce -tspolicy 1.2.3.4.1 \
  -out "$out/ts-request-policy.der" 2>/dev/null
cat >ts.cnf <<CONFIG
[ tsa ]
default_tsa = tsa_config
[ tsa_config ]
serial = tsaserial
signer_cert = tsa.pem
signer_key = tsa.key
certs = ca.pem
default_policy = 1.2.3.4.1
digests = sha256
accuracy = secs:1,millisecs:500,microsecs:100
ordering = yes
tsa_name = yes
ess_cert_id_alg = sha256
signer_digest = sha256
CONFIG
echo 01 >tsaserial
openssl ts -reply -config ts.cnf -queryfile "$out/ts-request.der" -out "$out/ts-response.der" 2>/dev/null

# PKCS#12: the leaf and its key under the password "pw", the key bag named "Leaf Ä" (a BMPString).
openssl pkcs12 -export -in leaf.pem -inkey leaf.key -name 'Leaf Ä' -passout pass:pw \
  -out "$out/pkcs12-leaf.der"
ls -l "$out"
