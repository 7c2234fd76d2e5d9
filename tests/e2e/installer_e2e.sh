#!/usr/bin/env bash
# Installs and uninstalls the game under Wine as a user would, in a throwaway
# copy of the test prefix (never the build's own prefix, never the user's),
# and checks what each step leaves on the disk and in the registry.
set -euo pipefail
exe=$1
probe=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
"$here/../../scripts/wine-prefix.sh"
mkdir -p "$out"
work=$(mktemp -d /tmp/quen_installer_e2e.XXXXXX)
cp -a "$WINEPREFIX" "$work/prefix"
export WINEPREFIX=$work/prefix
# Nothing may reach a real browser: winebrowser is switched off, and the prefix's
# web handler is a recorder.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winebrowser.exe=d"
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e installer: $*"; exit 1; }

drive_c=$WINEPREFIX/drive_c
user_dir=$drive_c/users/$(whoami)
# Wine links the user's shell folders (Desktop, Documents, ...) to the real home:
# here they become folders of the throwaway prefix, so no shortcut lands outside it.
for link in "$user_dir"/*; do
  if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
done
appdata=$user_dir/AppData/Roaming
cp "$probe" "$drive_c/probe.exe"
cp "$exe" "$work/Quenlore_setup.exe"
cp "$exe" "$work/Quenlore_setup_silent.exe"
wineserver -p
reg_file=$work/setup.reg
cat >"$reg_file" <<'REG'
REGEDIT4

[HKEY_CLASSES_ROOT\http\shell\open\command]
@="\"C:\\probe.exe\" record \"C:\\opened.txt\" \"%1\""

[HKEY_CLASSES_ROOT\https\shell\open\command]
@="\"C:\\probe.exe\" record \"C:\\opened.txt\" \"%1\""

; A key the administrator test cannot delete: the prefix's user has no
; administrator rights, so the installation is a per-user one.
[HKEY_CLASSES_ROOT\MC-Admin-Test\KeepMe]
REG
wine regedit /S "$(winepath -w "$reg_file")" >/dev/null 2>&1 </dev/null

probe() { wine 'C:\probe.exe' "$@" 2>/dev/null </dev/null | tr -d '\r'; }
reg_value() { wine reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r' | sed -n "s/^ *$2 \{4\}REG_[A-Z_]* \{4\}//p"; }
reg_has_key() { wine reg query "$1" >/dev/null 2>&1 </dev/null; }
wait_for() {  # wait_for SECONDS TEST...: polls TEST until it holds
  local deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}
# The installer starts the installed game; it must come up, then every program of the prefix ends.
game_started_then_stop() {
  probe wait "Quenlore 1.05" 60 >/dev/null || fail "the installed game did not start"
  wineserver -k || true
  wineserver -w || true
  wineserver -p
}
record_key() { sed -n "s/^$2=//p" "$1" | tr -d '\r'; }
link_of() { probe link "$(winepath -w "$1")"; }

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenlore'
run_key='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Run'
folder=$appdata/Quenlore
win_folder='C:\users\'"$(whoami)"'\AppData\Roaming\Quenlore'
win_exe="$win_folder\\Quenlore.exe"

snapshot() { (cd "$drive_c" && find . -type f ! -path './users/*/Temp/*' ! -name opened.txt | sed 's|^\.|C:|' | sort); }
snapshot >"$work/files_before.txt"

# 1. The dialog, driven: start-menu shortcut and Start with Windows chosen.
wine "$work/Quenlore_setup.exe" >"$out/setup1.log" 2>&1 </dev/null &
setup=$!
probe wait "Micro Install" 60 >/dev/null || fail "the install dialog did not open"
import -window root "$out/install_dialog.png" 2>/dev/null || true
probe click "Micro Install" 10 1016 1015 press 1 >/dev/null || fail "could not drive the install dialog"
wait "$setup" || fail "the installer failed"
game_started_then_stop

[ -f "$folder/Quenlore.exe" ] || fail "no installed program"
cmp -s "$exe" "$folder/Quenlore.exe" || fail "the installed program is not a copy of the installer"
record=$folder/Quenlore_Uninstall.ini
[ -f "$record" ] || fail "no installation record"
for key in install_dir desktop_shortcut start_shortcut uninstall_shortcut admin_install for_all_install \
           portable_install lng Install_Time; do
  grep -q "^$key=" "$record" || fail "the record lacks $key"
done
[ "$(record_key "$record" install_dir)" = "$win_folder" ] || fail "install_dir: $(record_key "$record" install_dir)"
[ "$(record_key "$record" admin_install)$(record_key "$record" for_all_install)$(record_key "$record" portable_install)" = 000 ] ||
  fail "a per-user installation was recorded as something else"
for key in desktop_shortcut start_shortcut uninstall_shortcut; do
  link=$(record_key "$record" $key)
  case "$link" in *.lnk) ;; *) fail "$key is not a shortcut: $link" ;; esac
  unix_link=$(winepath -u "$link")
  [ -f "$unix_link" ] || fail "no $key file at $link"
  target=$(link_of "$unix_link")
  case $key in
    uninstall_shortcut) want="$win_exe|-?uninstall|$win_folder" ;;
    *) want="$win_exe||$win_folder" ;;
  esac
  [ "$target" = "$want" ] || fail "$key points at '$target', not '$want'"
  echo "e2e installer: $key $link -> $target"
done
[ "$(reg_value "$uninstall_key" UninstallString)" = "\"$win_exe\" -?uninstall" ] || fail "no uninstall entry"
for value in DisplayName EstimatedSize DisplayIcon URLInfoAbout URLUpdateInfo Comments Publisher; do
  [ -n "$(reg_value "$uninstall_key" $value)" ] || fail "the uninstall entry lacks $value"
done
[ "$(reg_value "$run_key" Quenlore)" = "\"$win_exe\"  -bg -startup" ] || fail "no Start-with-Windows value"
wine reg query "$uninstall_key" 2>/dev/null </dev/null | tr -d '\r' >"$out/uninstall_entry.txt" || true
snapshot | comm -13 "$work/files_before.txt" - >"$out/files_written.txt"

# The Start-with-Windows value's command starts the game minimised.
wine "$folder/Quenlore.exe" -bg -startup >"$out/startup.log" 2>&1 </dev/null &
probe iconic "Quenlore 1.05" 60 >/dev/null || fail "started with Windows, the game is not minimised"
wineserver -k || true
wineserver -w || true
wineserver -p

# 2. A second, silent installation replaces the program and keeps the edited settings.
printf '\r\n[Edited]\r\nByHand=1\r\n' >>"$folder/Quenlore.ini"
wine "$work/Quenlore_setup_silent.exe" >"$out/setup2.log" 2>&1 </dev/null || fail "the silent installer failed"
game_started_then_stop
grep -q '^ByHand=1' "$folder/Quenlore.ini" || fail "the second installation replaced the settings file"

# 3. Game -> Uninstall in the installed game: it hands over to the uninstall entry's
#    program and quits; uninstalling leaves the user's own file.
echo "mine" >"$folder/notes.txt"
wine "$folder/Quenlore.exe" >"$out/uninstall1.log" 2>&1 </dev/null &
game=$!
probe command "Quenlore 1.05" 60 3405 >/dev/null || fail "the installed game did not start"
probe wait "Micro Uninstall" 60 >/dev/null || fail "the uninstall dialog did not open"
temp_copy=$user_dir/Temp/Quenlore_away_with_it.exe
[ -f "$temp_copy" ] || fail "the uninstall dialog is not shown by a copy in the temporary folder"
probe click "Micro Uninstall" 10 press 1 >/dev/null || fail "could not press Uninstall"
gone() { [ ! -e "$folder/Quenlore.exe" ] && [ ! -e "$record" ] && [ ! -e "$folder/Quenlore.ini" ]; }
wait_for 60 gone || fail "the installation's files are still there"
wait "$game" || fail "the game did not quit for the uninstallation"
wait_for 60 test ! -e "$temp_copy" || fail "the temporary uninstaller did not delete itself"
wait_for 30 test ! -e "$user_dir/Temp/_selfdestruct.bat" || fail "the batch file did not delete itself"
[ "$(cat "$folder/notes.txt")" = mine ] || fail "the user's own file went with the installation"
[ "$(ls -A "$folder")" = notes.txt ] || fail "left in the folder: $(ls -A "$folder")"
while read -r path; do
  case "$path" in *.lnk) [ ! -e "$drive_c/${path#C:}" ] || fail "shortcut left behind: $path" ;; esac
done <"$out/files_written.txt"
left=$(snapshot | comm -13 "$work/files_before.txt" -)
[ "$left" = "C:/users/$(whoami)/AppData/Roaming/Quenlore/notes.txt" ] || fail "left behind: $left"
! reg_has_key "$uninstall_key" || fail "the uninstall entry is still there"
[ -z "$(reg_value "$run_key" Quenlore)" ] || fail "the Start-with-Windows value is still there"
wait_for 30 grep -q 'seite=Freeware/Quenlore/Uninstall' "$drive_c/opened.txt" || fail "the uninstall page was not opened"
echo "e2e installer: opened $(tr -d '\r' <"$drive_c/opened.txt")"

# 4. A folder whose name holds blanks, "%" and "&" installs and uninstalls cleanly.
odd_win='C:\Games 100% & more\Quenlore'
odd=$drive_c/'Games 100% & more'/Quenlore
wine "$work/Quenlore_setup.exe" >"$out/setup3.log" 2>&1 </dev/null &
setup=$!
probe set "Micro Install" 60 1018 "$odd_win" >/dev/null || fail "could not choose the odd folder"
# Picking German (the archive's first language) re-labels the dialog at once.
probe pick "Micro Install" 10 1027 0 >/dev/null || fail "could not pick a language"
labels=$(probe texts "Micro Install" 10 1 1204 2)
[ "$labels" = "$(printf 'Micro Install  - Quenlore\n1=Installieren\n1204=Ordner\n2=Abbrechen')" ] ||
  fail "the dialog was not re-labelled: $labels"
probe click "Micro Install" 10 press 1 >/dev/null || fail "could not press Install"
wait "$setup" || fail "the installer failed for the odd folder"
game_started_then_stop
[ -f "$odd/Quenlore.exe" ] && [ -f "$odd/Quenlore_Uninstall.ini" ] || fail "nothing installed in the odd folder"
[ "$(record_key "$odd/Quenlore_Uninstall.ini" lng)" = 0 ] || fail "the chosen language was not recorded"
[ "$(reg_value "$uninstall_key" UninstallString)" = "\"$odd_win\\Quenlore.exe\" -?uninstall" ] ||
  fail "the odd folder's uninstall entry is wrong"
desktop_link=$(winepath -u "$(record_key "$odd/Quenlore_Uninstall.ini" desktop_shortcut)")
wine "$odd/Quenlore.exe" -?uninstall >"$out/uninstall2.log" 2>&1 </dev/null &
probe click "Micro Uninstall" 60 press 1 >/dev/null || fail "the odd folder's uninstall dialog did not open"
wait_for 60 test ! -e "$odd" || fail "the odd folder is still there: $(ls -A "$odd" 2>&1)"
[ ! -e "$desktop_link" ] || fail "the odd folder's desktop shortcut is still there"
wait_for 60 test ! -e "$temp_copy" || fail "the temporary uninstaller did not delete itself"
! reg_has_key "$uninstall_key" || fail "the odd folder's uninstall entry is still there"
# 5. A folder too deep for the uninstaller's line travels in its short form.
deep_win='C:\Games\'"$(printf 'Patience collection number %s\\' 1 2 3)"'Quenlore'
deep=$(winepath -u "$deep_win" 2>/dev/null)
wine "$work/Quenlore_setup.exe" >"$out/setup4.log" 2>&1 </dev/null &
setup=$!
probe set "Micro Install" 60 1018 "$deep_win" >/dev/null || fail "could not choose the deep folder"
probe click "Micro Install" 10 press 1 >/dev/null || fail "could not press Install"
wait "$setup" || fail "the installer failed for the deep folder"
game_started_then_stop
[ -f "$deep/Quenlore.exe" ] || fail "nothing installed in the deep folder"
deep_link=$(winepath -u "$(record_key "$deep/Quenlore_Uninstall.ini" desktop_shortcut)")
wine "$deep/Quenlore.exe" -?uninstall >"$out/uninstall3.log" 2>&1 </dev/null &
probe click "Micro Uninstall" 60 press 1 >/dev/null || fail "the deep folder's uninstall dialog did not open"
wait_for 60 test ! -e "$deep" || fail "the deep folder is still there: $(ls -A "$deep" 2>&1)"
[ ! -e "$deep_link" ] || fail "the deep folder's desktop shortcut is still there"
echo "e2e installer: installed, reinstalled, uninstalled; odd and deep folder names too"
