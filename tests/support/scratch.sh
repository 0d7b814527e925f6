# Shared by shell tests: sourced, not run. Provides:
#   $work         a scratch folder, removed when the test ends
#   $show         files `fail` prints (names relative to $work); empty at first
#   fail MESSAGE  prints "FAIL: MESSAGE" and each file of $show that is not
#                 empty under its name, and exits 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
show=
fail() {
  echo "FAIL: $*"
  local file
  for file in $show; do
    if [ -s "$work/$file" ]; then
      echo "--- $file"
      cat "$work/$file"
    fi
  done
  exit 1
}
