#!/usr/bin/env bash
# rivo-node-sim from a shell: --help, exit 2 with one line for bad usage, "ready"
# once bound, a datagram in its JSON log, exit 1 for a taken address, and a
# clean stop on SIGTERM. Run inside a private network namespace.
#
#   node_sim_command_line_test.sh PATH_TO_RIVO_NODE_SIM
set -u
sim=$1
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Bad usage: exit 2, one line on stderr that names the fault.
expect_usage_error() {
  local wanted=$1
  shift
  "$sim" "$@" >"$work/out" 2>"$work/err"
  local code=$?
  [ "$code" = 2 ] || fail "$* exited $code, not 2"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$*: not one line: $(cat "$work/err")"
  grep -qF -- "$wanted" "$work/err" || fail "$*: '$wanted' not in: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$*: printed $(cat "$work/out")"
}
# --help: the options and every node key, exit 0, nothing on stderr.
"$sim" --help >"$work/out" 2>"$work/err" || fail "--help exited $?"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"
for wanted in --node --config --root --log --for kind= ip= name= model= role= tag= assignment= \
  id= ack= loss= serve= discovery= reply=; do
  grep -qF -- "$wanted" "$work/out" || fail "--help does not mention $wanted"
done

printf 'kind=decoder ip=127.0.0.2\n# a comment\n\nkind=panel ip=127.0.0.3 loss=200\n' >"$work/bad.txt"
expect_usage_error 'kind must be' --node 'kind=toaster ip=127.0.0.2'
expect_usage_error 'missing ip' --node 'kind=decoder'
expect_usage_error 'unknown option' --bogus
expect_usage_error 'needs a value' --node
expect_usage_error 'no nodes' --for 1
expect_usage_error 'two nodes' --node 'kind=decoder ip=127.0.0.2' --node 'kind=panel ip=127.0.0.2'
expect_usage_error 'bad.txt line 4: loss' --config "$work/bad.txt"
expect_usage_error 'cannot read' --config "$work/missing.txt"

# A run with nodes from a file and from the command line.
printf '# the wall\nkind=decoder ip=127.0.0.2 name=Wall-1\n\n  kind=encoder ip=127.0.0.5\n' >"$work/nodes.txt"
"$sim" --root "$work/root" --log "$work/log.jsonl" --config "$work/nodes.txt" \
  --node 'kind=panel ip=127.0.0.3' >"$work/stdout" 2>"$work/stderr" &
pid=$!
for _ in $(seq 200); do
  [ -s "$work/stdout" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
[ "$(cat "$work/stdout")" = ready ] || fail "no ready line: $(cat "$work/stdout" "$work/stderr")"
for node in 127.0.0.2 127.0.0.3 127.0.0.5; do
  [ -d "$work/root/$node" ] || fail "no folder for $node"
done

printf '{GetNodes}' >/dev/udp/127.0.0.3/41234
wanted='"node":"127.0.0.3","port":41234,"from":"127.0.0.1","text":"{GetNodes}"}'
for _ in $(seq 200); do
  grep -qF "$wanted" "$work/log.jsonl" && break
  sleep 0.05
done
grep -qF "$wanted" "$work/log.jsonl" || fail "not logged: $(cat "$work/log.jsonl")"

# A second simulator cannot have a node's address.
"$sim" --node 'kind=decoder ip=127.0.0.2' --for 0 >"$work/out2" 2>"$work/err2"
code=$?
[ "$code" = 1 ] || fail "a taken address exited $code, not 1"
grep -qF '127.0.0.2' "$work/err2" || fail "the failure does not name the address: $(cat "$work/err2")"

kill -TERM "$pid"
wait "$pid"
code=$?
pid=
[ "$code" = 0 ] || fail "SIGTERM ended it with $code"

# --for ends the run by itself.
"$sim" --node 'kind=relay ip=127.0.0.9' --for 0.1 >"$work/out3" 2>&1 || fail "--for 0.1 failed"
[ "$(cat "$work/out3")" = ready ] || fail "--for: $(cat "$work/out3")"
echo "node simulator command line: ok"
