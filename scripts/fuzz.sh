#!/usr/bin/env bash
# A long fuzzing campaign over both targets: scripts/fuzz.sh SECONDS [JOBS].
# Built optimised under AddressSanitizer + UndefinedBehaviorSanitizer; each target gets half of the
# jobs and the whole time. New inputs collect in build/fuzz-corpus/TARGET, findings in
# build/fuzz-findings; the committed corpus in fuzz/corpus/TARGET seeds every run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [JOBS]}
jobs=${2:-2}
per_target=$(((jobs + 1) / 2))

CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQD_SANITIZE=ON -DQD_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_derive fuzz_structured

mkdir -p build/fuzz-findings
pids=()
for target in fuzz_derive fuzz_structured; do
  mkdir -p "build/fuzz-corpus/$target" "fuzz/corpus/$target"
  build/fuzz/$target -fork="$per_target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -ignore_crashes=1 -artifact_prefix=build/fuzz-findings/ -print_final_stats=1 \
    "build/fuzz-corpus/$target" "fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in fuzz_derive fuzz_structured; do
  echo "== $target"
  grep -E '^#[0-9]+' "build/fuzz/$target.log" | tail -1
done
if compgen -G "build/fuzz-findings/*" >/dev/null; then
  echo "findings:" build/fuzz-findings/*
  status=1
fi
exit "$status"
