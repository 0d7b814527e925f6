#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace rivo::sim {

// One datagram as one node received it. A group or broadcast datagram makes
// one entry for every node it reached.
struct LogEntry {
  // When it reached the node's socket, as the system stamped it, since the
  // simulator started: gaps between entries are what a device would see,
  // however late the simulator got round to reading them.
  int64_t microseconds = 0;
  Ipv4 node;                  // the node that received it
  uint16_t port = 0;          // the node's port it arrived at
  std::optional<Ipv4> group;  // set for group and broadcast datagrams
  Ipv4 from;
  uint16_t from_port = 0;
  size_t length = 0;  // bytes of the datagram
  // A transfer packet (8 to 1208 bytes at port 5006) is logged by its header;
  // anything else by its bytes.
  bool is_packet = false;
  uint32_t total = 0;
  uint32_t index = 0;
  std::string text;
};

// The entry as one line of JSON (no line end):
//   {"t":1.250000,"node":"127.0.0.2","port":41234,"group":"224.168.1.1","from":"127.0.0.1","text":"{GetNodes}"}
//   {"t":1.300125,"node":"127.0.0.2","port":5006,"from":"127.0.0.1","length":1208,"total":3,"index":0}
std::string LogEntryJson(const LogEntry& entry);

// `bytes` as a quoted JSON string. Node texts are code-page bytes, not
// UTF-8, so every byte from 0x80 up is written as \u00XX of the byte and a
// reader gets the bytes back one for one.
std::string JsonString(std::string_view bytes);

}  // namespace rivo::sim
