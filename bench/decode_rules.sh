#!/usr/bin/env bash
# Counts the instructions (valgrind's callgrind, which a busy machine does not disturb) of decoding
# the Mozilla root certificates of Debian's ca-certificates as PKIX certificates: from_der in the
# checkout at revision BASE, and from_der and from_ber in this one. from_der is counted in a build
# that never calls from_ber, as a DER-only user's is (the compiler inlines by what the whole build
# calls), and again beside from_ber for their ratio. Run from any directory:
# bench/decode_rules.sh BASE
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:?usage: bench/decode_rules.sh BASE (the revision to compare with, such as main)}
corpus=(/usr/share/ca-certificates/mozilla/*.crt)
work=build/decode-rules
rm -rf "$work/base"
mkdir -p "$work/base"
# -m: the files get the time of extraction, so that cargo never takes an older build for theirs.
git archive "$base" | tar -x -m -C "$work/base"
# The revision may predate the bench: it is built from this checkout's source, against the
# revision's runtime and derives.
mkdir -p "$work/base/bench/decode_rules"
cp bench/decode_rules/Cargo.toml bench/decode_rules/main.rs "$work/base/bench/decode_rules/"

build() {
  cargo build -q --release --manifest-path "$1/bench/decode_rules/Cargo.toml" \
    --target-dir "$work/target-$2" ${3:+--features "$3"}
  echo "$work/target-$2/release/decode_rules_bench"
}
base_bin=$(build "$work/base" base)
der_bin=$(build . der)
ber_bin=$(build . ber ber)

instructions() {
  local out=$work/callgrind.$1
  valgrind -q --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*decode_corpus*' \
    "${@:2}" "${corpus[@]}" >/dev/null
  awk '/^summary:/ { print $2 }' "$out"
}
base_der=$(instructions base-der "$base_bin" der)
this_der=$(instructions this-der "$der_bin" der)
beside_der=$(instructions beside-der "$ber_bin" der)
this_ber=$(instructions this-ber "$ber_bin" ber)
ratio() { echo "$1 / $2" | bc -l; }
row() { printf '%-34s %15s %8.3f\n' "$1" "$2" "$3"; }
printf '%-34s %15s %8s\n' "${#corpus[@]} certificates x 5" instructions ratio
row "from_der at $base" "$base_der" 1
row "from_der now (of the above)" "$this_der" "$(ratio "$this_der" "$base_der")"
row "from_der beside from_ber" "$beside_der" "$(ratio "$beside_der" "$base_der")"
row "from_ber now (of the one beside)" "$this_ber" "$(ratio "$this_ber" "$beside_der")"
