# What the scripts that run the accounts module on a display of their own share: the display
# with a window manager, the demo customers, the tax module that starts the accounts module as
# its Edit menu does, the windows found by title, and the end on SIGTERM. Sourced with t (a
# temporary folder) and build (the build folder) set; with KV_SCREENSHOTS set, shot saves the
# desktop there.
. "$(dirname "${BASH_SOURCE[0]}")/../common/wm_ready.sh"
shots=${KV_SCREENSHOTS:-}
pg=; xvfb=; wm=
shot() { [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/$1.png"; }
# The script's own clean-up, when it defines stop_more, runs last.
stop() {
  [ -n "$pg" ] && { kill -TERM -- -$pg 2>/dev/null; for i in $(seq 100); do kill -0 -- -$pg 2>/dev/null || break; sleep 0.1; done; kill -KILL -- -$pg 2>/dev/null; }
  [ -n "$wm" ] && { kill $wm 2>/dev/null; wait $wm 2>/dev/null; }
  # The display server gone before the next test starts one: a server still ending does not
  # answer, so a new one takes its socket over, and the old one then removes it at its end.
  [ -n "$xvfb" ] && { kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; }
  declare -F stop_more >/dev/null && stop_more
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
# The display (of the size $screen names, 1280x1024 unless set), the session's folders and the
# window manager.
start_display() {
  Xvfb -displayfd 3 -screen 0 ${screen:-1280x1024x24} -nolisten tcp 3>"$t/display" >"$t/xvfb.log" 2>&1 & xvfb=$!
  for i in $(seq 300); do [ -s "$t/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(tr -d '[:space:]' <"$t/display")
  unset QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR=$t/run; mkdir -m 700 "$XDG_RUNTIME_DIR"
  export HOME=$t/home; mkdir -p "$HOME"
  openbox --sm-disable >"$t/wm.log" 2>&1 & wm=$!
  # Until the window manager frames windows, not a fixed pause: a loaded machine is slow to start it.
  wm_ready
}
# The demo customers in $demo, with the registry and folders of their own.
make_demo() {
  demo=$t/demo
  export KV_REGISTRY_DIR=$demo/registry KV_WINDOWS_DIR=$demo/windows KV_DESKTOP_DIR=$demo/desktop
  # The machine's installed office programs stay out: a test installs the programs it needs.
  export XDG_DATA_DIRS=$demo/system
  $build/program/kvdemo $demo >"$t/demo.log" 2>&1 || { echo "kvdemo failed"; cat $t/demo.log; exit 1; }
}
# The tax module on demo customer 10002, which starts the accounts module; $pr is its window.
start_accounts() {
  (cd $t && exec setsid $build/program/Kvskat09 /O=DEM /K=$demo/2009/10002.9D1 /W=4 >"$t/run.log" 2>&1) & pg=$!
  local main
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
}
# SIGTERM ends the programs.
end_program() {
  kill -TERM -- -$pg
  for i in $(seq 100); do kill -0 -- -$pg 2>/dev/null || break; sleep 0.1; done
  kill -0 -- -$pg 2>/dev/null && { echo "still running after SIGTERM"; exit 1; }
  pg=
  echo "ended on SIGTERM"
}
