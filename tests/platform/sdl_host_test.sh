#!/usr/bin/env bash
# Drives the real SDL window under a private Xvfb: sdl_host_check opens it and
# prints every event it receives; xdotool moves, clicks and types into it; a
# SIGTERM must arrive as a terminate request, which nobody is asked about. The presented frame is read back from
# Xvfb's own frame buffer file, so no screenshot tool is needed.
#
#   sdl_host_test.sh PATH/TO/sdl_host_check
#
# Exit codes: 0 passed, 1 failed, 77 skipped (no Xvfb or xdotool).
set -euo pipefail

check=${1:?usage: sdl_host_test.sh PATH/TO/sdl_host_check}
title="Rivo host check $$"

source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool od

work=$(mktemp -d)
xvfb_pid=
check_pid=
cleanup() {
  end_process "$check_pid" KILL
  end_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb

"$check" "$title" >"$work/out" 2>"$work/err" &
check_pid=$!
check_printed() {
  kill -0 "$check_pid" 2>/dev/null || fail "sdl_host_check ended early"
  grep -qx "$1" "$work/out"
}
wait_until 10 check_printed ready || fail "the window did not open"

window=$(find_window 10 "^$title\$")
[ -n "$window" ] || fail "no window titled '$title'"

# Without a window manager the keyboard follows the pointer, so the pointer
# goes into the window first. The double-click is made far from the single
# click so that the two never count as one series.
xdotool mousemove --sync --window "$window" 100 200
xdotool click 1
xdotool click 3
xdotool key ctrl+a
xdotool type x
xdotool key Prior F5
xdotool mousemove --sync --window "$window" 300 250
xdotool click --repeat 2 --delay 80 1
second_up() { [ "$(grep -cx 'leftup 300 250' "$work/out")" -eq 2 ]; }
check_printed_second_up() { check_printed ready && second_up; }
wait_until 10 check_printed_second_up || fail "the input did not arrive"

# The presented frame, read while the window is still there.
eval "$(xdotool getwindowgeometry --shell "$window")"
for probe in "10 10 129ae5" "220 120 e5401c" "1270 790 129ae5"; do
  read -r x y want <<<"$probe"
  got=$(pixel_at $((X + x)) $((Y + y)))
  [ "$got" = "$want" ] || fail "pixel $x,$y of the window is $got, expected $want"
done

kill -TERM "$check_pid"
rc=0
wait "$check_pid" || rc=$?
check_pid=
[ "$rc" -eq 0 ] || fail "sdl_host_check exited with $rc after SIGTERM"

# The events in order, apart from pointer moves and the timer and posted
# message, whose place relative to the input is up to the scheduler.
# xdotool lets go of a combination's keys in the order it pressed them.
expected="size 1280 800
ready
leftdown 100 200
leftup 100 200
rightdown 100 200
rightup 100 200
pointer 100 200
keydown control ctrl
keydown A ctrl
keyup control
keyup A
keydown X
text x
keyup X
keydown pageup
keyup pageup
keydown f5
keyup f5
leftdown 300 250
leftup 300 250
doubleclick 300 250
leftup 300 250
terminate"
actual=$(grep -v -e '^move ' -e '^timer 101$' -e '^posted 3043$' "$work/out" || true)
[ "$actual" = "$expected" ] ||
  fail "unexpected events; expected:
$expected
got:
$actual"
# The once-timer is stopped on its first tick; a second tick would mean a
# stopped timer still delivers.
[ "$(grep -cx 'timer 101' "$work/out")" -eq 1 ] || fail "timer 101 did not tick exactly once"
[ "$(grep -cx 'posted 3043' "$work/out")" -eq 1 ] || fail "posted 3043 did not arrive once"
grep -q '^move 100 200$' "$work/out" || fail "no pointer move to 100 200"

echo "passed"
