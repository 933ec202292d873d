#!/bin/sh
# Makes pkcs_params/ with openssl: algorithm parameters whose components have DEFAULTs of SEQUENCE
# types. RSASSA-PSS keys (PKCS #8) with SHA-1 throughout, which DER writes as empty parameters,
# and with SHA-256, whose parameters are written out; a certificate signed with the SHA-256 one;
# and the P-256 key of the corpus encrypted under PBES2, its PBKDF2 PRF the default
# HMAC-SHA1 (left out) and HMAC-SHA256 (written). The keys are random; the files are committed
# and this is run only to change them.
set -eu

data=$(cd "$(dirname "$0")" && pwd)
out=$data/pkcs_params
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

openssl genpkey -algorithm RSA-PSS -pkeyopt rsa_keygen_bits:1024 -pkeyopt rsa_pss_keygen_md:sha1 \
  -outform DER -out "$out/pss-key-sha1.der"
openssl genpkey -algorithm RSA-PSS -pkeyopt rsa_keygen_bits:1024 -pkeyopt rsa_pss_keygen_md:sha256 \
  -pkeyopt rsa_pss_keygen_mgf1_md:sha256 -pkeyopt rsa_pss_keygen_saltlen:32 -out "$work/pss.pem"
openssl pkey -in "$work/pss.pem" -outform DER -out "$out/pss-key-sha256.der"
openssl req -x509 -new -key "$work/pss.pem" -subj /CN=quarn-pss -days 3650 -sha256 \
  -outform DER -out "$out/cert-pss-sha256.der"
for prf in hmacWithSHA1 hmacWithSHA256; do
  openssl pkcs8 -topk8 -inform DER -in "$data/corpus/key-ec-p256.der" -v2 aes-128-cbc -v2prf "$prf" \
    -passout pass:quarn -outform DER -out "$out/pbes2-key-$prf.der"
done
