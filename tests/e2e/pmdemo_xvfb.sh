#!/usr/bin/env bash
# Smoke test of the SDL2 backend: pmdemo runs in a real window on an Xvfb display, and the
# picture read back from that window equals the picture of a headless run.
# Arguments: the bin directory and the source directory. Skips (exit 0) without Xvfb.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/xvfb.sh"
xvfb_prepare pmdemo_xvfb

# The headless picture.
PM_DISPLAY=headless PM_SCREEN=800x600 PM_SCREENSHOT="$work/headless.png" "$bin/pmdemo"
[[ -s $work/headless.png ]] || { echo "no headless screenshot"; exit 1; }

xvfb_start

cat >"$work/script" <<SCRIPT
wait 500
screenshot $work/sdl.png
quit
SCRIPT
DISPLAY=":$display" PM_DISPLAY=sdl PM_SCREEN=800x600 PM_INPUT="$work/script" \
  SDL_AUDIODRIVER=dummy timeout 60 "$bin/pmdemo"
[[ -s $work/sdl.png ]] || { echo "no screenshot from the SDL window"; exit 1; }
# Both are written by the same PNG encoder from 24-bit pixels: equal pictures, equal files.
if ! cmp -s "$work/headless.png" "$work/sdl.png"; then
  echo "the SDL window shows another picture than the headless run"
  cp "$work/headless.png" "$work/sdl.png" /tmp/ 2>/dev/null || true
  exit 1
fi

# The same menu command under both backends: the pictures after it agree as well.
cat >"$work/menu" <<SCRIPT
key f10 right down down enter
wait 200
screenshot $work/menu-SHOT.png
quit
SCRIPT
sed "s/SHOT/headless/" "$work/menu" >"$work/menu-headless"
sed "s/SHOT/sdl/" "$work/menu" >"$work/menu-sdl"
PM_DISPLAY=headless PM_SCREEN=800x600 PM_INPUT="$work/menu-headless" "$bin/pmdemo"
DISPLAY=":$display" PM_DISPLAY=sdl PM_SCREEN=800x600 PM_INPUT="$work/menu-sdl" \
  SDL_AUDIODRIVER=dummy timeout 60 "$bin/pmdemo"
cmp -s "$work/menu-headless.png" "$work/menu-sdl.png" ||
  { echo "after the menu command the SDL window differs from the headless run"; exit 1; }
if cmp -s "$work/headless.png" "$work/menu-sdl.png"; then echo "the menu command changed nothing"; exit 1; fi
echo "pmdemo_xvfb: the SDL window shows the headless picture"
