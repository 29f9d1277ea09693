#!/usr/bin/env bash
# The windows' cascade under a window manager, whose frames have title bars: a cascade test of a
# module's program code (the accounts module's entry forms unless named) run on a display of its
# own, once with the window manager's own title bar and once with a title taller than the 20-pixel
# step. With KV_SCREENSHOTS set, the last window is saved there.
# Usage: kaskade_xvfb.sh BUILD_DIR [TEST_PROGRAM TEST_NAME]
set -u
build=$1
program=${2:-$build/tests/accounts/test_prmodule}
test=${3:-PRModulTest.NewFormsCascadeWithEachTitleBarInSightAndArrangeLaysThemBelowTheStrip}
t=$(mktemp -d)
. "$(dirname "$0")/xvfb_lib.sh"
# The window manager's title in a large font: a bar taller than the step.
mkdir -p "$t/tall"
cat >"$t/tall/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><font place="ActiveWindow"><size>22</size></font><font place="InactiveWindow"><size>22</size></font></theme>
</openbox_config>
XML
run() {
  local name=$1
  echo "== $name"
  KV_SCREENSHOTS=${shots:+$shots/$name} "$program" --gtest_filter="$test" --gtest_output="xml:$t/$name.xml" >"$t/$name.log" 2>&1 ||
    { grep -v "^This plugin" "$t/$name.log"; exit 1; }
  grep -E "^\[ +(OK|PASSED) +\]" "$t/$name.log"
  grep -o 'name="\(trin\|platform\)" value="[a-z0-9]*"' "$t/$name.xml" | tr '\n' ' '; echo
}
start_display
run plain
kill $wm; wait $wm 2>/dev/null
openbox --sm-disable --config-file "$t/tall/rc.xml" >"$t/wm.log" 2>&1 & wm=$!
wm_ready
run tall
echo "each new window's title bar stays in sight"
