#!/usr/bin/env bash
# A maximized entry form of the accounts module under a window manager on a 1920x1080 screen: the
# double-click on the title of "Aktier" places it below the main window, fully on the screen; the
# next double-click gives it back its place and size, never over the main window; the title's
# maximize button does the same both ways. The program ends on SIGTERM. With KV_SCREENSHOTS set,
# the desktop is saved there at each step.
# Usage: maksimer_xvfb.sh BUILD_DIR
set -u
build=$1
t=$(mktemp -d)
screen=1920x1080x24
. "$(dirname "$0")/xvfb_lib.sh"
start_display
make_demo
start_accounts
# The frame the window manager draws around window $1: left top width height.
frame() {
  local ext
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  xwininfo -id "$1" | awk -v ext="$ext" '
    BEGIN { split(ext, e, " ") }
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width/ { w = $NF } /^  Height/ { h = $NF }
    END { print x - e[1], y - e[3], w + e[1] + e[2], h + e[3] + e[4] }'
}
# Waits until the form's frame has settled, and prints it. On a loaded machine the window manager
# may stop half-way through a restore for longer than one reading, so the frame counts as settled
# only after three equal readings in a row of a window that is shown.
settled() {
  local now last= same=0
  for i in $(seq 40); do
    sleep 0.3; now=$(frame "$1")
    # A frame the window manager has not mapped again yet is no place at all.
    xwininfo -id "$1" | grep -q "Map State: IsViewable" || { now="$now unmapped"; last=$now; same=0; continue; }
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    [ "$same" -ge 2 ] && { echo "$now"; return; }
    last=$now
  done
  echo "$now"
}
read -r mx my mw mh <<<"$(frame "$pr")"
main_bottom=$((my + mh))
# On a loaded machine a key may reach the strip before its menu is up: the menu is asked again.
a=
for k in 1 2 3; do
  focus "$pr"
  xdotool key --clearmodifiers alt+r; sleep 0.5; xdotool key ae; sleep 0.5; xdotool key a
  a=$(find_window "^Aktier$" 15) && break
  xdotool key Escape; sleep 0.3; xdotool key Escape
done
[ -n "$a" ] || { echo "no Aktier"; shot no_aktier; exit 1; }
# The input tips, when they come.
tip=$(find_window "^Vis\\.\\.\\.$" 5) && { focus "$tip"; xdotool key --clearmodifiers Return; sleep 0.5; }
normal=$(settled "$a")
echo "normal: $normal, the main window's frame ends at $main_bottom"
shot maksimer_normal
# Where the caption lies, and the maximize button (the middle of the three at its right end).
caption() { read -r x y w h <<<"$(frame "$a")"; cy=$((y + 10)); cx=$((x + w / 3)); bx=$((x + w - 27)); }
maximized() {
  local what=$1 f
  f=$(settled "$a"); read -r x y w h <<<"$f"
  echo "$what: $f"
  [ "$x" -eq 0 ] && [ "$w" -eq 1920 ] && [ "$y" -eq "$main_bottom" ] && [ $((y + h)) -eq 1080 ] || {
    echo "not maximized below the main window and on the screen"; shot "bad_$2"; exit 1; }
}
restored() {
  local what=$1 f
  f=$(settled "$a"); echo "$what: $f"
  [ "$f" = "$normal" ] || { echo "not back at its place and size"; shot "bad_$2"; exit 1; }
}
caption; xdotool mousemove $cx $cy click --repeat 2 --delay 80 1
maximized "double-click" dobbelt; shot maksimer_dobbelt
caption; xdotool mousemove $cx $cy click --repeat 2 --delay 80 1
restored "double-click again" dobbelt_igen; shot maksimer_dobbelt_igen
caption; xdotool mousemove $bx $cy click 1
maximized "maximize button" knap; shot maksimer_knap
caption; xdotool mousemove $bx $cy click 1
restored "the button again" knap_igen
# Twice more, so the window manager and the program still agree.
caption; xdotool mousemove $cx $cy click --repeat 2 --delay 80 1
maximized "double-click, second time" dobbelt2
caption; xdotool mousemove $cx $cy click --repeat 2 --delay 80 1
restored "double-click again, second time" dobbelt2_igen
end_program
echo "the maximized form stays below the main window and comes back"
