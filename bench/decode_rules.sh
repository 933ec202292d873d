#!/usr/bin/env bash
# Counts the instructions (valgrind's callgrind, which a busy machine does not disturb) of decoding
# the Mozilla root certificates of Debian's ca-certificates as PKIX certificates: from_der in the
# checkout at revision BASE, and from_der and from_ber in this one. Prints the three counts and the
# ratios; run from any directory: bench/decode_rules.sh BASE
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:?usage: bench/decode_rules.sh BASE (the revision to compare with, such as main)}
corpus=(/usr/share/ca-certificates/mozilla/*.crt)
work=build/decode-rules
rm -rf "$work/base"
mkdir -p "$work/base"
git archive "$base" | tar -x -C "$work/base"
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
this_bin=$(build . this ber)

instructions() {
  local out=$work/callgrind.$1
  valgrind -q --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*decode_corpus*' \
    "${@:2}" "${corpus[@]}" >/dev/null
  awk '/^summary:/ { print $2 }' "$out"
}
base_der=$(instructions base-der "$base_bin" der)
this_der=$(instructions this-der "$this_bin" der)
this_ber=$(instructions this-ber "$this_bin" ber)
printf '%-28s %15s %8s\n' "${#corpus[@]} certificates x 5" instructions ratio
printf '%-28s %15s %8s\n' "from_der at $base" "$base_der" 1.000
printf '%-28s %15s %8.3f\n' "from_der now" "$this_der" "$(echo "$this_der / $base_der" | bc -l)"
printf '%-28s %15s %8.3f\n' "from_ber now (of from_der)" "$this_ber" "$(echo "$this_ber / $this_der" | bc -l)"
