#!/usr/bin/env bash
# `make run` on a display of its own: the demo folder is made, the main window appears with the
# demo couple open, and the program runs until it is ended.
# Usage: make_run_xvfb.sh SOURCE_DIR BUILD_DIR
set -u
src=$1; build=$2
pg=; xvfb=
work=$(mktemp -d); trap 'stop; rm -rf "$work"' EXIT
# Waits for both to be gone, so no server of ours outlives the test on its display.
stop() {
  [ -n "$pg" ] && { kill -- -$pg 2>/dev/null; wait $pg 2>/dev/null; }
  [ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }
  pg=; xvfb=
}
title="KV:Zazi 2009 Skattemodul - 10002.9D1"

# 0: the window came up; 1: the program failed; 2: the display server went away under it.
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
  xwininfo -root >/dev/null 2>&1 || { echo "display $DISPLAY does not answer"; return 2; }
  setsid make -s -C "$src" run BUILD="$build" DEMO="$t/demo" >"$t/run.log" 2>&1 & pg=$!
  for i in $(seq 900); do  # up to 90 s: a loaded two-core machine is slow to start it
    if xwininfo -name "$title" 2>/dev/null | grep -q "IsViewable"; then
      for f in 10001 10002 10003; do
        [ -s "$t/demo/2009/$f.9D1" ] || { echo "demo customer $f missing"; return 1; }
      done
      kill -0 $pg 2>/dev/null || { echo "the program ended"; cat "$t/run.log"; return 1; }
      echo "window up: $title"; return 0
    fi
    if ! kill -0 $pg 2>/dev/null; then
      echo "make run ended early"; cat "$t/run.log"
      if ! kill -0 $xvfb 2>/dev/null || grep -q "could not connect to display" "$t/run.log"; then
        echo "-- the display server on $DISPLAY went away:"; cat "$t/xvfb.log"; return 2
      fi
      return 1
    fi
    sleep 0.1
  done
  echo "no window \"$title\""; cat "$t/run.log"; xwininfo -root -tree | head -40; return 1
}

# A display server that dies under the program says nothing of the program: one more try.
for try in 1 2; do
  attempt; rc=$?
  stop
  [ $rc -eq 2 ] && [ $try -eq 1 ] && { echo "-- trying once more on a new display"; continue; }
  exit $rc
done
