#!/usr/bin/env bash
# How much of one core the designer's window takes while nothing happens:
# the real program in a real window on a private Xvfb of each size given,
# inside a private network namespace (its start-up scan stays on loopback).
# Once the bind address is chosen and the window has settled, the CPU time
# of the designer and of the X server is read from /proc over SECONDS.
#
#   idle_cpu.sh PATH/TO/rivo-designer [SECONDS [WxH ...]]
#
# Defaults: 10 seconds, 1920x1080 and 3840x2160. Prints one line per size.
# With IDLE_PROJECT=FILE the window shows that design as its working project
# (one with a clock is repainted once a second).
# Exit codes: 0 measured, 1 the window did not come up, 77 no Xvfb, xdotool
# or network namespace.
set -euo pipefail

program=${1:?usage: idle_cpu.sh PATH/TO/rivo-designer [SECONDS [WxH ...]]}
seconds=${2:-10}
shift $(($# < 2 ? $# : 2))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1920x1080 3840x2160)

here=$(dirname "$0")
source "$here/../tests/support/xvfb.sh"
require_tools Xvfb xdotool
if [ -z "${RIVO_IN_NETNS:-}" ]; then
  exec "$here/../tests/support/in_netns.sh" "$0" "$program" "$seconds" "${sizes[@]}"
fi

work=$(mktemp -d)
xvfb_pid=
designer_pid=
cleanup() {
  end_process "$designer_pid" KILL
  end_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

# User and system time of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

ticks_per_second=$(getconf CLK_TCK)
for size in "${sizes[@]}"; do
  rm -rf "$work/home" "$work/fb"
  mkdir -p "$work/home/data"
  if [ -n "${IDLE_PROJECT:-}" ]; then cp "$IDLE_PROJECT" "$work/home/data/local_config.txt"; fi
  # The display number of the previous size's server must not be taken for
  # the new one's.
  : >"$work/display"
  xvfb_screen="${size}x24"
  start_xvfb
  "$program" --home "$work/home" >"$work/out" 2>"$work/err" &
  designer_pid=$!
  window=$(find_window 20 '^Rivo Designer$')
  [ -n "$window" ] || fail "the designer's window did not open at $size"
  sleep 2
  # Enter answers the bind address dialog with 127.0.0.1, the only address.
  xdotool key --window "$window" Return
  answered() { [ -s "$work/home/local.txt" ]; }
  wait_until 10 answered || fail "the bind address dialog was not answered at $size"
  sleep 3
  # Nowhere near the title buttons, so no hover caption is shown.
  xdotool mousemove --window "$window" 700 600
  sleep 2
  before_designer=$(cpu_ticks "$designer_pid")
  before_x=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  designer=$(($(cpu_ticks "$designer_pid") - before_designer))
  x=$(($(cpu_ticks "$xvfb_pid") - before_x))
  awk -v size="$size" -v d="$designer" -v x="$x" -v s="$seconds" -v hz="$ticks_per_second" \
    'BEGIN { printf "%s idle over %d s: designer %.1f %% of a core, Xvfb %.1f %%\n",
             size, s, 100 * d / hz / s, 100 * x / hz / s }'
  end_process "$designer_pid" KILL
  designer_pid=
  end_process "$xvfb_pid"
  xvfb_pid=
done
