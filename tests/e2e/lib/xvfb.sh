# Shared by the SDL2 smoke tests (sourced, not run): a scratch directory and a private Xvfb
# display, both removed when the script ends.
#
#   xvfb_prepare NAME   skips the test (exit 0) when Xvfb is missing; makes $work and the trap
#   xvfb_start          starts Xvfb on a free display number; sets $display

xvfb_prepare() {
  if ! command -v Xvfb >/dev/null; then
    echo "$1: Xvfb is not installed; skipped"
    exit 0
  fi
  work=$(mktemp -d)
  xvfb_pid=
  trap xvfb_cleanup EXIT
}

xvfb_cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

xvfb_start() {
  # A display number nobody uses: other test runs may have their own Xvfb.
  display=
  local n
  for n in $(seq $((100 + RANDOM % 400)) 599); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=$n; break; fi
  done
  [[ -n $display ]] || { echo "no free display number"; exit 1; }
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X$display ]] && break
    sleep 0.1
  done
  [[ -e /tmp/.X11-unix/X$display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
}
