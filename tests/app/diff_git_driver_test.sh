#!/usr/bin/env bash
# `diff` on the command line: its exit codes as diff(1) gives them, --stat,
# and the program as git's external diff driver in a scratch repository,
# for `git diff` and `git log -p`.
#
#   diff_git_driver_test.sh RIVO_DESIGNER
set -u
designer=${1:?usage: diff_git_driver_test.sh RIVO_DESIGNER}
source "$(dirname "$0")/../support/scratch.sh"
show="out err"
export HOME="$work" GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat
home="$work/home"
cd "$work"

design() {
  printf 'Encrypt=1\r\nUI{\r\nPage{\r\nID=1\r\nName=Main\r\nText{\r\nText=%s\r\nLayer=0\r\nUUID=200001\r\n}\r\n}\r\n}\r\n' "$1"
}
run() {
  "$designer" "$@" --home "$home" >out 2>err
  status=$?
}
design Hello >old.txt
design Welcome >new.txt
changed='page 1 "Main": Text 200001 Text: "Hello" -> "Welcome"'

run diff old.txt old.txt
[ "$status" = 0 ] && [ ! -s out ] || fail "the same design: status $status"
"$designer" resave old.txt resaved.txt --home "$home" >/dev/null || fail "resave"
run diff old.txt resaved.txt
[ "$status" = 0 ] && [ ! -s out ] || fail "a design and its resaved copy: status $status"
run diff old.txt new.txt
[ "$status" = 1 ] && [ "$(cat out)" = "$changed" ] || fail "a changed text: status $status"
run diff --stat old.txt new.txt
[ "$status" = 1 ] && [ "$(cat out)" = "items: 1 changed" ] || fail "--stat: status $status"
run diff old.txt missing.txt
[ "$status" = 2 ] && grep -q 'missing.txt' err || fail "a missing design: status $status"
for usage in "diff old.txt" "diff old.txt new.txt more.txt" "diff --git old.txt new.txt" \
  "diff old.txt new.txt --data-a ."; do
  run $usage
  [ "$status" = 2 ] || fail "bad usage '$usage': status $status"
done

git init -q repo && cd repo || fail "git init"
git config user.name tester && git config user.email tester@example.com
git config diff.rivo-design.command "'$designer' diff --git --home '$home'"
echo 'local_config.txt diff=rivo-design' >.gitattributes
cp ../old.txt local_config.txt
git add . && git commit -qm first || fail "first commit"

cp ../resaved.txt local_config.txt
git diff >../out 2>../err || fail "git diff of a resaved design"
[ ! -s ../out ] || fail "a resaved design shows as changed"

cp ../new.txt local_config.txt
git diff >../out 2>../err || fail "git diff"
grep -qx 'diff --rivo-designer a/local_config.txt b/local_config.txt' ../out ||
  fail "no header naming the design"
grep -qxF "$changed" ../out || fail "git diff does not show the change"
git commit -qam second || fail "second commit"
git log -p --ext-diff >../out 2>../err || fail "git log -p"
grep -qxF "$changed" ../out || fail "git log -p does not show the change"
# The first commit added the design: compared with the empty design.
grep -qxF 'page 1 "Main" added (1 item)' ../out || fail "git log -p does not show the design added"
# A design renamed and changed: git hands over nine operands.
mkdir site && git mv local_config.txt site/local_config.txt && cp ../old.txt site/local_config.txt
git diff -M HEAD >../out 2>../err || fail "git diff of a renamed design"
grep -qx 'diff --rivo-designer a/local_config.txt b/site/local_config.txt' ../out ||
  fail "no header naming both paths of a renamed design"
grep -qxF 'page 1 "Main": Text 200001 Text: "Welcome" -> "Hello"' ../out ||
  fail "git diff does not show the change of a renamed design"
echo "diff and git's diff driver: ok"
