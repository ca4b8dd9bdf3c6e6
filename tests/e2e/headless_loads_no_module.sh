#!/usr/bin/env bash
# A headless run loads neither of pm's modules: vdrender renders a page while the dynamic
# loader reports every object it opens, and neither the SDL2 backend nor the CUPS client (nor
# their libraries) may be among them.
# Arguments: the build's bin directory and the source directory.
set -euo pipefail
bin=$1
work=$(mktemp -d /tmp/pm-modules-XXXXXX)
trap 'rm -rf "$work"' EXIT
printf '<P>Hallo' > "$work/page.htm"
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" PM_DISPLAY=headless "$bin/vdrender" -o "$work/page.png" "$work/page.htm"
[ -s "$work/page.png" ] || { echo "FAIL: vdrender wrote no picture"; exit 1; }
opened=$(cat "$work"/ld.* | grep -o 'file=[^ ]*' | sort -u)
grep -q 'libpm.so' <<<"$opened" || { echo "FAIL: the loader's report is missing (LD_DEBUG)"; exit 1; }
if grep -E 'libpm-sdl|libpm-cups|libSDL2|libcups' <<<"$opened"; then
  echo "FAIL: a headless run loaded the objects above"
  exit 1
fi
echo "ok: no module loaded"
