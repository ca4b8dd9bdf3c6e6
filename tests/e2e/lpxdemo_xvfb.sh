#!/usr/bin/env bash
# The example program lpxdemo under SDL2: it runs in a real window on an Xvfb display, and the
# picture read back from that window equals the picture of a headless run, at the start, after
# a click on the tool bar, with the settings dialog's bound variables shown, after a double
# click in the colour dialog's user-draw area, and with the form window's inserted controls
# scrolled to its apply button.
# Arguments: the bin directory and the source directory. Skips (exit 0) without Xvfb.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/xvfb.sh"
xvfb_prepare lpxdemo_xvfb

xvfb_start

# The same steps under both backends; "Rechtecke" lies at (136, 60) of the 800 x 600 screen.
both() {  # both NAME STEPS: $work/NAME-headless.png and $work/NAME-sdl.png
  for backend in headless sdl; do
    printf '%s\nscreenshot %s\nquit\n' "$2" "$work/$1-$backend.png" >"$work/$1-$backend"
    DISPLAY=":$display" PM_DISPLAY=$backend PM_SCREEN=800x600 PM_INPUT="$work/$1-$backend" \
      SDL_AUDIODRIVER=dummy timeout 60 "$bin/lpxdemo"
    [[ -s $work/$1-$backend.png ]] || { echo "no screenshot from the $backend run"; exit 1; }
  done
  # Both are written by the same PNG encoder from 24-bit pixels: equal pictures, equal files.
  cmp -s "$work/$1-headless.png" "$work/$1-sdl.png" ||
    { echo "$1: the SDL window shows another picture than the headless run"; exit 1; }
}
both start "wait 500"
both click "wait 500
move 136 60
wait 100
click 136 60
wait 300"
if cmp -s "$work/start-sdl.png" "$work/click-sdl.png"; then echo "the click changed nothing"; exit 1; fi
both settings "wait 500
key f10 right down enter
wait 300"
both colours "wait 500
key f10 right down down down enter
wait 300
click 479 340
wait 300
dblclick 392 306
wait 1000"
both form "wait 500
key f10 right down down down down enter
wait 300
click 455 358
click 712 500
wait 300
click 478 473
wait 300"
if cmp -s "$work/start-sdl.png" "$work/colours-sdl.png"; then echo "the colour dialog changed nothing"; exit 1; fi
echo "lpxdemo_xvfb: the SDL window shows the headless picture"
