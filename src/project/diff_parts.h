#pragma once

// Pieces shared by the parts of a design comparison (design_diff.h).

#include <string>
#include <string_view>
#include <vector>

#include "project/block_compare.h"
#include "project/design_diff.h"

namespace rivo {

// The two designs, as they would be saved, and the trees of their files.
struct DiffSides {
  const DesignModel& a;
  const DesignModel& b;
  const BlockTree& tree_a;
  const BlockTree& tree_b;
};

// `text` in double quotes, as the comparison shows names and values.
inline std::string InQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// One line per change of `changes`, after `subject`: "KEY: "old" ->
// "new"" ((none) for a key that came or went), "BLOCK added" or "BLOCK
// removed". The value of the key `secret` is never shown: "KEY: changed".
void AddKeyChanges(DesignDiff& diff, DiffTopic topic, const std::string& subject,
                   const std::vector<KeyChange>& changes, std::string_view secret = "");

// Pages by ID and the items on them by UUID, with the walls of panel items.
void ComparePages(const DiffSides& sides, DesignDiff& diff);

}  // namespace rivo
