#!/usr/bin/env bash
# The accounts module on a display of its own, started by the tax module on the demo customer as
# its Edit menu starts it: the texts menu's "&Rediger" opens "Tekster", and "&Arbejdsplan kunde"
# opens the customer's only work plan, with the customer's names filled in, in a stand-in WordPad
# that shows it; the edit is stored and the plan becomes the chosen one. The program ends on
# SIGTERM. With KV_SCREENSHOTS set, the desktop is saved there at each step.
# Usage: texts_xvfb.sh BUILD_DIR
set -u
build=$1
t=$(mktemp -d)
. "$(dirname "$0")/xvfb_lib.sh"
start_display
make_demo
# A work plan with the codes on the customer, and the stand-in WordPad.
$build/tools/kvpr/kvpr $demo/2009/10002.9D1 --set 'Kunde.Arbejdsplaner[0]=Årsplan' \
  --set 'Kunde.Arbejdsplaner[0].Tekst={\\rtf1 Arbejdsplan for %NAVN%, kunde %KUNDENUMMER%\\par}' >"$t/kvpr.log" 2>&1 || { cat $t/kvpr.log; exit 1; }
cat > $t/wordpad.sh <<EOS
#!/bin/sh
echo "\$1" >> $t/wordpad.log
cp "\$1" $t/vist.rtf
xmessage -title "Stand-in WordPad" -default okay -file "\$1"
printf 'redigeret' >> "\$1"
EOS
chmod +x $t/wordpad.sh
mkdir -p $KV_REGISTRY_DIR
# The desktop's program for RTF texts.
mkdir -p $KV_DESKTOP_DIR/user/applications
printf '[Desktop Entry]\nType=Application\nName=Stand-in WordPad\nExec=%s %%f\nMimeType=text/rtf;\n' "$t/wordpad.sh" \
  > $KV_DESKTOP_DIR/user/applications/standin-wordpad.desktop
printf '[Software\\Zazereru Dudidazedu\\KV:Zazi 2009 Regnskabsmodul\\Print]\nWordProcessor=s:Wordpad\n' >> $KV_REGISTRY_DIR/HKEY_CURRENT_USER.ini
start_accounts
focus "$pr"
shot accounts
xdotool key --clearmodifiers alt+t; sleep 0.7; shot menu_tekster; xdotool key r
dlg=$(find_window "^Tekster$" 20) || { echo "no Tekster dialog"; shot no_tekster; exit 1; }
sleep 1
shot tekster
echo "Tekster dialog shown: $dlg"
focus "$dlg"; xdotool key --clearmodifiers alt+F4
for i in $(seq 50); do xdotool search --onlyvisible --name "^Tekster$" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Tekster$" >/dev/null 2>&1 && { echo "Tekster stays open"; exit 1; }
sleep 1
focus "$pr"
xdotool key --clearmodifiers alt+a; sleep 0.7; shot menu_arbejdsplan; xdotool key a
wp=$(find_window "^Stand-in WordPad$" 30) || { echo "no word processor"; shot no_wp; exit 1; }
sleep 1
shot arbejdsplan
grep -q "Arbejdsplan for Lars Jensen og Anne Jensen, kunde 10002" $t/vist.rtf || { echo "the plan shown: $(cat $t/vist.rtf)"; exit 1; }
echo "work plan shown with the names"
focus "$wp"; xdotool key Return
for i in $(seq 100); do xdotool search --onlyvisible --name "^Stand-in WordPad$" >/dev/null 2>&1 || break; sleep 0.1; done
sleep 2
[ "$(wc -l < $t/wordpad.log)" = 1 ] || { echo "the word processor ran $(wc -l < $t/wordpad.log) times"; exit 1; }
end_program
saved=$($build/tools/kvpr/kvpr $demo/2009/10002.9D1 --print 'Kunde.Arbejdsplaner[0].Tekst' --print Kunde.ValgtArbejdsplan)
echo "$saved"
echo "$saved" | grep -q 'kunde 10002\\\\par}redigeret$' || { echo "the edit was not stored"; exit 1; }
echo "$saved" | grep -qx 'Kunde.ValgtArbejdsplan=Årsplan' || { echo "the plan was not chosen"; exit 1; }
echo "texts and work plan through the program"
