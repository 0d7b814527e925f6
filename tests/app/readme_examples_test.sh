#!/usr/bin/env bash
# Runs the README's examples as written: every ```sh block of README.md but
# those right after a line "<!-- example not run in CI: REASON -->", each
# with sh -e from a scratch folder where build/ is this build tree and
# tests/ the source's. Each must exit 0 and print no error line of the
# programs, and leave nothing in its temporary folder ($TMPDIR) and no
# process behind; an example that discovers must find its simulated node.
# Exit status 77 (skipped) when a network example finds no private network
# namespace.
#
#   readme_examples_test.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=${1:?usage: readme_examples_test.sh SOURCE_DIR BUILD_DIR}
build_dir=${2:?usage: readme_examples_test.sh SOURCE_DIR BUILD_DIR}
source "$(dirname "$0")/../support/scratch.sh"
show="example.sh out"

mkdir "$work/run" "$work/tmp" "$work/examples"
ln -s "$build_dir" "$work/run/build"
ln -s "$source_dir/tests" "$work/run/tests"
awk -v dir="$work/examples" '
  inside && /^```/ { inside = 0; next }
  inside { if (!skip) print > (dir "/" count ".sh"); next }
  /^```sh$/ { inside = 1; count++; skip = last ~ /^<!-- example not run in CI: /; next }
  NF { last = $0 }
' "$source_dir/README.md"
ls "$work/examples"/*.sh >/dev/null 2>&1 || { echo "FAIL: README.md has no examples to run"; exit 1; }

# Processes whose command line names the examples' temporary folder.
leftovers() {
  local f
  for f in /proc/[0-9]*/cmdline; do
    { [[ "$(tr '\0' ' ' <"$f")" == *"$work/tmp"* ]] && echo "${f%/cmdline}"; } 2>/dev/null
  done
}

for example in "$work/examples"/*.sh; do
  cp "$example" "$work/example.sh"
  (cd "$work/run" && TMPDIR="$work/tmp" timeout 120 sh -e "$example") >"$work/out" 2>&1
  status=$?
  if [ "$status" = 77 ] && grep -q in_netns.sh "$example"; then
    echo "skipped: no private network namespace here"
    exit 77
  fi
  [ "$status" = 0 ] || fail "exited $status"
  ! grep -qE '^(rivo-designer|rivo-node-sim): ' "$work/out" || fail "an error line"
  if grep -q 'rivo-designer discover' "$example"; then
    grep -q '^node 127\.' "$work/out" || fail "no node discovered"
  fi
  [ -z "$(ls -A "$work/tmp")" ] || fail "left behind: $(ls -A "$work/tmp")"
  [ -z "$(leftovers)" ] || fail "processes left behind: $(leftovers)"
done
echo "README examples: $(ls "$work/examples" | wc -l) run"
