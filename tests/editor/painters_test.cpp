// The item painters and the canvas: probes of the pixels that show each
// rule, one reference picture of a page with every kind of item, and items
// holding the ends of 32 bits.

#include <gtest/gtest.h>

#include <array>
#include <climits>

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

// Packs a colour as 0xFFRRGGBB, the form in which frame.PixelAt returns a pixel; for example
// Rgb(0, 0, 200) becomes 0xFF0000C8.
uint32_t Opaque(Colour c) {
  return 0xFF000000u | RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c);
}

// The fixture is a 960 x 540 frame with the start-up templates applied and the design cleared.
// Context fits the 1920 x 1080 design into the whole frame, so the design is painted at half size.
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

// A transparency of 100 leaves the inside black but still draws the 1-pixel edge at x 10. A box
// with no width paints nothing. A picture that cannot be loaded falls back to a gradient, red near
// the top and blue near the bottom.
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

// Page 0's light-grey rectangle is the one under test. Drawn under page 1, its red channel drops
// from 200 to about 100. Page 1's green rectangle is hidden, so its spot at (50, 50) shows the
// same dimmed grey, with green also about 100. Pixel (0, 0) is the cyan frame of the canvas.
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
  PaintCanvas(context, model, editor, 0);
  EXPECT_EQ(frame.PixelAt(400, 300), Opaque(Rgb(200, 200, 200))) << "page 0 itself is not dimmed";
  PaintCanvas(context, model, editor, 1);
  const uint32_t dimmed = frame.PixelAt(400, 300);
  EXPECT_NEAR(static_cast<int>(dimmed >> 16 & 0xFF), 100, 3);
  EXPECT_NEAR(static_cast<int>(frame.PixelAt(50, 50) >> 8 & 0xFF), 100, 3)
      << "a hidden entry is not painted";
  EXPECT_EQ(frame.PixelAt(0, 0), Opaque(Rgb(0, 255, 255))) << "the canvas frame";
}

// A clock text with an empty string paints no pixel along y 15. For the panel, mode 1 leaves its
// middle black, while mode 0 draws a line in the edge colour through that middle. canvas.X and
// canvas.Y turn design units into frame pixels.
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
  // Adds an item of the given kind, in the given group (-1 for none), to page 1, sets its rect
  // through FieldsOf, and returns its slot.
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
  // Called once, after every item and group is placed.
  RebuildGroups(model);

  PaintContext context = Context();
  const EditorView editor;
  // The whole 960 x 540 frame is compared with the stored PNG, so any change to how an item looks
  // shows up here as a mismatch.
  PaintCanvas(context, model, editor, page);
  EXPECT_TRUE(
      testing::MatchesReference(frame, Rect{0, 0, 960, 540}, RIVO_REFERENCE_DIR "/every_kind.png"));
}

// Every number the painters read set to `n`, in a rectangle over the whole
// plane.
constexpr Rect kEverywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// Each SetNumbers overload writes n into every number of its type that the painters read, and
// gives the item a rect covering the whole int32 plane.
void SetNumbers(BkRect& fill, int32_t n) {
  fill.rect = kEverywhere;
  fill.mode = n;
  fill.edge_width = n;
  fill.transparency = n;
}

void SetNumbers(TextItem& text, int32_t n) {
  text.rect = kEverywhere;
  text.text_height = n;
}

void SetNumbers(ControlItem& control, int32_t n) {
  control.rect = kEverywhere;
  // The range runs from -1e9 to 1e-30, and the test paints sliders at 1e9, far above the maximum.
  control.minimum = -1e9f;
  control.maximum = 1e-30f;
  control.start_angle = n;
  control.total_angle = n;
  SetNumbers(control.fill, n);
}

void SetNumbers(ToolBarSpec& tool_bar, int32_t n) {
  tool_bar.mode = n;
  tool_bar.button_size = n;
  tool_bar.spacing = n;
}

// The test has no expectation; it passes when every painter returns. It runs for both int32 ends,
// at scales 0.5 and 4, and once with run values and once without.
TEST_F(Painters, ItemsHoldingTheEndsOf32BitsPaintInAFewSteps) {
  RunValues values;
  // Every slider's run value is set to 1e9, far above the maximum set in SetNumbers.
  values.sliders.fill(1e9f);
  for (const int32_t n : {INT32_MAX, INT32_MIN}) {
    // A fresh copy of the templates for each n, so the INT32_MIN pass does not start from values
    // left by the INT32_MAX pass.
    ItemTemplates items = model.templates;
    SetNumbers(items.rect.fill, n);
    items.rect.rect = kEverywhere;
    SetNumbers(items.text, n);
    items.button.rect = kEverywhere;
    items.button.text_enabled = true;
    for (ButtonState& state : items.button.states) {
      SetNumbers(state.fill, n);
      SetNumbers(state.text, n);
    }
    PreviewItem& signal = items.signal;
    signal.rect = kEverywhere;
    for (int32_t* number :
         {&signal.windows_per_page, &signal.window_spacing, &signal.text_height,
          &signal.text_offset_x, &signal.text_offset, &signal.scroll_width,
          &signal.scroll_transparency, &signal.label.cell_width, &signal.label.cell_height})
      *number = n;
    signal.padding.fill(n);
    SetNumbers(signal.label.fill, n);
    PanelItem& panel = items.panel;
    panel.rect = kEverywhere;
    panel.rows = n;
    panel.columns = n;
    SetNumbers(panel.tool_bar, n);
    SetNumbers(panel.fill, n);
    ListItem& list = items.list;
    list.rect = kEverywhere;
    for (int32_t* number : {&list.item_height, &list.text_height, &list.align, &list.edge_width,
                            &list.item_offset, &list.scroll_width, &list.transparency,
                            &list.selection_transparency, &list.scroll_transparency})
      *number = n;
    list.check_box_enabled = list.button_enabled = true;
    SetNumbers(list.fill, n);
    MatrixItem& matrix = items.matrix;
    matrix.rect = kEverywhere;
    for (int32_t* number : {&matrix.input_count, &matrix.output_count, &matrix.spacing_x,
                            &matrix.spacing_y, &matrix.text_height, &matrix.edge_width})
      *number = n;
    SetNumbers(matrix.tool_bar, n);
    SetNumbers(matrix.fill, n);
    SetNumbers(items.slider, n);
    const ToolBarPlace tool_bar{true, kEverywhere, true};

    for (const double scale : {0.5, 4.0}) {
      for (const RunValues* run : std::array<const RunValues*, 2>{nullptr, &values}) {
        SCOPED_TRACE(::testing::Message() << n << " at " << scale << (run ? " running" : ""));
        PaintContext context = Context();
        // Replaces the fitted canvas with one at a fixed scale, so the same extreme rects are
        // painted both shrunk and enlarged.
        context.canvas = Canvas{Rect{0, 0, 960, 540}, scale, scale, Rect{}};
        context.run_values = run;
        PaintRect(context, items.rect);
        PaintText(context, items.text, Point{n, n});
        PaintButton(context, items.button, 1);
        for (const int32_t mode : {kControlHorizontal, kControlVertical, kControlKnob}) {
          items.slider.mode = mode;
          PaintSlider(context, items.slider, 1e9f);
        }
        for (const int32_t mode : {0, 1}) {
          signal.mode = mode;
          PaintSignal(context, signal);
        }
        PaintPanel(context, panel, tool_bar);
        PaintPanelToolBar(context, panel, items.rect);
        PaintList(context, list);
        PaintMatrix(context, matrix, tool_bar, MatrixCells{&items.button, &values.RowsOf(0)});
        PaintMatrixToolBar(context, matrix, items.rect);
        // The result is thrown away; only the fact that the call returns is tested.
        for (int side = 1; side <= 4; ++side)
          static_cast<void>(ToolBarChevronBox(kEverywhere, side));
      }
    }
  }
}

}  // namespace
}  // namespace rivo
