#!/usr/bin/env bash
# Picture names through the commands, inside a private network namespace
# (tests/support/in_netns.sh). A design names its pictures in the code page
# (CP936); the data folder's files have UTF-8 names, or, copied from a
# machine that keeps names in the code page, the name's GBK bytes. Every name
# of the table is found by check, kept by resave, packed by publish and
# unpacked by download under its UTF-8 name.
#
#   picture_names_test.sh RIVO_DESIGNER RIVO_NODE_SIM
set -u
designer=$1 sim=$2
source "$(dirname "$0")/../support/scratch.sh"
sim_pid=
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }
run() { timeout 60 "$designer" "$@" --home "$work/home"; }

# The design's name (UTF-8 here), where its file is (under the UTF-8 name or
# the GBK bytes), and a picture of one pixel of its own colour.
cases=(
  "plain.png utf8 iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"
  "背景.png utf8 iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNg+M8AAAICAQB7CYF4AAAAAElFTkSuQmCC"
  "图标.png gbk iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNgYPgPAAEDAQAIicLsAAAAAElFTkSuQmCC"
)
mkdir -p "$work/home/data" "$work/pictures" "$work/out"
printf '127.0.0.1\nlanguage_en.txt\n' >"$work/home/local.txt"
{
  printf 'Encrypt=1\nUI{\nUISize=1920x1080\n'
  layer=0
  for c in "${cases[@]}"; do
    read -r name disk picture <<<"$c"
    printf '%s' "$picture" | base64 -d >"$work/pictures/$name"
    on_disk=$name
    [ "$disk" = gbk ] && on_disk=$(gbk "$name")
    cp "$work/pictures/$name" "$work/home/data/$on_disk"
    printf 'BkRect{\nMode=3\nPic=%s\nPos=0,0,100x100\nLayer=%d\nGroup=-1\nUUID=%d\n}\n' \
      "$(gbk "$name")" "$layer" $((100001 + layer))
    layer=$((layer + 1))
  done
  printf '}\n'
} | sed 's/$/\r/' >"$work/design.txt"

run check "$work/design.txt" >"$work/check.out" 2>&1 || fail "check failed: $(cat "$work/check.out")"
run resave "$work/design.txt" "$work/resaved.txt" >"$work/resave.out" 2>&1 ||
  fail "resave failed: $(cat "$work/resave.out")"
grep -q 'without it\|leaves out' "$work/resave.out" && fail "resave dropped a picture: $(cat "$work/resave.out")"
for c in "${cases[@]}"; do
  read -r name _ _ <<<"$c"
  grep -qxF "  $name: ok" "$work/check.out" || fail "check did not find $name: $(cat "$work/check.out")"
  grep -qF "|$(gbk "$name")|" "$work/resaved.txt" || fail "resave left $name out of the picture list"
  grep -qF "Pic=$(gbk "$name")" "$work/resaved.txt" || fail "resave dropped the fill of $name"
done

"$sim" --root "$work/root" --node "kind=panel ip=127.0.0.41 name=Desk" >"$work/sim.out" &
sim_pid=$!
for _ in $(seq 100); do grep -q '^ready$' "$work/sim.out" && break; sleep 0.05; done
run publish "$work/design.txt" --yes --bind 127.0.0.1 >"$work/publish.out" 2>&1 ||
  fail "publish failed: $(cat "$work/publish.out")"
# What the download brings back comes from the panel alone.
for c in "${cases[@]}"; do
  read -r name _ _ <<<"$c"
  rm -f "$work/home/data/$name" "$work/home/data/$(gbk "$name")"
done
run download --node 127.0.0.41 --bind 127.0.0.1 --out "$work/out/design.txt" >"$work/download.out" 2>&1 ||
  fail "download failed: $(cat "$work/download.out")"
for c in "${cases[@]}"; do
  read -r name _ _ <<<"$c"
  cmp -s "$work/pictures/$name" "$work/home/data/$name" || fail "download did not unpack $name"
  cmp -s "$work/pictures/$name" "$work/out/$name" || fail "download did not copy $name beside the design"
done
echo "picture names: ok"
