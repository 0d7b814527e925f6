#!/usr/bin/env bash
# Starts the designer as a new user of a Chinese locale would (it then
# remembers Chinese for later runs), in a real window on a private
# Xvfb inside a private network namespace (so the only local address is
# 127.0.0.1), and drives it with xdotool: the bind address dialog, a tab,
# "Save then Exit"; then once more, ended by SIGTERM; then a third time with
# a simulated control panel on 127.0.0.41, publishing to it with "Upload".
# In between, a SIGTERM whose save fails keeps the design beside the project.
# Checks the files on disk and the window's pixels (read from Xvfb's frame
# buffer file).
#
#   designer_under_xvfb.sh PATH/TO/rivo-designer PATH/TO/rivo-node-sim
#
# Exit codes: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or unshare).
set -euo pipefail

program=${1:?usage: designer_under_xvfb.sh PATH/TO/rivo-designer PATH/TO/rivo-node-sim}
simulator=${2:?usage: designer_under_xvfb.sh PATH/TO/rivo-designer PATH/TO/rivo-node-sim}

source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool od
if [ -z "${RIVO_IN_NETNS:-}" ]; then
  exec "$(dirname "$0")/../support/in_netns.sh" "$0" "$@"
fi

work=$(mktemp -d)
xvfb_pid=
designer_pid=
sim_pid=
cleanup() {
  end_process "$sim_pid"
  end_process "$designer_pid" KILL
  end_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/home"
start_xvfb

# click_at X Y: a left click at the window's pixel. Not "mousemove --sync":
# that waits for the pointer to move, and the server keeps the pointer where
# the last run left it, which may be the very place.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# pixel_is X Y RRGGBB: the window's pixel (window-relative) has that colour.
pixel_is() { [ "$(pixel_at $((X + $1)) $((Y + $2)))" = "$3" ]; }

start_designer() {
  LC_ALL=zh_CN.UTF-8 "$program" --home "$work/home" >"$work/out" 2>"$work/err" &
  designer_pid=$!
  window=$(find_window 20 '^Rivo Designer$')
  if [ -z "$window" ]; then
    kill -0 "$designer_pid" 2>/dev/null || fail "the designer ended before its window opened"
    fail "the designer's window did not open"
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The bind address dialog: one box for 127.0.0.1, chosen, in the
  # selection colour; the window behind it is the interface background.
  local left=$(((WIDTH - 400) / 2)) top=$((HEIGHT / 2 - (30 + 65) / 2))
  box_x=$((left + 200))
  box_y=$((top + 40 + 50 + 14))
  dialog_shown() { pixel_is "$box_x" "$((box_y - 10))" 60c0ff; }
  wait_until 20 dialog_shown || fail "no bind address dialog with 127.0.0.1 chosen"
}

choose_loopback() {
  click_at "$box_x" "$box_y"
  # The main window on "UI Design": the title box, and the canvas frame.
  main_window() { pixel_is 640 70 404040 && pixel_is 30 115 00ffff; }
  wait_until 20 main_window || fail "the main window did not open on UI Design"
}

# wait_exit [STATUS]: the designer ends by itself, with STATUS (default 0).
wait_exit() {
  local rc=0 expected=${1:-0}
  for _ in $(seq 200); do
    kill -0 "$designer_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$designer_pid" 2>/dev/null && fail "the designer did not end"
  wait "$designer_pid" || rc=$?
  designer_pid=
  [ "$rc" -eq "$expected" ] || fail "the designer exited with $rc: $(cat "$work/err")"
}

# First run: choose the address, switch to "KVM Setting", save then exit.
start_designer
choose_loopback
click_at $((5 + 2 * 123 + 60)) 16
kvm_screen() { pixel_is 640 200 0d4359; }
wait_until 10 kvm_screen || fail "the KVM Setting tab did not switch screens"
click_at $((WIDTH - 24)) 13
wait_exit
[ "$(cat "$work/home/local.txt")" = $'127.0.0.1\r\nlanguage_ch.txt\r' ] ||
  fail "local.txt is $(od -c "$work/home/local.txt")"
grep -q '^PAGE_LIST_W=300' "$work/home/set.txt" || fail "set.txt was not written"
grep -q '^Encrypt=1' "$work/home/data/local_config.txt" || fail "no working project was saved"

# Second run: SIGTERM, as at log-out, still saves the work.
rm "$work/home/data/local_config.txt"
start_designer
choose_loopback
kill -TERM "$designer_pid"
wait_exit
[ -s "$work/home/data/local_config.txt" ] || fail "SIGTERM lost the working project"

# Again, with the save failing (a folder takes the backup's name, which
# fails the save as a full disk does): SIGTERM cannot ask, so the design is
# kept beside the project, stderr says where, and the project stays as it
# was.
project="$work/home/data/local_config.txt"
cp "$project" "$work/before.txt"
mkdir -p "$project.bak/in the way"
start_designer
choose_loopback
kill -TERM "$designer_pid"
wait_exit 1
cmp -s "$project" "$work/before.txt" || fail "the failed save changed the project"
grep -q '^Encrypt=1' "$project.unsaved" || fail "the unsaved design was not kept"
grep -qF "is kept as $project.unsaved" "$work/err" || fail "stderr does not say where: $(cat "$work/err")"
rm -r "$project.bak" "$project.unsaved"

# Third run: a control panel answers the start-up scan; "Upload" asks
# before it overwrites anything, publishes and reports in a dialog with a
# single OK button.
"$simulator" --root "$work/nodes" --node "kind=panel ip=127.0.0.41 name=Desk" >"$work/sim.out" &
sim_pid=$!
sim_ready() { grep -q '^ready$' "$work/sim.out"; }
wait_until 10 sim_ready || fail "the node simulator did not start"
start_designer
choose_loopback
sleep 3  # the start-up scan ends after two quiet seconds
click_at $((WIDTH - 144)) 13
dialog_x=$((WIDTH / 2)) dialog_bottom=$(((HEIGHT - 170) / 2 + 170))
question() { pixel_is $((dialog_x - 90)) $((dialog_bottom - 35)) 00ffff; }
wait_until 10 question || fail "Upload did not ask before overwriting the design"
click_at $((dialog_x - 50)) $((dialog_bottom - 35))
result() { ! question && pixel_is $((dialog_x - 40)) $((dialog_bottom - 35)) 00ffff; }
wait_until 60 result || fail "no result dialog after the publication"
[ -s "$work/nodes/127.0.0.41/config_host.cfg" ] || fail "the panel did not receive the design"
cmp -s "$work/nodes/127.0.0.41/config_host.cfg" "$work/home/data/config.txt" ||
  fail "the panel's design differs from the published one"
click_at "$dialog_x" $((dialog_bottom - 35))
click_at $((WIDTH - 24)) 13
wait_exit

echo "passed"
