#!/usr/bin/env bash
# A print job through a real CUPS server: starts a private cupsd (its own configuration, spool
# and socket under a temporary directory) with a cups-pdf queue, lets pm_tests print a
# three-page job to it, and checks that the job arrives as a PDF of three pages with its text.
# Arguments: the build's bin directory and the source directory.
set -euo pipefail
bin=$1
src=$2

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
if [ ! -x "$cupsd" ]; then
  echo "skip: cupsd is not installed"
  exit 0
fi
# cupsd runs the cups-pdf backend as root only when it runs as root itself.
if [ "$(id -u)" -ne 0 ]; then
  echo "skip: a private cupsd with cups-pdf needs root"
  exit 0
fi
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for f in "$backend" "$ppd"; do
  [ -e "$f" ] || { echo "FAIL: $f is missing (printer-driver-cups-pdf)"; exit 1; }
done

queue=pmtest$$
work=$(mktemp -d /tmp/pm-cups-XXXXXX)
# The filters run as the lp user and must reach the spool below this directory.
chmod 755 "$work"
mkdir -p "$work"/{etc,spool,cache,state,tmp,log,pdf,pdfspool}
chmod 755 "$work/pdf"
# Filters (running as lp) write their temporary files here, as in CUPS's own /var/spool/cups/tmp.
chmod 1777 "$work/tmp"
# cups-pdf reads the configuration of queue instance NAME (device cups-pdf:/NAME) from this
# fixed place; it exists only while the test runs.
pdfconf=/etc/cups/cups-pdf-$queue.conf
cupsd_pid=

cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "$pdfconf"
  [ -n "${PM_CUPS_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
FileDevice No
CONF
cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel debug
PreserveJobFiles Yes
Browsing Off
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$pdfconf" <<CONF
Out $work/pdf
AnonDirName $work/pdf
Spool $work/pdfspool
Grp root
UserUMask 0022
Log $work/log
LogType 7
CONF

"$cupsd" -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock
# The default destination must come from the server, not from the caller's environment.
unset LPDEST PRINTER
for _ in $(seq 50); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.2
done
if ! lpstat -r >/dev/null 2>&1; then
  echo "FAIL: the private cupsd did not start"
  cat "$work/log/error_log" 2>/dev/null | tail -20
  exit 1
fi
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd"
# cups-pdf's PPD takes PostScript. cairo gives every PDF page a transparency group, which
# cups-filters' default Ghostscript conversion flattens into one image per page; poppler's
# conversion keeps the text as text, so that the check below can find it.
lpadmin -p "$queue" -o pdftops-renderer-default=pdftops
lpadmin -d "$queue"

status=0
PM_TEST_CUPS_QUEUE=$queue "$bin/pm_tests" --gtest_filter='CupsJob.*' --gtest_brief=0 >"$work/gtest.log" 2>&1 || status=1
cat "$work/gtest.log"
if [ $status -ne 0 ] || grep -q SKIPPED "$work/gtest.log"; then
  echo "FAIL: the print job was not accepted"
  tail -30 "$work/log/error_log" || true
  exit 1
fi

# Wait until CUPS is done with the job (a filter failure stops the queue instead).
for _ in $(seq 300); do
  [ -z "$(lpstat -W not-completed -o "$queue" 2>/dev/null)" ] && break
  lpstat -p "$queue" 2>/dev/null | grep -q disabled && break
  sleep 0.2
done
pdf=$(find "$work/pdf" -name '*.pdf' -size +0 2>/dev/null | head -1)
if [ -z "$pdf" ]; then
  echo "FAIL: no PDF arrived from the CUPS queue"
  lpstat -W all -o "$queue" || true
  tail -40 "$work/log/error_log" || true
  exit 1
fi
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
text=$(pdftotext "$pdf" -)
echo "arrived: $pdf ($pages pages)"
[ "$pages" = 3 ] || { echo "FAIL: $pages pages instead of 3"; exit 1; }
# The job took the queue's default media, Letter in cups-pdf's PPD.
pdfinfo "$pdf" | grep -q 'Page size: *612 x 792' || { echo "FAIL: not on Letter pages"; pdfinfo "$pdf"; exit 1; }
for i in 1 2 3; do
  grep -q "CUPS page $i" <<<"$text" || { echo "FAIL: the text of page $i is missing"; echo "$text"; exit 1; }
done
echo "ok: the job arrived through CUPS as a PDF of three pages"
