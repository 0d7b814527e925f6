#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, when
# a folder of SRC_DIR is on no rung of the ladder, or when a layer other
# than platform includes a system or third-party library header that
# belongs to the platform layer. The ladder, top to bottom:
#   app -> editor, settings -> ui -> net -> project -> model -> platform
set -u
src=${1:?usage: check_layers.sh SRC_DIR}
declare -A allowed=(
  [platform]="platform"
  [model]="model platform"
  [project]="project model platform"
  [net]="net project model platform"
  [ui]="ui net project model platform"
  [editor]="editor ui net project model platform"
  [settings]="settings ui net project model platform"
  [app]="app editor settings ui net project model platform"
)
status=0
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$src/$layer: a folder on no rung of the layer ladder"
    status=1
  fi
done
for layer in "${!allowed[@]}"; do
  [ -d "$src/$layer" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$file: $layer must not include $target/: $line"
      status=1
    fi
  done < <(grep -HnE '#include "[a-z_]+/' "$src/$layer" -r --include='*.h' --include='*.cpp')
  if [ "$layer" != platform ]; then
    if grep -rnE '#include <(SDL|cairo|pango|gdk-pixbuf|glib|iconv|sys/socket|netinet|arpa/inet|ifaddrs)' \
        "$src/$layer" --include='*.h' --include='*.cpp'; then
      echo "only platform/ includes system and toolkit headers"
      status=1
    fi
  fi
done
exit $status
