#!/usr/bin/env bash
# Draws every picture and icon again and fails when the result differs from
# the committed files in any byte: the generator's output is part of the source.
# Usage: scripts/check-resources.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-resources}

cmake -S . -B "$build" -G Ninja -DOHMIRA_BUILD_RESOURCE_GENERATOR=ON \
  -DOHMIRA_BUILD_TESTS=OFF -DOHMIRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target ohmira_resource_generator >/dev/null

drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
"$build/resources/generator/ohmira_resource_generator" "$drawn" >/dev/null

status=0
for folder in icons pictures; do
  if ! diff -r "$drawn/$folder" "resources/$folder"; then
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "resources/ differs from what the generator draws; run it and commit the result" >&2
  exit 1
fi
echo "resources: the generator reproduces every committed file"
