/*
 * Builds the translated texts that report what a network job found: address lists, answered and
 * nobody-found summaries, delivery confirmations and upload failures. NodeListText is the shared
 * piece that caps each address list. The other functions feed it node lists gathered from the node
 * table or a Delivery and join several clauses with "; ", which DetailLines splits back into
 * lines.
 */
#include "net/report_texts.h"

#include <algorithm>
#include <vector>

#include "model/node_use.h"
#include "model/short_list.h"

namespace rivo {
namespace {

constexpr size_t kNodesNamed = 2;  // so a reason fits on one line of the dialog

}  // namespace

std::vector<std::string> DetailLines(std::string_view detail) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < detail.size();) {
    // When no separator is left, the line runs to the end; e.g. "a; b" gives "a" and "b". A
    // trailing "; " adds no empty line, and an empty detail gives none.
    const size_t end = std::min(detail.find("; ", start), detail.size());
    lines.emplace_back(detail.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string NodeListText(const TranslationTable& translation, std::span<const Ipv4> nodes) {
  std::string list;
  for (size_t i = 0; i < nodes.size() && i < kNodesNamed; ++i)
    list += (i == 0 ? "" : ", ") + nodes[i].ToText();
  if (nodes.size() <= kNodesNamed) return list;
  return translation.Format("%s and %d more", {list, std::to_string(nodes.size() - kNodesNamed)});
}

std::string AnsweredText(const TranslationTable& translation, const NodeTable& nodes) {
  std::vector<Ipv4> present;
  // Collects the present nodes in table order.
  for (const NodeInfo& node : nodes)
    if (node.present) present.push_back(node.ip);
  if (present.empty()) return translation.Translate("no node answered");
  // The singular format is used for exactly one node.
  return translation.Format(present.size() == 1 ? "%d node answered: %s" : "%d nodes answered: %s",
                            {std::to_string(present.size()), NodeListText(translation, present)});
}

std::string NobodyFoundText(const TranslationTable& translation, const NodeTable& nodes,
                            std::string_view format) {
  const bool any_answered =
      std::any_of(nodes.begin(), nodes.end(), [](const NodeInfo& node) { return node.present; });
  const std::string answered = AnsweredText(translation, nodes);
  // When nobody answered, the bare "no node answered" text is returned without `format`.
  return any_answered ? translation.Format(format, {answered}) : answered;
}

std::string DesignNodesText(const TranslationTable& translation, const DesignModel& model,
                            std::span<const Ipv4> nodes) {
  std::vector<std::string> named;
  for (Ipv4 node : nodes) {
    const std::string use = NodeUseName(model, FindNodeUse(model, node), translation);
    // The use name goes in parentheses only when NodeUseName gives one; ShortList then shortens
    // the whole list.
    named.push_back(use.empty() ? node.ToText() : node.ToText() + " (" + use + ")");
  }
  return ShortList(named, ", ", translation);
}

std::string DeliveryText(const TranslationTable& translation, const Delivery& delivery) {
  std::string text;
  auto add = [&](std::string_view format, const std::vector<Ipv4>& nodes) {
    if (nodes.empty()) return;
    if (!text.empty()) text += "; ";
    text += translation.Format(format, {NodeListText(translation, nodes)});
  };
  // The pictures usually go where the design file went: one line says so.
  if (!delivery.design.empty() && delivery.pictures == delivery.design) {
    add("design file and pictures confirmed by %s", delivery.design);
  } else {
    add("design file confirmed by %s", delivery.design);
    add("pictures confirmed by %s", delivery.pictures);
  }
  add("seat files confirmed by %s", delivery.seat_files);
  // The text is still empty only when all three lists are empty.
  return text.empty() ? translation.Translate("no file to send: no node of the design takes one")
                      : text;
}

std::string UploadFailureText(const TranslationTable& translation, const NodeTable& nodes,
                              std::string_view remote_name, int attempts) {
  std::vector<Ipv4> refused, silent;
  for (const NodeInfo& node : nodes) {
    // Nodes in any other upload state appear in neither list, so the result is empty when none
    // refused and none are waiting.
    if (node.upload_state == kUploadRefused) refused.push_back(node.ip);
    if (node.upload_state == kUploadWaiting) silent.push_back(node.ip);
  }
  std::string text;
  if (!refused.empty())
    text = translation.Format("%s refused %s",
                              {NodeListText(translation, refused), std::string(remote_name)});
  if (!silent.empty()) {
    if (!text.empty()) text += "; ";
    text += translation.Format("no acknowledgement from %s after %d attempts",
                               {NodeListText(translation, silent), std::to_string(attempts)});
  }
  return text;
}

}  // namespace rivo
