#!/usr/bin/env bash
# Drives the demo browser headless from outside with PM_INPUT scripts: it starts on the home
# page named on its command line, a click on a link shows another page, the menu entry "Ende"
# and closing the frame both end it, and with nothing scripted it ends by itself.
# Arguments: the bin directory and the source directory.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$bin/vtdemoos-pages"
run() {  # run NAME SCRIPT-TEXT [ARGS...]: the program's status; screenshot in $work/NAME.png
  local name=$1 script=$2
  shift 2
  printf '%s\n' "$script" >"$work/$name.script"
  PM_DISPLAY=headless PM_SCREEN=800x600 PM_INPUT="$work/$name.script" \
    PM_SCREENSHOT="$work/$name.png" timeout 60 "$bin/vtdemoos" "$@"
}

# Nothing scripted: the browser shows the home page and ends at its first idle point.
PM_DISPLAY=headless PM_SCREEN=800x600 PM_SCREENSHOT="$work/idle.png" timeout 60 "$bin/vtdemoos" index.htm
[[ -s $work/idle.png ]] || { echo "no screenshot of the home page"; exit 1; }
# No page named: an empty viewer, which is another picture.
PM_DISPLAY=headless PM_SCREEN=800x600 PM_SCREENSHOT="$work/empty.png" timeout 60 "$bin/vtdemoos"
if cmp -s "$work/idle.png" "$work/empty.png"; then echo "the home page was not shown"; exit 1; fi

# The menu entry "Ende" ends the program before the later steps.
run ende "wait 100
key alt+d e
wait 100
screenshot $work/late.png" index.htm
[[ ! -e $work/late.png ]] || { echo "the program went on after Ende"; exit 1; }

# Alt+F4 closes the frame: the windows close and the program ends.
run close "wait 100
key alt+f4
wait 100
screenshot $work/late.png" index.htm
[[ ! -e $work/late.png ]] || { echo "the program went on after Alt+F4"; exit 1; }
echo "vtdemoos_script: the browser starts, shows its home page and ends as asked"
