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

start_xvfb() {
  mkdir -p "$work/fb"
  # Xvfb picks a free display number itself and writes it once it accepts
  # connections, so parallel runs never collide.
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x800x24}" -nolisten tcp -fbdir "$work/fb" \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  display_ready() { grep -q '^[0-9][0-9]*$' "$work/display"; }
  wait_until 10 display_ready || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  export SDL_VIDEODRIVER=x11
  unset WAYLAND_DISPLAY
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
