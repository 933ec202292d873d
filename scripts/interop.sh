#!/usr/bin/env bash
# Runs MIT Kerberos, OpenLDAP and net-snmp on 127.0.0.1, each from a throw-away configuration under
# build/interop, drives each with its own clients through a recording proxy, and checks every PDU
# recorded against the example types (tests/protocol_captures.rs); then sends requests built from
# those types to the servers (tests/protocol_servers.rs). Every server and proxy is stopped by its
# process id when the script ends, however it ends.
#
#   scripts/interop.sh            the live test (scripts/test.sh runs it)
#   scripts/interop.sh --record   the same, then the recordings replace the committed fixtures
#
# QUARN_INTEROP_PORT is the first of the 24 ports used; without it, each run takes a free block of
# its own from 38400 on, so that runs side by side never share a server.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cargo-env.sh
export PATH="$PATH:/usr/sbin:/sbin"

needed=(python3 timeout krb5kdc kadmind kdb5_util kadmin.local kinit kvno kpasswd slapd ldapadd
  ldapsearch ldapmodify ldapdelete ldapmodrdn ldapcompare ldapwhoami ldappasswd ldapexop snmpd
  snmptrapd snmpget snmpgetnext snmpwalk snmpbulkwalk snmpbulkget snmpset snmptrap snmpinform)
absent=()
for tool in "${needed[@]}"; do
  command -v "$tool" >/dev/null || absent+=("$tool")
done
if ((${#absent[@]})); then
  echo "== protocol interop: SKIPPED, not installed: ${absent[*]}"
  echo "   (scripts/setup.sh installs them when run as root)"
  exit 0
fi

# Built before any server starts, so that none waits on the compiler.
cargo test -q --no-run --test protocol_captures --test protocol_servers

# Without QUARN_INTEROP_PORT, the first block of 24 ports that no other run on this machine holds
# (a lock per block, kept until this script ends) and that nothing else listens on.
ports_free() {
  python3 - "$1" <<'PY'
import socket, sys
base = int(sys.argv[1])
for port in range(base, base + 24):
    for kind in (socket.SOCK_STREAM, socket.SOCK_DGRAM):
        with socket.socket(socket.AF_INET, kind) as probe:
            try:
                probe.bind(("127.0.0.1", port))
            except OSError:
                sys.exit(1)
PY
}
if [[ -n ${QUARN_INTEROP_PORT:-} ]]; then
  base=$QUARN_INTEROP_PORT
else
  base=
  for candidate in $(seq 38400 32 39392); do
    exec {port_lock}>"${TMPDIR:-/tmp}/quarn-interop-$candidate.lock"
    if flock -n "$port_lock" && ports_free "$candidate"; then
      base=$candidate
      break
    fi
    exec {port_lock}>&-
  done
  if [[ -z $base ]]; then
    echo "== protocol interop: no free block of ports from 38400 to 39415" >&2
    exit 1
  fi
fi
kdc_port=$base proxy_kdc=$((base + 1)) kadmind_port=$((base + 2))
kpasswd_port=$((base + 3)) proxy_kpasswd=$((base + 4))
ldap_port=$((base + 10)) proxy_ldap=$((base + 11))
snmp_port=$((base + 20)) proxy_snmp=$((base + 21))
trap_port=$((base + 22)) proxy_trap=$((base + 23))

root=$PWD/build/interop
rm -rf "$root"
mkdir -p "$root"/{krb5,ldap/data,snmp,snmptrapd,captures}
captures=$root/captures

# Each server and proxy is asked to stop, given 5 s, then killed.
pids=()
stop_all() {
  local pid i
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    for ((i = 0; i < 50; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_all EXIT

# Runs a server or proxy in the background, its output in LOG, and remembers its pid.
start() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  pids+=($!)
}

# Waits (bounded: 10 s) until CHECK succeeds; stops the script with LOG's tail if it never does.
await() {
  local what=$1 log=$2
  shift 2
  local i
  for ((i = 0; i < 100; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$what did not come up; $log ends:" >&2
  tail -20 "$log" >&2
  exit 1
}

tcp_open() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

proxy() {
  local mode=$1 listen=$2 server=$3 name=$4
  start "$root/proxy-$name-$listen.log" \
    python3 scripts/interop/proxy.py "$mode" "$listen" "$server" "$captures/$name.txt"
  await "the $name proxy on $listen" "$root/proxy-$name-$listen.log" test -e "$captures/$name.txt"
}

# A client step, its output in clients.log; a step that must fail (the server refuses) starts with
# `!`. A step that ends otherwise than expected, or runs for more than 30 s, stops the script.
step() {
  local refused=0 status=0
  if [[ $1 == ! ]]; then
    refused=1
    shift
  fi
  echo "  $*" >>"$root/clients.log"
  timeout 30 "$@" >>"$root/clients.log" 2>&1 || status=$?
  if ((status == 124 || (status != 0) != refused)); then
    echo "client step ended with status $status: $*; clients.log ends:" >&2
    tail -20 "$root/clients.log" >&2
    exit 1
  fi
}

version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo '?'; }

echo "== protocol interop: Kerberos (krb5kdc $(version_of krb5-kdc))"
krb=$root/krb5
realm=QUARN.TEST
cat >"$krb/krb5.conf" <<CONF
[libdefaults]
  default_realm = $realm
  dns_lookup_kdc = false
  dns_lookup_realm = false
  rdns = false
  # Over TCP, where the proxy finds each message behind its length.
  udp_preference_limit = 1
  default_ccache_name = FILE:$krb/ccache
[realms]
  $realm = {
    kdc = 127.0.0.1:$proxy_kdc
    admin_server = 127.0.0.1:$kadmind_port
    kpasswd_server = 127.0.0.1:$proxy_kpasswd
  }
CONF
cat >"$krb/kdc.conf" <<CONF
[kdcdefaults]
  kdc_listen = 127.0.0.1:$kdc_port
  kdc_tcp_listen = 127.0.0.1:$kdc_port
[realms]
  $realm = {
    database_name = $krb/principal
    key_stash_file = $krb/stash
    acl_file = $krb/kadm5.acl
    kdc_listen = 127.0.0.1:$kdc_port
    kdc_tcp_listen = 127.0.0.1:$kdc_port
    kadmind_listen = 127.0.0.1:$kadmind_port
    kpasswd_listen = 127.0.0.1:$kpasswd_port
    max_renewable_life = 7d
  }
[logging]
  kdc = FILE:$krb/kdc.log
  admin_server = FILE:$krb/kadmind.log
CONF
: >"$krb/kadm5.acl"
export KRB5_CONFIG=$krb/krb5.conf KRB5_KDC_PROFILE=$krb/kdc.conf
kdb5_util -r "$realm" create -s -P master-password >"$krb/kdb5_util.log" 2>&1
for principal in "-pw alice-password alice" "+requires_preauth -pw bob-password bob" \
  "-randkey host/localhost"; do
  kadmin.local -r "$realm" -q "addprinc $principal" >>"$krb/kdb5_util.log" 2>&1
done
start "$krb/krb5kdc.out" krb5kdc -n -r "$realm"
await krb5kdc "$krb/kdc.log" tcp_open "$kdc_port"
start "$krb/kadmind.out" kadmind -nofork -r "$realm"
await kadmind "$krb/kadmind.log" tcp_open "$kpasswd_port"
proxy tcp-record "$proxy_kdc" "$kdc_port" kerberos
# A password change (RFC 3244) frames an AP-REQ and a KRB-PRIV, or an AP-REP and a KRB-PRIV back.
proxy tcp-record "$proxy_kpasswd" "$kpasswd_port" kpasswd
step kinit alice <<<alice-password
step kinit -r 1d -S host/localhost alice <<<alice-password
step kinit -f -r 1d bob <<<bob-password
step kvno host/localhost
step kinit -R bob
step kpasswd alice <<<$'alice-password\nnew-alice-password\nnew-alice-password'
step ! kinit bob <<<wrong-password
step ! kinit nobody <<<any-password
step ! kvno nobody/localhost

echo "== protocol interop: LDAP (slapd $(version_of slapd))"
ldap=$root/ldap
suffix=dc=quarn,dc=test
admin=cn=admin,$suffix
cat >"$ldap/slapd.conf" <<CONF
include /etc/ldap/schema/core.schema
include /etc/ldap/schema/cosine.schema
include /etc/ldap/schema/inetorgperson.schema
include /etc/ldap/schema/nis.schema
pidfile $ldap/slapd.pid
modulepath /usr/lib/ldap
moduleload back_mdb
moduleload sssvlv
database mdb
suffix "$suffix"
rootdn "$admin"
rootpw admin-password
directory $ldap/data
maxsize 10485760
access to attrs=userPassword by self write by anonymous auth by * none
access to * by * read
overlay sssvlv
CONF
# alice's mail values are not in DER's order (the shorter first), and OpenLDAP keeps the order
# given, so what carries both is BER only.
cat >"$ldap/entries.ldif" <<LDIF
dn: $suffix
objectClass: dcObject
objectClass: organization
o: quarn
dc: quarn

dn: ou=people,$suffix
objectClass: organizationalUnit
ou: people

dn: uid=alice,ou=people,$suffix
objectClass: inetOrgPerson
objectClass: extensibleObject
uidNumber: 1000
uid: alice
cn: Alice Liddell
sn: Liddell
mail: alice@quarn.test
mail: a@quarn.test
employeeNumber: 7
userPassword: alice-password
telephoneNumber: +1 555 0100
telephoneNumber: +1 555 0101

dn: uid=bob,ou=people,$suffix
objectClass: inetOrgPerson
uid: bob
cn: Bob Builder
sn: Builder
employeeNumber: 12
LDIF
start "$ldap/slapd.log" slapd -d 0 -h "ldap://127.0.0.1:$ldap_port/" -f "$ldap/slapd.conf"
await slapd "$ldap/slapd.log" tcp_open "$ldap_port"
proxy tcp-ber "$proxy_ldap" "$ldap_port" ldap
uri=ldap://127.0.0.1:$proxy_ldap
bind=(-x -H "$uri" -D "$admin" -w admin-password)
people=ou=people,$suffix
step ldapadd "${bind[@]}" -f "$ldap/entries.ldif"
# A referral object, added as itself (manageDSAit): searches below it are answered with a
# reference, and one at it with a referral result.
step ldapadd "${bind[@]}" -M <<LDIF
dn: ou=elsewhere,$suffix
objectClass: referral
objectClass: extensibleObject
ou: elsewhere
ref: ldap://ldap.example.invalid/ou=elsewhere,dc=quarn,dc=test
LDIF
# Filters of every shape. The SET OFs of `and` and `or` go in the order written, which is DER's in
# all but the first compound one.
for filter in '(uid=alice)' '(cn=Ali*)' '(cn=*Lid*ll)' '(cn=*builder)' '(employeeNumber>=10)' \
  '(employeeNumber<=10)' '(sn~=Lidel)' '(mail=*)' '(&(objectClass=person)(|(uid=alice)(uid=bob)))' \
  '(&(|(uid=bob)(uid=alice))(uid=bob))' '(!(uid=alice))' '(cn:caseExactMatch:=Bob Builder)' \
  '(:dn:2.5.13.2:=people)' '(uid:dn:=alice)'; do
  step ldapsearch -x -H "$uri" -b "$suffix" "$filter" cn mail
done
step ldapsearch -x -H "$uri" -b "$suffix" -s base -A '(objectClass=*)'
step ! ldapsearch -x -H "$uri" -b "$people" -s one -z 1 '(objectClass=*)'
# The entries below the base: OpenLDAP's scope 3, after the extension marker of `scope`.
step ldapsearch -x -H "$uri" -b "$suffix" -s children '(objectClass=organizationalUnit)' ou
step ldapsearch -x -H "$uri" -b "$people" -E pr=1/noprompt '(objectClass=person)' uid
step ldapsearch -x -H "$uri" -b "$people" -E sss=-cn:2.5.13.3/sn:caseIgnoreOrderingMatch \
  '(objectClass=person)' cn
step ! ldapsearch -x -H "$uri" -b "$people" -E vlv=0/1/1/1 '(objectClass=person)' cn
step ! ldapsearch -x -H "$uri" -b "$people" -E sss=cn:2.5.13.3 -E vlv=0/1/1/1 \
  '(objectClass=person)' cn
step ! ldapsearch -x -H "$uri" -b "$people" -e assert='(uid=nobody)' '(uid=alice)'
step ldapsearch -x -H "$uri" -e assert='(uid=alice)' -s base -b "uid=alice,$people" \
  '(objectClass=*)'
step ldapsearch -x -H "$uri" -b "$people" -e '!manageDSAit' '(uid=bob)' 1.1
step ldapmodify "${bind[@]}" <<LDIF
dn: uid=bob,$people
changetype: modify
replace: mail
mail: bob@quarn.test
-
add: telephoneNumber
telephoneNumber: +1 555 0199
-
delete: employeeNumber
LDIF
# increment (RFC 4525), the operation after the extension marker of a change's `operation`.
step ldapmodify "${bind[@]}" <<LDIF
dn: uid=alice,$people
changetype: modify
increment: uidNumber
uidNumber: 2
LDIF
step ! ldapmodify "${bind[@]}" <<LDIF
dn: uid=nobody,$people
changetype: modify
replace: mail
mail: nobody@quarn.test
LDIF
# ldapcompare exits with the result code, compareTrue (6) or compareFalse (5).
step ! ldapcompare "${bind[@]}" "uid=alice,$people" sn:Liddell
step ! ldapcompare "${bind[@]}" "uid=alice,$people" sn:Builder
step ldapmodrdn "${bind[@]}" "uid=bob,$people" uid=robert
step ldapmodrdn "${bind[@]}" -r -s "$suffix" "uid=robert,$people" uid=bob
step ldapwhoami "${bind[@]}"
step ldapwhoami -x -H "$uri"
step ldappasswd "${bind[@]}" -s new-password "uid=alice,$people"
step ldappasswd "${bind[@]}" "uid=bob,$suffix"
step ldappasswd -x -H "$uri" -D "uid=alice,$people" -w new-password
step ! ldapwhoami -x -H "$uri" -D "uid=alice,$people" -w wrong-password
step ! ldapexop "${bind[@]}" cancel 999
step ldapexop "${bind[@]}" 1.3.6.1.4.1.4203.1.11.3
step ldapdelete "${bind[@]}" "uid=bob,$suffix"
step ! ldapdelete "${bind[@]}" "uid=nobody,$people"
step ! ldapsearch -x -H "$uri" -b "o=elsewhere" '(objectClass=*)'
step ! ldapsearch -x -H "$uri" -b "cn=someone,ou=elsewhere,$suffix" '(objectClass=*)'

echo "== protocol interop: SNMP (snmpd $(version_of snmpd))"
snmp=$root/snmp
export SNMP_PERSISTENT_DIR=$snmp MIBS= MIBDIRS=
cat >"$snmp/snmpd.conf" <<CONF
rocommunity public 127.0.0.1
rwcommunity private 127.0.0.1 .1.3.6.1.2.1.1
createUser quarn-user
rouser quarn-user noauth
createUser quarn-private SHA private-auth-password AES private-privacy-password
rouser quarn-private priv
sysDescr quarn interop agent
CONF
cat >"$snmp/snmptrapd.conf" <<CONF
disableAuthorization yes
CONF
start "$snmp/snmpd.log" snmpd -f -C -c "$snmp/snmpd.conf" -Lf "$snmp/snmpd.log" \
  --persistentDir="$snmp" "udp:127.0.0.1:$snmp_port"
start "$snmp/snmptrapd.log" snmptrapd -f -C -c "$snmp/snmptrapd.conf" -Lf "$snmp/snmptrapd.log" \
  --persistentDir="$root/snmptrapd" "udp:127.0.0.1:$trap_port"
await snmpd "$snmp/snmpd.log" \
  snmpget -v2c -c public -t 0.2 -r 0 "127.0.0.1:$snmp_port" .1.3.6.1.2.1.1.1.0
proxy udp "$proxy_snmp" "$snmp_port" snmp
proxy udp "$proxy_trap" "$trap_port" snmptrap
agent=(-t 1 -r 2 -On "127.0.0.1:$proxy_snmp")
system=.1.3.6.1.2.1.1
for version in 1 2c; do
  step snmpget -v "$version" -c public "${agent[@]}" $system.1.0 $system.3.0 $system.5.0
  step snmpgetnext -v "$version" -c public "${agent[@]}" $system.1.0
  step snmpwalk -v "$version" -c public "${agent[@]}" $system
  # Version 1 answers a name it does not have with an error (the command fails), 2c with an
  # exception in place of the value.
  unknown=()
  [[ $version == 1 ]] && unknown=(!)
  step "${unknown[@]}" snmpget -v "$version" -c public "${agent[@]}" $system.99.0
  step snmpset -v "$version" -c private "${agent[@]}" $system.4.0 s "ops@quarn.test"
  step ! snmpset -v "$version" -c private "${agent[@]}" $system.4.0 i 5
done
step snmpbulkwalk -v2c -c public -Cr5 "${agent[@]}" $system
step snmpbulkget -v2c -c public -Cn1 -Cr3 "${agent[@]}" $system.1 $system.9
# A Counter32, an IpAddress and a Counter64.
step snmpget -v2c -c public "${agent[@]}" .1.3.6.1.2.1.2.2.1.10.1 .1.3.6.1.2.1.4.20.1.1.127.0.0.1 \
  .1.3.6.1.2.1.31.1.1.1.6.1
step snmpget -v3 -l noAuthNoPriv -u quarn-user "${agent[@]}" $system.1.0
step snmpget -v3 -l authPriv -u quarn-private -a SHA -A private-auth-password -x AES \
  -X private-privacy-password "${agent[@]}" $system.1.0
receiver=(-On "127.0.0.1:$proxy_trap")
step snmptrap -v1 -c public "${receiver[@]}" .1.3.6.1.4.1.8072.2.3 127.0.0.1 6 17 '' \
  $system.5.0 s "trap sender"
step snmptrap -v1 -c public "${receiver[@]}" '' '' 0 0 ''
step snmptrap -v2c -c public "${receiver[@]}" '' .1.3.6.1.6.3.1.1.5.1 $system.5.0 s "v2c trap"
step snmpinform -v2c -c public -t 1 -r 2 "${receiver[@]}" '' .1.3.6.1.6.3.1.1.5.2 \
  $system.5.0 s "inform"
# A trap is sent without an answer, so its sender may be done before the proxy has written it.
traps_recorded() { (($(grep -c '^c2s' "$captures/snmptrap.txt") >= 4)); }
await "the recording of four notifications" "$root/proxy-snmptrap-$proxy_trap.log" traps_recorded

for name in kerberos kpasswd ldap snmp snmptrap; do
  sent=$(grep -c '^c2s' "$captures/$name.txt")
  answered=$(grep -c '^s2c' "$captures/$name.txt" || true)
  echo "  $name: $sent PDUs to the server, $answered back"
done
QUARN_CAPTURES=$captures cargo test -q --test protocol_captures -- --nocapture --test-threads 1
QUARN_INTEROP_PORT=$base cargo test -q --test protocol_servers -- --ignored

if [[ ${1:-} == --record ]]; then
  cp "$captures"/{kerberos,kpasswd,ldap,snmp,snmptrap}.txt tests/data/protocols/captured/
  echo "recorded: tests/data/protocols/captured/{kerberos,kpasswd,ldap,snmp,snmptrap}.txt"
fi
