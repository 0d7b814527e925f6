// The page list and the test run on a design of 64 busy pages in a 1920 x
// 1080 window: every item pool full (4864 items of all nine kinds, so 76
// on each page: the pools cannot give 64 pages 200 items each). Opening
// the page list and showing its frame; painting all 64 thumbnails; the
// frame after an edit with the list open (only the edited page's thumbnail
// is painted again); and in a test run, a press and release on a toggle and
// the frame that shows it.

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "editor/design_screen.h"
#include "editor/page_list_parts.h"
#include "model/item_fields.h"
#include "platform/surface.h"

namespace {

using namespace rivo;

constexpr int kPages = 64;
constexpr int kItemsPerPage = 200;  // as many as the pools allow
// The page list's tab while no list is open and while it is, the Run Test
// button, and a toggle on every page where the test run shows it (the run's
// canvas is the whole window at the design's own size).
constexpr Point kClosedPageListTab{17, 150};
constexpr Point kOpenPageListTab{317, 150};
constexpr Point kRunTest{1476, 13};
constexpr Rect kToggle{20, 20, 120, 80};

// Milliseconds, three runs, their mean and spread.
void Measured(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

struct BusyDesign : bench::BenchWindow {
  BusyDesign() : BenchWindow("rivo-page-list-bench") {
    Build(*workspace->model);
    Open();
  }

  // Each page: a toggle, then items of every kind in a grid, added page
  // by page in turn until every pool is full.
  static void Build(DesignModel& model) {
    model.page_count = kPages;
    for (int n = 0; n < kItemsPerPage; ++n) {
      const ItemKind kind = n == 0 ? ItemKind::kButton : kItemKinds[static_cast<size_t>(n % 9)];
      for (int32_t p = 0; p < kPages; ++p) {
        const int32_t slot = FindFreeSlot(model, kind);
        if (slot < 0) break;
        Page& page = model.pages[static_cast<size_t>(p)];
        ResetSlot(model, kind, slot);
        ItemFields fields = FieldsOf(model, kind, slot);
        *fields.uuid = SlotUuid(kind, slot);
        *fields.layer = static_cast<int32_t>(page.draw.size());
        if (fields.page) *fields.page = p;
        const int x = 150 + (n % 20) * 88;
        const int y = 100 + (n / 20 % 10) * 95;
        *fields.rect = n == 0 ? kToggle : Rect{x, y, x + 80, y + 60};
        for (BkRect* fill : FillsOf(model, kind, slot)) {
          if (fill) fill->rect = *fields.rect;
        }
        if (kind == ItemKind::kText) model.texts[static_cast<size_t>(slot)].text = "Label";
        page.owned.Set(kind, slot, true);
        page.draw.push_back(DrawEntry{kind, slot, false});
      }
    }
    for (int32_t p = 0; p < kPages; ++p)
      model.pages[static_cast<size_t>(p)].name = "Page " + std::to_string(p);
  }
  void Click(Point at) {
    window->HandleEvent(MouseEvent(EventType::kLeftDown, at));
    window->HandleEvent(MouseEvent(EventType::kLeftUp, at));
  }
  int Paints() const { return window->design().left_lists().thumbnails().paints(); }
};

// A press on the tab and the frame that shows the list, with the
// thumbnails of its first screenful painted anew.
void BM_OpenThePageList(benchmark::State& state) {
  BusyDesign design;
  Surface frame(1920, 1080);
  design.window->Compose(frame);
  for (auto _ : state) {
    design.Click(kClosedPageListTab);
    design.window->Compose(frame);
    state.PauseTiming();
    design.Click(kOpenPageListTab);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenThePageList)->Apply(Measured);

// Every page's thumbnail painted, as a list showing them all would.
void BM_PaintAllThumbnails(benchmark::State& state) {
  BusyDesign design;
  const Workspace& workspace = *design.workspace;
  Surface frame(1, 1);
  Painter painter(frame);
  const PaintContext style{painter,  Canvas{},          *workspace.code_page, workspace.translation,
                           workspace.settings, workspace.system_icons};
  // The 260-pixel thumbnails of the list's width out of the box.
  for (auto _ : state) {
    PageThumbnails thumbnails;
    for (int32_t p = 0; p < kPages; ++p) {
      benchmark::DoNotOptimize(thumbnails.Of(*workspace.model, p, Size{260, 146}, style));
    }
  }
  size_t items = 0;
  for (int32_t p = 0; p < kPages; ++p)
    items += workspace.model->pages[static_cast<size_t>(p)].draw.size();
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_PaintAllThumbnails)->Apply(Measured);

// With the list open, an edit (a nudge of an item of page 1) and the frame
// after it: one thumbnail is painted again.
void BM_FrameAfterAnEditWithTheListOpen(benchmark::State& state) {
  BusyDesign design;
  design.Click(kClosedPageListTab);
  const Rect second = PageListLayout(design.window->design().page_list(), 1920, 1080).Thumbnail(1);
  design.Click(Point{(second.left + second.right) / 2, (second.top + second.bottom) / 2});
  const DrawEntry entry = design.workspace->model->pages[1].draw[1];
  Selection& selection = design.window->design().view().selection;
  selection.Clear();
  selection.Of(entry.kind) = entry.slot;
  selection.last_kind = entry.kind;
  Surface frame(1920, 1080);
  design.window->Compose(frame);
  const int before = design.Paints();
  InputEvent nudge;
  nudge.type = EventType::kKeyDown;
  int step = 0;
  for (auto _ : state) {
    nudge.key = step++ % 2 == 0 ? Key::kRight : Key::kLeft;
    design.window->HandleEvent(nudge);
    design.window->Compose(frame);
  }
  state.counters["thumbnails_per_edit"] =
      static_cast<double>(design.Paints() - before) / static_cast<double>(step);
}
BENCHMARK(BM_FrameAfterAnEditWithTheListOpen)->Apply(Measured);

// In a test run of the busy design, a press and release on the toggle and
// the frame that shows it pushed or back to normal.
void BM_TestRunPressToFrame(benchmark::State& state) {
  BusyDesign design;
  design.workspace->model->users.resize(1);
  design.Click(kRunTest);
  if (!design.window->design().test_run()) state.SkipWithError("no test run");
  Surface frame(1920, 1080);
  design.window->Compose(frame);
  const Point toggle{(kToggle.left + kToggle.right) / 2, (kToggle.top + kToggle.bottom) / 2};
  for (auto _ : state) {
    design.Click(toggle);
    design.window->Compose(frame);
  }
}
BENCHMARK(BM_TestRunPressToFrame)->Apply(Measured);

}  // namespace
