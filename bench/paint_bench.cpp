// Composing the whole window on the design screen showing a busy page
// (items of every kind with gradients, pictures and rotated texts, the
// global page beneath) at 1920 x 1080 (argument 0) and 3840 x 2160 at
// interface scale 2 (argument 1), against one solid fill of the whole
// 1920 x 1080 frame.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_window.h"
#include "model/fill_picture.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "platform/painter.h"
#include "platform/picture.h"

namespace {

using namespace rivo;

// Screen 0 sizes the window 1920 x 1080 at scale 1; any other value gives 3840 x 2160 at scale 2,
// matching the Surface that BM_PaintWindow composes into.
struct Scene : bench::BenchWindow {
  explicit Scene(int screen)
      : BenchWindow("rivo-paint-bench", screen ? Size{3840, 2160} : Size{1920, 1080},
                    screen ? 2.0 : 1.0) {
    for (int i = 0; i < 4; ++i) {
      Picture picture = Picture::Blank(640, 360);
      // Each pixel keeps its top byte set and takes its low bits from its index, so the pictures
      // are not one colour.
      for (int p = 0; p < 640 * 360; ++p)
        picture.pixels()[p] = 0xFF000000u | (p * 2654435761u >> 8);
      // Written before Build, since Place loads bench0.png to bench3.png by name from this data
      // folder.
      picture.Save(workspace->paths.DataFile("bench" + std::to_string(i) + ".png"),
                   PictureFormat::kPng);
    }
    Build(*workspace->model);
    Open();
    window->design_view().current_page = 1;
  }

  void Place(DesignModel& model, int32_t page, ItemKind kind, int n) {
    const int32_t slot = FindFreeSlot(model, kind);
    // A full pool makes Place return silently, leaving the page with fewer items.
    if (slot < 0) return;
    ResetSlot(model, kind, slot);
    Page& p = model.pages[static_cast<size_t>(page)];
    ItemFields fields = FieldsOf(model, kind, slot);
    *fields.uuid = SlotUuid(kind, slot);
    *fields.layer = static_cast<int32_t>(p.draw.size());
    if (fields.page) *fields.page = page;
    // Rects stay inside 1920 x 1080: n = 13 gives x = 1781 % 1700 = 81 and y = 1157 % 900 = 257,
    // so the rect runs from 81,257 to 281,377; no corner goes past 1899,1019.
    const int x = (n * 137) % 1700;
    const int y = (n * 89) % 900;
    *fields.rect = Rect{x, y, x + 200, y + 120};
    p.owned.Set(kind, slot, true);
    p.draw.push_back(DrawEntry{kind, slot, false});
    const std::string& folder_path = workspace->paths.data;
    // Every third n gets a picture fill: n = 3 takes bench3.png at transparency 30, and n = 6
    // takes bench2.png at 0. Page 1 rectangles have n = 30 + 9k, so all of them are filled.
    if (kind == ItemKind::kRectangle && n % 3 == 0) {
      BkRect& fill = model.rects[static_cast<size_t>(slot)].fill;
      fill.mode = kFillPicture;
      fill.picture = "bench" + std::to_string(n % 4) + ".png";
      fill.transparency = n % 2 ? 30 : 0;
      LoadFillPicture(fill, folder_path, *workspace->code_page);
    }
    if (kind == ItemKind::kText) {
      TextItem& text = model.texts[static_cast<size_t>(slot)];
      text.text = "Caption " + std::to_string(n);
      text.angle = (n % 4) * 90;
      text.text_height = 24;
    }
  }

  void Build(DesignModel& model) {
    model.page_count = 2;
    int n = 0;
    for (int i = 0; i < 30; ++i)
      Place(model, 0, ItemKind::kRectangle, n++);
    const ItemKind kinds[] = {ItemKind::kRectangle, ItemKind::kText,    ItemKind::kButton,
                              ItemKind::kSlider,    ItemKind::kSignal,  ItemKind::kPanel,
                              ItemKind::kList,      ItemKind::kGetBack, ItemKind::kMatrix};
    // n continues from 30, and the nine kinds cycle, so rectangles and texts get 23 items each and
    // the other seven kinds 22.
    for (int i = 0; i < 200; ++i)
      Place(model, 1, kinds[i % 9], n++);
    RebuildGroups(model);
  }
};

void BM_PaintWindow(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  Scene scene(screen);
  Surface frame(screen ? 3840 : 1920, screen ? 2160 : 1080, screen ? 2.0 : 1.0);
  scene.window->Compose(frame);  // fonts and scaled pictures warm up once
  for (auto _ : state)
    scene.window->Compose(frame);
}
BENCHMARK(BM_PaintWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Baseline: the painter is made once, so each iteration is only one full-frame solid fill.
void BM_SolidFillOfTheFrame(benchmark::State& state) {
  Surface frame(1920, 1080);
  Painter painter(frame);
  for (auto _ : state)
    painter.FillRect(Rect{0, 0, 1920, 1080}, Rgb(32, 32, 32));
}
BENCHMARK(BM_SolidFillOfTheFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
