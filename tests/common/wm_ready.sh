# The window manager frames windows: it names itself on the root window a moment before it takes
# over, and a window mapped in between may stay unframed for good. A probe window mapped until one
# gets its frame says the manager has taken over. Sourced; DISPLAY set.
# wm_ready [SECONDS]: 0 once a probe is framed, 1 if none is within SECONDS (20 unless given).
wm_ready() {
  local seconds=${1:-20} probe id start=$SECONDS
  for i in $(seq $((seconds * 10))); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  while [ $((SECONDS - start)) -lt "$seconds" ]; do
    xmessage -name kvwmprobe -title kvwmprobe probe >/dev/null 2>&1 & probe=$!
    local framed=
    for i in $(seq 20); do
      id=$(xdotool search --name '^kvwmprobe$' 2>/dev/null | head -1)
      [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && { framed=1; break; }
      sleep 0.1
    done
    kill $probe 2>/dev/null; wait $probe 2>/dev/null
    # Gone from the screen before the program's first window comes.
    for i in $(seq 50); do xdotool search --name '^kvwmprobe$' >/dev/null 2>&1 || break; sleep 0.1; done
    [ -n "$framed" ] && return 0
  done
  return 1
}
