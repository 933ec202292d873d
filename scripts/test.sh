#!/usr/bin/env bash
# Runs every test: C++ unit tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, bounded fuzzing of the core, the cargo tests, and the protocol
# examples against real servers.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cargo-env.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
# libFuzzer reads a time of 0 as no limit.
seconds_per_target=$((fuzz_seconds > 1 ? fuzz_seconds / 2 : 1))

echo "== include layers of the core"
scripts/check_includes.sh

echo "== C++ unit tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQD_UNITY=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$jobs" --output-on-failure

echo "== C++ unit tests with sanitizers"
CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQD_SANITIZE=ON -DQD_FUZZ=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -j "$jobs" --output-on-failure

# The committed corpus replays first (the regression inputs), then each target fuzzes for half of
# the budget from there.
for target in fuzz_derive fuzz_structured fuzz_asn1; do
  echo "== $target: replaying fuzz/corpus/$target, then fuzzing for ${seconds_per_target}s"
  build/sanitize/$target -runs=0 fuzz/corpus/$target
  mkdir -p "build/fuzz-corpus/$target"
  build/sanitize/$target -max_total_time="$seconds_per_target" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "build/fuzz-corpus/$target" "fuzz/corpus/$target"
done

echo "== cargo tests"
cargo test --workspace --all-targets
# Alone, so that the runtime is built without its default `std` feature.
cargo test -p quarn_no_std_check
cargo test --workspace --doc
# The documentation builds without a warning: a broken link or code block fails the run.
RUSTDOCFLAGS="-D warnings" cargo doc --workspace --no-deps --quiet
# The tests that need registry crates, in a workspace of their own so that the repository's needs
# none; cargo-env.sh points them at Debian's folder when crates.io is out of reach.
cargo test --manifest-path tests/compiler/Cargo.toml

echo "== the module compiler's output for the RFC modules: rustfmt's layout, clippy's pedantic lints"
rustfmt --edition 2021 --check tests/asn1/*/*.rs
# The test crates deny the pedantic lints on the output.
cargo clippy --test asn1_modules --test asn1_pkix_family
cargo clippy --test asn1_cms --test ocsp_tsp_pkcs12 --test ber_peers

echo "== the crate built by Clang, with libstdc++ and with libc++"
# Each in a target directory of its own, so that the default build is not redone after it; the
# viewer run shows that the core and its C++ runtime link.
build_with() {
  CXX="$2" cargo build --target-dir "target/$1"
  "target/$1/debug/quarn-expand" examples/pkix/x509.rs Validity >/dev/null
}
build_with clang clang++
build_with clang-libcxx "clang++ -stdlib=libc++"

echo "== derived types in every edition, beside shadowing names, under the lints"
# A workspace of its own, so that its edition-2024 crate does not raise what the main one needs;
# it shares the main target directory.
hygiene=(--manifest-path tests/hygiene/Cargo.toml --target-dir target)
cargo test "${hygiene[@]}" --workspace
lints=(-D warnings -W clippy::all -W clippy::pedantic -W clippy::nursery -W rust-2018-idioms
  -W unused-qualifications -W unused-results -W trivial-casts -W elided-lifetimes-in-paths
  -W unreachable-pub -W unsafe-code)
cargo clippy "${hygiene[@]}" --workspace --exclude quarn_derive_pkix --all-targets -- "${lints[@]}" -W missing-docs
# The PKIX types are documented but not each of their fields; missing-docs is checked on the
# edition crates, where every item is.
cargo clippy "${hygiene[@]}" -p quarn_derive_pkix --all-targets -- "${lints[@]}"

echo "== the protocol examples against MIT Kerberos, OpenLDAP and net-snmp on loopback"
scripts/interop.sh
