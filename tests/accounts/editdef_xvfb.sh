#!/usr/bin/env bash
# The accounts module on a display of its own, started by the tax module on the demo customer as
# its Edit menu starts it: "&Rediger udskriftstandard..." (Ctrl+R) opens the print-definition
# editor, the keys walk its outline to a group whose page shows, closing it leaves the main window;
# the program ends on SIGTERM. With KV_SCREENSHOTS set, the desktop is saved there at each step.
# Usage: editdef_xvfb.sh BUILD_DIR
set -u
build=$1
t=$(mktemp -d)
. "$(dirname "$0")/xvfb_lib.sh"
start_display
make_demo
start_accounts
focus "$pr"
xdotool key --clearmodifiers ctrl+r
ed=$(find_window "^Rediger udskriftstandard" 30) || { echo "no Rediger udskriftstandard"; shot no_editdef; exit 1; }
sleep 1
echo "editor shown: $(xdotool getwindowname "$ed")"
focus "$ed"
# The income statement, its first section, that section's first part, its first group.
for k in 1 2 3; do xdotool key --clearmodifiers Down; sleep 0.3; done
sleep 1
shot editdef_gruppe
focus "$ed"; xdotool key --clearmodifiers alt+F4
for i in $(seq 50); do xdotool search --onlyvisible --name "^Rediger udskriftstandard" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Rediger udskriftstandard" >/dev/null 2>&1 && { echo "the editor stays open"; shot editdef_open; exit 1; }
end_program
echo "the print-definition editor through the program"
