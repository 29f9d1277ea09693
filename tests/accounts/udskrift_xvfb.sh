#!/usr/bin/env bash
# The accounts module on a display of its own, started by the tax module on the demo customer as
# its Edit menu starts it: "&Udskriv..." (Ctrl+P) opens "Udskriftsvalg", "&Margin" its margins
# dialog, and closing them leaves the main window; the program ends on SIGTERM. With KV_SCREENSHOTS set, the
# desktop is saved there at each step.
# Usage: udskrift_xvfb.sh BUILD_DIR
set -u
build=$1
t=$(mktemp -d)
. "$(dirname "$0")/xvfb_lib.sh"
start_display
make_demo
start_accounts
focus "$pr"
shot udskrift_accounts
xdotool key --clearmodifiers ctrl+p
dlg=$(find_window "^Udskriftsvalg$" 30) || { echo "no Udskriftsvalg"; shot no_udskriftsvalg; exit 1; }
sleep 1
shot udskriftsvalg
echo "Udskriftsvalg shown: $dlg"
focus "$dlg"; xdotool key --clearmodifiers alt+m
m=$(find_window "^Udskriftsmargin$" 20) || { echo "no Udskriftsmargin"; shot no_margin; exit 1; }
sleep 1
shot udskriftsmargin
focus "$m"; xdotool key --clearmodifiers alt+F4
for i in $(seq 50); do xdotool search --onlyvisible --name "^Udskriftsmargin$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Udskriftsmargin$" >/dev/null 2>&1 && { echo "Udskriftsmargin stays open"; exit 1; }
focus "$dlg"; xdotool key --clearmodifiers alt+F4
for i in $(seq 50); do xdotool search --onlyvisible --name "^Udskriftsvalg$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Udskriftsvalg$" >/dev/null 2>&1 && { echo "Udskriftsvalg stays open"; exit 1; }
end_program
echo "the print dialog through the program"
