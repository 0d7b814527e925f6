#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, or
# when a layer other than platform includes a system or third-party library
# header that belongs to the platform layer.
set -u
src=${1:?usage: check_layers.sh SRC_DIR}
declare -A allowed=(
  [platform]="platform"
  [model]="model platform"
  [net]="net project model platform"
  [project]="project net model platform"
  [editor]="editor ui project net model platform"
  [settings]="settings ui project net model platform"
  [ui]="ui net project model platform"
  [app]="app editor settings ui project net model platform"
)
status=0
for layer in "${!allowed[@]}"; do
  [ -d "$src/$layer" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$file: $layer must not include $target/: $line"
      status=1
    fi
    # Below the rest of net/, the project code sees only the node table.
    if [ "$layer" = project ] && [ "$target" = net ] && [[ "$line" != *'"net/node_table.h"'* ]]; then
      echo "$file: project/ may include only net/node_table.h of net/: $line"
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
# Exceptions inside net/: the node table sits below the project layer.
if grep -rnE '#include "(project|editor|settings|app)/' "$src/net/node_table."* 2>/dev/null; then
  echo "net/node_table must only use model/ and platform/"
  status=1
fi
exit $status
