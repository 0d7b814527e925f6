#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/block_tree.h"

namespace rivo {

// Records of two lists paired by name and, among records of one name, by
// their order: the second seat named "KVM" of one design with the second
// of the other.
struct NamedPair {
  std::string_view name;
  int32_t occurrence = 0;  // from 0, among the records of this name
  int32_t a = -1;          // index in the first list, or -1
  int32_t b = -1;          // index in the second list, or -1
  bool repeated = false;   // a list holds the name more than once

  // The name, with "[n]" after it when it alone does not say which record.
  std::string Label() const;
};
std::vector<NamedPair> PairByName(const std::vector<std::string_view>& a,
                                  const std::vector<std::string_view>& b);

// One difference between two blocks: a key whose value changed, came or
// went, or a nested block that came or went.
struct KeyChange {
  // As the file names it, nested blocks and keys that come more than once
  // numbered from 0: "ButtonState[1].Cmd[0].Data"; a row of a block of
  // rows is "row": "YList.row[2]".
  std::string path;
  std::string_view top;                    // the first name of the path: "ButtonState"
  std::optional<std::string_view> before;  // none: the key came
  std::optional<std::string_view> after;   // none: the key went
  bool block = false;                      // a whole nested block came or went
};

using BlockEntries = std::vector<const BlockTree::Entry*>;
// Whether an entry of a block is left out of a comparison.
using SkipEntry = std::function<bool(const BlockTree&, const BlockTree::Entry&)>;

// The entries of `block` that `skip` leaves.
BlockEntries EntriesOf(const BlockTree& tree, const BlockTree::Block& block, const SkipEntry& skip);

// Adds to `changes` what differs between two lists of entries, nested
// blocks compared entry by entry (`skip` applies at every depth): keys and
// blocks are paired by name and order.
void CompareEntries(const BlockTree& tree_a, const BlockEntries& a, const BlockTree& tree_b,
                    const BlockEntries& b, const SkipEntry& skip, std::vector<KeyChange>& changes);

}  // namespace rivo
