#!/bin/sh
# Makes DER samples of the constructs in tests/asn1/fixtures/Constructs.asn1 with openssl's
# ASN1_generate_nconf (`openssl asn1parse -genconf`), which writes each value as the configuration
# spells it out, tag by tag, independently of quarn. tests/asn1_modules.rs and tests/tag_classes.rs
# decode each sample through quarn's types and encode it back byte for byte.
#
# Usage: sh make_constructs.sh   (writes the .der files beside itself)
set -eu
cd "$(dirname "$0")"
config=$(mktemp)
trap 'rm -f "$config"' EXIT

# Label ::= SEQUENCE {
#    text     [UNIVERSAL 12] IMPLICIT OCTET STRING,
#    wrapped  [UNIVERSAL 16] EXPLICIT INTEGER,
#    legacy   [UNIVERSAL 30] IMPLICIT OCTET STRING OPTIONAL }
cat >"$config" <<'CONF'
asn1 = SEQUENCE:label
[label]
text = IMPLICIT:12U,FORMAT:HEX,OCTETSTRING:636166c3a9
wrapped = EXPLICIT:16U,INTEGER:5
legacy = IMPLICIT:30U,FORMAT:HEX,OCTETSTRING:00480069
CONF
openssl asn1parse -genconf "$config" -noout -out universal-tags.der
