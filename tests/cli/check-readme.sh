#!/usr/bin/env bash
# The README's examples of ohmira-cli, run: each "$ ..." line of a console
# block in its section "On the command line" is run with the program built
# here, and what it prints must be the lines below it.
#   check-readme.sh README PROGRAM
set -uo pipefail
readme=$1
program=$(realpath "$2")
ohmira-cli() { "$program" "$@"; }
export -f ohmira-cli
export program

examples=0
failures=0
command=""
expected=""
in_section=0
in_block=0
check() {
  [ -n "$command" ] || return 0
  examples=$((examples + 1))
  local got
  got=$(cd "$(mktemp -d)" && bash -c "$command")
  if [ "$got" != "$expected" ]; then
    echo "README example differs: $command"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got")
    failures=$((failures + 1))
  fi
  command=""
  expected=""
}
while IFS= read -r line; do
  case "$line" in
    "## On the command line") in_section=1; continue ;;
    "## "*) in_section=0 ;;
  esac
  [ "$in_section" -eq 1 ] || continue
  if [ "$line" = '```console' ]; then in_block=1; continue; fi
  if [ "$in_block" -eq 1 ] && [ "$line" = '```' ]; then check; in_block=0; continue; fi
  [ "$in_block" -eq 1 ] || continue
  if [[ "$line" == '$ '* ]]; then
    check
    command=${line#'$ '}
  elif [ -z "$expected" ]; then
    expected=$line
  else
    expected+=$'\n'$line
  fi
done <"$readme"
echo "$((examples - failures)) passed, $failures failed"
[ "$examples" -ge 5 ] || { echo "the README has $examples examples, not five"; exit 1; }
[ "$failures" -eq 0 ]
