#!/usr/bin/env bash
# Every C++ file of ours follows the house style in .clang-format.
#   scripts/check-format.sh         check (what CI runs)
#   scripts/check-format.sh --fix   rewrite the files in place
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  "$format" -i "${files[@]}"
else
  "$format" --dry-run -Werror "${files[@]}"
  echo "${#files[@]} files follow .clang-format"
fi
