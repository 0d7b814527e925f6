/*
 * Formats what the simulator logs. LogEntryJson writes one entry as a single-line JSON object, and
 * JsonString escapes the received text so each entry stays on one line.
 */
#include "node_log.h"

#include <cstdio>

namespace rivo::sim {

std::string JsonString(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte >= 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string LogEntryJson(const LogEntry& entry) {
  char seconds[32];
  // Splits microseconds into whole seconds and a six-digit fraction: 1500000 becomes 1.500000.
  std::snprintf(seconds, sizeof seconds, "%lld.%06lld",
                static_cast<long long>(entry.microseconds / 1000000),
                static_cast<long long>(entry.microseconds % 1000000));
  std::string json = std::string("{\"t\":") + seconds;
  json += ",\"node\":\"" + entry.node.ToText() + "\"";
  json += ",\"port\":" + std::to_string(entry.port);
  if (entry.group) json += ",\"group\":\"" + entry.group->ToText() + "\"";
  json += ",\"from\":\"" + entry.from.ToText() + "\"";
  // Packets are logged by length, total and index, and other datagrams by their text.
  if (entry.is_packet) {
    json += ",\"length\":" + std::to_string(entry.length);
    json += ",\"total\":" + std::to_string(entry.total);
    json += ",\"index\":" + std::to_string(entry.index);
  } else {
    json += ",\"text\":" + JsonString(entry.text);
  }
  json += "}";
  return json;
}

}  // namespace rivo::sim
