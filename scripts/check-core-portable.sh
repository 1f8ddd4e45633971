#!/usr/bin/env bash
# The core computes in its own extended type on every target: nothing in
# core/ may depend on the compiler's long double or on the C library's reading
# of it. Fails naming each offending line.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='long[[:space:]]+double|__float80|strtold|LDBL_|[0-9.]+[eE]?[0-9]*L\b'
if grep -rnE "$pattern" core/; then
  echo "core/ must not use long double, its literals or strtold (lines above)" >&2
  exit 1
fi
echo "core/ is free of long double."
