#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the program in bin/, its icons and
# translation in share/rivo-designer/, a desktop entry naming the installed
# icon. The installed program finds what it ships with (its shot of a new
# program folder equals the build tree's, and differs without share/) and
# keeps its workspace in the user's ~/.local/share/rivo-designer/.
#
#   install_test.sh BUILD_DIR
set -u
build=${1:?usage: install_test.sh BUILD_DIR}
source "$(dirname "$0")/../support/scratch.sh"
show=install.log
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install failed"

share=$prefix/share/rivo-designer
for file in bin/rivo-designer share/rivo-designer/language_ch.txt \
  share/applications/rivo-designer.desktop share/icons/hicolor/scalable/apps/rivo-designer.svg; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ "$(find "$share/pic" -name '*.png' | wc -l)" = 33 ] || fail "not the 33 tool icons"
[ "$(find "$share/data" -name '*.png' | wc -l)" = 10 ] || fail "not the 10 panel icons"
entry=$prefix/share/applications/rivo-designer.desktop
grep -qx 'Exec=rivo-designer' "$entry" || fail "the desktop entry does not start the program"
grep -qx 'Icon=rivo-designer' "$entry" || fail "the desktop entry does not name the icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi

installed=$prefix/bin/rivo-designer
env -u XDG_DATA_HOME HOME="$work/user" "$installed" --help >"$work/help" ||
  fail "--help failed"
grep -qF "$work/user/.local/share/rivo-designer/)" "$work/help" ||
  fail "the default program folder is not the user's: $(grep -A2 -- '--home DIR' "$work/help")"

shot() { "$1" shot --home "$work/home-$2" --screen 1 --size 800x600 --out "$work/$2.png" >/dev/null; }
shot "$build/rivo-designer" build || fail "the build tree's shot failed"
shot "$installed" installed || fail "the installed program's shot failed"
cmp -s "$work/build.png" "$work/installed.png" ||
  fail "the installed program paints otherwise than the build tree's"
mkdir "$work/bare"
cp "$installed" "$work/bare/rivo-designer"
shot "$work/bare/rivo-designer" bare || fail "the shot without shipped files failed"
! cmp -s "$work/build.png" "$work/bare.png" || fail "the shot does not depend on the shipped files"
echo "install: ok"
