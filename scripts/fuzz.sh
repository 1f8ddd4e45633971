#!/usr/bin/env bash
# Builds the core's libFuzzer targets with clang and runs each for SECONDS
# seconds on a scratch copy of its seed corpus, so the committed corpus does
# not grow. Fails when any run finds a crash, a leak, a hang or a broken rule.
#   scripts/fuzz.sh SECONDS        (build folder: $OHMIRA_FUZZ_BUILD_DIR or build-fuzz)
set -euo pipefail

if [ $# -ne 1 ] || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OHMIRA_FUZZ_BUILD_DIR:-$root/build-fuzz}
cxx=${OHMIRA_FUZZ_CXX:-clang++-14}
targets=(fuzz_parse_number fuzz_display fuzz_solvers fuzz_extended fuzz_drawer_list fuzz_marking)

"$root/scripts/install-deps.sh" check
if ! command -v "$cxx" >/dev/null; then
  echo "The fuzz targets need $cxx with libFuzzer (see scripts/install-deps.sh)." >&2
  exit 1
fi

# Its own configuration: the core is instrumented here, so nothing else is built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DOHMIRA_BUILD_GUI=OFF -DOHMIRA_BUILD_TESTS=OFF -DOHMIRA_BUILD_BENCH=OFF -DOHMIRA_BUILD_FUZZ=ON
cmake --build "$build" --target "${targets[@]}"

# The last coverage line and the final figures of one run's log.
summarize() {
  local log=$1
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log" || true
}

failed=()
for target in "${targets[@]}"; do
  run="$build/fuzz-runs/$target"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/artifacts"
  cp "$root/fuzz/corpus/$target/"* "$run/corpus/"
  options=(-max_total_time="$seconds" -timeout=25 -print_final_stats=1 -artifact_prefix="$run/artifacts/")
  if [ -f "$root/fuzz/$target.dict" ]; then
    options+=(-dict="$root/fuzz/$target.dict")
  fi
  echo "== $target: $seconds s"
  status=0
  "$build/fuzz/$target" "${options[@]}" "$run/corpus" >"$run/log" 2>&1 || status=$?
  summarize "$run/log"
  if [ "$status" -ne 0 ]; then
    echo "$target FAILED (exit $status); log: $run/log" >&2
    grep -E -A 1 'BROKEN RULE|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$run/log" | head -n 20 >&2 || true
    ls "$run/artifacts" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "No faults found in ${#targets[@]} targets, $seconds s each."
