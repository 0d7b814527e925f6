#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/shown_pictures.h"
#include "model/translation.h"
#include "model/ui_settings.h"
#include "platform/code_page.h"
#include "project/block_text.h"
#include "project/picture_files.h"

namespace rivo {

// What the file code needs besides the design: translated default names,
// the interface settings, the discovered nodes, the code page and the data
// folder.
struct ProjectEnv {
  const TranslationTable& translation;
  const UiSettings& settings;
  NodeTable& nodes;
  // Names in the design and files are bytes of the code page; the data
  // folder's files have their UTF-8 names.
  const CodePage& code_page;
  std::string data_folder;  // ends in "/"
  // Whether loading a design may rewrite its picture files into the shape
  // the panels expect (the designer does; inspecting commands do not).
  PictureFiles picture_files = PictureFiles::kNormalise;
};

// What a reader had to leave out of a file to stay within the tables, by
// kind of record, and what it passed over, by line, so that `check` can say
// so.
struct ReadReport {
  std::map<std::string, int> dropped;
  // Lines of keys and blocks the readers do not know, items left out of
  // their page and blocks the file left open.
  std::vector<LineNote> notes;
  // Every picture the design names, and whether it loaded.
  std::map<std::string, bool> pictures;
  // The pictures the design shows that did not load, with what shows them:
  // a fill then shows its colour, a background none.
  std::vector<ShownPicture> lost_pictures;
  // Entries of the file's "Language" block. The design keeps none of them:
  // a save writes the translation table of the program folder instead.
  int translation_entries = 0;

  void Drop(const std::string& what, int count = 1) { dropped[what] += count; }
  int Total() const;
};

// Reports the items that found no room in their page's draw list.
void ReportBeyondDrawList(ReadReport& report, int32_t count);

// UUIDs in use in the design, so that no two items ever share one.
class UuidRegistry {
 public:
  explicit UuidRegistry(const DesignModel& model);
  // The UUID an item read into `slot` gets: the one read when it is given,
  // new UUIDs are not asked for and nobody holds it yet; otherwise the
  // slot's own UUID, or the next free one of its kind when even that is
  // taken.
  int32_t Assign(ItemKind kind, int32_t slot, int32_t read_uuid, bool new_uuids,
                 ReadReport& report);

 private:
  std::unordered_set<int32_t> used_;
};

// Everything an item reader needs: where items go and how their layers,
// groups and UUIDs are adjusted.
struct ItemReader {
  DesignModel& model;
  const ProjectEnv& env;
  ReadReport& report;
  UuidRegistry& uuids;
  int32_t page = 0;
  int32_t layer_offset = -1;  // -1: none
  int32_t group_offset = -1;
  bool new_uuids = false;
  // Blocks are read in step and nothing is kept (a page without room).
  bool discard = false;
};

// Reads the item block opened by `opening` ("BkRect{", "Text{", "Button{",
// ...) into a free slot on the reader's page. Returns false when the line
// opens no item block. A block whose pool is full is still read to its end
// and reported as dropped.
bool ReadItemBlock(std::string_view opening, LineSource& source, ItemReader& reader);

// Writers take the design as it is: what is worked out from the rest before
// a file is written (layers, closed-up commands) is brought up to date
// first, by PreparePageForWriting (page_block.h) or PrepareDesignForSave
// (project_file.h).
struct ItemWriter {
  const DesignModel& model;
  const ProjectEnv& env;
  BlockWriter& out;
  int32_t page = 0;
  // Sub-items already written inside a composite: two composites of one
  // group share their sub-items, which are written once, by the first.
  std::set<std::pair<ItemKind, int32_t>> written_sub_items = {};
};

// Writes the block of one item (composites with their sub-items). With a
// layer override the item is written with that layer and the next free
// layer number is returned; with a group override every block of the item
// carries that group. -1 means none.
int32_t WriteItem(ItemWriter& writer, ItemKind kind, int32_t slot, int32_t layer_override,
                  int32_t group_override);

}  // namespace rivo
