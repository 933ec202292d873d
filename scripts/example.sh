#!/usr/bin/env bash
# The main job: decode and print an embedded certificate through the derived types.
set -euo pipefail
cd "$(dirname "$0")/.."
# rustup installs cargo here; a non-login shell may not have it on PATH.
[[ -d "$HOME/.cargo/bin" ]] && export PATH="$HOME/.cargo/bin:$PATH"
scripts/setup.sh
cargo run --quiet --example certificate -- "$@"
