// The property panel driven by presses as the design screen hands them on,
// with its dialogs answered by queued keys: the percent track and knob, the
// fill's modes and picture choice, rows that do not fit, folding, position
// rows relative to an owner and of a group, the design size and the
// button's state choice.

#include "editor/property_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/design_history.h"
#include "model/groups.h"
#include "model/value_limits.h"
#include "platform/headless_host.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "platform/text_file.h"
#include "support/fake_actions.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"
#include "support/test_pictures.h"

namespace rivo {
namespace {

using testing::AddItem;
using testing::ItemOf;

class PropertyPanelTest : public ::testing::Test {
 protected:
  static constexpr Rect kPanel{1525, 30, 1915, 1075};

  PropertyPanelTest()
      : host(Size{1920, 1080}),
        history(model),
        window(host),
        context{model,   design_view, history, settings, translation, code_page, nodes, host,
                network, window,      data.path(), Ipv4{},   std::span<const BkRect>()},
        panel(context, view) {
    testing::PinFonts();
    panel.Layout(kPanel, Rect{kPanel.left, 299, kPanel.right, kPanel.bottom});
    view.property_panel_shown = true;
  }

  void Select(ItemKind kind, int32_t slot) { view.selection = ItemOf(kind, slot); }
  // Two items in group 0 of page 0; their slots.
  std::pair<int32_t, int32_t> Grouped(ItemKind first, ItemKind second) {
    testing::EnsureGroups(model, 0, 1);
    const int32_t a = AddItem(model, 0, first, 0);
    const int32_t b = AddItem(model, 0, second, 0);
    RebuildPageGroups(model, 0);
    return {a, b};
  }

  // The index of the `nth` row named `name` (its English name).
  int RowOf(const std::string& name, int nth = 0) const {
    const PropertyRows rows = panel.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].name == name && nth-- == 0) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no row " << name;
    return -1;
  }
  Point At(int row, int x) const { return Point{kPanel.left + x, kPanel.top + 22 * row + 11}; }
  // A click (press and release) on row `row`.
  void Click(Point at) {
    panel.Press(at);
    panel.Release();
  }
  // A click on the value half of a row.
  void PressValue(const std::string& name, int nth = 0) { Click(At(RowOf(name, nth), 250)); }
  // A press on the value half that opens the edit box: its text is
  // replaced by `typed`.
  void Edit(const std::string& name, const std::string& typed, int x = 250) {
    for (int i = 0; i < 12; ++i) host.PressKey(Key::kBackspace);
    host.Type(typed);
    host.PressKey(Key::kEnter);
    Click(At(RowOf(name), x));
  }

  testing::TempDir data;
  DesignModel model;
  DesignView design_view;
  UiSettings settings;
  TranslationTable translation;
  CodePage code_page{"CP936"};
  NodeTable nodes;
  HeadlessHost host;
  DesignHistory history;
  FakeNetwork network;
  FakeWindow window;
  ScreenContext context;
  EditorView view;
  PropertyPanel panel;
};

TEST_F(PropertyPanelTest, APercentFollowsTheTrackTheKnobAndTheEditBox) {
  const int32_t slot = AddItem(model, 0, ItemKind::kRectangle);
  BkRect& fill = model.rects[static_cast<size_t>(slot)].fill;
  fill.transparency = 30;
  Select(ItemKind::kRectangle, slot);
  const int row = RowOf("Transparency");

  panel.Press(At(row, 230));  // right of x + 200, left of the track
  EXPECT_EQ(fill.transparency, 0);
  panel.Press(At(row, 385));  // far right
  EXPECT_EQ(fill.transparency, 100);
  EXPECT_EQ(view.change.text(), "Transparency");

  fill.transparency = 20;
  panel.Press(At(row, 242 + 20 + 3));  // on the knob: a drag starts
  EXPECT_EQ(view.PercentRow(), row);
  EXPECT_TRUE(panel.Drag(At(row, 245 + 40)));
  EXPECT_EQ(fill.transparency, 40);
  EXPECT_TRUE(panel.Drag(At(row, 10)));
  EXPECT_EQ(fill.transparency, 0);
  EXPECT_TRUE(panel.Release());
  EXPECT_FALSE(panel.Drag(At(row, 300))) << "the release ended it";

  Edit("Transparency", "150", 50);  // the label opens the edit box
  EXPECT_EQ(fill.transparency, 100);
}

TEST_F(PropertyPanelTest, ColourModesClearThePictureAndPictureModeAsksForOne) {
  const int32_t slot = AddItem(model, 0, ItemKind::kRectangle);
  BkRect& fill = model.rects[static_cast<size_t>(slot)].fill;
  fill.mode = kFillPicture;
  fill.picture = "a.png";
  Select(ItemKind::kRectangle, slot);
  PressValue("Mode", 0);  // "Pure Color"
  EXPECT_EQ(fill.mode, kFillSolid);
  EXPECT_EQ(fill.picture, "");

  host.PressKey(Key::kEscape);  // the file chooser: Cancel
  PressValue("Mode", 3);        // "Picture" without a picture name
  EXPECT_EQ(window.dialogs, 1);
  EXPECT_EQ(fill.mode, kFillSolid) << "Cancel changes nothing";

  // Colours typed with full-width commas.
  Edit("Fill Color", "1\xEF\xBC\x8C" "2\xEF\xBC\x8C" "3");
  EXPECT_EQ(fill.colour, Rgb(1, 2, 3));
}

TEST_F(PropertyPanelTest, AChosenPictureResetsEdgeAndTransparencyOnlyOfABoxWithoutOne) {
  testing::TempDir elsewhere;
  testing::WriteSolidPicture(elsewhere.File("photo.png"), 40, 30, PictureFormat::kPng);
  testing::WriteSolidPicture(elsewhere.File("other.png"), 40, 30, PictureFormat::kPng, 0xFF0000);
  data.Write("photo.png", "a different picture of the same name");
  const int32_t slot = AddItem(model, 0, ItemKind::kRectangle);
  BkRect& fill = model.rects[static_cast<size_t>(slot)].fill;
  fill.edge_width = 3;
  fill.transparency = 40;
  Select(ItemKind::kRectangle, slot);

  auto choose = [&](const std::string& file) {
    host.Type(elsewhere.File(file));
    host.PressKey(Key::kEnter);
    PressValue("Picture Name");
  };
  choose("photo.png");
  EXPECT_EQ(fill.mode, kFillPicture);
  EXPECT_EQ(fill.picture, "photo_2.png") << "the picture already there is kept";
  EXPECT_TRUE(fill.image);
  EXPECT_EQ(fill.edge_width, 0);
  EXPECT_EQ(fill.transparency, 0);
  EXPECT_EQ(*ReadFileBytes(data.File("photo.png")), "a different picture of the same name");

  fill.edge_width = 3;
  fill.transparency = 40;
  choose("other.png");
  EXPECT_EQ(fill.picture, "other.png");
  EXPECT_EQ(fill.edge_width, 3) << "a box showing a picture keeps them";
  EXPECT_EQ(fill.transparency, 40);
}

TEST_F(PropertyPanelTest, RowsThatDoNotFitAreNeitherShownListedNorPressed) {
  const int32_t slot = AddItem(model, 0, ItemKind::kRectangle);
  Select(ItemKind::kRectangle, slot);
  const Rect short_panel{kPanel.left, kPanel.top, kPanel.right, kPanel.top + 242};
  panel.Layout(short_panel, short_panel);
  EXPECT_EQ(RowsThatFit(short_panel.Height()), 10);
  const std::vector<LabelledRect> targets = panel.LabelledRects();
  ASSERT_EQ(targets.size(), 10u);
  for (size_t i = 0; i < targets.size(); ++i) {
    EXPECT_EQ(targets[i].label, panel.Rows()[i].label) << i;
    EXPECT_EQ(targets[i].rect, RowRect(short_panel, static_cast<int>(i))) << i;
  }
  // Row 10 is "Pure Color" of the fill's modes; past the fit it does nothing.
  ASSERT_EQ(RowOf("Mode"), 10);
  model.rects[static_cast<size_t>(slot)].fill.mode = kFillVerticalGradient;
  EXPECT_TRUE(panel.Press(At(10, 250)));
  EXPECT_EQ(model.rects[static_cast<size_t>(slot)].fill.mode, kFillVerticalGradient);
}

TEST_F(PropertyPanelTest, FoldedSectionsHideTheirRowsAndAKnobsStaysFolded) {
  const auto [slider, knob] = Grouped(ItemKind::kSlider, ItemKind::kButton);
  Select(ItemKind::kSlider, slider);
  const size_t open = panel.Rows().size();
  panel.Press(At(RowOf("Basic Attribute"), 100));
  EXPECT_LT(panel.Rows().size(), open);
  EXPECT_TRUE(view.change.empty()) << "folding changes nothing in the design";
  panel.Press(At(RowOf("Basic Attribute"), 100));
  EXPECT_EQ(panel.Rows().size(), open);

  Select(ItemKind::kButton, knob);
  const size_t rows = panel.Rows().size();
  panel.Press(At(RowOf("Basic Attribute"), 100));
  EXPECT_EQ(panel.Rows().size(), rows);
  EXPECT_EQ(panel.Rows()[static_cast<size_t>(RowOf("Basic Attribute"))].fold,
            Fold::kKeptCollapsed);
}

TEST_F(PropertyPanelTest, PositionsAreRelativeToTheOwnerAndNeverInsideOut) {
  const auto [owner, title] = Grouped(ItemKind::kPanel, ItemKind::kText);
  model.panels[static_cast<size_t>(owner)].rect = Rect{400, 300, 1200, 800};
  TextItem& text = model.texts[static_cast<size_t>(title)];
  text.rect = Rect{420, 310, 620, 340};
  Select(ItemKind::kText, title);
  EXPECT_EQ(panel.Rows()[static_cast<size_t>(RowOf("X"))].value, "20");
  Edit("X", "-5");
  EXPECT_EQ(text.rect, (Rect{395, 310, 595, 340}));
  Edit("Width", "0");
  EXPECT_EQ(text.rect.Width(), 2) << "the smallest width an edit leaves";
  Edit("Y", "abc");
  EXPECT_EQ(text.rect.top, 300) << "no number reads as 0";
}

// A typed number is held within the range a number read from a file is.
TEST_F(PropertyPanelTest, TypedNumbersAreHeldAsFilesAreRead) {
  const auto signal = static_cast<size_t>(AddItem(model, 0, ItemKind::kSignal));
  const auto text = static_cast<size_t>(AddItem(model, 0, ItemKind::kText));
  const auto matrix = static_cast<size_t>(AddItem(model, 0, ItemKind::kMatrix));
  const std::string beyond = "99999999999";
  struct Case {
    ItemKind kind;
    size_t slot;
    const char* row;
    std::string typed;
    const int32_t& value;
    int32_t held;
  };
  // Numbers are typed in at most five digits, texts in any. An offset stays
  // within the design's extent and a position keeps the item in the design.
  const int32_t width = model.ui.design_width;
  const int32_t text_width = model.texts[text].rect.Width();
  const Case cases[] = {
      {ItemKind::kSignal, signal, "Window per Page", "99", model.signals[signal].windows_per_page,
       16},
      {ItemKind::kSignal, signal, "Space Width", beyond, model.signals[signal].window_spacing,
       kLargestTypedNumber},
      {ItemKind::kSignal, signal, "Text Offset", "-" + beyond, model.signals[signal].text_offset_x,
       -width},
      {ItemKind::kText, text, "X", beyond, model.texts[text].rect.left, width - text_width},
      {ItemKind::kSignal, signal, "Padding-Left", beyond, model.signals[signal].padding[0],
       kLargestTypedNumber},
      {ItemKind::kMatrix, matrix, "Button Size", "1", model.matrices[matrix].tool_bar.button_size,
       20},
  };
  for (const Case& c : cases) {
    Select(c.kind, static_cast<int32_t>(c.slot));
    Edit(c.row, c.typed);
    EXPECT_EQ(c.value, c.held) << c.row;
  }
}

TEST_F(PropertyPanelTest, AGroupsBoundsCarryItsMembers) {
  const auto [a, b] = Grouped(ItemKind::kRectangle, ItemKind::kRectangle);
  model.rects[static_cast<size_t>(a)].rect = Rect{100, 100, 200, 200};
  model.rects[static_cast<size_t>(b)].rect = Rect{300, 100, 500, 300};
  view.selection = testing::GroupOf(0);
  Edit("X", "200");
  EXPECT_EQ(model.rects[static_cast<size_t>(a)].rect, (Rect{200, 100, 300, 200}));
  EXPECT_EQ(model.rects[static_cast<size_t>(b)].rect, (Rect{400, 100, 600, 300}));
  Edit("Width", "800");
  EXPECT_EQ(model.rects[static_cast<size_t>(a)].rect, (Rect{200, 100, 400, 200}));
  EXPECT_EQ(model.rects[static_cast<size_t>(b)].rect, (Rect{600, 100, 1000, 300}));
  EXPECT_EQ(model.pages[0].groups[0].bounds, (Rect{200, 100, 1000, 300}));
}

TEST_F(PropertyPanelTest, TheDesignSizeHasItsMinimumAndRefitsTheCanvas) {
  ASSERT_EQ(RowOf("Width"), 1) << "the global page without a selection shows the project";
  Edit("Width", "640");
  EXPECT_EQ(model.ui.design_width, 800);
  EXPECT_EQ(window.relayouts, 1);
  Edit("Width", "4000");
  EXPECT_EQ(model.ui.design_width, 4000);
  Edit("Height", "10");
  EXPECT_EQ(model.ui.design_height, 600);

  model.ui.system_buttons = kSysExitButton | kSysMinimiseButton | kSysLoginButton;
  for (int nth = 0; nth < 3; ++nth) PressValue("System Button", nth);
  EXPECT_EQ(model.ui.system_buttons, 0);

  model.login.background_picture = "old.jpg";
  panel.Press(At(RowOf("Backgroud Picture"), 50));
  EXPECT_EQ(model.login.background_picture, "");
}

TEST_F(PropertyPanelTest, AButtonsStateChoiceAndModesFollowItsLinks) {
  const int32_t slot = AddItem(model, 0, ItemKind::kButton);
  ButtonItem& button = model.buttons[static_cast<size_t>(slot)];
  button.mode = kButtonLeftRight;
  Select(ItemKind::kButton, slot);
  panel.Press(At(RowOf("Button", 1), 300));  // the right half of the state choice
  EXPECT_EQ(button.default_state, 1);
  EXPECT_EQ(panel.Rows()[static_cast<size_t>(RowOf("Button", 1))].halves[1], "Right");

  button.page_switch = 2;
  PressValue("Mode", 3);  // "U<->D" is grey while the button switches pages
  EXPECT_EQ(button.mode, kButtonLeftRight);
  panel.Press(At(RowOf("Page Button"), 50));
  EXPECT_EQ(button.page_switch, 0);

  // The command table works on copies: closed without a change, the
  // state's sixteen slots stay unwritten.
  host.PressKey(Key::kEscape);
  PressValue("Command");
  host.PressKey(Key::kEnter);
  PressValue("Command");
  EXPECT_EQ(window.dialogs, 2);
  EXPECT_EQ(button.states[1].commands.stored(), 0u);

  PressValue("Text");  // "Show Text"
  EXPECT_TRUE(button.text_enabled);
  EXPECT_GE(RowOf("Content"), 0) << "the state's text section shows, expanded";
}

}  // namespace
}  // namespace rivo
