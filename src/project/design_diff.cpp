/*
 * Compares two designs as their saved project files would read, reporting each difference as a
 * line under a topic and a kind of change. CompareDesigns first saves both models into block
 * trees. It then runs the comparers in a fixed order, each appending to the same DesignDiff, so
 * that order is the order of its lines. Record-like sections are paired by a name or key through
 * PairByName: an unpaired side reads as added or removed, and paired sides are compared entry by
 * entry and reported through AddKeyChanges. DiffSummary folds the lines into one count line per
 * topic.
 */
#include "project/design_diff.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "platform/file_names.h"
#include "platform/text_file.h"
#include "project/derived_sections.h"
#include "project/diff_parts.h"
#include "project/project_file.h"

namespace rivo {
namespace {

// The keys of the "UI" block that are the project's own settings; the rest
// of it is the global page, the other pages and what is derived from them.
constexpr std::array<std::string_view, 3> kSettingKeys = {"UISize", "Font", "SysEn"};

// A missing value prints as "(none)"; a present one goes through InQuotes, even when it is empty.
std::string Shown(const std::optional<std::string_view>& value) {
  return value ? InQuotes(*value) : "(none)";
}

std::string ValueChange(const std::optional<std::string_view>& before,
                        const std::optional<std::string_view>& after) {
  // Either side may be missing, which lets added and removed keys share this form.
  return Shown(before) + " -> " + Shown(after);
}

void CompareSettings(const DiffSides& sides, DesignDiff& diff) {
  // Of the nested blocks only "LoginDlg" is compared, and of the plain keys only the three in
  // kSettingKeys.
  const SkipEntry others = [](const BlockTree& tree, const BlockTree::Entry& entry) {
    if (entry.block >= 0) return tree.At(entry.block).name != "LoginDlg";
    return std::ranges::find(kSettingKeys, entry.key) == kSettingKeys.end();
  };
  auto ui = [&](const BlockTree& tree) {
    // Only the first "UI" block of each tree is read.
    return EntriesOf(tree, tree.At(tree.Blocks(tree.Root(), "UI").front()), others);
  };
  std::vector<KeyChange> changes;
  CompareEntries(sides.tree_a, ui(sides.tree_a), sides.tree_b, ui(sides.tree_b), nullptr, changes);
  // All setting changes go under the single subject "settings".
  AddKeyChanges(diff, DiffTopic::kSettings, "settings", changes);
}

// Sections of one block per record, such as "User": paired by their "Name"
// lines, compared key by key.
void CompareNamedBlocks(const DiffSides& sides, std::string_view section, DiffTopic topic,
                        const std::string& what, DesignDiff& diff, std::string_view secret = "") {
  const auto blocks_a = sides.tree_a.Blocks(sides.tree_a.Root(), section);
  const auto blocks_b = sides.tree_b.Blocks(sides.tree_b.Root(), section);
  auto names = [](const BlockTree& tree, const std::vector<int32_t>& blocks) {
    std::vector<std::string_view> names;
    for (int32_t block : blocks)
      names.push_back(BlockTree::Value(tree.At(block), "Name").value_or(""));
    return names;
  };
  const SkipEntry name_line = [](const BlockTree&, const BlockTree::Entry& entry) {
    // The Name line is left out of the entry comparison, since it already appears in the subject.
    return entry.block < 0 && entry.key == "Name";
  };
  for (const NamedPair& pair :
       PairByName(names(sides.tree_a, blocks_a), names(sides.tree_b, blocks_b))) {
    NamedPair quoted = pair;
    // The quoted name replaces the raw one only for the label, while `pair` keeps the unquoted
    // name.
    const std::string name = InQuotes(pair.name);
    quoted.name = name;
    const std::string subject = what + " " + quoted.Label();
    if (pair.a < 0 || pair.b < 0) {
      diff.Add(topic, pair.a < 0 ? DiffChange::kAdded : DiffChange::kRemoved, subject,
               pair.a < 0 ? " added" : " removed");
      continue;
    }
    const BlockTree::Block& a = sides.tree_a.At(blocks_a[static_cast<size_t>(pair.a)]);
    const BlockTree::Block& b = sides.tree_b.At(blocks_b[static_cast<size_t>(pair.b)]);
    // Identical block text means no entry can differ, so the key-by-key comparison is skipped.
    if (a.text == b.text) continue;
    std::vector<KeyChange> changes;
    CompareEntries(sides.tree_a, EntriesOf(sides.tree_a, a, name_line), sides.tree_b,
                   EntriesOf(sides.tree_b, b, name_line), name_line, changes);
    // `secret` names a key whose values are never printed; for users it is "Password", which shows
    // only ": changed".
    AddKeyChanges(diff, topic, subject, changes, secret);
  }
}

// Multi-inputs, the rows "NAME,ROW[,ROW]" of "MultiInNodes", by name.
void CompareMultiInputs(const DiffSides& sides, DesignDiff& diff) {
  auto rows = [](const BlockTree& tree, std::vector<std::string_view>& names,
                 std::vector<std::string_view>& cells) {
    for (int32_t block : tree.Blocks(tree.Root(), "MultiInNodes")) {
      for (const BlockTree::Entry& row : tree.At(block).entries) {
        std::string_view rest = row.value;
        // CutAt(rest, ',') gives the name and leaves the remaining cells in `rest`, which is then
        // compared as one string.
        names.push_back(CutAt(rest, ','));
        cells.push_back(rest);
      }
    }
  };
  std::vector<std::string_view> names_a, cells_a, names_b, cells_b;
  rows(sides.tree_a, names_a, cells_a);
  rows(sides.tree_b, names_b, cells_b);
  for (const NamedPair& pair : PairByName(names_a, names_b)) {
    NamedPair quoted = pair;
    const std::string name = InQuotes(pair.name);
    quoted.name = name;
    const std::string subject = "multi-input " + quoted.Label();
    if (pair.a < 0 || pair.b < 0) {
      diff.Add(DiffTopic::kMultiInput, pair.a < 0 ? DiffChange::kAdded : DiffChange::kRemoved,
               subject, pair.a < 0 ? " added" : " removed");
    } else if (cells_a[static_cast<size_t>(pair.a)] != cells_b[static_cast<size_t>(pair.b)]) {
      // A changed multi-input gives a single line showing both cell strings whole, not a per-cell
      // difference.
      diff.Add(DiffTopic::kMultiInput, DiffChange::kChanged, subject,
               " rows: " + ValueChange(cells_a[static_cast<size_t>(pair.a)],
                                       cells_b[static_cast<size_t>(pair.b)]));
    }
  }
}

// What a line names of an input, with the column names of the input table
// as a spreadsheet.
struct InputField {
  const char* name;
  std::string InputNode::*field;
};
// Pointers to members let one loop compare each listed string field. Address and channel are not
// listed because they form the pairing key, and the relay is compared in its own pass.
constexpr InputField kInputFields[] = {{"name", &InputNode::name},
                                       {"main stream", &InputNode::main_stream},
                                       {"sub stream", &InputNode::sub_stream},
                                       {"snapshot address", &InputNode::snapshot_stream},
                                       {"hot key", &InputNode::hotkey}};

std::optional<std::string> RelayOf(const InputNode* input) {
  // No input and an input with a zero relay address both read as no relay. An added or removed
  // input without a relay therefore reports nothing under camera relays.
  if (!input || input->relay_address.IsZero()) return std::nullopt;
  return input->relay_address.ToText();
}

// Inputs by address and channel, and the relays of the cameras among them.
void CompareInputs(const DiffSides& sides, DesignDiff& diff) {
  auto keys = [](const DesignModel& model) {
    std::vector<std::string> keys;
    for (const InputNode& input : model.inputs)
      keys.push_back(input.address.ToText() + "-" + std::to_string(input.channel));
    return keys;
  };
  const std::vector<std::string> keys_a = keys(sides.a);
  const std::vector<std::string> keys_b = keys(sides.b);
  const auto pairs = PairByName(std::vector<std::string_view>(keys_a.begin(), keys_a.end()),
                                std::vector<std::string_view>(keys_b.begin(), keys_b.end()));
  for (const NamedPair& pair : pairs) {
    const InputNode* a = pair.a < 0 ? nullptr : &sides.a.inputs[static_cast<size_t>(pair.a)];
    const InputNode* b = pair.b < 0 ? nullptr : &sides.b.inputs[static_cast<size_t>(pair.b)];
    const std::string subject = "input " + pair.Label();
    if (!a || !b) {
      diff.Add(DiffTopic::kInput, a ? DiffChange::kRemoved : DiffChange::kAdded, subject,
               a ? " removed" : " added");
      continue;
    }
    // Each differing field becomes its own line under the same subject, and DiffSummary counts
    // that subject once.
    for (const InputField& field : kInputFields) {
      if (a->*field.field == b->*field.field) continue;
      diff.Add(
          DiffTopic::kInput, DiffChange::kChanged, subject,
          std::string(" ") + field.name + ": " + ValueChange(a->*field.field, b->*field.field));
    }
  }
  // This second pass over the same pairs puts every relay line after all input lines. Unpaired
  // inputs take part too, with their missing side reading as no relay.
  for (const NamedPair& pair : pairs) {
    const auto before =
        RelayOf(pair.a < 0 ? nullptr : &sides.a.inputs[static_cast<size_t>(pair.a)]);
    const auto after = RelayOf(pair.b < 0 ? nullptr : &sides.b.inputs[static_cast<size_t>(pair.b)]);
    if (before == after) continue;
    // A relay that appears is added, one that disappears is removed, and any other difference is
    // changed.
    const DiffChange change = !before  ? DiffChange::kAdded
                              : !after ? DiffChange::kRemoved
                                       : DiffChange::kChanged;
    diff.Add(DiffTopic::kCameraRelay, change, "camera " + pair.Label(),
             " relay: " + ValueChange(before, after));
  }
}

std::optional<std::string> FileBytes(const std::string& path) {
  FileContent<std::string> bytes = ReadFileBytes(path);
  // An unreadable file reads as nothing, so two unreadable files compare equal.
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

// The pictures the designs name; with folders, the files of the pictures
// both name.
void ComparePictures(const DiffSides& sides, const PictureFolders* folders, DesignDiff& diff) {
  const std::vector<std::string> list_a = DesignPictureNames(sides.a);
  const std::vector<std::string> list_b = DesignPictureNames(sides.b);
  const std::set<std::string> names_a(list_a.begin(), list_a.end());
  const std::set<std::string> names_b(list_b.begin(), list_b.end());
  // The sets remove duplicates and sort, so pictures are reported in name order, not page order.
  std::set<std::string> names = names_a;
  names.insert(names_b.begin(), names_b.end());
  for (const std::string& name : names) {
    const std::string subject = "picture " + InQuotes(name);
    if (!names_a.contains(name) || !names_b.contains(name)) {
      const bool added = !names_a.contains(name);
      diff.Add(DiffTopic::kPicture, added ? DiffChange::kAdded : DiffChange::kRemoved, subject,
               added ? " added" : " removed");
    } else if (folders && IsPlainFileName(name) &&
               FileBytes(folders->a + name) != FileBytes(folders->b + name)) {
      diff.Add(DiffTopic::kPicture, DiffChange::kChanged, subject, " changed");
    }
  }
}

// The tree of the file `model` would be saved as.
std::unique_ptr<BlockTree> SavedTree(const DesignModel& model, const ProjectEnv& env) {
  // The tree is held on the heap so that CompareDesigns can keep it alive behind the references
  // that DiffSides holds.
  return std::make_unique<BlockTree>(ProjectText(PreparedForSave(model, env), env));
}

}  // namespace

void AddKeyChanges(DesignDiff& diff, DiffTopic topic, const std::string& subject,
                   const std::vector<KeyChange>& changes, std::string_view secret) {
  for (const KeyChange& change : changes) {
    // Every key change is reported as kChanged of its subject, with the detail in the text. A
    // nested block that appears or disappears reads " path added" or " path removed".
    std::string rest = " " + change.path;
    if (change.block) {
      rest += change.after ? " added" : " removed";
    } else if (change.path == secret) {
      rest += ": changed";
    } else {
      rest += ": " + ValueChange(change.before, change.after);
    }
    diff.Add(topic, DiffChange::kChanged, subject, rest);
  }
}

DesignDiff CompareDesigns(const DesignModel& a, const DesignModel& b, const ProjectEnv& env,
                          const PictureFolders* folders) {
  // Both as they would be saved: what a save works out (planned snapshot
  // addresses, layers, closed-up commands) is no difference.
  const std::unique_ptr<BlockTree> tree_a = SavedTree(a, env);
  const std::unique_ptr<BlockTree> tree_b = SavedTree(b, env);
  // The models and both trees are shared by reference with every comparer, so the trees must
  // outlive `sides`.
  const DiffSides sides{a, b, *tree_a, *tree_b};
  DesignDiff diff;
  // The call order here is the order of diff.lines.
  CompareSettings(sides, diff);
  ComparePages(sides, diff);
  CompareInputs(sides, diff);
  CompareMultiInputs(sides, diff);
  CompareNamedBlocks(sides, "SignalGroup", DiffTopic::kSignalGroup, "signal group", diff);
  CompareNamedBlocks(sides, "User", DiffTopic::kUser, "user", diff, "Password");
  CompareNamedBlocks(sides, "KVM", DiffTopic::kKvmSeat, "KVM seat", diff);
  ComparePictures(sides, folders, diff);
  return diff;
}

std::vector<std::string> DiffSummary(const DesignDiff& diff) {
  // Both name tables are indexed by enum values, so they must follow the order of DiffTopic and
  // DiffChange.
  static constexpr const char* kTopicNames[kDiffTopics] = {
      "settings",     "pages",         "items", "walls",     "inputs",  "camera relays",
      "multi-inputs", "signal groups", "users", "KVM seats", "pictures"};
  static constexpr const char* kChangeNames[] = {"added", "removed", "moved", "changed"};
  // Sets hold subjects, so each subject counts once per topic and change: three field changes of
  // one input give "inputs: 1 changed".
  std::array<std::array<std::set<std::string>, 4>, kDiffTopics> records;
  for (const DiffLine& line : diff.lines) {
    records[static_cast<size_t>(line.topic)][static_cast<size_t>(line.change)].insert(line.subject);
  }
  std::vector<std::string> summary;
  for (size_t topic = 0; topic < records.size(); ++topic) {
    std::string text;
    for (size_t change = 0; change < 4; ++change) {
      const size_t count = records[topic][change].size();
      if (count == 0) continue;
      text += (text.empty() ? ": " : ", ") + std::to_string(count) + " " + kChangeNames[change];
    }
    // Topics without any change are left out. For example, two added inputs and one changed input
    // give "inputs: 2 added, 1 changed".
    if (!text.empty()) summary.push_back(kTopicNames[topic] + text);
  }
  return summary;
}

}  // namespace rivo
