/*
 * Finds what differs between two parsed block trees. Entries of the two sides are paired by name
 * and by order among entries of one name. Each pair is then descended into (both sides blocks
 * whose text differs), passed over (equal), or recorded as a KeyChange with its dotted path. The
 * skip predicate filters entries at every level through EntriesOf.
 */
#include "project/block_compare.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rivo {
namespace {

// Entries are paired by this name: a block's is its name and "{", so that
// a key and a block of one name stay apart; a row's is empty.
std::string_view PairingName(const BlockTree& tree, const BlockTree::Entry& entry) {
  if (entry.block < 0) return entry.key;
  const std::string_view name = tree.At(entry.block).name;
  // The opening line holds the name with its "{" right after it.
  return std::string_view(name.data(), name.size() + 1);
}

std::vector<std::string_view> PairingNames(const BlockTree& tree, const BlockEntries& entries) {
  std::vector<std::string_view> names;
  names.reserve(entries.size());
  for (const BlockTree::Entry* entry : entries)
    names.push_back(PairingName(tree, *entry));
  return names;
}

}  // namespace

std::string NamedPair::Label() const {
  std::string label(name);
  if (repeated) label += "[" + std::to_string(occurrence) + "]";
  return label;
}

std::vector<NamedPair> PairByName(const std::vector<std::string_view>& a,
                                  const std::vector<std::string_view>& b) {
  std::vector<NamedPair> pairs;
  std::map<std::pair<std::string_view, int32_t>, size_t> pair_of;
  std::map<std::string_view, int32_t> count_a;
  std::map<std::string_view, int32_t> count_b;
  for (size_t i = 0; i < a.size(); ++i) {
    // Occurrences count from 0 per name; e.g. a = {X, Y, X} gives X 0, Y 0, X 1.
    const int32_t occurrence = count_a[a[i]]++;
    pair_of[{a[i], occurrence}] = pairs.size();
    pairs.push_back(NamedPair{a[i], occurrence, static_cast<int32_t>(i), -1});
  }
  for (size_t i = 0; i < b.size(); ++i) {
    const int32_t occurrence = count_b[b[i]]++;
    // Matches the same occurrence of the name in a; e.g. with b = {X}, a's first X pairs with it
    // and a's second X keeps b = -1.
    auto found = pair_of.find({b[i], occurrence});
    if (found != pair_of.end()) {
      pairs[found->second].b = static_cast<int32_t>(i);
    } else {
      // Names or occurrences found only in b are appended after all of a's pairs.
      pairs.push_back(NamedPair{b[i], occurrence, -1, static_cast<int32_t>(i)});
    }
  }
  for (NamedPair& pair : pairs)
    pair.repeated = std::max(count_a[pair.name], count_b[pair.name]) > 1;
  return pairs;
}

BlockEntries EntriesOf(const BlockTree& tree, const BlockTree::Block& block,
                       const SkipEntry& skip) {
  BlockEntries entries;
  entries.reserve(block.entries.size());
  for (const BlockTree::Entry& entry : block.entries) {
    // An empty skip function leaves every entry in.
    if (!skip || !skip(tree, entry)) entries.push_back(&entry);
  }
  return entries;
}

namespace {

// One level of CompareEntries; `top` is the first name of `prefix`.
void CompareLevel(const BlockTree& tree_a, const BlockEntries& a, const BlockTree& tree_b,
                  const BlockEntries& b, const SkipEntry& skip, const std::string& prefix,
                  std::string_view top, std::vector<KeyChange>& changes) {
  for (const NamedPair& pair : PairByName(PairingNames(tree_a, a), PairingNames(tree_b, b))) {
    const BlockTree::Entry* before = pair.a >= 0 ? a[static_cast<size_t>(pair.a)] : nullptr;
    const BlockTree::Entry* after = pair.b >= 0 ? b[static_cast<size_t>(pair.b)] : nullptr;
    // Every pair has at least one side, so at least one of the two pointers is set.
    const bool block = (before ? before->block : after->block) >= 0;
    // Drops the "{" that PairingName added, for display.
    const std::string_view name = block ? pair.name.substr(0, pair.name.size() - 1) : pair.name;
    NamedPair shown = pair;
    shown.name = name.empty() ? "row" : name;
    const std::string path = prefix.empty() ? shown.Label() : prefix + "." + shown.Label();
    // The top stays the path's first name at every depth.
    const std::string_view path_top = prefix.empty() ? name : top;
    if (block && before && after) {
      const BlockTree::Block& block_a = tree_a.At(before->block);
      const BlockTree::Block& block_b = tree_b.At(after->block);
      // Blocks whose whole text matches are passed over without descending; otherwise only the
      // differences inside are reported, never the block itself.
      if (block_a.text != block_b.text) {
        CompareLevel(tree_a, EntriesOf(tree_a, block_a, skip), tree_b,
                     EntriesOf(tree_b, block_b, skip), skip, path, path_top, changes);
      }
      continue;
    }
    // An unchanged key is not reported.
    if (before && after && before->value == after->value) continue;
    KeyChange change{path, path_top, std::nullopt, std::nullopt, block};
    // A block that came or went has no value: its side holds an empty one.
    if (before) change.before = block ? std::string_view() : before->value;
    if (after) change.after = block ? std::string_view() : after->value;
    changes.push_back(std::move(change));
  }
}

}  // namespace

void CompareEntries(const BlockTree& tree_a, const BlockEntries& a, const BlockTree& tree_b,
                    const BlockEntries& b, const SkipEntry& skip, std::vector<KeyChange>& changes) {
  CompareLevel(tree_a, a, tree_b, b, skip, "", "", changes);
}

}  // namespace rivo
