# What the accounts module's tests under a display of their own share: a virtual display with a
# window manager, a private home and runtime folder, the demo data, finding and focusing windows,
# screenshots into $KV_SCREENSHOTS, and the tax module started on the demo customer and the
# accounts module opened from its Edit menu. Sourced with the build folder in $build.
set -u
t=$(mktemp -d)
shots=${KV_SCREENSHOTS:-}
pg=; xvfb=; wm=
shot() { [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/$1.png"; }
stop() {
  [ -n "$pg" ] && { kill -TERM -- -$pg 2>/dev/null; for i in $(seq 100); do kill -0 -- -$pg 2>/dev/null || break; sleep 0.1; done; kill -KILL -- -$pg 2>/dev/null; }
  [ -n "$wm" ] && kill $wm 2>/dev/null
  [ -n "$xvfb" ] && kill $xvfb 2>/dev/null
}
trap 'stop; rm -rf "$t"' EXIT
find_window() {
  local name=$1 seconds=$2 id
  for i in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
focus() { for i in $(seq 50); do xdotool windowactivate "$1" 2>/dev/null; [ "$(xdotool getwindowfocus)" = "$1" ] && return 0; sleep 0.2; done; return 1; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$t/display" >"$t/xvfb.log" 2>&1 & xvfb=$!
for i in $(seq 300); do [ -s "$t/display" ] && break; sleep 0.1; done
export DISPLAY=:$(tr -d '[:space:]' <"$t/display")
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$t/run; mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME=$t/home; mkdir -p "$HOME"
openbox --sm-disable >"$t/wm.log" 2>&1 & wm=$!
sleep 1
demo=$t/demo
export KV_REGISTRY_DIR=$demo/registry KV_WINDOWS_DIR=$demo/windows KV_DESKTOP_DIR=$demo/desktop
$build/program/kvdemo $demo >"$t/demo.log" 2>&1 || { echo "kvdemo failed"; cat $t/demo.log; exit 1; }
# Starts the tax module on the demo customer and opens the accounts module; its window in $pr.
start_accounts() {
  (cd $t && exec setsid $build/program/Kvskat09 /O=DEM /K=$demo/2009/10002.9D1 /W=4 >"$t/run.log" 2>&1) & pg=$!
  main=$(find_window "KV:Zazi 2009 Skattemodul    Fil: 10002\\.9D1" 90) || { echo "no tax module"; cat $t/run.log; exit 1; }
  sleep 2
  pr=
  for k in 1 2 3; do
    focus "$main"
    xdotool key --clearmodifiers alt+r; sleep 0.5; xdotool key m; sleep 1; xdotool key Return
    pr=$(find_window "^KV:Zazi 2009 Regnskabsmodul    Fil: 10002\\.9D1" 30) && break
  done
  [ -n "$pr" ] || { echo "no accounts module"; exit 1; }
  sleep 3
  focus "$pr"
}
# Ends the programs with SIGTERM; fails when they keep running.
end_on_sigterm() {
  kill -TERM -- -$pg
  for i in $(seq 100); do kill -0 -- -$pg 2>/dev/null || break; sleep 0.1; done
  kill -0 -- -$pg 2>/dev/null && { echo "still running after SIGTERM"; exit 1; }
  pg=
  echo "ended on SIGTERM"
}
