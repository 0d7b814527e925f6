// The property panel with the kind that has the most rows: a Panel item
// with every section expanded, its tool bar shown. Building its rows,
// composing the window that shows them, and a click on one of its checks
// through to the frame that shows the change.

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "editor/design_screen.h"
#include "model/item_fields.h"
#include "model/new_items.h"
#include "platform/surface.h"

namespace {

using namespace rivo;

struct PanelSelected : bench::BenchWindow {
  PanelSelected() : BenchWindow("rivo-property-panel-bench") {
    DesignModel& model = *workspace->model;
    ItemTemplates tools = model.templates;
    Selection placed;
    slot = FindFreeSlot(model, ItemKind::kPanel);
    PlaceNewItem(model, 0, ItemKind::kPanel, Point{900, 500}, tools, "Panel", placed);
    Open();
    EditorView& view = window->design().view();
    view.selection = placed;
    view.selection.Of(ItemKind::kPanel) = slot;
    view.selection.last_kind = ItemKind::kPanel;
    // The "Setting" tab opens the panel.
    const Rect tab = window->design().properties().SettingTab();
    const Point on_tab{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    window->HandleEvent(MouseEvent(EventType::kLeftDown, on_tab));
    window->HandleEvent(MouseEvent(EventType::kLeftUp, on_tab));
  }

  // The check "Title OSD" of the panel's button menu, in the middle of its
  // value column.
  Point TitleOsd() const {
    const PropertyPanel& panel = window->design().properties();
    const PropertyRows rows = panel.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].label == "Title OSD") {
        return Point{panel.panel().left + 250, panel.panel().top + 22 * static_cast<int>(i) + 11};
      }
    }
    return Point{};
  }

  int32_t slot = -1;
};

void BM_PanelRowsOfAPanelItem(benchmark::State& state) {
  PanelSelected bench;
  const PropertyPanel& panel = bench.window->design().properties();
  size_t rows = 0;
  for (auto _ : state) {
    rows = panel.Rows().size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PanelRowsOfAPanelItem)->Unit(benchmark::kMicrosecond);

void BM_FrameWithThePanelItemsRows(benchmark::State& state) {
  PanelSelected bench;
  Surface frame(1920, 1080);
  bench.window->Compose(frame);  // fonts warm up once
  for (auto _ : state) bench.window->Compose(frame);
}
BENCHMARK(BM_FrameWithThePanelItemsRows)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A press and release on a check, the undo step it makes, and the frame
// that shows it ticked or not.
void BM_ClickOnACheckToItsFrame(benchmark::State& state) {
  PanelSelected bench;
  const Point check = bench.TitleOsd();
  if (check.x == 0) state.SkipWithError("no check to click");
  Surface frame(1920, 1080);
  bench.window->Compose(frame);
  for (auto _ : state) {
    bench.window->HandleEvent(MouseEvent(EventType::kLeftDown, check));
    bench.window->HandleEvent(MouseEvent(EventType::kLeftUp, check));
    bench.window->Compose(frame);
  }
}
BENCHMARK(BM_ClickOnACheckToItsFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
