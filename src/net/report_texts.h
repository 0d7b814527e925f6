#pragma once

#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/translation.h"

namespace rivo {

// The texts that say what a network job found and why it failed, in the
// words of the final message. All are translated here, so they can be put
// beside a translated message as they are.

// The lines of a result's detail, which joins its reasons by "; ".
std::vector<std::string> DetailLines(std::string_view detail);

// "127.0.0.11, 127.0.0.12 and 5 more": at most two addresses.
std::string NodeListText(const TranslationTable& translation, std::span<const Ipv4> nodes);

// "3 nodes answered: 127.0.0.11, ..." for the nodes present in the table,
// or "no node answered".
std::string AnsweredText(const TranslationTable& translation, const NodeTable& nodes);

// Why a job found nobody to work with: "no node answered" when nobody did,
// else `format` with the nodes that answered in place of its "%s" ("no
// panel with a design answered; 2 nodes answered: ...").
std::string NobodyFoundText(const TranslationTable& translation, const NodeTable& nodes,
                            std::string_view format);

// The design's nodes with what each drives: "127.0.0.14 (Wall), 127.0.0.22
// (Desk)", three named and the rest counted; empty for none.
std::string DesignNodesText(const TranslationTable& translation, const DesignModel& model,
                            std::span<const Ipv4> nodes);

// Who confirmed the files of a publication.
struct Delivery {
  std::vector<Ipv4> design;      // the design file
  std::vector<Ipv4> pictures;    // the picture container
  std::vector<Ipv4> seat_files;  // the KVM seat files
};

// "design file confirmed by 127.0.0.41; pictures confirmed by 127.0.0.42;
// seat files confirmed by 127.0.0.21, 127.0.0.22" ("design file and
// pictures confirmed by 127.0.0.41" when the same nodes confirmed both),
// leaving out the files nobody received; a publication that sent no file
// says so.
std::string DeliveryText(const TranslationTable& translation, const Delivery& delivery);

// Why an upload of `remote_name` failed, from the targets it left: the
// nodes that refused it ("127.0.0.41 refused config_host.cfg") and those
// that never confirmed ("no acknowledgement from 127.0.0.42 after 3
// attempts"), joined by "; ".
std::string UploadFailureText(const TranslationTable& translation, const NodeTable& nodes,
                              std::string_view remote_name, int attempts);

}  // namespace rivo
