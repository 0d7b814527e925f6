#!/usr/bin/env bash
# The layer check on small trees: one source file that includes one header,
# and whether the check must pass or fail on it.
set -u
check=${1:?usage: check_layers_test.sh CHECK_LAYERS_SCRIPT}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# folder of the including file | its include line | pass or fail
cases=(
  'model|#include "platform/picture.h"|pass'
  'model|#include "model/node_table.h"|pass'
  'project|#include "model/node_table.h"|pass'
  'project|#include "net/upload.h"|fail'
  'model|#include "project/project_file.h"|fail'
  'net|#include "project/project_file.h"|pass'
  'net|#include "ui/widgets.h"|fail'
  'ui|#include "net/publish.h"|pass'
  'ui|#include "editor/canvas.h"|fail'
  'settings|#include "ui/widgets.h"|pass'
  'editor|#include "ui/widgets.h"|pass'
  'editor|#include "settings/panel_screen.h"|fail'
  'settings|#include "editor/canvas.h"|fail'
  'app|#include "settings/panel_screen.h"|pass'
  'net|#include <sys/socket.h>|fail'
  'widgets|#include "model/page.h"|fail'
)
status=0
for entry in "${cases[@]}"; do
  IFS='|' read -r folder include expected <<<"$entry"
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/$folder"
  printf '%s\n' "$include" >"$tree/$folder/file.cpp"
  if "$check" "$tree" >/dev/null; then outcome=pass; else outcome=fail; fi
  if [ "$outcome" != "$expected" ]; then
    echo "$folder/ with $include: the check should $expected but did $outcome"
    status=1
  fi
done
exit $status
