#!/usr/bin/env bash
# Each layer includes only from itself and the layers below it:
#   core <- platform <- windows, about <- shell; resources beside platform;
#   core <- cli (the command-line program, on the core alone);
# and inside the core, core/number/ stands on nothing else of it.
# The build would not stop a wrong arrow (every library exports the
# repository root), so this check does.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [core]="core"
  [resources]="resources"
  [platform]="core platform"
  [windows]="core platform resources windows"
  [about]="platform resources about"
  [shell]="core platform resources windows about shell"
  [cli]="core cli"
)

status=0
for layer in "${!allowed[@]}"; do
  while IFS=: read -r file line target; do
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$file:$line: $layer includes from $target/, which lies above it or beside it"
      status=1
    fi
  done < <(grep -rnoE '^#include "[a-z_]+/' "$layer" | sed -E 's/#include "([a-z_]+)\/$/\1/')
done
# The numbers are sealed: core/number/ includes nothing else of the core.
if grep -rnE '^#include "core/' core/number | grep -vE '#include "core/number/'; then
  echo "core/number/ includes from the rest of the core"
  status=1
fi
# The core and the command-line program stay free of the window toolkit.
if grep -rnE '^#include <Q' core cli; then
  echo "core/ or cli/ includes the window toolkit"
  status=1
fi
[ "$status" -eq 0 ] && echo "every include follows the layers"
exit "$status"
