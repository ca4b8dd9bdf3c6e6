#!/usr/bin/env bash
# Drives pmdemo headless from outside with PM_INPUT scripts: the same menu command chosen by
# keyboard and by mouse gives the same picture, different from the start; Alt+F4 ends the
# program; a broken script is refused with its line number.
# Arguments: the bin directory and the source directory.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # run NAME SCRIPT-TEXT: screenshot in $work/NAME.png
  printf '%s\n' "$2" >"$work/$1.script"
  PM_DISPLAY=headless PM_SCREEN=800x600 PM_INPUT="$work/$1.script" "$bin/pmdemo"
}
PM_DISPLAY=headless PM_SCREEN=800x600 PM_SCREENSHOT="$work/start.png" "$bin/pmdemo"
run keys "key f10 right down down enter
screenshot $work/keys.png
quit"
# Image coordinates of the 800 x 600 screen: "View" in the menu bar, then "Bold text" below it.
run mouse "click 148 94
wait 50
click 173 137
screenshot $work/mouse.png"
cmp -s "$work/keys.png" "$work/mouse.png" || { echo "keyboard and mouse gave different pictures"; exit 1; }
if cmp -s "$work/start.png" "$work/keys.png"; then echo "the menu command changed nothing"; exit 1; fi

# Alt+F4 closes the frame's client, whose default posts WM_QUIT: the program ends by itself.
printf 'key alt+f4\nwait 10000\nscreenshot %s/late.png\n' "$work" >"$work/close.script"
PM_DISPLAY=headless PM_INPUT="$work/close.script" "$bin/pmdemo"
[[ ! -e $work/late.png ]] || { echo "the program went on after Alt+F4"; exit 1; }

printf 'move 1 2\nfly 3 4\n' >"$work/bad.script"
set +e
err=$(PM_DISPLAY=headless PM_INPUT="$work/bad.script" "$bin/pmdemo" 2>&1)
rc=$?
set -e
[[ $rc -eq 2 ]] || { echo "a broken script gave status $rc"; exit 1; }
[[ $err == *"line 2: unknown step 'fly'"* ]] || { echo "unexpected message: $err"; exit 1; }
echo "pmdemo_script: scripted runs behave"
