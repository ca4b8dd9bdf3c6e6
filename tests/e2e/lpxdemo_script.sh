#!/usr/bin/env bash
# Drives the example program lpxdemo headless from outside with PM_INPUT scripts: it starts
# with its drawing, the tool bar changes it, Datei/Ende asks before the drawing window closes
# ("Nein" keeps the program running, "Ja" ends it), and Alt+F4 on the main window asks too.
# Arguments: the bin directory and the source directory.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # run NAME SCRIPT-TEXT
  printf '%s\n' "$2" >"$work/$1.script"
  PM_DISPLAY=headless PM_SCREEN=800x600 PM_INPUT="$work/$1.script" "$bin/lpxdemo"
}
# Image coordinates of the 800 x 600 screen: the tool bar's "Rechtecke" button, and the
# buttons "Ja" and "Nein" of the alert that asks before the drawing window closes.
rectangles="click 136 60"
yes="click 345 344"
no="click 451 344"
quit="key f10 down down down enter
wait 50"

PM_DISPLAY=headless PM_SCREEN=800x600 PM_SCREENSHOT="$work/start.png" "$bin/lpxdemo"
[[ -s $work/start.png ]] || { echo "no picture at the idle end"; exit 1; }

run modes "$rectangles
wait 50
screenshot $work/rectangles.png
$quit
$yes
wait 50
screenshot $work/late.png"
if cmp -s "$work/start.png" "$work/rectangles.png"; then echo "the tool bar changed nothing"; exit 1; fi
[[ ! -e $work/late.png ]] || { echo "the program went on after Datei/Ende and Ja"; exit 1; }

run refused "$quit
$no
wait 50
screenshot $work/refused.png
$quit
$yes"
cmp -s "$work/start.png" "$work/refused.png" || { echo "refusing to close changed the picture"; exit 1; }

run altf4 "key alt+f4
wait 50
screenshot $work/asked.png
$no
wait 50
screenshot $work/kept.png"
if cmp -s "$work/start.png" "$work/asked.png"; then echo "Alt+F4 did not ask"; exit 1; fi
cmp -s "$work/start.png" "$work/kept.png" || { echo "the drawing window did not stay"; exit 1; }
echo "lpxdemo_script: scripted runs behave"
