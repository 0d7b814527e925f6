#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "model/design_model.h"
#include "model/selection.h"
#include "model/table_diff.h"

namespace rivo {

// Where the user stood: the current page and the editor's selection on it.
struct EditorMoment {
  int32_t page = 0;
  Selection selection;
};

// Where the user stood before a step and after it.
struct StepMoments {
  EditorMoment before;
  EditorMoment after;
};

// What an undo or a redo did.
struct HistoryMove {
  bool taken = false;  // a step was undone or redone
  // Where the user stood in the state it led back or on to, when the step
  // knows.
  std::optional<EditorMoment> moment;
};

// The undo history of the design. It keeps a shadow of the design as last
// committed; a commit compares the design with it table by table and record
// by record (the page count, each page's name, ownership, groups and draw
// list, the nine item pools, the installation tables and the project's own
// settings; not the templates), keeps each record that differs as it was and
// as it is, and updates the shadow for those records only. Undo and redo put
// the records of one side back into the design and the shadow. The oldest
// steps are dropped once the steps hold more than the memory bound; nothing
// is written to disk.
class DesignHistory {
 public:
  static constexpr size_t kDefaultMemoryBound = size_t{64} << 20;

  explicit DesignHistory(DesignModel& model, size_t memory_bound = kDefaultMemoryBound);

  // Forgets every step and starts from the design as it stands: a design
  // opened, downloaded, loaded or cleared.
  void Reset();
  // Makes one step named `label` (English; translated where shown) of what
  // changed since the last commit, and forgets the steps undone. When
  // nothing changed there is no step, and false is returned.
  bool Commit(std::string_view label, std::optional<StepMoments> moments = std::nullopt);
  HistoryMove Undo();
  HistoryMove Redo();
  // Takes the input table as it stands, without a step: inputs a scan found
  // are news from the network, not an edit for the user to take back.
  void AbsorbInputs();

  // The step Undo would take back and the one Redo would do again; empty
  // when there is none.
  std::string_view UndoLabel() const;
  std::string_view RedoLabel() const;
  size_t undo_count() const { return undo_.size(); }
  size_t redo_count() const { return redo_.size(); }
  // The memory the steps hold.
  size_t Bytes() const { return bytes_; }

 private:
  struct Step {
    std::string label;
    DesignChanges changes;
    std::optional<StepMoments> moments;
    size_t bytes = 0;
  };

  // Takes the newest step of `from` (undo: the steps done) across to `to`,
  // putting back its `side`.
  HistoryMove Take(std::deque<Step>& from, std::deque<Step>& to, ChangeSide side);
  void Forget(std::deque<Step>& steps);

  DesignModel& model_;
  DesignModel shadow_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  size_t bytes_ = 0;
  size_t memory_bound_;
};

// What differs between two states of a design, as the history keeps it.
DesignChanges DiffDesign(const DesignModel& was, const DesignModel& now);

}  // namespace rivo
