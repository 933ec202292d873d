#!/usr/bin/env bash
# The main job: decode and print an embedded certificate through the derived types.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cargo-env.sh
cargo run --quiet --example certificate -- "$@"
