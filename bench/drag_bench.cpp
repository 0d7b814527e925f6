// Dragging a group on a busy page: 1000 draw entries in 64 groups on a
// 1920 x 1080 window. One mouse move of the drag (snapping against every
// other item and group, the write-back of the group's members, the
// selection's bounds) as the window handles it, and composing the frame
// that shows the drag. Then what single events cost, painting included, on
// a page of 400 items at 1920 x 1080 and 3840 x 2160.

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "editor/design_screen.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "platform/surface.h"

namespace {

using namespace rivo;

constexpr int kGroups = 64;
constexpr int kEntries = 1000;

struct BusyPage : bench::BenchWindow {
  BusyPage() : BenchWindow("rivo-drag-bench") {
    Build(*workspace->model);
    Open();
  }

  // Fifteen items a group (three rectangles, seven texts, five buttons) in
  // an 8 x 8 grid of cells, and forty free texts.
  static void Build(DesignModel& model) {
    Page& page = model.pages[0];
    page.groups.resize(kGroups);
    const ItemKind kinds[15] = {ItemKind::kRectangle, ItemKind::kText,   ItemKind::kButton,
                                ItemKind::kText,      ItemKind::kButton, ItemKind::kText,
                                ItemKind::kRectangle, ItemKind::kText,   ItemKind::kButton,
                                ItemKind::kText,      ItemKind::kButton, ItemKind::kText,
                                ItemKind::kRectangle, ItemKind::kText,   ItemKind::kButton};
    for (int n = 0; n < kEntries; ++n) {
      const bool grouped = n < kGroups * 15;
      const ItemKind kind = grouped ? kinds[n % 15] : ItemKind::kText;
      const int32_t slot = FindFreeSlot(model, kind);
      ResetSlot(model, kind, slot);
      ItemFields fields = FieldsOf(model, kind, slot);
      *fields.uuid = SlotUuid(kind, slot);
      *fields.layer = static_cast<int32_t>(page.draw.size());
      *fields.group = grouped ? n / 15 : -1;
      if (fields.page) *fields.page = 0;
      const int cell = grouped ? n / 15 : n % kGroups;
      const int x = (cell % 8) * 235 + (n % 5) * 30;
      const int y = (cell / 8) * 132 + (n % 3) * 30;
      *fields.rect = Rect{x, y, x + 60 + n % 40, y + 30};
      page.owned.Set(kind, slot, true);
      page.draw.push_back(DrawEntry{kind, slot, false});
    }
    RebuildGroups(model);
  }

  // Selects group 27 and presses inside it, as a click had selected it.
  Point PressOnGroup() {
    DesignScreen& design = window->design();
    Selection& selection = design.view().selection;
    selection.Clear();
    selection.group = 27;
    selection.groups.set(27);
    const Rect bounds = GroupBounds(*workspace->model, 0, 27);
    const Canvas& canvas = design.view().canvas;
    const Point press{canvas.X((bounds.left + bounds.right) / 2),
                      canvas.Y((bounds.top + bounds.bottom) / 2)};
    window->HandleEvent(MouseEvent(EventType::kLeftDown, press));
    for (int i = 1; i <= 10; ++i) {
      window->HandleEvent(MouseEvent(EventType::kMouseMove, Point{press.x + i, press.y + i}));
    }
    return press;
  }

  // A move of group 27 past the drag threshold is under way.
  bool Dragging() {
    const EditorView& view = window->design().view();
    const auto* move = std::get_if<MoveGesture>(&view.gesture);
    return move && move->subject.group == 27 && move->moves >= kDragThreshold;
  }
};

void BM_GroupDragMouseMove(benchmark::State& state) {
  BusyPage page;
  const Point press = page.PressOnGroup();
  if (!page.Dragging()) state.SkipWithError("the group is not being dragged");
  int step = 0;
  for (auto _ : state) {
    // Back and forth across a few hundred pixels, past other groups.
    const int offset = (step++ % 200) * 2;
    page.window->HandleEvent(
        MouseEvent(EventType::kMouseMove, Point{press.x + offset, press.y + offset / 3}));
  }
}
BENCHMARK(BM_GroupDragMouseMove)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FrameDuringGroupDrag(benchmark::State& state) {
  BusyPage page;
  const Point press = page.PressOnGroup();
  if (!page.Dragging()) state.SkipWithError("the group is not being dragged");
  Surface frame(1920, 1080);
  page.window->Compose(frame);  // fonts warm up once
  int step = 0;
  for (auto _ : state) {
    const int offset = (step++ % 200) * 2;
    page.window->HandleEvent(
        MouseEvent(EventType::kMouseMove, Point{press.x + offset, press.y + offset / 3}));
    page.window->Compose(frame);
  }
}
BENCHMARK(BM_FrameDuringGroupDrag)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// What one event costs the window, painting included, on a page of 400
// small items at 1920 x 1080 (argument 0) and 3840 x 2160 at interface
// scale 2 (argument 1): the event, then the render tick that paints and
// presents what it changed.
namespace {

using namespace rivo;

constexpr int kPageItems = 400;

struct FourHundredItems : bench::BenchWindow {
  // `grouped`: the items make one group.
  FourHundredItems(int screen, bool grouped)
      : BenchWindow("rivo-event-bench", screen ? Size{3840, 2160} : Size{1920, 1080},
                    screen ? 2.0 : 1.0) {
    DesignModel& model = *workspace->model;
    Page& page = model.pages[0];
    if (grouped) page.groups.resize(1);
    const ItemKind kinds[3] = {ItemKind::kRectangle, ItemKind::kText, ItemKind::kButton};
    for (int n = 0; n < kPageItems; ++n) {
      const ItemKind kind = kinds[n % 3];
      const int32_t slot = FindFreeSlot(model, kind);
      ResetSlot(model, kind, slot);
      ItemFields fields = FieldsOf(model, kind, slot);
      *fields.uuid = SlotUuid(kind, slot);
      *fields.layer = static_cast<int32_t>(page.draw.size());
      *fields.group = grouped ? 0 : -1;
      if (fields.page) *fields.page = 0;
      const int x = (n % 20) * 90 + 20;
      const int y = (n / 20) * 50 + 20;
      *fields.rect = Rect{x, y, x + 70, y + 36};
      page.owned.Set(kind, slot, true);
      page.draw.push_back(DrawEntry{kind, slot, false});
    }
    RebuildGroups(model);
    Open();
    Tick();
  }

  Point OnCanvas(Point design) const {
    const Canvas& canvas = window->design().view().canvas;
    return Point{canvas.X(design.x), canvas.Y(design.y)};
  }
  void Tick() {
    InputEvent tick;
    tick.type = EventType::kTimer;
    tick.id = kRenderTimer;
    window->HandleEvent(tick);
  }
  // Selects the item at design point `at`, or on a grouped page the group,
  // presses on it and drags it past the threshold.
  Point StartDrag(Point at) {
    const Point press = OnCanvas(at);
    window->HandleEvent(MouseEvent(EventType::kLeftDown, press));
    window->HandleEvent(MouseEvent(EventType::kLeftUp, press));
    window->HandleEvent(MouseEvent(EventType::kLeftDown, press));
    for (int i = 1; i <= 10; ++i)
      window->HandleEvent(MouseEvent(EventType::kMouseMove, Point{press.x + i, press.y}));
    Tick();
    return press;
  }
  void Step(Point press, int& step) {
    const int offset = (step++ % 40) * 3;
    window->HandleEvent(
        MouseEvent(EventType::kMouseMove, Point{press.x + offset, press.y + offset / 2}));
    Tick();
  }
};

void BM_EventWholeWindowPaint(benchmark::State& state) {
  FourHundredItems page(static_cast<int>(state.range(0)), false);
  // Enter, which the window takes itself, as an event that may change
  // anything.
  InputEvent key;
  key.type = EventType::kKeyDown;
  key.key = Key::kEnter;
  for (auto _ : state) {
    page.window->HandleEvent(key);
    page.Tick();
  }
}

void BM_EventNoOpPointerMove(benchmark::State& state) {
  FourHundredItems page(static_cast<int>(state.range(0)), false);
  int step = 0;
  for (auto _ : state) {
    const int offset = step++ % 2;
    page.window->HandleEvent(
        MouseEvent(EventType::kMouseMove, page.OnCanvas(Point{1880 + offset, 1060})));
    page.Tick();
  }
}

void BM_EventSmallItemDragStep(benchmark::State& state) {
  FourHundredItems page(static_cast<int>(state.range(0)), false);
  const Point press = page.StartDrag(Point{20 + 90 * 5 + 30, 20 + 50 * 4 + 15});
  int step = 0;
  for (auto _ : state)
    page.Step(press, step);
}

void BM_EventWholePageDragStep(benchmark::State& state) {
  FourHundredItems page(static_cast<int>(state.range(0)), true);
  const Point press = page.StartDrag(Point{20 + 90 * 5 + 30, 20 + 50 * 4 + 15});
  if (page.window->design().view().selection.group != 0)
    state.SkipWithError("the page's group is not selected");
  int step = 0;
  for (auto _ : state)
    page.Step(press, step);
}

#define RIVO_EVENT_BENCH(name)        \
  BENCHMARK(name)                     \
      ->Arg(0)                        \
      ->Arg(1)                        \
      ->Unit(benchmark::kMillisecond) \
      ->MinTime(1.0)                  \
      ->Repetitions(3)                \
      ->ReportAggregatesOnly(true)
RIVO_EVENT_BENCH(BM_EventWholeWindowPaint);
RIVO_EVENT_BENCH(BM_EventNoOpPointerMove);
RIVO_EVENT_BENCH(BM_EventSmallItemDragStep);
RIVO_EVENT_BENCH(BM_EventWholePageDragStep);
#undef RIVO_EVENT_BENCH

}  // namespace
