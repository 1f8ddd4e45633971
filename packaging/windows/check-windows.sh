#!/usr/bin/env bash
# Makes the Windows downloads from a windows-x64 build folder and checks them
# under Wine (Wine is not Windows: it shows that the files work together, not
# how a real Windows draws them):
#  1. Ohmira.exe is a window program that imports only Windows' own DLLs and
#     carries the leaf icon and its version information; ohmira-cli.exe is a
#     console program that imports only Windows' own DLLs, takes Chinese
#     arguments whole and writes UTF-8 into a pipe;
#  2. the zip holds the programs, the toolkit's Chinese texts and the licences;
#  3. the installer installs for the user alone (no administrator), makes a
#     Start-menu entry and an uninstall entry, and its uninstaller removes them;
#  4. the program from the zip starts on a virtual X display, paints its frame,
#     opens the series divider from the menu, and solves Vout = 8 V from
#     12 V, 1000 Ω and 2000 Ω, read back through the clipboard.
# Usage: packaging/windows/check-windows.sh BUILD_DIR [SCREENSHOT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
screenshot=${2:-}
downloads=$build/downloads
work=$(mktemp -d)

export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
wineboot -i >/dev/null 2>&1

echo "== making the downloads"
"$here/make-downloads.sh" "$build" "$downloads"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Ohmira-$version-win64
zip=$downloads/$name.zip
setup=$downloads/$name-setup.exe

echo "== the program's imports and resources"
unzip -q "$zip" -d "$work"
exe=$work/$name/Ohmira.exe
system32=$WINEPREFIX/drive_c/windows/system32
x86_64-w64-mingw32-objdump -p "$exe" >"$work/headers"
grep -q 'Subsystem.*(Windows GUI)' "$work/headers" || { echo "Ohmira.exe is not a window program"; exit 1; }
foreign=0
while read -r dll; do
  # api-ms-win-* are API sets: names Windows resolves itself, not files.
  if [[ "${dll,,}" != api-ms-win-* ]] && [ ! -e "$system32/${dll,,}" ]; then
    echo "Ohmira.exe imports $dll, which Windows does not have"
    foreign=1
  fi
done < <(sed -n 's/^\s*DLL Name: //p' "$work/headers")
[ "$foreign" -eq 0 ]
echo "imports: $(sed -n 's/^\s*DLL Name: //p' "$work/headers" | tr '\n' ' ')"

cli=$work/$name/ohmira-cli.exe
x86_64-w64-mingw32-objdump -p "$cli" >"$work/cli-headers"
grep -q 'Subsystem.*(Windows CUI)' "$work/cli-headers" || { echo "ohmira-cli.exe is not a console program"; exit 1; }
while read -r dll; do
  if [[ "${dll,,}" != api-ms-win-* ]] && [ ! -e "$system32/${dll,,}" ]; then
    echo "ohmira-cli.exe imports $dll, which Windows does not have"
    exit 1
  fi
done < <(sed -n 's/^\s*DLL Name: //p' "$work/cli-headers")
[ "$(wine "$cli" solve divider --vin 12 --r1 1000 --r2 2000 | head -1 | tr -d '\r')" = "Vout 8" ] ||
  { echo "ohmira-cli.exe does not answer"; exit 1; }
[ "$(wine "$cli" nearest '4.7 千欧' | head -1)" = "4.7 kΩ 的相邻标准阻值" ] ||
  { echo "ohmira-cli.exe loses Chinese arguments or writes no UTF-8 into a pipe"; exit 1; }
echo "ohmira-cli.exe: a console program that answers under Wine, in UTF-8"
wrestool -l "$exe" >"$work/resources"
grep -q "type=14" "$work/resources" || { echo "Ohmira.exe has no icon"; exit 1; }
grep -q "type=16" "$work/resources" || { echo "Ohmira.exe has no version information"; exit 1; }
wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 -c | tr -d '\0' | grep -q "Ohmira Electronics" ||
  { echo "the version information does not name the maker"; exit 1; }
echo "icon and version information: present"

echo "== the portable zip"
for file in Ohmira.exe ohmira-cli.exe qtbase_zh_CN.qm licenses/Ohmira.txt licenses/LGPL-relinking.txt \
            licenses/third-party/LGPL-3.0-only.txt licenses/third-party/debian-versions.txt; do
  [ -f "$work/$name/$file" ] || { echo "the zip lacks $file"; exit 1; }
done
echo "$(unzip -Z1 "$zip" | grep -vc '/$') files"

echo "== the installer, for this user, under Wine"
local_app_data=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')")
start_menu=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")"/Microsoft/Windows/Start Menu/Programs"
installed=$local_app_data/Programs/Ohmira
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ohmira'
wine "$setup" /S
[ -f "$installed/Ohmira.exe" ] || { echo "the installer put no Ohmira.exe in $installed"; exit 1; }
cmp -s "$installed/Ohmira.exe" "$exe" || { echo "the installed program differs from the zip's"; exit 1; }
cmp -s "$installed/ohmira-cli.exe" "$cli" || { echo "the installer put no ohmira-cli.exe like the zip's"; exit 1; }
[ -f "$start_menu/Ohmira.lnk" ] || { echo "no Start-menu entry in $start_menu"; exit 1; }
wine reg query "$uninstall_key" /v UninstallString >/dev/null || { echo "no uninstall entry"; exit 1; }
echo "installed into $installed, with a Start-menu entry and an uninstall entry"
wine "$installed/Uninstall.exe" /S
# The uninstaller runs from a copy of itself that goes on after the original
# has ended: wait until the folder and the uninstall entry are gone.
for _ in $(seq 1 60); do
  if [ ! -e "$installed" ] && ! wine reg query "$uninstall_key" >/dev/null 2>&1; then
    break
  fi
  sleep 1
done
[ ! -e "$installed" ] || { echo "the uninstaller left $installed"; ls -R "$installed"; exit 1; }
[ ! -e "$start_menu/Ohmira.lnk" ] || { echo "the uninstaller left the Start-menu entry"; exit 1; }
! wine reg query "$uninstall_key" >/dev/null 2>&1 || { echo "the uninstaller left the uninstall entry"; exit 1; }
echo "uninstalled: folder, Start-menu entry and uninstall entry gone"

echo "== one start of the program from the zip, under Wine on a virtual display"
# Wine's desktop process keeps the display it started with: a new server
# starts on the virtual one.
wineserver -k 2>/dev/null || true
xvfb-run -a -s '-screen 0 1024x768x24' "$here/start-and-solve.sh" "$exe" "$work/shot.png"
if [ -n "$screenshot" ]; then
  cp "$work/shot.png" "$screenshot"
fi
echo "windows downloads: ok"
