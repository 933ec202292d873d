#!/bin/sh
# Makes cms_signed_attrs.der: the signed attributes of a CMS signature made by openssl, as the
# DER SET OF that the signature covers (the `[0] IMPLICIT` tag of SignerInfo replaced by the
# universal SET tag). The key and certificate are throwaway; only the attribute set is kept.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 1 \
  -subj "/CN=throwaway signer" 2>/dev/null
printf 'signed content\n' >content.txt
openssl cms -sign -binary -in content.txt -signer cert.pem -inkey key.pem -outform DER -out signed.der

# ContentInfo d=0, [0] d=1, SignedData d=2, signerInfos d=3, SignerInfo d=4: signedAttrs is the
# only `cont [ 0 ]` at depth 5 (a certificate's version tag sits at depth 6).
line=$(openssl asn1parse -inform DER -in signed.der | grep 'd=5 .*cont \[ 0 \]')
offset=$(echo "$line" | sed 's/^ *\([0-9]*\):.*/\1/')
header=$(echo "$line" | sed 's/.*hl= *\([0-9]*\).*/\1/')
length=$(echo "$line" | sed 's/.*l= *\([0-9]*\) cons.*/\1/')

dd if=signed.der of=attrs.der bs=1 skip="$offset" count=$((header + length)) 2>/dev/null
{
  printf '\061'
  dd if=attrs.der bs=1 skip=1 2>/dev/null
} >"$here/cms_signed_attrs.der"
openssl asn1parse -inform DER -in "$here/cms_signed_attrs.der"
