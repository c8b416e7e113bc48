#!/usr/bin/env bash
# Runs a print test binary against a private CUPS server: its own configuration, spool and
# socket under a temporary folder (the system's CUPS setup is not touched), with a cups-pdf
# queue "PDF" as the server's default printer. cups-pdf writes each job into the submitting
# user's ~/PDF; the test is told that folder through SCREWJACK_CUPS_PDF_OUTPUT, and the spool
# folder, where the server keeps each job's document as it arrived, through
# SCREWJACK_CUPS_SPOOL. The server's process id is SCREWJACK_CUPSD_PID, for a test that stops
# the server.
# Usage: cups-test-server.sh <test binary> [arguments...]
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the CUPS print test starts its own cupsd and must run as root"
  exit 77
fi
for tool in cupsd lpadmin lpstat ipptool gs pdfinfo pdftotext; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing $tool: run scripts/setup.sh test" >&2
    exit 1
  fi
done

work=$(mktemp -d /tmp/screwjack-cups.XXXXXX)
chmod 755 "$work"
cupsd_pid=
pdf_output=
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  if [ "${KEEP_CUPS_LOG:-}" = 1 ]; then cat "$work/log/error_log" >&2 || true; fi
  # The PDFs of this run's jobs go; the folder too if this run made it.
  if [ -n "$pdf_output" ] && [ -d "$pdf_output" ]; then
    find "$pdf_output" -maxdepth 1 -name '*.pdf' -newer "$work/started" -delete || true
    [ -n "${made_pdf_output:-}" ] && rmdir "$pdf_output" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

touch "$work/started"
mkdir -p "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/ppd"
cat > "$work/cups-files.conf" <<CONF
SystemGroup root lpadmin
ServerRoot $work
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
CONF
# The system's access policies, with a private socket in place of the system's ports, and job
# names readable by the test.
sed -e '/^\s*Listen /d' -e '/^\s*Port /d' -e '/^\s*IdleExitTimeout /d' \
    -e 's/^\s*Browsing .*/Browsing No/' -e 's/^\s*WebInterface .*/WebInterface No/' \
    -e 's/JobPrivateValues default/JobPrivateValues none/' \
    /etc/cups/cupsd.conf > "$work/cupsd.conf"
echo "Listen $work/cups.sock" >> "$work/cupsd.conf"
echo "LogLevel info" >> "$work/cupsd.conf"
echo "Printcap $work/printcap" >> "$work/cupsd.conf"
echo "PreserveJobFiles Yes" >> "$work/cupsd.conf"
chmod 644 "$work/cupsd.conf" "$work/cups-files.conf"

cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER="$work/cups.sock"
for _ in $(seq 100); do
  [ -S "$work/cups.sock" ] && lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
lpstat -r

lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -d PDF
lpstat -d

# The queue's address for ipptool, with the socket's path as the host.
SCREWJACK_CUPS_PRINTER_URI="ipp://$(printf %s "$CUPS_SERVER" | sed 's|/|%2F|g')/printers/PDF"
export SCREWJACK_CUPS_PRINTER_URI
export SCREWJACK_CUPS_SPOOL="$work/spool"
export SCREWJACK_CUPSD_PID=$cupsd_pid
pdf_output="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
if [ ! -d "$pdf_output" ]; then
  mkdir -p "$pdf_output"
  made_pdf_output=1
fi
export SCREWJACK_CUPS_PDF_OUTPUT="$pdf_output"
"$@"
