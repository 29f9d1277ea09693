#!/usr/bin/env bash
# `make run` on a display of its own with a window manager: the demo folder is made, the main
# window appears with the demo couple open as a strip across the top of the screen, a dialog
# opened from its menu lies below the strip, and a start without a customer docks the start
# dialog below it. With KV_SCREENSHOTS set, the desktop is saved there at each step.
# Usage: make_run_xvfb.sh SOURCE_DIR BUILD_DIR
set -u
src=$1; build=$2
. "$src/tests/common/wm_ready.sh"
pg=; xvfb=; wm=
work=$(mktemp -d); trap 'stop; rm -rf "$work"' EXIT
# Waits for all to be gone, so no server of ours outlives the test on its display.
stop() {
  [ -n "$pg" ] && { kill -- -$pg 2>/dev/null; wait $pg 2>/dev/null; }
  [ -n "$wm" ] && { kill $wm 2>/dev/null; wait $wm 2>/dev/null; }
  [ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }
  pg=; wm=; xvfb=
}
# The whole group gone, not only its leader: a program still ending holds the single-instance
# guard, and the next start would only hand its request over to it.
stop_program() {
  if [ -n "$pg" ]; then
    kill -- -$pg 2>/dev/null; wait $pg 2>/dev/null
    for i in $(seq 300); do kill -0 -- -$pg 2>/dev/null || break; sleep 0.1; done
  fi
  pg=
}
main_title="KV:Zazi 2009 Skattemodul    Fil: 10002\\.9D1"

shot() { [ -n "${KV_SCREENSHOTS:-}" ] && mkdir -p "$KV_SCREENSHOTS" && import -window root "$KV_SCREENSHOTS/$1.png"; }

# The first window whose name matches, within Seconds; empty when none came.
find_window() {
  local name=$1 seconds=$2 id
  for i in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 $pg 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Until the window holds the keyboard focus, within Seconds: a key sent before that goes to
# whatever had the focus and is lost.
wait_focus() {
  local id=$1 seconds=$2
  for i in $(seq $((seconds * 10))); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && return 0
    kill -0 $pg 2>/dev/null || return 1
    [ $((i % 10)) -eq 1 ] && xdotool windowactivate "$id" 2>/dev/null
    sleep 0.1
  done
  return 1
}

# Until the window manager has framed the window and the frame reads the same three times in a
# row (the program's own fitting done), within Seconds.
wait_settled() {
  local id=$1 seconds=$2 last= now same=0
  for i in $(seq $((seconds * 5))); do
    if xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="; then
      now=$(frame_of "$id")
      if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
      [ $same -ge 2 ] && return 0
      last=$now
    fi
    sleep 0.2
  done
  return 1
}

# "x y w h" of a window's frame on the screen (the window manager's frame extents included).
frame_of() {
  local id=$1 x y w h l r t b
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                               / Width:/{w=$2} / Height:/{h=$2} END{print x, y, w, h}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}

fail() { echo "FAIL: $*"; xwininfo -root -tree | grep -v "has no name" | head -30; return 1; }

# 0: all seen; 1: the program failed a check; 2: the display server went away under it.
attempt() {
  rm -rf "$work/try"; mkdir -p "$work/try"
  local t=$work/try
  # Xvfb picks a free display and names it once it accepts clients: a fixed or random number can
  # clash with another server, and a busy machine can take seconds to start one.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$t/display" >"$t/xvfb.log" 2>&1 & xvfb=$!
  for i in $(seq 300); do [ -s "$t/display" ] && break; sleep 0.1; done
  [ -s "$t/display" ] || { echo "Xvfb did not start"; cat "$t/xvfb.log"; return 2; }
  export DISPLAY=:$(tr -d '[:space:]' <"$t/display")
  unset QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR=$t/run; mkdir -m 700 "$XDG_RUNTIME_DIR"
  export HOME=$t/home; mkdir -p "$HOME"
  xwininfo -root >/dev/null 2>&1 || { echo "display $DISPLAY does not answer"; return 2; }
  openbox --sm-disable >"$t/wm.log" 2>&1 & wm=$!
  # Without a window manager no frame ever comes: that says nothing of the program either.
  local wm_up=
  for i in $(seq 100); do
    kill -0 $wm 2>/dev/null || break
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && { wm_up=1; break; }
    sleep 0.1
  done
  if [ -z "$wm_up" ]; then
    local st=running
    kill -0 $wm 2>/dev/null || { wait $wm; st="ended with $?"; }
    echo "-- the window manager did not start on $DISPLAY ($st):"; cat "$t/wm.log"; return 2
  fi
  wm_ready || { echo "-- the window manager frames no window on $DISPLAY"; cat "$t/wm.log"; return 2; }
  local sw sh
  read -r sw sh < <(xwininfo -root | awk '/ Width:/{w=$2} / Height:/{h=$2} END{print w, h}')

  setsid make -s -C "$src" run BUILD="$build" DEMO="$t/demo" >"$t/run.log" 2>&1 & pg=$!
  # Up to 90 s: a loaded two-core machine is slow to start it.
  local main
  if ! main=$(find_window "$main_title" 90); then
    if ! kill -0 $xvfb 2>/dev/null || grep -q "could not connect to display" "$t/run.log"; then
      echo "-- the display server on $DISPLAY went away:"; cat "$t/xvfb.log"; return 2
    fi
    echo "no window \"$main_title\""; cat "$t/run.log"; fail "main window"; return 1
  fi
  for f in 10001 10002 10003; do
    [ -s "$t/demo/2009/$f.9D1" ] || { echo "demo customer $f missing"; return 1; }
  done
  wait_settled "$main" 30 || { fail "the main window does not settle"; return 1; }
  local mx my mw mh
  read -r mx my mw mh < <(frame_of "$main")
  echo "main window frame: $mx,$my ${mw}x$mh on ${sw}x$sh"
  shot desktop_main
  [ "$mw" -gt 320 ] || { fail "main window only $mw wide"; return 1; }
  [ "$mh" -gt 48 ] || { fail "main window only $mh high: no room for its toolbar"; return 1; }
  [ "$mx" -ge 0 ] && [ "$my" -ge 0 ] && [ $((mx + mw)) -le "$sw" ] && [ $((my + mh)) -le "$sh" ] ||
    { fail "main window frame off the screen"; return 1; }

  # The open dialog from the File menu's key, in Danish, below the strip: with the customer list
  # the shipped settings choose, the customer number is asked first. The key goes to the window
  # that has the focus: it is sent once the main window has it, and again only when the main
  # window still has it and no dialog came.
  local dlg= dx dy dw dh
  for k in 1 2 3; do
    wait_focus "$main" 60 || { fail "the main window never gets the focus"; return 1; }
    xdotool key --clearmodifiers ctrl+o
    dlg=$(find_window "^(Åbn|Indtast kundenummer\.\.\.)$" 20) && break
  done
  [ -n "$dlg" ] || { fail "no open dialog \"Åbn\" or \"Indtast kundenummer...\""; return 1; }
  wait_settled "$dlg" 30 || { fail "the open dialog does not settle"; return 1; }
  read -r dx dy dw dh < <(frame_of "$dlg")
  echo "open dialog frame: $dx,$dy ${dw}x$dh"
  shot desktop_open_dialog
  [ "$dy" -ge $((my + mh)) ] || { fail "the open dialog covers the main strip"; return 1; }

  # The accounts module from the Edit menu, on the open customer: its strip at the top, at most
  # 105 pixels high; closing it from its File menu brings the tax module back.
  # The number dialog opens the same customer again (its Escape would close the customer); the
  # file dialog is left with Escape.
  if xdotool getwindowname "$dlg" | grep -q "^Indtast"; then
    xdotool type --delay 50 10002; xdotool key Return
  else
    xdotool key Escape
  fi
  for i in $(seq 100); do xdotool search --onlyvisible --name "^(Åbn|Indtast kundenummer\.\.\.)$" >/dev/null 2>&1 || break; sleep 0.1; done
  local pr= ph
  for k in 1 2 3; do
    wait_focus "$main" 60 || { fail "the main window does not get the focus back"; return 1; }
    xdotool key --clearmodifiers alt+r; sleep 0.5; xdotool key m; sleep 1; xdotool key Return
    pr=$(find_window "^KV:Zazi 2009 Regnskabsmodul    Fil: 10002\\.9D1" 30) && break
  done
  [ -n "$pr" ] || { fail "no accounts module strip"; return 1; }
  wait_settled "$pr" 30 || { fail "the accounts module strip does not settle"; return 1; }
  ph=$(xwininfo -id "$pr" | awk '/ Height:/{print $2}')
  echo "accounts module strip: $(frame_of "$pr"), $ph high"
  shot desktop_accounts
  [ "$ph" -le 105 ] || { fail "the accounts module strip is $ph high"; return 1; }
  wait_focus "$pr" 60 || { fail "the accounts module never gets the focus"; return 1; }
  xdotool key --clearmodifiers alt+f; sleep 0.5; xdotool key a
  for i in $(seq 300); do xdotool search --onlyvisible --name "^KV:Zazi 2009 Regnskabsmodul" >/dev/null 2>&1 || break; sleep 0.1; done
  main=$(find_window "$main_title" 60) || { fail "the tax module does not come back"; return 1; }
  echo "the accounts module ran and handed back"
  stop_program

  # Without a customer the start dialog docks below the strip.
  (cd "$t" && exec setsid env KV_REGISTRY_DIR="$t/demo/registry" KV_WINDOWS_DIR="$t/demo/windows" \
     KV_DESKTOP_DIR="$t/demo/desktop" "$build/program/Kvskat09" /O=DEM >"$t/run2.log" 2>&1) & pg=$!
  local start sx sy sw2 sh2
  start=$(find_window "^Startvalg$" 60) || { cat "$t/run2.log"; fail "no start dialog"; return 1; }
  main=$(find_window "^KV:Zazi 2009 Skattemodul" 10) || { fail "no main window"; return 1; }
  wait_settled "$main" 30 && wait_settled "$start" 30 || { fail "the windows do not settle"; return 1; }
  read -r mx my mw mh < <(frame_of "$main")
  read -r sx sy sw2 sh2 < <(frame_of "$start")
  echo "start dialog frame: $sx,$sy ${sw2}x$sh2 below $mx,$my ${mw}x$mh"
  shot desktop_start_dialog
  [ "$sy" -ge $((my + mh)) ] && [ "$sy" -le $((my + mh + 2)) ] || { fail "the start dialog is not docked below the strip"; return 1; }
  [ "$sx" -eq "$mx" ] && [ "$sw2" -eq "$mw" ] || { fail "the start dialog is not as wide as the strip"; return 1; }
  echo "main window, open dialog and start dialog in place"
  return 0
}

# A display server that dies under the program, or a window manager that does not start on it or
# ends under it, says nothing of the program: up to two more tries, each on a new display.
for try in 1 2 3; do
  attempt; rc=$?
  if [ $rc -eq 1 ] && [ -n "$wm" ] && ! kill -0 $wm 2>/dev/null; then
    echo "-- the window manager ended under the program:"; cat "$work/try/wm.log"; rc=2
  fi
  stop
  [ $rc -eq 2 ] && [ $try -lt 3 ] && { echo "-- trying once more on a new display"; sleep 1; continue; }
  exit $rc
done
