#pragma once

#include <string>
#include <vector>

#include "project/item_io.h"

namespace rivo {

// What two designs differ in, by meaning rather than by lines of their
// files: what would be saved of each is compared record by record, keys
// named as the design file names them. A design and its saved copy are
// the same design.

// What a line of a comparison is about, in the order the lines come.
enum class DiffTopic {
  kSettings,     // the project's own settings and the login dialog
  kPage,         // pages by ID: added, removed, renamed, moved, their groups
  kItem,         // items by UUID
  kWall,         // the wall behind a panel item: grid, nodes, docks
  kInput,        // inputs by address and channel
  kCameraRelay,  // cameras by address and channel, with their relay node
  kMultiInput,   // multi-inputs by name
  kSignalGroup,  // signal groups by name
  kUser,         // users by name; a password only as "changed"
  kKvmSeat,      // KVM seats by name
  kPicture,      // the picture list, and picture files whose bytes differ
};
inline constexpr int kDiffTopics = 11;

enum class DiffChange { kAdded, kRemoved, kMoved, kChanged };

// One line: `subject` names the record ("page 1 \"Main\": Text 200001"),
// `text` is the whole line ("page 1 \"Main\": Text 200001 Text: \"Hello\"
// -> \"Welcome\""). Texts of the design are bytes of the workstation code
// page.
struct DiffLine {
  DiffTopic topic = DiffTopic::kSettings;
  DiffChange change = DiffChange::kChanged;
  std::string subject;
  std::string text;
};

struct DesignDiff {
  std::vector<DiffLine> lines;

  bool Same() const { return lines.empty(); }
  void Add(DiffTopic topic, DiffChange change, const std::string& subject,
           const std::string& rest) {
    lines.push_back(DiffLine{topic, change, subject, subject + rest});
  }
};

// The data folders whose picture files are compared byte for byte, each
// ending in "/".
struct PictureFolders {
  std::string a;
  std::string b;
};

// Compares design `a` (the old one) with `b` (the new one), both as they
// would be saved with `env`. With `folders`, every picture both designs
// name is compared too: it has changed when its bytes differ or only one
// folder holds it.
DesignDiff CompareDesigns(const DesignModel& a, const DesignModel& b, const ProjectEnv& env,
                          const PictureFolders* folders = nullptr);

// One line per topic that has differences, counting records rather than
// lines: "items: 2 added, 1 removed, 1 moved, 3 changed".
std::vector<std::string> DiffSummary(const DesignDiff& diff);

}  // namespace rivo
