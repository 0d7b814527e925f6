#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "model/item_fields.h"
#include "project/block_text.h"
#include "project/diff_parts.h"

namespace rivo {
namespace {

// Blocks that wrap an item's own block and add keys of its: a rectangle
// serving a list or showing a live picture, a text that is a clock.
constexpr std::array<std::string_view, 3> kWrappers = {"SearchBox", "PictureBox", "Time"};

// Keys of a panel item's block that describe the wall behind it.
constexpr std::array<std::string_view, 8> kWallKeys = {"Scale", "Size",      "NodePos", "NodeIP",
                                                       "Dock",  "AudioArea", "Clone",   "Stream"};

// Where an item stands in a design and in the tree of its file.
struct ItemPlace {
  ItemKind kind = ItemKind::kNone;
  int32_t page = 0;
  int32_t layer = 0;   // its draw position
  int32_t block = -1;  // its block (a wrapper's, for a wrapped item)
  int32_t inner = -1;  // the item's own block inside a wrapper, or -1
};

// The items of one design by UUID, found in the tree of its file.
class DesignItems {
 public:
  DesignItems(const DesignModel& model, const BlockTree& tree) : tree_(tree) {
    const BlockTree::Block& ui = tree.At(tree.Blocks(tree.Root(), "UI").front());
    page_blocks_ = tree.Blocks(ui, "Page");
    page_blocks_.insert(page_blocks_.begin(), tree.Blocks(tree.Root(), "UI").front());
    for (int32_t page = 0; page < model.page_count; ++page) {
      const auto& draw = model.pages[static_cast<size_t>(page)].draw;
      for (size_t layer = 0; layer < draw.size(); ++layer) {
        const ConstItemFields fields = FieldsOf(model, draw[layer].kind, draw[layer].slot);
        if (fields) {
          items_[fields.uuid] = ItemPlace{draw[layer].kind, page, static_cast<int32_t>(layer)};
        }
      }
      if (static_cast<size_t>(page) < page_blocks_.size()) FindBlocks(PageBlock(page));
    }
  }

  const ItemPlace* Find(int32_t uuid) const {
    auto found = items_.find(uuid);
    return found == items_.end() ? nullptr : &found->second;
  }
  // The block holding the page's items: "UI" for the global page.
  const BlockTree::Block& PageBlock(int32_t page) const {
    return tree_.At(page_blocks_[static_cast<size_t>(page)]);
  }
  bool IsItemBlock(int32_t block) const { return item_blocks_.contains(block); }

  // The entries of an item: a wrapper's with its item's own in place of
  // the item's block.
  BlockEntries Entries(const ItemPlace& place, const SkipEntry& skip) const {
    BlockEntries entries;
    if (place.block < 0) return entries;
    for (const BlockTree::Entry* entry : EntriesOf(tree_, tree_.At(place.block), skip)) {
      if (entry->block >= 0 && entry->block == place.inner) {
        const BlockEntries inner = EntriesOf(tree_, tree_.At(place.inner), skip);
        entries.insert(entries.end(), inner.begin(), inner.end());
      } else {
        entries.push_back(entry);
      }
    }
    return entries;
  }
  // The text that holds all of the item: unchanged text, unchanged item.
  std::string_view Text(const ItemPlace& place) const {
    return place.block < 0 ? std::string_view() : tree_.At(place.block).text;
  }

 private:
  // The item a block is the block of, by the UUID it holds directly.
  ItemPlace* Unclaimed(const BlockTree::Block& block) {
    const auto uuid = BlockTree::Value(block, "UUID");
    if (!uuid) return nullptr;
    auto found = items_.find(ReadInt(*uuid));
    return found == items_.end() || found->second.block >= 0 ? nullptr : &found->second;
  }

  // Claims the item blocks among the blocks nested in `block`, at any
  // depth: sub-items are written inside their composites.
  void FindBlocks(const BlockTree::Block& block) {
    for (const BlockTree::Entry& entry : block.entries) {
      if (entry.block < 0) continue;
      const BlockTree::Block& nested = tree_.At(entry.block);
      // The global page's items stand in "UI" beside the other pages.
      if (nested.name == "Page") continue;
      if (ItemPlace* place = Unclaimed(nested)) {
        place->block = entry.block;
        item_blocks_.insert(entry.block);
      } else if (std::ranges::find(kWrappers, nested.name) != kWrappers.end()) {
        for (const BlockTree::Entry& inner : nested.entries) {
          ItemPlace* wrapped = inner.block >= 0 ? Unclaimed(tree_.At(inner.block)) : nullptr;
          if (!wrapped) continue;
          *wrapped =
              ItemPlace{wrapped->kind, wrapped->page, wrapped->layer, entry.block, inner.block};
          item_blocks_.insert(entry.block);
          break;
        }
      }
      FindBlocks(nested);
    }
  }

  const BlockTree& tree_;
  std::vector<int32_t> page_blocks_;
  std::unordered_map<int32_t, ItemPlace> items_;
  std::unordered_set<int32_t> item_blocks_;
};

std::string PageSubject(const DesignModel& model, int32_t page) {
  return "page " + std::to_string(page) + " " + InQuotes(model.pages[static_cast<size_t>(page)].name);
}

std::string Items(size_t count) {
  return " (" + std::to_string(count) + (count == 1 ? " item)" : " items)");
}

// The UUIDs of a page's items in drawing order.
std::vector<int32_t> PageUuids(const DesignModel& model, int32_t page) {
  std::vector<int32_t> uuids;
  for (const DrawEntry& entry : model.pages[static_cast<size_t>(page)].draw) {
    if (const ConstItemFields fields = FieldsOf(model, entry.kind, entry.slot)) {
      uuids.push_back(fields.uuid);
    }
  }
  return uuids;
}

class PageComparison {
 public:
  PageComparison(const DiffSides& sides, DesignDiff& diff)
      : sides_(sides),
        diff_(diff),
        items_a_(sides.a, sides.tree_a),
        items_b_(sides.b, sides.tree_b) {
    skip_ = [this](const BlockTree& tree, const BlockTree::Entry& entry) {
      if (entry.block >= 0)
        return (&tree == &sides_.tree_a ? items_a_ : items_b_).IsItemBlock(entry.block);
      return entry.key == "Layer" || entry.key == "UUID";
    };
    MatchPages();
  }

  void Run() {
    for (int32_t q = 0; q < sides_.b.page_count; ++q)
      ComparePage(q);
    for (int32_t p = 0; p < sides_.a.page_count; ++p) {
      if (page_in_b_[static_cast<size_t>(p)] < 0) {
        diff_.Add(DiffTopic::kPage, DiffChange::kRemoved, PageSubject(sides_.a, p),
                  " removed" + Items(sides_.a.pages[static_cast<size_t>(p)].draw.size()));
      }
    }
  }

 private:
  // Pages are the same page when they hold the same items, whatever their
  // IDs: a page moved up is one page moved, not two pages renamed. Pages
  // that share no item pair by name, then by ID.
  void MatchPages() {
    page_in_b_.assign(static_cast<size_t>(sides_.a.page_count), -1);
    page_in_a_.assign(static_cast<size_t>(sides_.b.page_count), -1);
    Pair(0, 0);
    std::map<std::pair<int32_t, int32_t>, int32_t> shared;
    for (int32_t p = 1; p < sides_.a.page_count; ++p) {
      for (int32_t uuid : PageUuids(sides_.a, p)) {
        const ItemPlace* there = items_b_.Find(uuid);
        if (there && there->page > 0) ++shared[{p, there->page}];
      }
    }
    std::vector<std::array<int32_t, 3>> candidates;  // items shared, a page, b page
    for (const auto& [pages, count] : shared)
      candidates.push_back({count, pages.first, pages.second});
    std::ranges::stable_sort(candidates, [](const auto& x, const auto& y) {
      return std::pair(x[0], x[1] == x[2]) > std::pair(y[0], y[1] == y[2]);
    });
    for (const auto& [count, p, q] : candidates)
      Pair(p, q);
    for (int32_t p = 1; p < sides_.a.page_count; ++p) {
      for (int32_t q = 1; q < sides_.b.page_count; ++q) {
        if (sides_.a.pages[static_cast<size_t>(p)].name ==
            sides_.b.pages[static_cast<size_t>(q)].name)
          Pair(p, q);
      }
    }
    for (int32_t p = 1; p < std::min(sides_.a.page_count, sides_.b.page_count); ++p)
      Pair(p, p);
  }

  void Pair(int32_t p, int32_t q) {
    if (page_in_b_[static_cast<size_t>(p)] >= 0 || page_in_a_[static_cast<size_t>(q)] >= 0) return;
    page_in_b_[static_cast<size_t>(p)] = q;
    page_in_a_[static_cast<size_t>(q)] = p;
  }

  // The item `uuid` of design b as design a holds it: the same kind, or
  // none.
  const ItemPlace* Before(int32_t uuid, const ItemPlace& now) const {
    const ItemPlace* before = items_a_.Find(uuid);
    return before && before->kind == now.kind ? before : nullptr;
  }

  void ComparePage(int32_t q) {
    const int32_t p = page_in_a_[static_cast<size_t>(q)];
    const std::string subject = PageSubject(sides_.b, q);
    if (p < 0) {
      diff_.Add(DiffTopic::kPage, DiffChange::kAdded, subject,
                " added" + Items(sides_.b.pages[static_cast<size_t>(q)].draw.size()));
    } else {
      if (p != q) {
        diff_.Add(DiffTopic::kPage, DiffChange::kMoved, subject,
                  " moved from page " + std::to_string(p));
      }
      const std::string& name = sides_.a.pages[static_cast<size_t>(p)].name;
      if (name != sides_.b.pages[static_cast<size_t>(q)].name) {
        diff_.Add(DiffTopic::kPage, DiffChange::kChanged, subject, " renamed from " + InQuotes(name));
      }
      ComparePageKeys(p, q, subject);
    }
    const std::unordered_set<int32_t> reordered =
        p < 0 ? std::unordered_set<int32_t>() : Reordered(p, q);
    for (int32_t uuid : PageUuids(sides_.b, q)) {
      const ItemPlace& now = *items_b_.Find(uuid);
      const ItemPlace* before = Before(uuid, now);
      const std::string item = subject + ": " + KindName(now.kind) + " " + std::to_string(uuid);
      if (!before) {
        // The items of a new page are counted with it.
        if (p >= 0) diff_.Add(DiffTopic::kItem, DiffChange::kAdded, item, " added");
        continue;
      }
      if (before->page != p) {
        diff_.Add(DiffTopic::kItem, DiffChange::kMoved, item,
                  " moved from " + PageSubject(sides_.a, before->page));
      }
      if (reordered.contains(uuid)) {
        diff_.Add(DiffTopic::kItem, DiffChange::kChanged, item,
                  " Layer: " + InQuotes(std::to_string(before->layer)) + " -> " +
                      InQuotes(std::to_string(now.layer)));
      }
      CompareItem(*before, now, uuid, item);
    }
    if (p < 0) return;
    for (int32_t uuid : PageUuids(sides_.a, p)) {
      const ItemPlace& then = *items_a_.Find(uuid);
      const ItemPlace* now = items_b_.Find(uuid);
      if (now && now->kind == then.kind) continue;
      diff_.Add(DiffTopic::kItem, DiffChange::kRemoved,
                subject + ": " + KindName(then.kind) + " " + std::to_string(uuid), " removed");
    }
  }

  // The groups' nesting ("ItemGroup" lines).
  void ComparePageKeys(int32_t p, int32_t q, const std::string& subject) {
    const SkipEntry groups_only = [](const BlockTree&, const BlockTree::Entry& entry) {
      return entry.block >= 0 || entry.key != "ItemGroup";
    };
    std::vector<KeyChange> changes;
    CompareEntries(sides_.tree_a, EntriesOf(sides_.tree_a, items_a_.PageBlock(p), groups_only),
                   sides_.tree_b, EntriesOf(sides_.tree_b, items_b_.PageBlock(q), groups_only),
                   groups_only, changes);
    AddKeyChanges(diff_, DiffTopic::kPage, subject, changes);
  }

  // The items of page p of a that stay on page q of b but whose place in
  // the drawing order changed: all but the longest run of them that keeps
  // its order, so that an item brought to the top is the one item named.
  std::unordered_set<int32_t> Reordered(int32_t p, int32_t q) const {
    std::vector<int32_t> uuids;
    std::vector<int32_t> layers;  // in b, in the order of a
    for (int32_t uuid : PageUuids(sides_.a, p)) {
      const ItemPlace* now = items_b_.Find(uuid);
      if (!now || now->page != q || now->kind != items_a_.Find(uuid)->kind) continue;
      uuids.push_back(uuid);
      layers.push_back(now->layer);
    }
    // The longest increasing run of layers (patience sorting): tails[k] is
    // the index ending the best run of length k + 1, before[i] the index
    // preceding i in its run.
    std::vector<size_t> tails;
    std::vector<size_t> before(layers.size(), SIZE_MAX);
    for (size_t i = 0; i < layers.size(); ++i) {
      auto at = std::ranges::lower_bound(tails, layers[i], {}, [&](size_t t) { return layers[t]; });
      if (at != tails.begin()) before[i] = *(at - 1);
      if (at == tails.end()) {
        tails.push_back(i);
      } else {
        *at = i;
      }
    }
    std::unordered_set<int32_t> moved(uuids.begin(), uuids.end());
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i])
      moved.erase(uuids[i]);
    return moved;
  }

  void CompareItem(const ItemPlace& before, const ItemPlace& now, int32_t uuid,
                   const std::string& subject) {
    if (items_a_.Text(before) == items_b_.Text(now)) return;
    std::vector<KeyChange> changes;
    CompareEntries(sides_.tree_a, items_a_.Entries(before, skip_), sides_.tree_b,
                   items_b_.Entries(now, skip_), skip_, changes);
    if (now.kind != ItemKind::kPanel)
      return AddKeyChanges(diff_, DiffTopic::kItem, subject, changes);
    std::vector<KeyChange> wall;
    std::erase_if(changes, [&](KeyChange& change) {
      if (std::ranges::find(kWallKeys, change.top) == kWallKeys.end()) return false;
      wall.push_back(std::move(change));
      return true;
    });
    AddKeyChanges(diff_, DiffTopic::kItem, subject, changes);
    AddKeyChanges(diff_, DiffTopic::kWall, "wall " + std::to_string(uuid), wall);
  }

  const DiffSides& sides_;
  DesignDiff& diff_;
  const DesignItems items_a_;
  const DesignItems items_b_;
  SkipEntry skip_;
  std::vector<int32_t> page_in_b_;  // by page of a: its page in b, or -1
  std::vector<int32_t> page_in_a_;  // by page of b: its page in a, or -1
};

}  // namespace

void ComparePages(const DiffSides& sides, DesignDiff& diff) {
  PageComparison(sides, diff).Run();
}

}  // namespace rivo
