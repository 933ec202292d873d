#!/bin/sh
# Makes cms_contents/: the CMS content types other than SignedData as openssl writes them, one
# file for each kind of recipient of an EnvelopedData (a key transported to an RSA key named by
# issuer and serial number or by key identifier, a key agreed with a P-256 key, a key-encryption
# key, a password), an EncryptedData and a DigestedData. Keys and certificates are throwaway and
# the content keys random; the files are committed and this is run only to change them.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$here/cms_contents
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

openssl req -x509 -newkey rsa:2048 -nodes -keyout rsa.key -out rsa.pem -days 1 \
  -subj "/CN=throwaway RSA recipient" 2>/dev/null
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout ec.key -out ec.pem \
  -days 1 -subj "/CN=throwaway EC recipient" 2>/dev/null
printf 'enveloped content\n' >content.txt
secret=000102030405060708090a0b0c0d0e0f

encrypt() {
  name=$1
  shift
  openssl cms -encrypt -binary -in content.txt -outform DER -out "$out/$name" "$@"
}
encrypt enveloped-ktri.der -aes-128-cbc -recip rsa.pem
encrypt enveloped-ktri-keyid.der -aes-128-cbc -keyid -recip rsa.pem
encrypt enveloped-kari.der -aes-128-cbc -recip ec.pem
encrypt enveloped-kekri.der -aes-128-cbc -secretkey "$secret" -secretkeyid 0102
encrypt enveloped-pwri.der -aes-128-cbc -pwri_password throwaway
openssl cms -EncryptedData_encrypt -binary -in content.txt -aes-128-cbc -secretkey "$secret" \
  -outform DER -out "$out/encrypted-data.der"
openssl cms -digest_create -binary -in content.txt -md sha256 -outform DER \
  -out "$out/digested-data.der"
