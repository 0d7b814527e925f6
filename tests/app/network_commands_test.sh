#!/usr/bin/env bash
# The network commands against simulated nodes, run inside a private network
# namespace (tests/support/in_netns.sh): discover with nobody and with nodes
# answering, publish with a missing picture, refused and then accepted,
# publish from a fresh program folder in the shipped language, download with
# lost packets, download from a silent node.
#
#   network_commands_test.sh RIVO_DESIGNER RIVO_NODE_SIM GOLDEN_DESIGN
set -u
designer=$1 sim=$2 design=$3
work=$(mktemp -d)
sim_pid=
cleanup() {
  [ -n "${KEEP:-}" ] && { echo "kept $work"; return; }
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# start_nodes NODE_LINE...: a fresh simulator playing the given nodes.
start_nodes() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  printf '%s\n' "$@" >"$work/nodes.txt"
  : >"$work/log.jsonl"
  "$sim" --root "$work/root" --log "$work/log.jsonl" --config "$work/nodes.txt" >"$work/sim.out" &
  sim_pid=$!
  for _ in $(seq 100); do grep -q '^ready$' "$work/sim.out" && return; sleep 0.05; done
  fail "the simulator did not start"
}

run() { timeout 60 "$designer" "$@" --home "$work/home" --bind 127.0.0.1; }

mkdir -p "$work/home/data" "$work/out"
# This folder's texts stay English, so its lines can be checked as written.
printf '127.0.0.1\nlanguage_en.txt\n' >"$work/home/local.txt"
# The design's installation moved onto loopback, where its seat's two
# screens are simulated.
sed 's/192\.168\.1\./127.0.1./g' "$design" >"$work/design.txt"
design=$work/design.txt
wall="kind=decoder ip=127.0.0.11 name=Wall assignment=0"
seat=("kind=kvm ip=127.0.1.110" "kind=kvm ip=127.0.1.111")

start_nodes "kind=decoder ip=127.0.0.9 discovery=off"
run discover >"$work/nobody.out" 2>&1 || fail "discover of an empty network failed"
grep -q '^no node answered$' "$work/nobody.out" || fail "discover did not say it found nobody"

start_nodes "kind=panel ip=127.0.0.41 name=Desk ack=refuse" "$wall"
run discover --outputs >"$work/discover.out" 2>&1 || fail "discover failed"
grep -q '^node 127.0.0.11 name="Wall" role=S .* present$' "$work/discover.out" ||
  fail "discover did not list the wall: $(cat "$work/discover.out")"
grep -q '^node 127.0.0.41 name="Desk" role=C ' "$work/discover.out" || fail "discover missed the panel"

# A picture the design shows is missing: nothing is sent, and it is named.
run publish "$design" --yes >"$work/missing.out" 2>"$work/missing.err"
[ $? -eq 1 ] || fail "a publication with a missing picture must exit 1"
grep -q '^picture login.jpg is missing$' "$work/missing.err" ||
  fail "the missing picture was not named: $(cat "$work/missing.err")"
grep -q 'config_host.cfg' "$work/log.jsonl" && fail "a publication with a missing picture sent files"
for picture in login.jpg backdrop.png pressed.png; do printf '%s' "$picture" >"$work/home/data/$picture"; done

run publish "$design" --yes >"$work/refused.out" 2>"$work/refused.err"
[ $? -eq 1 ] || fail "a refused publication must exit 1"
grep -q '^Upload failed!$' "$work/refused.err" || fail "no failure message: $(cat "$work/refused.err")"
grep -q '^127.0.0.41 refused config_host.cfg$' "$work/refused.err" ||
  fail "the failure gave no reason: $(cat "$work/refused.err")"
requests=$(grep -c '"node":"127.0.0.41".*UploadFile;0;config_host.cfg' "$work/log.jsonl")
[ "$requests" -eq 3 ] || fail "the refusing panel was asked $requests times, not 3"

start_nodes "kind=panel ip=127.0.0.41 name=Desk loss=10" "$wall" "${seat[@]}"
run publish "$design" --yes >"$work/published.out" 2>&1 || fail "publish failed: $(cat "$work/published.out")"
grep -q '^Upload sucessed.$' "$work/published.out" || fail "no success message"
grep -q '^Reset nodes$' "$work/published.out" || fail "no progress line per step"
cmp -s "$work/root/127.0.0.41/config_host.cfg" "$work/home/data/config.txt" ||
  fail "the panel did not receive the design file byte for byte"
[ -s "$work/root/127.0.1.111/kvm.txt" ] || fail "the seat did not receive its configuration"
[ ! -e "$work/home/data/kvm_config_0.txt" ] || fail "the clear-text seat file was left behind"

# A fresh program folder under a Chinese locale publishes in the language
# the window speaks there: the Language block carries the shipped
# translation, and the seat pictures are painted in it.
cp "$work/root/127.0.1.110/kvm_list.jpg" "$work/english_list.jpg" || fail "the seat got no list picture"
mkdir -p "$work/fresh/data"
cp "$work/home/data/"{login.jpg,backdrop.png,pressed.png} "$work/fresh/data/"
LC_ALL=zh_CN.UTF-8 timeout 60 "$designer" publish "$design" --yes --home "$work/fresh" --bind 127.0.0.1 \
  >"$work/fresh.out" 2>&1 || fail "publish from a fresh folder failed: $(cat "$work/fresh.out")"
iconv -f GBK -t UTF-8 "$work/root/127.0.0.41/config_host.cfg" |
  grep -q '^Type User and Password=请输入用户名和密码' ||
  fail "the design published from a fresh folder carries no translation"
cmp -s "$work/english_list.jpg" "$work/root/127.0.1.110/kvm_list.jpg" &&
  fail "the seat pictures published from a fresh folder are the English ones"

# The panel serves back what it received, losing a tenth of the packets.
run download --node 127.0.0.41 --out "$work/out/design.txt" >"$work/download.out" 2>&1 ||
  fail "download failed: $(cat "$work/download.out")"
cmp -s "$work/root/127.0.0.41/config_host.cfg" "$work/out/design.txt" ||
  fail "the downloaded design differs from the panel's"

start_nodes "kind=panel ip=127.0.0.41 name=Desk serve=silent"
run download --out "$work/out/silent.txt" </dev/null >"$work/silent.out" 2>&1
[ $? -eq 1 ] || fail "a download from a silent node must exit 1"
grep -q 'Download failed.Try again?' "$work/silent.out" || fail "no failure question: $(cat "$work/silent.out")"
grep -q 'no packets of config_host.cfg from 127.0.0.41' "$work/silent.out" ||
  fail "the failure question gave no reason: $(cat "$work/silent.out")"
[ ! -e "$work/out/silent.txt" ] || fail "a failed download wrote a file"
echo "network commands: ok"
