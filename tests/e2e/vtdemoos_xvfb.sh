#!/usr/bin/env bash
# Smoke test of the demo browser in a real SDL2 window on an Xvfb display: it starts on the
# home page, a click on the first link shows the page it names, a screenshot is taken and the
# menu entry "Ende" quits; started on the frame set page, a click on a link of the contents
# frame shows its page in the main frame. The pictures equal those of the same steps run
# headless. Then the browser's frame is maximised and the SDL window made larger: the screen
# follows it, the frame fills it, and the picture is the one the same steps give headless.
# Arguments: the bin directory and the source directory. Skips (exit 0) without Xvfb.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/xvfb.sh"
xvfb_prepare vtdemoos_xvfb
cd "$bin/vtdemoos-pages"

# A click reaches the viewer once the double-click time has passed, hence the wait after it.
# Screen position of the first link of the home page ("Textauszeichnung") on an 800 x 600
# screen, where the browser's frame takes the place the window system gives it.
# On the frame set page, "Die Planeten" in the contents frame.
link="134 416"
frame_link="90 276"
steps() {  # steps SUFFIX LINK: the script, its screenshots named after SUFFIX
  cat <<SCRIPT
wait 300
screenshot $work/start-$1.png
click $2
wait 800
screenshot $work/link-$1.png
key alt+d e
wait 300
screenshot $work/late-$1.png
SCRIPT
}
for run in headless sdl; do
  steps "$run" "$link" >"$work/$run.script"
  steps "frames-$run" "$frame_link" >"$work/frames-$run.script"
done

check_headless() {  # check_headless SUFFIX
  for shot in start link; do
    [[ -s $work/$shot-$1.png ]] || { echo "no headless screenshot $shot-$1"; exit 1; }
  done
  [[ ! -e $work/late-$1.png ]] || { echo "Ende did not end the headless run $1"; exit 1; }
  if cmp -s "$work/start-$1.png" "$work/link-$1.png"; then
    echo "the click on the link changed nothing ($1)"
    exit 1
  fi
}
PM_DISPLAY=headless PM_SCREEN=800x600 PM_INPUT="$work/headless.script" timeout 60 "$bin/vtdemoos" index.htm
check_headless headless
PM_DISPLAY=headless PM_SCREEN=800x600 PM_INPUT="$work/frames-headless.script" timeout 60 "$bin/vtdemoos" rahmen.htm
check_headless frames-headless

xvfb_start

check_sdl() {  # check_sdl PREFIX: the SDL run's pictures equal the headless ones
  for shot in start link; do
    [[ -s $work/$shot-$1sdl.png ]] || { echo "no screenshot $shot-$1sdl from the SDL window"; exit 1; }
    cmp -s "$work/$shot-$1headless.png" "$work/$shot-$1sdl.png" ||
      { echo "the SDL window shows another picture than the headless run ($shot-$1sdl)"; exit 1; }
  done
  [[ ! -e $work/late-$1sdl.png ]] || { echo "Ende did not end the SDL run $1"; exit 1; }
}
DISPLAY=":$display" PM_DISPLAY=sdl PM_SCREEN=800x600 PM_INPUT="$work/sdl.script" \
  SDL_AUDIODRIVER=dummy timeout 60 "$bin/vtdemoos" index.htm
check_sdl ""
DISPLAY=":$display" PM_DISPLAY=sdl PM_SCREEN=800x600 PM_INPUT="$work/frames-sdl.script" \
  SDL_AUDIODRIVER=dummy timeout 60 "$bin/vtdemoos" rahmen.htm
check_sdl frames-

# The maximise button of the frame, then a larger host window.
grown() {  # grown SUFFIX
  cat <<SCRIPT
wait 300
click 601 29
wait 300
resize 1000 700
wait 500
screenshot $work/grown-$1.png
key alt+d e
SCRIPT
}
grown headless >"$work/grown-headless.script"
grown sdl >"$work/grown-sdl.script"
PM_DISPLAY=headless PM_SCREEN=800x600 PM_INPUT="$work/grown-headless.script" timeout 60 "$bin/vtdemoos" index.htm
DISPLAY=":$display" PM_DISPLAY=sdl PM_SCREEN=800x600 PM_INPUT="$work/grown-sdl.script" \
  SDL_AUDIODRIVER=dummy timeout 60 "$bin/vtdemoos" index.htm
size() { od -An -tx1 -j16 -N8 "$1" | tr -d ' \n'; }  # width and height from the PNG header
[[ $(size "$work/grown-sdl.png") == 000003e8000002bc ]] ||
  { echo "the grown SDL screen is not 1000 x 700"; exit 1; }
cmp -s "$work/grown-headless.png" "$work/grown-sdl.png" ||
  { echo "the grown SDL window shows another picture than the headless run"; exit 1; }
if cmp -s <(head -c 100000 "$work/link-sdl.png") <(head -c 100000 "$work/grown-sdl.png"); then
  echo "the grown screen shows the old picture"; exit 1
fi
echo "vtdemoos_xvfb: the browser follows a link and a link between frames in an SDL window, grows with it and quits"
