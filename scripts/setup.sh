#!/usr/bin/env bash
# Installs what the build and the tests need (with --bench: the benchmarks too) on a fresh Debian
# machine (as root), and nothing when it is all there already. The servers and clients of the
# protocol interop test are among them; their packages must not start a daemon of their own (see
# below), as the test runs each from a configuration of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev libgtest-dev librust-trybuild-dev openssl)
# The benchmarks also need the peer they measure against, Google Benchmark, valgrind, and
# openssl's library for bench/runtime.
[[ ${1:-} == --bench ]] && packages+=(libbenchmark-dev librust-asn1-dev valgrind libssl-dev)
# The protocol interop test: MIT Kerberos, OpenLDAP and net-snmp, servers and clients, and python3
# for the loopback proxy that records what they say. Without them (and without root to install
# them) that test is skipped, saying so, and the others run.
interop_packages=(krb5-kdc krb5-admin-server krb5-user slapd ldap-utils snmpd snmp snmptrapd python3)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
for package in "${interop_packages[@]}"; do
  installed "$package" && continue
  if [[ $(id -u) -eq 0 ]]; then
    missing+=("$package")
  else
    echo "not installed: $package (the protocol interop test will be skipped; run as root to install it)" >&2
  fi
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "missing packages: ${missing[*]} (run as root, or install them with apt-get)" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  # Debian starts a service when its package is installed: slapd and snmpd would then listen on
  # their standard ports with the distribution's configuration. A policy that refuses every start
  # keeps them down; an image that already has one (containers usually do) keeps its own.
  policy=/usr/sbin/policy-rc.d
  if [[ ! -e $policy ]]; then
    trap 'rm -f "$policy"' EXIT
    printf '#!/bin/sh\nexit 101\n' >"$policy"
    chmod +x "$policy"
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
fi

if ! command -v cargo >/dev/null; then
  echo "cargo not found: install Rust (stable) first" >&2
  exit 1
fi

# The test tools (trybuild and what it needs) come from the folder where Debian's librust-*-dev
# packages put crate sources, for machines that cannot reach crates.io. The configuration lives in a
# cargo home of this checkout, which only the scripts use: a plain cargo keeps the user's registry.
debian_crates=/usr/share/cargo/registry
if compgen -G "$debian_crates/trybuild-*" >/dev/null; then
  mkdir -p build/cargo-home
  cat >build/cargo-home/config.toml <<TOML
[source.crates-io]
replace-with = "debian-packages"

[source.debian-packages]
directory = "$debian_crates"

[net]
offline = true
TOML
fi

if ! cargo clippy --version >/dev/null 2>&1; then
  if ! command -v rustup >/dev/null; then
    echo "cargo clippy not found: install clippy for the stable toolchain" >&2
    exit 1
  fi
  rustup component add clippy
fi
