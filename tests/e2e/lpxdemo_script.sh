#!/usr/bin/env bash
# Drives the example program lpxdemo headless from outside with PM_INPUT scripts: it starts
# with its drawing, the tool bar changes it, Datei/Ende asks before the drawing window closes
# ("Nein" keeps the program running, "Ja" ends it), and Alt+F4 on the main window asks too.
# Blue chosen in the settings dialog (bound variables) and in the colour dialog (a user-draw
# area, scrolled a page, a double click on the colour) give the same picture; the form window's
# inserted controls, scrolled to its apply button, switch to rectangles as the tool bar does.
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
# Ansicht/Einstellungen: "Blau" and OK.
run settings "key f10 right down enter
wait 50
click 289 318
click 356 366
wait 50
screenshot $work/settings-blue.png
$quit
$yes"
# Ansicht/Farbe: a page down on the area's bar (red's row 48 at the top before), then a double
# click on colour 12 (blue), which ends the dialog.
run colours "key f10 right down down down enter
wait 50
click 479 340
wait 50
dblclick 392 306
wait 600
screenshot $work/colours-blue.png
$quit
$yes"
if cmp -s "$work/start.png" "$work/settings-blue.png"; then echo "the settings changed nothing"; exit 1; fi
cmp -s "$work/settings-blue.png" "$work/colours-blue.png" ||
  { echo "blue from the colour dialog differs from blue from the settings"; exit 1; }
# Ansicht/Formular: a page down to the apply button and the button, with "Rechtecke" chosen in
# the form's list first and without; then Alt+F4 closes the form and asks for the drawing,
# "Nein" keeps it. Only the choice in the list tells the two pictures apart.
form() {  # form NAME LIST-STEP
  run "$1" "key f10 right down down down down enter
wait 50
$2
click 712 500
wait 50
click 478 473
wait 50
key alt+f4
wait 50
$no
wait 50
screenshot $work/$1.png
$quit
$yes"
}
form form-kept "wait 10"
form form-rectangles "click 455 358"
[[ -s $work/form-kept.png && -s $work/form-rectangles.png ]] || { echo "no pictures of the form runs"; exit 1; }
if cmp -s "$work/form-kept.png" "$work/form-rectangles.png"; then
  echo "the form's list choice did not reach the drawing"; exit 1
fi
echo "lpxdemo_script: scripted runs behave"
