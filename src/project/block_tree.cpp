/*
 * Parses design-file text into a flat vector of blocks that refer to one another by index, in one
 * pass over the lines with a stack of the blocks still open. Each line becomes an entry of the
 * innermost open block. A "}" ends that block and fixes its text span, a "Name{" line starts a
 * nested block, and the lines of the listed row blocks are kept whole. Value and Blocks then look
 * up keys and nested blocks by name.
 */
#include "project/block_tree.h"

#include <algorithm>
#include <array>

#include "project/block_text.h"

namespace rivo {
namespace {

// The blocks the writers fill with rows, whose lines are taken whole: a
// row may hold "=" or end in "{" and still opens nothing.
constexpr std::array<std::string_view, 8> kBlocksOfRows = {
    "InNodes", "MultiInNodes", "TransmitNodes", "RTSP", "PicFiles", "Language", "YList", "XList"};

bool HoldsRows(std::string_view name) {
  return std::ranges::find(kBlocksOfRows, name) != kBlocksOfRows.end();
}

// A line opening a block: a name, then "{"; key lines hold "=", rows of
// a block of keys do not end in "{".
bool OpensBlock(std::string_view line) {
  // "{" alone opens nothing, and neither does "Key=a{", which is a key line.
  return line.size() > 1 && line.back() == '{' && line.find('=') == std::string_view::npos;
}

}  // namespace

BlockTree::BlockTree(std::string text) : text_(std::move(text)) {
  // Block 0 is the whole file. It stays at the bottom of the stack and is never closed.
  blocks_.push_back(Block{"", text_, {}});
  std::vector<int32_t> open = {0};
  const std::string_view all = text_;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t next = std::min(end + 1, all.size());
    Block& current = blocks_[static_cast<size_t>(open.back())];
    // A "}" at the top level closes nothing: it falls through and is kept as a row.
    if (open.size() > 1 && IsBlockEnd(line)) {
      // The block's text began at its opening line. It is now cut to end after this "}" line, line
      // break included. A block still open at the end of the file keeps its text to the end of the
      // file.
      const size_t from = static_cast<size_t>(current.text.data() - all.data());
      current.text = all.substr(from, next - from);
      open.pop_back();
    } else if (HoldsRows(current.name)) {
      current.entries.push_back(Entry{"", line, -1});
    } else if (OpensBlock(line)) {
      const auto index = static_cast<int32_t>(blocks_.size());
      current.entries.push_back(Entry{"", "", index});
      blocks_.push_back(Block{line.substr(0, line.size() - 1), all.substr(start), {}});
      open.push_back(index);
    } else if (auto kv = SplitKeyLine(line)) {
      current.entries.push_back(Entry{kv->first, kv->second, -1});
    } else if (!line.empty()) {
      current.entries.push_back(Entry{"", line, -1});
    }
    start = next;
  }
}

std::optional<std::string_view> BlockTree::Value(const Block& block, std::string_view key) {
  for (const Entry& entry : block.entries) {
    // Entries of nested blocks are skipped, and the first matching key wins.
    if (entry.block < 0 && entry.key == key) return entry.value;
  }
  return std::nullopt;
}

std::vector<int32_t> BlockTree::Blocks(const Block& block, std::string_view name) const {
  std::vector<int32_t> found;
  for (const Entry& entry : block.entries) {
    if (entry.block >= 0 && At(entry.block).name == name) found.push_back(entry.block);
  }
  return found;
}

}  // namespace rivo
