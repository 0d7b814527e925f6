// The design editor driven by event scripts (`rivo-designer replay`) as a
// user drives it: picking, the rubber band, moving with snapping and axis
// lock, resizing by corner and edge, nudging, deleting, placing every kind,
// duplicating and linking; checked in the design the script saves and,
// where it shows, in the frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "app/replay.h"
#include "app/workspace.h"
#include "editing_replay_fixture.h"
#include "editor/canvas.h"
#include "model/groups.h"
#include "model/item_fields.h"
#include "model/panel_name.h"
#include "platform/code_page.h"
#include "platform/headless_host.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "project/project_file.h"
#include "replay_fixture.h"
#include "support/fonts.h"
#include "support/model_builder.h"
#include "support/temp_dir.h"
#include "ui/ok_dialog.h"

namespace rivo {
namespace {

using testing::AddItem;

// Rectangles A (100,100)-(300,200) and B (600,100)-(800,200), and group 0
// of a text and a button below them.
void TwoRectanglesAndAGroup(DesignModel& model) {
  model.rects[static_cast<size_t>(AddItem(model, 0, ItemKind::kRectangle))].rect =
      Rect{100, 100, 300, 200};
  model.rects[static_cast<size_t>(AddItem(model, 0, ItemKind::kRectangle))].rect =
      Rect{600, 100, 800, 200};
  testing::EnsureGroups(model, 0, 1);
  model.texts[static_cast<size_t>(AddItem(model, 0, ItemKind::kText, 0))].rect =
      Rect{100, 500, 200, 530};
  model.buttons[static_cast<size_t>(AddItem(model, 0, ItemKind::kButton, 0))].rect =
      Rect{100, 540, 260, 630};
  RebuildGroups(model);
}

const Rect& RectOf(const DesignModel& model, size_t slot) {
  return model.rects[slot].rect;
}

TEST_F(EditingReplay, AMoveSnapsToAnotherItemAndXOrYLockAnAxis) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  // Dropped 3 units right of B's right edge, 40 lower: the left edge snaps.
  DesignModel& snapped = Run("click " + At(200, 150) + "\n" + Drag({200, 150}, {903, 190}), design);
  EXPECT_EQ(RectOf(snapped, 0), (Rect{800, 140, 1000, 240}));

  // With D the same drop does not snap.
  DesignModel& free =
      Run("click " + At(200, 150) + "\n" + DragWithoutRelease({200, 150}, {903, 190}) +
              "key d\nmove " + At(903, 190) + "\nup " + At(903, 190),
          design);
  EXPECT_NEAR(RectOf(free, 0).left, 803, 1);

  // Pressed once the drag is under way, X holds the top where it stands
  // then (650, not the 100 the drag started from) and Y the left (1100).
  const std::pair<const char*, Rect> locks[] = {{"x", {1400, 650, 1600, 750}},
                                                {"y", {1100, 850, 1300, 950}}};
  for (const auto& [key, moved] : locks) {
    DesignModel& model = Run(
        "click " + At(200, 150) + "\n" + DragWithoutRelease({200, 150}, {1200, 700}) + "keydown " +
            key + "\nmove " + At(1400, 800) + "\nmove " + At(1500, 900) + "\nup " + At(1500, 900),
        design);
    EXPECT_NEAR(RectOf(model, 0).left, moved.left, 1) << key;
    EXPECT_NEAR(RectOf(model, 0).top, moved.top, 1) << key;
  }
}

TEST_F(EditingReplay, GuideLinesShowWhatSnappedWhileTheDragLasts) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  Run("click " + At(200, 150) + "\n" + DragWithoutRelease({200, 150}, {903, 190}) + "shot " +
          Shot("snapping.png") + "\nup " + At(903, 190) + "\nshot " + Shot("after.png"),
      design);
  const std::optional<Picture> during = Picture::Load(Shot("snapping.png"));
  const std::optional<Picture> after = Picture::Load(Shot("after.png"));
  ASSERT_TRUE(during && after);
  // The vertical guide at x 800 runs from B's top to the moved A's bottom.
  auto orange_along = [&](const Picture& shot) {
    int orange = 0;
    for (int y = canvas.Y(110); y < canvas.Y(230); ++y) {
      orange += (shot.pixels()[y * shot.width() + canvas.X(800)] & 0xFFFFFF) == 0xFF8000;
    }
    return orange;
  };
  EXPECT_GT(orange_along(*during), 20);
  EXPECT_EQ(orange_along(*after), 0) << "gone on the release";
}

TEST_F(EditingReplay, ResizesByCornerAndEdgeAndAboutTheCentreWithCtrl) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  struct Case {
    const char* what;
    std::string keys;
    Point handle, to;
    Rect resized;
  };
  const Case cases[] = {
      {"bottom-right corner", "", {300, 200}, {400, 350}, {100, 100, 400, 350}},
      {"left edge", "", {100, 150}, {40, 400}, {40, 100, 300, 200}},
      {"right edge with Ctrl", "keydown ctrl\n", {300, 150}, {350, 150}, {50, 100, 350, 200}},
      {"top-left corner with Ctrl", "keydown ctrl\n", {100, 100}, {80, 70}, {80, 70, 320, 230}},
  };
  for (const Case& c : cases) {
    DesignModel& model =
        Run("click " + At(200, 150) + "\n" + c.keys + Drag(c.handle, c.to) + "keyup ctrl", design);
    const Rect& r = RectOf(model, 0);
    EXPECT_NEAR(r.left, c.resized.left, 1) << c.what;
    EXPECT_NEAR(r.top, c.resized.top, 1) << c.what;
    EXPECT_NEAR(r.right, c.resized.right, 1) << c.what;
    EXPECT_NEAR(r.bottom, c.resized.bottom, 1) << c.what;
  }
}

TEST_F(EditingReplay, ABandSelectsForDeletingAndAGroupGoesWhole) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  // Around A and the group: B stays.
  DesignModel& model = Run(Drag({50, 50}, {400, 700}) + "key Delete", design);
  ASSERT_EQ(model.pages[0].draw.size(), 1u);
  EXPECT_EQ(model.pages[0].draw[0].kind, ItemKind::kRectangle);
  EXPECT_EQ(RectOf(model, model.pages[0].draw[0].slot), (Rect{600, 100, 800, 200}));
  EXPECT_EQ(model.pages[0].groups.size(), 0u);

  // A band begun outside the canvas selects nothing; Esc lets go of a click.
  DesignModel& kept = Run("drag 5 300 " + At(1000, 900) + "\nkey Delete\nclick " + At(700, 150) +
                              "\nkey Esc\nkey Backspace",
                          design);
  EXPECT_EQ(kept.pages[0].draw.size(), 4u);
}

TEST_F(EditingReplay, ArrowsNudgeByOneUnitWhileTheItemStaysInside) {
  const std::string design = Design([](DesignModel& model) {
    TwoRectanglesAndAGroup(model);
    model.rects[0].rect = Rect{1, 0, 201, 100};
  });
  DesignModel& model =
      Run("click " + At(100, 50) + "\nkey Left\nkey Left\nkey Up\nkey Down\nkey Right\nclick " +
              At(150, 520) + "\nkey Right\nkey Down",
          design);
  EXPECT_EQ(RectOf(model, 0), (Rect{1, 1, 201, 101})) << "left stops at 0, up at 0";
  EXPECT_EQ(model.texts[0].rect, (Rect{101, 501, 201, 531})) << "the whole group moves";
  EXPECT_EQ(model.buttons[0].rect, (Rect{101, 541, 261, 631}));
}

Point CentreOf(const Rect& r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(EditingReplay, EveryToolPlacesItsItemWhereItIsDropped) {
  struct Case {
    ItemKind kind;
    Point at;
    size_t entries;  // with its companions
  };
  const Case cases[] = {
      {ItemKind::kRectangle, {300, 300}, 1}, {ItemKind::kText, {700, 200}, 1},
      {ItemKind::kButton, {1000, 200}, 1},   {ItemKind::kSlider, {1300, 300}, 3},
      {ItemKind::kSignal, {600, 900}, 1},    {ItemKind::kPanel, {1200, 600}, 3},
      {ItemKind::kList, {1700, 400}, 1},     {ItemKind::kGetBack, {100, 800}, 2},
      {ItemKind::kMatrix, {400, 600}, 3},
  };
  std::string script;
  for (const Case& c : cases)
    script += Tool(KindNumber(c.kind), c.at);
  // A click on a tool without moving, and a drop outside the canvas, make
  // nothing.
  script += "click @tool:Rectangle\ndrag @tool:Rectangle 1800 600\n";
  DesignModel& model = Run(script);
  const Page& page = model.pages[0];
  size_t position = 0;
  for (const Case& c : cases) {
    ASSERT_LT(position, page.draw.size());
    const DrawEntry& entry = page.draw[position];
    EXPECT_EQ(entry.kind, c.kind);
    const Point centre = CentreOf(*FieldsOf(model, entry.kind, entry.slot).rect);
    EXPECT_NEAR(centre.x, c.at.x, 1) << KindName(c.kind);
    EXPECT_NEAR(centre.y, c.at.y, 1) << KindName(c.kind);
    position += c.entries;
  }
  EXPECT_EQ(page.draw.size(), position);
  EXPECT_EQ(page.groups.size(), 4u) << "slider, panel, get back and matrix";
}

TEST_F(EditingReplay, EveryEditIsUndoneAndRedoneStepByStep) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  // Place a slider, move A, resize B by its corner, nudge, delete the group;
  // then take all five back, and bring them all again.
  const std::string edits = Tool(KindNumber(ItemKind::kSlider), {1300, 400}) + "click " +
                            At(200, 150) + "\n" + Drag({200, 150}, {260, 330}) + "click " +
                            At(700, 150) + "\n" + Drag({800, 200}, {900, 260}) + "key Right\n" +
                            "click " + At(150, 515) + "\n" + "key Delete\n" + "save " +
                            Shot("edited.txt") + "\n";
  std::string undo;
  for (int i = 0; i < 4; ++i)
    undo += "key ctrl+z\n";
  undo += "save " + Shot("four.txt") + "\nkey ctrl+z\n";
  std::string redo;
  for (int i = 0; i < 5; ++i)
    redo += "key ctrl+y\n";
  Run("save " + Shot("before.txt") + "\n" + edits + undo + "save " + Shot("undone.txt") + "\n" +
          redo,
      design);
  auto text = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ASSERT_NE(text(Shot("edited.txt")), text(Shot("before.txt"))) << "the edits changed the design";
  EXPECT_NE(text(Shot("four.txt")), text(Shot("before.txt"))) << "each edit is a step of its own";
  EXPECT_EQ(text(Shot("undone.txt")), text(Shot("before.txt"))) << "five undos give it back";
  EXPECT_EQ(text(End()), text(Shot("edited.txt"))) << "five redos give the edits back";
}

TEST_F(EditingReplay, TheItemBeingPlacedFollowsTheMouse) {
  // From the rectangle tool, which lies at (163, -51) in design units.
  Run(DragWithoutRelease({163, -51}, {500, 500}) + "shot " + Shot("placing.png") + "\nup " +
      At(500, 500));
  const std::optional<Picture> shot = Picture::Load(Shot("placing.png"));
  ASSERT_TRUE(shot);
  // The rectangle tool's 350 x 200 item, centred on the mouse, outlined
  // grey.
  const int x = canvas.X(500);
  const int top = canvas.Y(400);
  int grey = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -20; dx < 20; ++dx) {
      grey += (shot->pixels()[(top + dy) * shot->width() + x + dx] & 0xFFFFFF) == 0xB4B4B4;
    }
  }
  EXPECT_GT(grey, 5);
}

TEST_F(EditingReplay, NewPageThenDeleteAsksBeforeTheWholePageGoes) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  const std::string new_page = "click @tool:New Page\n" + Tool(1, {500, 500}) + "click @tool:New Page\n";
  DesignModel& kept = Run(new_page + "key Delete\nkey Esc", design);
  EXPECT_EQ(kept.page_count, 3);
  DesignModel& deleted = Run(new_page + "key Delete\n" + AnswerOk(), design);
  ASSERT_EQ(deleted.page_count, 2);
  EXPECT_EQ(deleted.pages[1].draw.size(), 1u) << "the page with the rectangle stays";
  EXPECT_EQ(deleted.pages[0].draw.size(), 4u);
  // A press on the canvas shows the arrange bar again: Delete takes the
  // selection.
  DesignModel& selection = Run(
      "click @tool:New Page\n" + Tool(1, {500, 500}) + "click " + At(500, 500) + "\nkey Backspace", design);
  EXPECT_EQ(selection.page_count, 2);
  EXPECT_TRUE(selection.pages[1].draw.empty());
}

TEST_F(EditingReplay, CtrlDragCopiesAGroupOrPlacesACopyOfAnItem) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  DesignModel& group = Run(
      "click " + At(150, 515) + "\nkeydown ctrl\n" + Drag({150, 515}, {1150, 615}) + "keyup ctrl",
      design);
  const Page& page = group.pages[0];
  ASSERT_EQ(page.draw.size(), 6u);
  ASSERT_EQ(page.groups.size(), 2u);
  EXPECT_EQ(group.texts[0].rect, (Rect{100, 500, 200, 530})) << "the original stays";
  const Rect& copy = *FieldsOf(group, page.draw[4].kind, page.draw[4].slot).rect;
  EXPECT_NEAR(copy.left, 1100, 1);
  EXPECT_NEAR(copy.top, 600, 1);
  EXPECT_EQ(group.texts[static_cast<size_t>(page.draw[4].slot)].group, 1);

  DesignModel& item = Run(
      "click " + At(200, 150) + "\nkeydown ctrl\n" + Drag({200, 150}, {1000, 800}) + "keyup ctrl",
      design);
  ASSERT_EQ(item.pages[0].draw.size(), 5u);
  EXPECT_EQ(RectOf(item, 0), (Rect{100, 100, 300, 200}));
  const Rect& placed = RectOf(item, static_cast<size_t>(item.pages[0].draw[4].slot));
  EXPECT_EQ(placed.Width(), 200);
  EXPECT_NEAR(CentreOf(placed).x, 1000, 1) << "a copy is placed like a new item";
  EXPECT_NEAR(CentreOf(placed).y, 800, 1);
}

TEST_F(EditingReplay, CopyAndPasteThroughTheSelection) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  DesignModel& model = Run("click " + At(150, 515) + "\nkey ctrl+c\nkey ctrl+v", design);
  const Page& page = model.pages[0];
  ASSERT_EQ(page.draw.size(), 6u);
  EXPECT_EQ(page.groups.size(), 2u) << "the group is pasted as a group";
  EXPECT_EQ(model.texts[static_cast<size_t>(page.draw[4].slot)].rect, (Rect{100, 500, 200, 530}));
}

TEST_F(EditingReplay, CopyMakesTheDataFolderWhereNoneIsYet) {
  const std::string design = Design(TwoRectanglesAndAGroup);
  std::filesystem::remove_all(home.File("data"));
  DesignModel& model = Run("click " + At(150, 515) + "\nkey ctrl+c\nkey ctrl+v", design);
  EXPECT_EQ(model.pages[0].draw.size(), 6u) << "the group was copied and pasted";
  EXPECT_TRUE(std::filesystem::exists(home.File("data/ctrl+V.itm")));
}

TEST_F(EditingReplay, CtrlDraggingOntoTheSelectedItemLinksIt) {
  const std::string design = Design([](DesignModel& model) {
    TwoRectanglesAndAGroup(model);
    model.lists[static_cast<size_t>(AddItem(model, 0, ItemKind::kList))].rect =
        Rect{1000, 100, 1300, 700};
    model.buttons[static_cast<size_t>(AddItem(model, 0, ItemKind::kButton))].rect =
        Rect{1500, 100, 1660, 190};
  });
  // The button is selected; B, then the group, are dragged onto it.
  const std::string onto_button = "click " + At(1580, 150) + "\nkeydown ctrl\n" +
                                  Drag({700, 150}, {1580, 150}) + Drag({150, 515}, {1580, 150}) +
                                  "keyup ctrl";
  DesignModel& linked = Run(onto_button, design);
  const ButtonItem& button = linked.buttons[1];
  EXPECT_TRUE(button.linked_layers[1]) << "B";
  EXPECT_TRUE(button.linked_layers[2] && button.linked_layers[3]) << "the whole group";
  EXPECT_FALSE(button.linked_layers[0]);
  EXPECT_EQ(button.linked_layer_count, 3);

  // A rectangle becomes the search box of a list dropped into it; a
  // rectangle dropped into it links nothing.
  DesignModel& search =
      Run("click " + At(200, 150) + "\nkeydown ctrl\n" + Drag({1100, 400}, {200, 150}) +
              Drag({700, 150}, {200, 150}) + "keyup ctrl",
          design);
  EXPECT_EQ(search.rects[0].link_uuid, SlotUuid(ItemKind::kList, 0));
  EXPECT_EQ(search.rects[0].picture_box_port, 0);
  EXPECT_EQ(search.rects[1].link_uuid, -1);
}

TEST_F(EditingReplay, ADoubleClickOnAButtonTriesItOnTheDesign) {
  const std::string design = Design([](DesignModel& model) {
    TwoRectanglesAndAGroup(model);
    model.buttons[0].linked_layers.set(0);
    model.buttons[0].linked_layer_count = 1;
  });
  const std::string shot = "\nshot " + Shot("tried.png");
  DesignModel& model = Run("dclick " + At(180, 585) + shot, design);
  EXPECT_EQ(model.buttons[0].default_state, 1) << "a toggle button is pushed";
  const std::optional<Picture> frame = Picture::Load(Shot("tried.png"));
  ASSERT_TRUE(frame);
  // Pushed, it shows rectangle A, its linked layer; normal again, hides it.
  DesignModel& again = Run("dclick " + At(180, 585) + "\ndclick " + At(180, 585) + shot, design);
  EXPECT_EQ(again.buttons[0].default_state, 0);
  const std::optional<Picture> hidden = Picture::Load(Shot("tried.png"));
  ASSERT_TRUE(hidden);
  const size_t inside = static_cast<size_t>(canvas.Y(150) * 1920 + canvas.X(150));
  EXPECT_EQ(hidden->pixels()[inside] & 0xFFFFFF, 0u) << "nothing shows where A was";
  EXPECT_NE(frame->pixels()[inside] & 0xFFFFFF, 0u);
}

// In a Chinese program folder the names a new item, panel or user starts
// with are the translated ones, a new Text is in the project's font, and a
// panel's name comes back from the design file in a folder of any language.
TEST_F(EditingReplay, DefaultNamesAreTranslatedAndANewTextTakesTheProjectFont) {
  const CodePage code_page("CP936");
  home.Write("local.txt", "127.0.0.1\r\nlanguage_zh.txt\r\n");
  home.Write("language_zh.txt", code_page.FromUtf8("Arial=黑体\r\nText=文本\r\nPanel=面板\r\n"
                                                   "user=用户\r\n"));
  // A Text and a Panel from the tools, then a new user on the User screen.
  DesignModel& model =
      Run(Tool(KindNumber(ItemKind::kText), {300, 300}) +
          Tool(KindNumber(ItemKind::kPanel), {1200, 600}) + "click @tab:User\nclick @tool:New User\n");
  EXPECT_EQ(model.ui.font, code_page.FromUtf8("黑体"));
  const Page& page = model.pages[0];
  ASSERT_EQ(page.draw.size(), 4u) << "the text, then the panel with its tool bar and title";
  const TextItem& text = model.texts[static_cast<size_t>(page.draw[0].slot)];
  EXPECT_EQ(text.text, code_page.FromUtf8("文本"));
  EXPECT_EQ(text.font, model.ui.font);
  const PanelItem& panel = model.panels[static_cast<size_t>(page.draw[1].slot)];
  EXPECT_EQ(PanelName(model, panel), code_page.FromUtf8("面板"))
      << "read back by a workspace in English";
  const TextItem& title = model.texts[static_cast<size_t>(page.draw[3].slot)];
  EXPECT_EQ(title.font, model.ui.font);
  ASSERT_EQ(model.users.size(), 2u);
  EXPECT_EQ(model.users[1].name, code_page.FromUtf8("用户"));
}

}  // namespace
}  // namespace rivo
