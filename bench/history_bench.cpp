// The undo history on a design at its limits (tests/support/limits_design.h:
// a page of 1024 draw entries with 64 panels and 64 matrices, 64 pages,
// 1024 inputs, 256 users). For each kind of edit (drawing order, delete,
// merge, move) 1000 steps are committed one by one, then all undone and all
// redone. Reported per kind: the steps kept, the history's memory and bytes
// per step, and the time of one commit, one undo and one redo (median and
// slowest).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "model/arrange.h"
#include "model/delete_selection.h"
#include "model/design_history.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/new_items.h"
#include "support/limits_design.h"

namespace {

using namespace rivo;
using Clock = std::chrono::steady_clock;

constexpr int kSteps = 1000;
constexpr int32_t kPage = testing::kFullPage;

// One edit of the design; false when it changed nothing.
using Edit = std::function<bool(DesignModel&, std::mt19937&)>;

Selection Pick(const DesignModel& model, std::mt19937& random) {
  const Page& page = model.pages[kPage];
  Selection selection;
  SelectDrawEntry(page, random() % page.draw.size(), selection);
  UpdateSelectionBounds(model, kPage, selection);
  return selection;
}

bool DrawingOrder(DesignModel& model, std::mt19937& random) {
  Selection selection = Pick(model, random);
  return random() % 2 ? BringToTop(model, kPage, selection) : SendToBottom(model, kPage, selection);
}

// Deletes what a click picks; a page that runs low gets items again, and
// those creations are steps of their own.
bool Delete(DesignModel& model, std::mt19937& random) {
  Selection selection = Pick(model, random);
  DeleteSelection(model, kPage, selection);
  return true;
}

bool Create(DesignModel& model, std::mt19937& random) {
  ItemTemplates tools = model.templates;
  Selection selection;
  const ItemKind kinds[3] = {ItemKind::kRectangle, ItemKind::kText, ItemKind::kButton};
  return PlaceNewItem(
      model, kPage, kinds[random() % 3],
      Point{static_cast<int32_t>(random() % 1800 + 50), static_cast<int32_t>(random() % 1000 + 40)},
      tools, "", selection);
}

// Merges two things a click picks into a group, or dissolves a group the
// merges made.
bool Merge(DesignModel& model, std::mt19937& random) {
  Selection first = Pick(model, random);
  Selection second = Pick(model, random);
  first.entries |= second.entries;
  first.groups |= second.groups;
  UpdateSelectionBounds(model, kPage, first);
  return MergeGroup(model, kPage, first);
}

bool CancelLastGroup(DesignModel& model, std::mt19937& /*random*/) {
  Selection selection;
  selection.group = static_cast<int32_t>(model.pages[kPage].groups.size()) - 1;
  selection.groups.set(static_cast<size_t>(selection.group));
  UpdateSelectionBounds(model, kPage, selection);
  return CancelGroup(model, kPage, selection);
}

// What a drag writes when it moves what a click picks: every item of it
// and the bounds of every group.
bool Move(DesignModel& model, std::mt19937& random) {
  Selection selection = Pick(model, random);
  const Page& page = model.pages[kPage];
  const int dx = static_cast<int>(random() % 41) - 20;
  const int dy = static_cast<int>(random() % 41) - 20;
  for (size_t position = 0; position < page.draw.size(); ++position) {
    const bool picked = selection.entries[position] ||
                        (selection.group >= 0 &&
                         page.groups[static_cast<size_t>(selection.group)].members[position]);
    if (!picked) continue;
    Rect& r = *FieldsOf(model, page.draw[position].kind, page.draw[position].slot).rect;
    r = Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  }
  for (size_t g = 0; g < page.groups.size(); ++g)
    model.pages[kPage].groups[g].bounds = GroupBounds(model, kPage, static_cast<int32_t>(g));
  return true;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

double Slowest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `edit` makes the steps that count; `other` (may be empty) one after each
// of them, to keep the page as full as it was.
void RunSteps(benchmark::State& state, const Edit& edit, const Edit& other) {
  for (auto _ : state) {
    auto model = std::make_unique<DesignModel>();
    testing::BuildLimitsDesign(*model);
    DesignHistory history(*model);
    std::mt19937 random(7);
    std::vector<double> commits;
    size_t edit_bytes = 0;
    int edits = 0;
    while (edits < kSteps) {
      if (!edit(*model, random)) continue;
      const size_t before = history.Bytes();
      const auto start = Clock::now();
      const bool made = history.Commit("Edit");
      commits.push_back(MillisecondsSince(start));
      if (!made) continue;
      edit_bytes += history.Bytes() - before;
      ++edits;
      if (other && other(*model, random)) history.Commit("Other");
    }
    std::vector<double> undos;
    std::vector<double> redos;
    const size_t steps = history.undo_count();
    for (size_t i = 0; i < steps; ++i) {
      const auto start = Clock::now();
      if (!history.Undo().taken) return state.SkipWithError("a step could not be undone");
      undos.push_back(MillisecondsSince(start));
    }
    for (size_t i = 0; i < steps; ++i) {
      const auto start = Clock::now();
      if (!history.Redo().taken) return state.SkipWithError("a step could not be redone");
      redos.push_back(MillisecondsSince(start));
    }
    state.counters["steps_kept"] = static_cast<double>(steps);
    state.counters["history_MB"] = static_cast<double>(history.Bytes()) / (1024.0 * 1024.0);
    state.counters["bytes_per_step"] = static_cast<double>(edit_bytes) / kSteps;
    state.counters["commit_ms_median"] = Median(commits);
    state.counters["commit_ms_max"] = Slowest(commits);
    state.counters["undo_ms_median"] = Median(undos);
    state.counters["undo_ms_max"] = Slowest(undos);
    state.counters["redo_ms_median"] = Median(redos);
    state.counters["redo_ms_max"] = Slowest(redos);
  }
}

void BM_DrawingOrder(benchmark::State& state) {
  RunSteps(state, DrawingOrder, {});
}
BENCHMARK(BM_DrawingOrder)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Delete(benchmark::State& state) {
  RunSteps(state, Delete, Create);
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Merge(benchmark::State& state) {
  RunSteps(state, Merge, CancelLastGroup);
}
BENCHMARK(BM_Merge)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Move(benchmark::State& state) {
  RunSteps(state, Move, {});
}
BENCHMARK(BM_Move)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
