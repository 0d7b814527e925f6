#!/usr/bin/env bash
# Runs a command inside a private network namespace that holds only a
# loopback interface: up, multicast on, 224.0.0.0/4 routed to it. Simulated
# nodes bind 127.0.0.x there, so nothing a test sends can leave the machine.
#
#   in_netns.sh COMMAND [ARGS...]
#
# Exit codes: the command's, or 77 (skipped) when no namespace can be made.
set -eu
if [ "${RIVO_IN_NETNS:-}" != 1 ]; then
  if ! command -v unshare >/dev/null || ! command -v ip >/dev/null || ! unshare -n true 2>/dev/null; then
    echo "in_netns: cannot create a private network namespace here; skipped" >&2
    exit 77
  fi
  exec unshare -n env RIVO_IN_NETNS=1 "$0" "$@"
fi
ip link set lo up
ip link set lo multicast on
ip route add 224.0.0.0/4 dev lo 2>/dev/null || true
exec "$@"
