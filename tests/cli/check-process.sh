#!/usr/bin/env bash
# ohmira-cli as a shell starts it: what each stream gets, the exit status,
# a stock file from standard input and from a file, Chinese in the
# arguments, UTF-8 into a pipe. The in-process suite (CliTest.cpp) checks
# the answers themselves; this checks the program around them.
#   check-process.sh [EMULATOR...] PROGRAM
set -uo pipefail
program=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
prefix=()

# expect NAME STATUS STDOUT STDERR-PATTERN [ARGS...]: stdout exactly, stderr by a grep pattern
# ("" for empty).
expect() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  "${prefix[@]}" "${program[@]}" "$@" <"${stdin:-/dev/null}" >"$work/out" 2>"$work/err"
  local got=$?
  local ok=1
  [ "$got" -eq "$status" ] || { echo "$name: status $got, expected $status"; ok=0; }
  if [ "$(cat "$work/out")" != "$out" ]; then
    echo "$name: standard output"; diff <(printf '%s\n' "$out") "$work/out"; ok=0
  fi
  if [ -z "$err" ]; then
    [ ! -s "$work/err" ] || { echo "$name: unexpected standard error:"; cat "$work/err"; ok=0; }
  elif ! grep -q -- "$err" "$work/err"; then
    echo "$name: standard error lacks \"$err\":"; cat "$work/err"; ok=0
  fi
  if [ "$ok" -eq 1 ]; then passed=$((passed + 1)); else failures=$((failures + 1)); fi
}

expect solve 0 $'Vout 8\n12 V \n8 V \n1000 Ω\n2000 Ω' "" \
  solve divider --vin 12 --r1 1000 --r2 2000
expect refusal 1 "" "输出电压不能大于输出电压！" \
  solve divider --vin 12 --vout 15 --r1 1000
expect fault 1 "" "'abc' is not a valid floating point value." \
  solve divider --vin abc --r1 1 --r2 2
expect usage 2 "" "未知选项 --volts" solve divider --volts 1
expect json-whatever-the-status 1 '{"refusal": "总电阻不能大于R1", "focus": "Edit1"}' "总电阻不能大于R1" \
  solve parallel --total 2000 --r1 1000 --json
expect version 0 "ohmira-cli 1.0" "" --version
# Chinese words in the arguments reach the program whole (UTF-16 on Windows).
expect chinese-argument 0 $'4.7 kΩ 的相邻标准阻值\n系列    下邻   误差    上邻   误差\nE24   4.7 kΩ  0.00%  4.7 kΩ  0.00%' "" \
  nearest "4.7 千欧"
# Band names one an argument, as the done-when types them.
expect chinese-bands 0 $'阻值：4.7 kΩ（色环）\n公差：±5%    温度系数：未标\n系列：E24' "" \
  decode 黄 紫 红 金
expect device-refusal 1 "" "自定义器件的引脚电流典型值超过最大值" \
  pairs regulator --vout 5 --pin-current 100µA/50µA
printf '10k 22k\n' >"$work/stock-in"
stdin="$work/stock-in" expect standard-input 0 \
  $'目标：6.875 kΩ（库存，最多 2 个）\n组合           阻值       误差  电阻数\n10k ∥ 22k  6.875 kΩ    0.0000%       2\n10k           10 kΩ  +45.4545%       1' "" \
  network 6k875 --stock - --count 1
printf '750\nLED\n15k\n' >"$work/stock.txt"
expect stock-file 0 \
  $'目标：714.29 Ω（库存，最多 2 个）\n组合            阻值      误差  电阻数\n750 ∥ 15k  714.286 Ω  -0.0006%       2\n750            750 Ω  +4.9994%       1' \
  "第 2 行“LED”不是阻值写法" network 714.29 --stock "$work/stock.txt" --count 1
expect missing-file 2 "" "无法读取 $work/none.txt" network 1k --stock "$work/none.txt"
: >"$work/empty.txt"
expect empty-stock 1 "" "库存为空" pairs divider --vin 12 --vout 5 --stock "$work/empty.txt"
# A decimal-comma locale changes nothing: "." in and out.
prefix=(env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8)
expect decimal-comma-locale 0 $'Vin 8.25\n8.25 V \n5.5 V \n1000 Ω\n2000 Ω' "" \
  solve divider --vout 5.5 --r1 1000 --r2 2000
prefix=()

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
