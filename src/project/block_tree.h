#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivo {

// The text of a design file as the tree of its blocks, so that two designs
// can be compared block by block and key by key as the file names them.
// Every view points into the text the tree keeps, so a tree is neither
// copied nor moved.
class BlockTree {
 public:
  // One line of a block, in file order: a key line ("Key=value"), a row
  // (a line of a block of rows, or a line without a key: key empty, the
  // line in value) or a nested block.
  struct Entry {
    std::string_view key;
    std::string_view value;
    int32_t block = -1;  // the nested block, or -1
  };
  struct Block {
    std::string_view name;  // "Button"; empty for the file itself
    // Every line of the block, its opening and closing lines included.
    std::string_view text;
    std::vector<Entry> entries;
  };

  explicit BlockTree(std::string text);
  BlockTree(const BlockTree&) = delete;
  BlockTree& operator=(const BlockTree&) = delete;

  // The whole file, whose entries are its top-level lines and sections.
  const Block& Root() const { return blocks_[0]; }
  const Block& At(int32_t block) const { return blocks_[static_cast<size_t>(block)]; }
  // The value of the first key line `key` of `block`.
  static std::optional<std::string_view> Value(const Block& block, std::string_view key);
  // The nested blocks of `block` named `name`, in order.
  std::vector<int32_t> Blocks(const Block& block, std::string_view name) const;

 private:
  std::string text_;
  std::vector<Block> blocks_;
};

}  // namespace rivo
