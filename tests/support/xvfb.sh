# Shared by the tests that drive a real window: sourced, not run.
#
# Needs $work (a scratch folder). Provides:
#   require_tools TOOL...          exits 77 (skipped) when one is missing
#   fail MESSAGE                   prints it with $work's out, err and
#                                  xvfb.log, and exits 1
#   end_process PID [SIGNAL]       ends a background process, if any, and
#                                  waits for it
#   wait_until SECONDS COMMAND...  polls until the command succeeds
#   start_xvfb                     a private Xvfb on a free display, of
#                                  $xvfb_screen (default 1280x800x24),
#                                  DISPLAY set; its pid in $xvfb_pid
#   find_window SECONDS PATTERN    the id of a window whose title matches
#   pixel_at X Y                   "rrggbb" of a screen pixel, read from the
#                                  frame buffer file Xvfb keeps

require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed (scripts/bootstrap installs it)"
      exit 77
    fi
  done
}

fail() {
  echo "FAIL: $*"
  local f
  for f in out err xvfb.log; do
    if [ -s "$work/$f" ]; then
      echo "--- $f"
      cat "$work/$f"
    fi
  done
  exit 1
}

end_process() {
  [ -n "$1" ] || return 0
  kill -"${2:-TERM}" "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

wait_until() {
  local tries=$(($1 * 20))
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

# Tests run side by side, each in a network namespace of its own where its
# server's socket (abstract only: -nolisten unix) is private. What is not
# private is the file Xvfb compiles its keymap into, named after the display
# number in a folder all servers share: two servers on one number overwrite
# each other's keymap, and one of them dies. So each test holds a lock on
# its number (a file of its own, kept open until the test ends), and skips
# numbers that a server outside the tests uses.
display_lock=
take_display() {
  local folder=${TMPDIR:-/tmp}/rivo-xvfb-displays n
  mkdir -p "$folder"
  if [ -n "$display_lock" ]; then exec {display_lock}>&-; fi
  for n in $(seq 100 999); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    exec {display_lock}>"$folder/$n"
    if flock -n "$display_lock"; then
      display_number=$n
      return 0
    fi
    exec {display_lock}>&-
  done
  fail "no free display number for Xvfb"
}

start_xvfb() {
  mkdir -p "$work/fb"
  take_display
  # Xvfb writes the display number once it accepts connections. By default
  # it starts over whenever its last client leaves (each xdotool call, a
  # designer that exits), and refuses whoever connects meanwhile.
  Xvfb ":$display_number" -displayfd 3 -screen 0 "${xvfb_screen:-1280x800x24}" \
    -noreset -nolisten tcp -nolisten unix -fbdir "$work/fb" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  display_ready() { grep -q '^[0-9][0-9]*$' "$work/display"; }
  wait_until 10 display_ready || fail "Xvfb did not start"
  export DISPLAY=":$display_number"
  export SDL_VIDEODRIVER=x11
  unset WAYLAND_DISPLAY
}

# find_window SECONDS TITLE_PATTERN: the id of the first window whose title
# matches, once there is one; nothing after SECONDS. Plain searches in a
# loop: a search that meets a window as it closes fails, and the next one
# goes on.
find_window() {
  local found=
  window_titled() {
    found=$(xdotool search --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$found" ]
  }
  if wait_until "$1" window_titled "$2"; then echo "$found"; fi
}

# The frame buffer file is an XWD image: a big-endian header, a colour map,
# then the pixels.
pixel_at() {
  local fb="$work/fb/Xvfb_screen0"
  local -a header
  read -r -a header <<<"$(od -An -v -t u4 --endian=big -N 100 "$fb" | tr '\n' ' ')"
  local header_size=${header[0]} byte_order=${header[7]} bits=${header[11]}
  local line=${header[12]} colours=${header[19]}
  local masks=("${header[14]}" "${header[15]}" "${header[16]}")
  local bytes=$((bits / 8))
  local offset=$((header_size + colours * 12 + $2 * line + $1 * bytes))
  local -a b
  read -r -a b <<<"$(od -An -v -t u1 -j "$offset" -N "$bytes" "$fb")"
  local value=0 i
  for ((i = 0; i < bytes; i++)); do
    if [ "$byte_order" -eq 0 ]; then
      value=$((value | b[i] << (8 * i)))
    else
      value=$((value << 8 | b[i]))
    fi
  done
  local out= m
  for m in "${masks[@]}"; do out+=$(printf '%02x' $(((value & m) / (m & -m)))); done
  echo "$out"
}
