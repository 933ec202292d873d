#!/usr/bin/env bash
# Fails when a file of the core includes a header of a higher layer, or of a sibling derive: the
# layers are syntax, asn1_type, tag, attributes, the four derives, lib, bridge, and side by side tool
# (the expansion viewer's whole-file work and its entry) and asn1 (the module compiler's front end
# and its entry), and each looks only down.
set -euo pipefail
cd "$(dirname "$0")/../core"

# Prints the rank and the group of a path relative to core/.
layer() {
  case "$1" in
    syntax/*) echo "0 syntax" ;;
    asn1_type.* | asn1_type/*) echo "1 asn1_type" ;;
    tag.*) echo "2 tag" ;;
    attributes.* | attributes/*) echo "3 attributes" ;;
    sequence.* | sequence/* | set.*) echo "4 sequence" ;;
    choice.* | choice/*) echo "4 choice" ;;
    enumerated.*) echo "4 enumerated" ;;
    value_ord.*) echo "4 value_ord" ;;
    lib.*) echo "5 lib" ;;
    bridge/*) echo "6 bridge" ;;
    tool/*) echo "7 tool" ;;
    asn1/*) echo "7 asn1" ;;
    *) echo "unknown" ;;
  esac
}

faults=0
while IFS= read -r file; do
  read -r rank group <<<"$(layer "$file")"
  if [[ $rank == unknown ]]; then
    echo "$file: belongs to no layer" >&2
    faults=1
    continue
  fi
  while IFS= read -r header; do
    read -r header_rank header_group <<<"$(layer "$header")"
    if ! [[ $header_rank != unknown && ($header_rank -lt $rank || $header_group == "$group") ]]; then
      echo "$file includes $header from a layer it may not look at" >&2
      faults=1
    fi
  done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
exit "$faults"
