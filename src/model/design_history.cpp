#include "model/design_history.h"

#include <algorithm>
#include <utility>

namespace rivo {
namespace {

size_t ChangesBytes(const std::string& label, const DesignChanges& changes) {
  size_t bytes = HeapBytes(label) + changes.capacity() * sizeof(std::unique_ptr<DesignChange>);
  for (const auto& change : changes)
    bytes += change->Bytes();
  return bytes;
}

}  // namespace

DesignChanges DiffDesign(const DesignModel& was, const DesignModel& now) {
  DesignChanges changes;
  DiffRecordInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.page_count; }, changes);
  for (size_t p = 0; p < now.pages.size(); ++p) {
    if (was.pages[p] == now.pages[p]) continue;
    DiffRecordInto(
        was, now, p, [](auto& m, size_t page) -> auto& { return m.pages[page].name; }, changes);
    DiffRecordInto(
        was, now, p, [](auto& m, size_t page) -> auto& { return m.pages[page].owned; }, changes);
    DiffTableInto(
        was, now, p, [](auto& m, size_t page) -> auto& { return m.pages[page].groups; }, changes);
    DiffTableInto(
        was, now, p, [](auto& m, size_t page) -> auto& { return m.pages[page].draw; }, changes);
  }
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.rects; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.texts; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.buttons; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.sliders; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.signals; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.panels; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.lists; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.get_backs; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.matrices; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.inputs; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.multi_inputs; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.signal_groups; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.users; }, changes);
  DiffTableInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.kvms; }, changes);
  DiffRecordInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.ui; }, changes);
  DiffRecordInto(
      was, now, 0, [](auto& m, size_t) -> auto& { return m.login; }, changes);
  return changes;
}

DesignHistory::DesignHistory(DesignModel& model, size_t memory_bound)
    : model_(model), shadow_(model), memory_bound_(memory_bound) {}

void DesignHistory::Reset() {
  shadow_ = model_;
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

bool DesignHistory::Commit(std::string_view label, std::optional<StepMoments> moments) {
  DesignChanges changes = DiffDesign(shadow_, model_);
  if (changes.empty()) return false;
  for (const auto& change : changes)
    change->Put(shadow_, ChangeSide::kAfter);
  Forget(redo_);
  Step step{std::string(label), std::move(changes), std::move(moments), 0};
  step.bytes = sizeof(Step) + ChangesBytes(step.label, step.changes);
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
  const ChangeSide now = side == ChangeSide::kBefore ? ChangeSide::kAfter : ChangeSide::kBefore;
  const DesignChanges& changes = from.back().changes;
  const bool fits = std::all_of(changes.begin(), changes.end(), [&](const auto& change) {
    return change->Fits(model_, now) && change->Fits(shadow_, now);
  });
  if (!fits) {
    // A table changed its length without a commit: the records of these
    // steps would no longer land where they belong.
    Forget(from);
    return {};
  }
  for (const auto& change : changes) {
    change->Put(model_, side);
    change->Put(shadow_, side);
  }
  to.push_back(std::move(from.back()));
  from.pop_back();
  HistoryMove move{true, std::nullopt};
  if (const auto& moments = to.back().moments) {
    move.moment = side == ChangeSide::kBefore ? moments->before : moments->after;
  }
  return move;
}

void DesignHistory::Forget(std::deque<Step>& steps) {
  for (const Step& step : steps)
    bytes_ -= step.bytes;
  steps.clear();
}

void DesignHistory::AbsorbInputs() {
  shadow_.inputs = model_.inputs;
}

std::string_view DesignHistory::UndoLabel() const {
  return undo_.empty() ? std::string_view() : undo_.back().label;
}

std::string_view DesignHistory::RedoLabel() const {
  return redo_.empty() ? std::string_view() : redo_.back().label;
}

}  // namespace rivo
