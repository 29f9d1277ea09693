#!/usr/bin/env bash
# The accounts module on a display of its own with no printer queue, started by the tax module on
# the demo customer as its Edit menu starts it: "Beregninger" → "Formueopgørelse" computes and
# shows the statement's preview, with no warning of a missing printer; its "Udskriv" offers the
# PDF file named after the statement in the user's folder, which Return writes with the
# statement; "&Luk" closes the preview and leaves the main window; the program ends on SIGTERM.
# With KV_SCREENSHOTS set, the desktop is saved there at each step.
# Usage: statement_xvfb.sh BUILD_DIR
set -u
build=$1
t=$(mktemp -d)
. "$(dirname "$0")/xvfb_lib.sh"
# No printer queue: a scheduler of the session's own that is not there.
export CUPS_SERVER=$t/no-cups.sock
start_display
make_demo
start_accounts
focus "$pr"
shot statement_accounts
xdotool key --clearmodifiers alt+b; sleep 0.5; xdotool key f
v=$(find_window "^Vis udskrift$" 60) || {
  echo "no preview"; shot no_preview
  xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null
  exit 1
}
sleep 1
shot statement_preview
echo "preview shown: $v"
xdotool search --onlyvisible --name "standardprinter" >/dev/null 2>&1 && { echo "warned of the printer"; exit 1; }
# "Udskriv" (the fifth button, clicked where it stands) offers the PDF file; Return writes it.
focus "$v"
b=$(xdotool search --onlyvisible --name "^Vis udskrift$" | head -1)
xdotool mousemove --window "$b" 478 20 click 1
p=$(find_window "^(Udskriv|Print)" 30) || { echo "no print dialog"; shot no_print_dialog; xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null; exit 1; }
sleep 1
shot statement_print_dialog
focus "$p"; xdotool key --clearmodifiers Return
pdf=
for i in $(seq 100); do pdf=$(find "$HOME" -name '*.pdf' | head -1); [ -n "$pdf" ] && break; sleep 0.2; done
[ -n "$pdf" ] || { echo "no PDF written"; shot no_pdf; exit 1; }
sleep 1
echo "PDF: ${pdf#$HOME/}"
pdfinfo "$pdf" | grep -E "^(Title|Creator|Pages):"
pdftotext "$pdf" - | grep -q "Formueopgørelse for 2009" || { echo "the PDF lacks the statement"; exit 1; }
focus "$v"; xdotool key --clearmodifiers alt+l
for i in $(seq 50); do xdotool search --onlyvisible --name "^Vis udskrift$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Vis udskrift$" >/dev/null 2>&1 && { echo "the preview stays open"; exit 1; }
find_window "^KV:Zazi 2009 Regnskabsmodul" 5 >/dev/null || { echo "no main window after the preview"; exit 1; }
end_program
echo "the statement's preview without a printer queue"
