#!/usr/bin/env bash
# The accounts module on a display of its own, started by the tax module on the demo customer as
# its Edit menu starts it, with vouchers on a few records: "&Beregninger" > "Bilags&liste" opens
# "Bilagsliste", "Vi&s kun dubletter" narrows it, and "&Udskriv" prints the duplicates, one page,
# to the queue of a print server of the test's own. The program ends on SIGTERM. With
# KV_SCREENSHOTS set, the desktop is saved there at each step and the printed pages too.
# Usage: bilag_xvfb.sh BUILD_DIR
set -u
build=$1
t=$(mktemp -d)
cups=
. "$(dirname "$0")/xvfb_lib.sh"
stop_more() { [ -n "$cups" ] && { kill -TERM $cups 2>/dev/null; wait $cups 2>/dev/null; }; }

# A print server of the test's own with one cups-pdf queue, the default printer.
srv=$t/cups
mkdir -p $srv/etc/ppd $srv/spool $srv/cache $srv/run $srv/tmp $srv/log
chmod 755 $t $srv $srv/etc $srv/etc/ppd $srv/spool $srv/cache $srv/run $srv/log; chmod 1777 $srv/tmp
cp /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd $srv/etc/ppd/KVPDF.ppd
cat > $srv/etc/cups-files.conf <<EOS
ServerRoot $srv/etc
RequestRoot $srv/spool
CacheDir $srv/cache
StateDir $srv/run
TempDir $srv/tmp
AccessLog $srv/log/access_log
ErrorLog $srv/log/error_log
PageLog $srv/log/page_log
Printcap $srv/run/printcap
SystemGroup root
Sandboxing relaxed
EOS
printf 'Listen %s\nLogLevel warn\nBrowsing No\nWebInterface No\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n' "$srv/cupsd.sock" > $srv/etc/cupsd.conf
printf '<DefaultPrinter KVPDF>\nInfo Bilagsliste test\nDeviceURI cups-pdf:/\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n' > $srv/etc/printers.conf
/usr/sbin/cupsd -f -c $srv/etc/cupsd.conf -s $srv/etc/cups-files.conf >"$t/cupsd.log" 2>&1 & cups=$!
for i in $(seq 100); do [ -S $srv/cupsd.sock ] && break; sleep 0.05; done
[ -S $srv/cupsd.sock ] || { echo "no print server"; cat $t/cupsd.log $srv/log/error_log 2>/dev/null; exit 1; }
export CUPS_SERVER=$srv/cupsd.sock
# Where cups-pdf puts its files: its "Out" setting for this user.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+\([^[:space:]]\+\).*/\1/p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)
out=${out:-'${HOME}/PDF'}; out=${out//'${HOME}'/$home}; out=${out//'${USER}'/$(id -un)}
mkdir -p "$out"
ls "$out"/*.pdf 2>/dev/null | sort > $t/pdf_before

start_display
make_demo
# Vouchers: 12 on a wage line and on the cash, 7 on the bank account alone.
$build/tools/kvpr/kvpr $demo/2009/10002.9D1 --add Person1.LonIndkomster --add Kunde.Kontanter --add Kunde.BankKonti \
  --set 'Person1.LonIndkomster[1].Tekst=Løn Jensen A/S' --set 'Person1.LonIndkomster[1].Indkomst[1]=412345' \
  --set 'Person1.LonIndkomster[1].Bilag=12' --set 'Kunde.Kontanter[1].Tekst=Kassebeholdning' \
  --set 'Kunde.Kontanter[1].Beloeb[1]=2500' --set 'Kunde.Kontanter[1].Bilag=12' \
  --set 'Kunde.BankKonti[1].Tekst=Enkelt bankkonto' --set 'Kunde.BankKonti[1].Saldo[1]=10000' \
  --set 'Kunde.BankKonti[1].Bilag=7' >"$t/kvpr.log" 2>&1 || { cat $t/kvpr.log; exit 1; }
start_accounts
focus "$pr"
xdotool key --clearmodifiers alt+b; sleep 0.7; shot menu_beregninger; xdotool key l
list=$(find_window "^Bilagsliste$" 20) || { echo "no Bilagsliste"; shot no_bilagsliste; exit 1; }
sleep 1
shot bilagsliste
echo "Bilagsliste shown: $list"
focus "$list"
xdotool key --clearmodifiers alt+s
dub=$(find_window "^Bilagsliste - dubletter$" 20) || { echo "the duplicates did not show"; shot no_dubletter; exit 1; }
sleep 1
shot bilagsliste_dubletter
focus "$dub"
xdotool key --clearmodifiers alt+u
pdf=
for i in $(seq 300); do
  pdf=$(comm -13 $t/pdf_before <(ls "$out"/*.pdf 2>/dev/null | sort) | head -1)
  [ -n "$pdf" ] && [ -s "$pdf" ] && break
  sleep 0.1
done
[ -n "$pdf" ] || { echo "nothing printed"; shot no_print; cat $srv/log/error_log 2>/dev/null; exit 1; }
sleep 1
pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')
[ -n "$shots" ] && pdftoppm -r 60 -png "$pdf" "$shots/bilagsliste_udskrift" 2>/dev/null
rm -f "$pdf"
# The queue's PDF carries its text as drawn glyphs: only its pages can be told here.
[ "$pages" = 1 ] || { echo "the print has ${pages:-no} pages"; exit 1; }
echo "the duplicates printed"
end_program
echo "voucher list through the program"
