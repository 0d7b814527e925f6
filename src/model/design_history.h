#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/design_model.h"
#include "model/node_table.h"
#include "model/record_patch.h"
#include "model/selection.h"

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

// The name of the step an action under way will make: the first name it
// gives stands for all of it ("Link Node" for a link that also releases the
// node's cameras), on every screen.
class StepLabel {
 public:
  void Note(std::string_view label) {
    if (text_.empty()) text_ = label;
  }
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

// What an undo or a redo did.
struct HistoryMove {
  bool taken = false;  // a step was undone or redone
  // Where the user stood in the state it led back or on to, when the step
  // knows.
  std::optional<EditorMoment> moment;
};

// The undo history of the design. It keeps a shadow of the design as last
// committed; a commit compares the design with it and keeps, as one step,
// the fields that differ with their values before and after
// (model/record_patch.h), so a step costs what the edit changed. The camera
// slots of the discovered nodes are part of it: they are saved with the
// design. Undo and redo put one side back into the design and the shadow.
// What the network reports (TakeNews) goes into the shadow as well, so it
// is never a step and every step still applies across it. The oldest steps
// are dropped once the steps hold more than the memory bound; nothing is
// written to disk.
class DesignHistory {
 public:
  static constexpr size_t kDefaultMemoryBound = size_t{64} << 20;

  // `nodes`, when given, is the discovered-node table whose camera slots
  // the history keeps with the design.
  explicit DesignHistory(DesignModel& model, NodeTable* nodes = nullptr,
                         size_t memory_bound = kDefaultMemoryBound);

  // Forgets every step and starts from the design as it stands: a design
  // opened, downloaded, loaded or cleared.
  void Reset();
  // Makes one step named `label` (English; translated where shown) of what
  // changed since the last commit, and forgets the steps undone. When
  // nothing changed there is no step, and false is returned.
  bool Commit(std::string_view label, std::optional<StepMoments> moments = std::nullopt);
  HistoryMove Undo();
  HistoryMove Redo();
  // Runs `news`, which changes the design with what the network reported
  // (the inputs and nodes a scan found or lost). It is no edit: it makes no
  // step, loses none, and stays when steps before it are undone or redone.
  // An edit under way (a drag) stays pending.
  void TakeNews(const std::function<void()>& news);

  // The step Undo would take back and the one Redo would do again; empty
  // when there is none.
  std::string_view UndoLabel() const;
  std::string_view RedoLabel() const;
  size_t undo_count() const { return undo_.size(); }
  size_t redo_count() const { return redo_.size(); }
  // The memory the steps hold.
  size_t Bytes() const { return bytes_; }

 private:
  // A node's camera slots before and after a step.
  struct SlotChange {
    Ipv4 node;
    int32_t before = 0;
    int32_t after = 0;
  };
  struct Step {
    std::string label;
    PatchBytes patch;
    std::vector<SlotChange> slots;
    std::optional<StepMoments> moments;
    size_t bytes = 0;
  };

  // Takes the newest step of `from` (undo: the steps done) across to `to`,
  // putting back its `side`.
  HistoryMove Take(std::deque<Step>& from, std::deque<Step>& to, ChangeSide side);
  void Forget(std::deque<Step>& steps);
  // The camera slots that differ from the shadow's; nodes the shadow does
  // not know yet are taken in as they are.
  std::vector<SlotChange> DiffSlots();
  void PutSlots(const std::vector<SlotChange>& changes, ChangeSide side);

  DesignModel& model_;
  NodeTable* nodes_;
  DesignModel shadow_;
  std::map<Ipv4, int32_t> shadow_slots_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  size_t bytes_ = 0;
  size_t memory_bound_;
};

}  // namespace rivo
