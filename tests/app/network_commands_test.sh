#!/usr/bin/env bash
# The network commands against simulated nodes, run inside a private network
# namespace (tests/support/in_netns.sh), in two parts that run side by side:
#   publish: publish with missing pictures, with absent seat screens asked
#     about with no terminal, refused and then accepted, and from a fresh
#     program folder in the shipped language; download of what the panel
#     received, with lost packets;
#   discover-download: discover with nobody and with nodes answering;
#     download from a seat, from nobody and from a silent node.
#
#   network_commands_test.sh RIVO_DESIGNER RIVO_NODE_SIM GOLDEN_DESIGN PART
set -u
designer=$1 sim=$2 design=$3 part=$4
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
# The seat reports the role an earlier publication gave it.
seat=("kind=kvm ip=127.0.1.110 assignment=100" "kind=kvm ip=127.0.1.111 assignment=100")

discover() {
  start_nodes "kind=decoder ip=127.0.0.9 discovery=off"
  run discover >"$work/nobody.out" 2>&1 || fail "discover of an empty network failed"
  grep -q '^no node answered$' "$work/nobody.out" || fail "discover did not say it found nobody"

  start_nodes "kind=panel ip=127.0.0.41 name=Desk ack=refuse" "$wall"
  run discover --outputs >"$work/discover.out" 2>&1 || fail "discover failed"
  grep -q '^node 127.0.0.11 name="Wall" role=S .* present$' "$work/discover.out" ||
    fail "discover did not list the wall: $(cat "$work/discover.out")"
  grep -q '^node 127.0.0.41 name="Desk" role=C ' "$work/discover.out" || fail "discover missed the panel"
}

publish() {
  start_nodes "kind=panel ip=127.0.0.41 name=Desk ack=refuse" "$wall"

  # The pictures the design shows are missing (the button's pressed state
  # among them, which loading turned into a colour fill) or no pictures:
  # nothing at all is sent, and each is named with what shows it.
  printf 'not a picture' >"$work/home/data/login.jpg"
  logged=$(wc -l <"$work/log.jsonl")
  run publish "$design" --yes >"$work/missing.out" 2>"$work/missing.err"
  [ $? -eq 1 ] || fail "a publication with a missing picture must exit 1"
  for line in 'picture login.jpg cannot be read: Login Dialog' \
    'picture backdrop.png is missing: Rectangle 100001 on page Global Page' \
    'picture pressed.png is missing: Button 300005 on page Second' \
    'picture desk.jpg is missing: KVM seat Desk'; do
    grep -qxF "$line" "$work/missing.err" || fail "not said: $line: $(cat "$work/missing.err")"
  done
  [ "$(wc -l <"$work/log.jsonl")" -eq "$logged" ] ||
    fail "a publication with a missing picture sent: $(tail -3 "$work/log.jsonl")"
  # An 8 x 8 PNG for every picture the design shows.
  for picture in login.jpg backdrop.png pressed.png desk.jpg; do
    echo 'iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAIAAABLbSncAAAAEUlEQVR42mM4oaGBFTEMLQkAgl1GARdiiXUAAAAASUVORK5CYII=' |
      base64 -d >"$work/home/data/$picture"
  done

  # The seat's screens are off. With no terminal to ask, the question about
  # them counts as Cancel: nothing is sent and the command says why.
  run publish "$design" </dev/null >"$work/unasked.out" 2>"$work/unasked.err"
  [ $? -eq 1 ] || fail "an unanswered publication must exit 1"
  grep -q '^rivo-designer: not published: Nodes of the design did not answer: .*127.0.1.110 (Desk)' \
    "$work/unasked.err" || fail "the unanswered question was not named: $(cat "$work/unasked.err")"
  grep -q 'y/N' "$work/unasked.out" && fail "a question was put with no terminal to answer it"
  grep -q 'config_host.cfg' "$work/log.jsonl" && fail "an unanswered publication sent files"
  # What the scan found beside what the design has.
  grep -q '^  answered: 2 output node(s), 0 input(s)$' "$work/unasked.out" ||
    fail "the scan's count is not told: $(cat "$work/unasked.out")"
  grep -q '^  the design: [0-9]* output node(s), [0-9]* input(s)$' "$work/unasked.out" ||
    fail "the design's count is not told: $(cat "$work/unasked.out")"

  run publish "$design" --yes >"$work/refused.out" 2>"$work/refused.err"
  [ $? -eq 1 ] || fail "a refused publication must exit 1"
  grep -q '^Nodes of the design did not answer: .*127.0.1.111 (Desk).*Publish without them? -> OK$' \
    "$work/refused.out" || fail "the absent seat screens were not named: $(cat "$work/refused.out")"
  grep -q '^left out, no answer to the scan: .*127.0.1.110 (Desk)' "$work/refused.err" ||
    fail "the result did not name the absent screens again: $(cat "$work/refused.err")"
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
  cp "$work/home/data/"{login.jpg,backdrop.png,pressed.png,desk.jpg} "$work/fresh/data/"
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
}

download() {
  start_nodes "$wall" "${seat[@]}"
  # Nodes with nothing to fetch are told apart, at once and unasked.
  for case in '127.0.1.110|127.0.1.110 answered but runs no design (KVM seat)' \
    '127.0.0.99|nobody answered at 127.0.0.99'; do
    node=${case%%|*} said=${case#*|}
    run download --node "$node" --out "$work/out/none.txt" </dev/null >"$work/none.out" 2>&1
    [ $? -eq 1 ] || fail "a download from $node must exit 1"
    grep -qxF "rivo-designer: $said" "$work/none.out" || fail "not said: $said: $(cat "$work/none.out")"
    grep -q 'y/N' "$work/none.out" && fail "a question was put with no terminal to answer it"
  done

  start_nodes "kind=panel ip=127.0.0.41 name=Desk serve=silent"
  run download --out "$work/out/silent.txt" </dev/null >"$work/silent.out" 2>&1
  [ $? -eq 1 ] || fail "a download from a silent node must exit 1"
  grep -q 'y/N' "$work/silent.out" && fail "a question was put with no terminal to answer it"
  grep -q '^rivo-designer: no design could be downloaded: no packets of config_host.cfg from 127.0.0.41' \
    "$work/silent.out" || fail "the failure gave no reason: $(cat "$work/silent.out")"
  [ ! -e "$work/out/silent.txt" ] || fail "a failed download wrote a file"
}

case $part in
  publish) publish ;;
  discover-download)
    discover
    download
    ;;
  *) fail "no part \"$part\" (publish or discover-download)" ;;
esac
echo "network commands, $part: ok"
