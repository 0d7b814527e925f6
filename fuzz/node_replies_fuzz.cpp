// Feeds arbitrary datagrams to the two reply parsers and files them into a
// node table and a design, as the window does with the answers of a scan.
// Aborts when a stored name or field could break a line or a field of a
// project file or a command, or when a table loses its order or its bounds.
//
// The first byte picks the sender (so answers from one node update it);
// the rest is the datagram.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/design_model.h"
#include "model/node_table.h"
#include "net/node_replies.h"
#include "net/reply_handling.h"

namespace {

using namespace rivo;

bool Clean(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || c == ',' || c == ';' || c == '|' || c == '{' || c == '}' || c == '"';
  });
}

void Check(bool condition) {
  if (!condition) std::abort();
}

struct Tables {
  NodeTable nodes;
  std::unique_ptr<DesignModel> model = std::make_unique<DesignModel>();
  CodePage code_page{"UTF-8"};  // keeps the check on separators exact
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tables* tables = new Tables();
  if (size == 0) return 0;
  const Ipv4 source = Ipv4::FromOctets(10, 0, data[0] >> 4, data[0] & 0x0F);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  if (std::optional<OutputReply> reply = ParseOutputReply(text)) {
    Check(Clean(reply->tag) && Clean(reply->model) && Clean(reply->role) && Clean(reply->name));
  }
  const InputReply input = ParseInputReply(text);
  Check(Clean(input.name) && input.channels >= 1 && input.channels <= 4);

  ReplyTables into{tables->nodes, *tables->model, tables->code_page};
  switch (ClassifyReply(text)) {
    case ReplyKind::kOutputNode:
      ApplyOutputReply(into, source, text);
      break;
    case ReplyKind::kInputNode:
      ApplyInputReply(into, source, text);
      break;
    case ReplyKind::kOther:
      break;
  }
  Check(std::is_sorted(tables->nodes.begin(), tables->nodes.end(),
                       [](const NodeInfo& a, const NodeInfo& b) { return a.ip < b.ip; }));
  for (const NodeInfo& node : tables->nodes) Check(Clean(node.name) && Clean(node.model));
  for (const InputNode& entry : tables->model->inputs) Check(Clean(entry.name));
  // Start over now and then so the tables do not only ever grow.
  if (tables->model->inputs.size() > 900) tables->model->inputs.clear();
  return 0;
}
