#!/usr/bin/env bash
# Writes DIR/crl.der: a CRL of 10,000 revoked certificates that openssl's `ca -gencrl` signs, every
# other entry with a reason code, as a large CA's list has. The benchmark runs it when the file is
# missing.
set -euo pipefail
dir=$1
entries=10000
mkdir -p "$dir"
cd "$dir"
cat >ca.cnf <<CNF
[ca]
default_ca = bench
[bench]
database = index.txt
crlnumber = crlnumber
certificate = ca.pem
private_key = ca.key
default_md = sha256
default_crl_days = 30
crl_extensions = crl_ext
[crl_ext]
authorityKeyIdentifier = keyid:always
[req]
distinguished_name = dn
prompt = no
[dn]
C = DE
O = Benchmark CA
CN = Benchmark Issuing CA
CNF
openssl ecparam -name prime256v1 -genkey -noout -out ca.key 2>/dev/null
openssl req -new -x509 -key ca.key -config ca.cnf -days 3650 -out ca.pem -subj "/C=DE/O=Benchmark CA/CN=Benchmark Issuing CA" \
  -addext "subjectKeyIdentifier=hash" 2>/dev/null
echo 1000 >crlnumber
awk -v entries="$entries" 'BEGIN {
  split("keyCompromise superseded cessationOfOperation affiliationChanged", reasons, " ")
  for (i = 1; i <= entries; i++) {
    revoked = sprintf("24%02d%02d%02d%02d%02dZ", i % 12 + 1, i % 28 + 1, i % 24, i % 60, int(i / 60) % 60)
    if (i % 2) revoked = revoked "," reasons[int(i / 2) % 4 + 1]
    printf "R\t341231235959Z\t%s\t%06X%08X\tunknown\t/CN=host%d\n", revoked, i, (i * 2654435761) % 4294967296, i
  }
}' >index.txt
openssl ca -gencrl -config ca.cnf -out crl.pem -batch 2>/dev/null
openssl crl -in crl.pem -outform DER -out crl.der
