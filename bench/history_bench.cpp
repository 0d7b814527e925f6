// The undo history on a busy page: 1000 draw entries (rectangles, texts and
// buttons with commands) in 64 groups. Taking one step of a group move back
// and forth, committing a group move (the whole design compared with the
// shadow), and the memory of 200 steps of group moves: what the history
// counts and what the heap grew by.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "model/design_history.h"
#include "model/groups.h"
#include "support/model_builder.h"

namespace {

using namespace rivo;

constexpr int32_t kPage = 1;
constexpr int kEntries = 1000;
constexpr int kGroups = 64;

std::unique_ptr<DesignModel> BusyDesign() {
  auto model = std::make_unique<DesignModel>();
  model->page_count = 2;
  testing::EnsureGroups(*model, kPage, kGroups);
  const ItemKind kinds[4] = {ItemKind::kRectangle, ItemKind::kText, ItemKind::kButton,
                             ItemKind::kText};
  for (int n = 0; n < kEntries; ++n) {
    const ItemKind kind = kinds[n % 4];
    const int32_t slot = rivo::testing::AddItem(*model, kPage, kind, n * kGroups / kEntries);
    const int x = (n * 137) % 1700;
    const int y = (n * 89) % 900;
    *FieldsOf(*model, kind, slot).rect = Rect{x, y, x + 200, y + 120};
    if (kind == ItemKind::kButton) {
      ButtonItem& button = model->buttons[static_cast<size_t>(slot)];
      button.states[0].commands.Slot(0).data =
          "{\"cmd\":\"switch\",\"input\":" + std::to_string(n) + ",\"output\":1}";
      button.states[0].command_count = 1;
    }
  }
  RebuildPageGroups(*model, kPage);
  for (int g = 0; g < kGroups; ++g)
    model->pages[kPage].groups[static_cast<size_t>(g)].bounds = GroupBounds(*model, kPage, g);
  return model;
}

// What a drag writes when it moves group `g` by (dx, dy): every member and
// the group's bounds.
void MoveGroup(DesignModel& model, int g, int dx, int dy) {
  Page& page = model.pages[kPage];
  ItemGroup& group = page.groups[static_cast<size_t>(g)];
  for (size_t position = 0; position < page.draw.size(); ++position) {
    if (!group.members[position]) continue;
    const DrawEntry& entry = page.draw[position];
    Rect& r = *FieldsOf(model, entry.kind, entry.slot).rect;
    r = Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  }
  group.bounds = GroupBounds(model, kPage, g);
}

void BM_UndoAndRedoOneGroupMove(benchmark::State& state) {
  auto model = BusyDesign();
  DesignHistory history(*model);
  MoveGroup(*model, 5, 40, 25);
  history.Commit("Move");
  for (auto _ : state) {
    history.Undo();
    history.Redo();
  }
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoAndRedoOneGroupMove)->Unit(benchmark::kMicrosecond)->Repetitions(9);

void BM_CommitOneGroupMove(benchmark::State& state) {
  auto model = BusyDesign();
  DesignHistory history(*model);
  int g = 0;
  for (auto _ : state) {
    MoveGroup(*model, g, 3, 2);
    history.Commit("Move");
    g = (g + 1) % kGroups;
  }
}
BENCHMARK(BM_CommitOneGroupMove)->Unit(benchmark::kMicrosecond)->Repetitions(9);

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void BM_TwoHundredGroupMoves(benchmark::State& state) {
  for (auto _ : state) {
    auto model = BusyDesign();
    DesignHistory history(*model);
    const size_t before = HeapInUse();
    for (int step = 0; step < 200; ++step) {
      MoveGroup(*model, step * 7 % kGroups, step % 2 ? 5 : -4, 3);
      history.Commit("Move");
    }
    const size_t heap = HeapInUse() - before;
    state.counters["steps"] = static_cast<double>(history.undo_count());
    state.counters["history_MB"] = static_cast<double>(history.Bytes()) / (1024.0 * 1024.0);
    state.counters["heap_MB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_TwoHundredGroupMoves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
