#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/node_table.h"
#include "model/translation.h"

namespace rivo {

// The texts that say what a network job found and why it failed, in the
// words of the final message. All are translated here, so they can be put
// beside a translated message as they are.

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

// Why an upload of `remote_name` failed, from the targets it left: the
// nodes that refused it ("127.0.0.41 refused config_host.cfg") and those
// that never confirmed ("no acknowledgement from 127.0.0.42 after 3
// attempts"), joined by "; ".
std::string UploadFailureText(const TranslationTable& translation, const NodeTable& nodes,
                              std::string_view remote_name, int attempts);

}  // namespace rivo
