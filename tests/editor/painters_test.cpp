// The item painters and the canvas: probes of the pixels that show each
// rule, and one reference picture of a page with every kind of item.

#include <gtest/gtest.h>

#include "editor/item_painters.h"
#include "editor/page_painter.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/start_up_templates.h"
#include "platform/surface.h"
#include "support/fonts.h"
#include "support/image_compare.h"
#include "support/model_builder.h"

namespace rivo {
namespace {

uint32_t Opaque(Colour c) {
  return 0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c);
}

class Painters : public ::testing::Test {
 protected:
  Painters() : frame(960, 540), painter(frame) {
    testing::PinFonts();
    ApplyStartUpTemplates(model.templates, settings, translation);
    ClearDesign(model);
  }
  PaintContext Context() {
    return PaintContext{
        painter, FitCanvas(Rect{0, 0, 960, 540}, 1920, 1080), code_page, translation, settings, {}};
  }

  Surface frame;
  Painter painter;
  DesignModel model;
  TranslationTable translation;
  UiSettings settings;
  CodePage code_page{"CP936"};
};

TEST_F(Painters, BoxesFillFrameAndFallBack) {
  PaintContext context = Context();
  BkRect box;
  box.colour = Rgb(200, 0, 0);
  box.edge_colour = Rgb(0, 0, 200);
  box.edge_width = 1;
  box.transparency = 100;
  PaintBox(context, box, Rect{10, 10, 50, 50});
  EXPECT_EQ(frame.PixelAt(30, 30), Opaque(Rgb(0, 0, 0))) << "transparency 100 fills nothing";
  EXPECT_EQ(frame.PixelAt(10, 30), Opaque(Rgb(0, 0, 200))) << "but the edge is drawn";

  box.transparency = 0;
  PaintBox(context, box, Rect{60, 60, 60, 90});
  EXPECT_EQ(frame.PixelAt(60, 70), Opaque(Rgb(0, 0, 0))) << "an empty box draws nothing";

  BkRect picture;
  picture.mode = kFillPicture;
  picture.picture = "missing.png";
  picture.colour = Rgb(255, 0, 0);
  picture.colour2 = Rgb(0, 0, 255);
  PaintBox(context, picture, Rect{100, 100, 110, 200});
  EXPECT_GT(RedOf(frame.PixelAt(105, 101) >> 16 & 0xFF), 200u) << "falls back to a gradient";
  EXPECT_GT(frame.PixelAt(105, 198) & 0xFF, 200u);
}

TEST_F(Painters, TheGlobalPageIsDimmedUnderOtherPages) {
  model.page_count = 2;
  const int32_t back = testing::AddItem(model, 0, ItemKind::kRectangle);
  model.rects[static_cast<size_t>(back)].rect = Rect{0, 0, 1920, 1080};
  model.rects[static_cast<size_t>(back)].fill.mode = kFillSolid;
  model.rects[static_cast<size_t>(back)].fill.colour = Rgb(200, 200, 200);
  model.rects[static_cast<size_t>(back)].fill.transparency = 0;
  const int32_t hidden = testing::AddItem(model, 1, ItemKind::kRectangle);
  model.rects[static_cast<size_t>(hidden)].rect = Rect{0, 0, 200, 200};
  model.rects[static_cast<size_t>(hidden)].fill.mode = kFillSolid;
  model.rects[static_cast<size_t>(hidden)].fill.colour = Rgb(0, 255, 0);
  model.pages[1].draw[0].hidden = true;

  PaintContext context = Context();
  const EditorView editor;
  model.current_page = 0;
  PaintCanvas(context, model, editor);
  EXPECT_EQ(frame.PixelAt(400, 300), Opaque(Rgb(200, 200, 200))) << "page 0 itself is not dimmed";
  model.current_page = 1;
  PaintCanvas(context, model, editor);
  const uint32_t dimmed = frame.PixelAt(400, 300);
  EXPECT_NEAR(static_cast<int>(dimmed >> 16 & 0xFF), 100, 3);
  EXPECT_NEAR(static_cast<int>(frame.PixelAt(50, 50) >> 8 & 0xFF), 100, 3)
      << "a hidden entry is not painted";
  EXPECT_EQ(frame.PixelAt(0, 0), Opaque(Rgb(0, 255, 255))) << "the canvas frame";
}

TEST_F(Painters, EmptyClocksAndScreenEdgesFollowTheirFlags) {
  PaintContext context = Context();
  TextItem clock;
  clock.text = "";
  clock.clock_type = kClockTime;
  clock.rect = Rect{0, 0, 400, 60};
  clock.text_height = 60;
  PaintText(context, clock);
  for (int x = 0; x < 200; x += 5)
    ASSERT_EQ(frame.PixelAt(x, 15), Opaque(0)) << x;

  PanelItem panel = model.templates.panel;
  panel.rect = Rect{0, 200, 800, 650};
  panel.fill.mode = kFillSolid;
  panel.fill.colour = Rgb(0, 0, 0);
  panel.fill.edge_colour = Rgb(255, 255, 0);
  panel.fill.edge_width = 0;
  panel.mode = 1;  // "Screen Edge" off
  PaintPanel(context, panel, ToolBarPlace{});
  const int middle_x = context.canvas.X(400);
  EXPECT_EQ(frame.PixelAt(middle_x, context.canvas.Y(300)), Opaque(0)) << "no grid lines";
  panel.mode = 0;
  PaintPanel(context, panel, ToolBarPlace{});
  EXPECT_EQ(frame.PixelAt(middle_x, context.canvas.Y(300)), Opaque(Rgb(255, 255, 0)));
}

TEST_F(Painters, APageWithEveryKindMatchesItsReference) {
  model.page_count = 2;
  const int32_t page = 1;
  testing::EnsureGroups(model, page, 2);
  auto place = [&](ItemKind kind, Rect rect, int32_t group = -1) {
    const int32_t slot = testing::AddItem(model, page, kind, group);
    *FieldsOf(model, kind, slot).rect = rect;
    return slot;
  };
  place(ItemKind::kRectangle, {40, 40, 400, 240});
  const int32_t text = place(ItemKind::kText, {40, 280, 400, 330});
  model.texts[static_cast<size_t>(text)].text = "Rivo \xD6\xD0\xCE\xC4";  // "中文" in CP936
  model.texts[static_cast<size_t>(text)].text_height = 50;
  model.buttons[static_cast<size_t>(place(ItemKind::kButton, {440, 40, 600, 130}))].text_enabled =
      true;
  const int32_t knob = place(ItemKind::kSlider, {660, 40, 760, 140});
  model.sliders[static_cast<size_t>(knob)].mode = kControlKnob;
  model.sliders[static_cast<size_t>(knob)].fill.edge_width = 4;
  place(ItemKind::kSlider, {800, 40, 808, 240});
  place(ItemKind::kSignal, {40, 380, 840, 540});
  const int32_t panel = place(ItemKind::kPanel, {900, 40, 1500, 380}, 0);
  model.panels[static_cast<size_t>(panel)].name = "Wall";
  place(ItemKind::kRectangle, {900, 380, 1500, 420}, 0);
  place(ItemKind::kList, {1560, 40, 1860, 640});
  place(ItemKind::kGetBack, {1200, 480, 1220, 600});
  place(ItemKind::kMatrix, {200, 700, 700, 900}, 1);
  RebuildGroups(model);
  model.current_page = page;

  PaintContext context = Context();
  const EditorView editor;
  PaintCanvas(context, model, editor);
  EXPECT_TRUE(
      testing::MatchesReference(frame, Rect{0, 0, 960, 540}, RIVO_REFERENCE_DIR "/every_kind.png"));
}

}  // namespace
}  // namespace rivo
