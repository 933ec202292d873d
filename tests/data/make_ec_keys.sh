#!/bin/sh
# Makes ec_keys/ with openssl: one P-256 ECPrivateKey (RFC 5915) naming its curve, and one that
# spells the curve out as a SpecifiedECDomain (SEC 1). The keys are random; the files are committed
# and this is run only to change them.
set -eu

out=$(cd "$(dirname "$0")" && pwd)/ec_keys
mkdir -p "$out"
openssl ecparam -name prime256v1 -genkey -noout -outform DER -out "$out/ec-named-curve.der"
openssl ecparam -name prime256v1 -param_enc explicit -genkey -noout -outform DER \
  -out "$out/ec-specified-curve.der"
