#!/usr/bin/env bash
# `make run` on a display of its own: the demo folder is made, the main window appears with the
# demo couple open, and the program runs until it is ended.
# Usage: make_run_xvfb.sh SOURCE_DIR BUILD_DIR
set -u
src=$1; build=$2
work=$(mktemp -d); trap 'kill -- -$pg 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display and names it once it accepts clients: a fixed or random number can
# clash with another server, and a busy machine can take seconds to start one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 & xvfb=$!
for i in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/run; mkdir -m 700 "$XDG_RUNTIME_DIR"
xwininfo -root >/dev/null 2>&1 || { echo "display $DISPLAY does not answer"; exit 1; }
setsid make -s -C "$src" run BUILD="$build" DEMO="$work/demo" >"$work/run.log" 2>&1 & pg=$!
title="KV:Zazi 2009 Skattemodul - 10002.9D1"
for i in $(seq 900); do  # up to 90 s: a loaded two-core machine is slow to start it
  if xwininfo -name "$title" 2>/dev/null | grep -q "IsViewable"; then
    for f in 10001 10002 10003; do
      [ -s "$work/demo/2009/$f.9D1" ] || { echo "demo customer $f missing"; exit 1; }
    done
    kill -0 $pg 2>/dev/null || { echo "the program ended"; cat "$work/run.log"; exit 1; }
    echo "window up: $title"; exit 0
  fi
  kill -0 $pg 2>/dev/null || { echo "make run ended early"; cat "$work/run.log"; exit 1; }
  sleep 0.1
done
echo "no window \"$title\""; cat "$work/run.log"; xwininfo -root -tree | head -40; exit 1
