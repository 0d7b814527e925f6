/*
 * Keeps undo and redo as byte patches between a shadow copy of the design and the live model,
 * together with changes to the node table's `camera_slots`. Commit diffs the shadow against the
 * model, stores the patch, and brings the shadow up to date. Undo and Redo apply a step to both
 * copies and move it between the two deques. Old undo steps are dropped past the memory bound.
 * TakeNews folds outside changes into the shadow so that they are never recorded as edits.
 */
#include "model/design_history.h"

#include <utility>

namespace rivo {
namespace {

// Writes the patch from `was` to `now` of the one table, and puts it into
// `target` too; nothing when they hold the same.
template <class Table>
void CarryOver(const Table& was, const Table& now, Table& target) {
  if (SameRecorded(was, now)) return;
  PatchBytes patch;
  PatchWriter out(patch);
  WriteChange(out, was, now);
  PatchReader in(patch);
  PutChange(in, target, ChangeSide::kAfter);
}

}  // namespace

DesignHistory::DesignHistory(DesignModel& model, NodeTable* nodes, size_t memory_bound)
    : model_(model), nodes_(nodes), shadow_(model), memory_bound_(memory_bound) {
  // Seeds `shadow_slots_` with every node's current count; the changes returned on this first call
  // are all empty and are discarded.
  DiffSlots();
}

void DesignHistory::Reset() {
  shadow_ = model_;
  shadow_slots_.clear();
  DiffSlots();
  undo_.clear();
  redo_.clear();
  // Both deques are now empty, so the byte count starts again from zero.
  bytes_ = 0;
}

bool DesignHistory::Commit(std::string_view label, std::optional<StepMoments> moments) {
  Step step{std::string(label), PatchBytes{}, DiffSlots(), std::move(moments), 0};
  PatchWriter out(step.patch);
  WriteChange(out, shadow_, model_);
  // A design record with no field changed is the single list end.
  const bool design_changed = step.patch.bytes.size() > 1;
  // Nothing is recorded and the redo steps survive.
  if (!design_changed && step.slots.empty()) return false;
  if (design_changed) {
    PatchReader in(step.patch);
    PutChange(in, shadow_, ChangeSide::kAfter);
  }
  for (const SlotChange& change : step.slots)
    shadow_slots_[change.node] = change.after;
  // Any new edit makes the redo steps unreachable; Forget also takes their bytes off the total.
  Forget(redo_);
  step.patch.ShrinkToFit();
  step.slots.shrink_to_fit();
  // The cost estimate is the step record plus the heap capacity of its label, patch and slot list,
  // taken after shrinking.
  step.bytes = sizeof(Step) + step.label.capacity() + step.patch.Bytes() +
               step.slots.capacity() * sizeof(SlotChange);
  bytes_ += step.bytes;
  undo_.push_back(std::move(step));
  // The newest step stays, however large.
  while (bytes_ > memory_bound_ && undo_.size() > 1) {
    bytes_ -= undo_.front().bytes;
    undo_.pop_front();
  }
  return true;
}

HistoryMove DesignHistory::Undo() {
  return Take(undo_, redo_, ChangeSide::kBefore);
}

HistoryMove DesignHistory::Redo() {
  return Take(redo_, undo_, ChangeSide::kAfter);
}

HistoryMove DesignHistory::Take(std::deque<Step>& from, std::deque<Step>& to, ChangeSide side) {
  if (from.empty()) return {};
  const Step& step = from.back();
  PatchReader model_check(step.patch);
  PatchReader shadow_check(step.patch);
  // Both copies are checked before either is written, each with its own reader because reading
  // consumes the patch. A step that does not fit changes nothing.
  if (!ChangeFits(model_check, std::as_const(model_), side) ||
      !ChangeFits(shadow_check, std::as_const(shadow_), side)) {
    // A table changed its length without a commit: the records of these
    // steps would no longer land where they belong.
    Forget(from);
    return {};
  }
  PatchReader into_model(step.patch);
  PutChange(into_model, model_, side);
  PatchReader into_shadow(step.patch);
  PutChange(into_shadow, shadow_, side);
  PutSlots(step.slots, side);
  // The step keeps its byte count in `bytes_` while it sits in either deque.
  to.push_back(std::move(from.back()));
  from.pop_back();
  HistoryMove move{true, std::nullopt};
  if (const auto& moments = to.back().moments) {
    // Undo reports the moment from before the step and Redo the moment from after it.
    move.moment = side == ChangeSide::kBefore ? moments->before : moments->after;
  }
  return move;
}

void DesignHistory::Forget(std::deque<Step>& steps) {
  for (const Step& step : steps)
    bytes_ -= step.bytes;
  steps.clear();
}

void DesignHistory::TakeNews(const std::function<void()>& news) {
  // The tables a scan may change, as they were.
  const auto inputs = model_.inputs;
  const auto multi_inputs = model_.multi_inputs;
  const auto signal_groups = model_.signal_groups;
  const auto matrices = model_.matrices;
  std::map<Ipv4, int32_t> slots;
  if (nodes_) {
    for (const NodeInfo& node : *nodes_)
      slots[node.ip] = node.camera_slots;
  }
  news();
  // The shadow takes what the news changed and nothing else, so an edit
  // under way stays an edit.
  CarryOver(inputs, model_.inputs, shadow_.inputs);
  CarryOver(multi_inputs, model_.multi_inputs, shadow_.multi_inputs);
  CarryOver(signal_groups, model_.signal_groups, shadow_.signal_groups);
  CarryOver(matrices, model_.matrices, shadow_.matrices);
  if (nodes_) {
    for (const NodeInfo& node : *nodes_) {
      const auto was = slots.find(node.ip);
      // Nodes that are new or whose count changed are recorded as already known, so the next
      // Commit does not take them for an edit.
      if (was == slots.end() || was->second != node.camera_slots)
        shadow_slots_[node.ip] = node.camera_slots;
    }
  }
}

std::vector<DesignHistory::SlotChange> DesignHistory::DiffSlots() {
  std::vector<SlotChange> changes;
  if (!nodes_) return changes;
  for (const NodeInfo& node : *nodes_) {
    // A node not seen before is inserted with its current count and yields no change. A known node
    // yields a change only when its count differs.
    const auto [known, fresh] = shadow_slots_.try_emplace(node.ip, node.camera_slots);
    if (!fresh && known->second != node.camera_slots)
      changes.push_back(SlotChange{node.ip, known->second, node.camera_slots});
  }
  return changes;
}

void DesignHistory::PutSlots(const std::vector<SlotChange>& changes, ChangeSide side) {
  for (const SlotChange& change : changes) {
    const int32_t slots = side == ChangeSide::kAfter ? change.after : change.before;
    shadow_slots_[change.node] = slots;
    // When the node is no longer in the table, only the recorded count changes.
    const int32_t node = nodes_ ? nodes_->FindNodeByIp(change.node) : -1;
    if (node >= 0) (*nodes_)[static_cast<size_t>(node)].camera_slots = slots;
  }
}

std::string_view DesignHistory::UndoLabel() const {
  return undo_.empty() ? std::string_view() : undo_.back().label;
}

std::string_view DesignHistory::RedoLabel() const {
  return redo_.empty() ? std::string_view() : redo_.back().label;
}

}  // namespace rivo
