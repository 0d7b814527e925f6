// The pieces of the text entry dialog: the command table's cells, the list
// pickers and their lists, the colour picker, and where the dialog puts them.

#include <gtest/gtest.h>

#include <memory>

#include <tuple>

#include "dialog_fixture.h"
#include "model/value_text.h"
#include "ui/colour_picker.h"
#include "ui/edit_dialog.h"
#include "ui/list_picker.h"
#include "ui/picker_lists.h"

namespace rivo {
namespace {

using testing::Centre;
using testing::Up;

// Each test gets a fresh fixture, so changes to `model` in one test never reach another.
class EditPieces : public testing::Dialogs {
 protected:
  // A table dialog over `commands` editing `column` of row 0.
  std::unique_ptr<CEditDlg> TableDialog(std::vector<CmdSpec*> commands, int column) {
    auto dialog = std::make_unique<CEditDlg>(Texts(), model, 0, 0);
    dialog->picker = CEditDlg::Picker::kTable;
    dialog->table = std::move(commands);
    // A fixed placement gives every dialog built here the same picker positions.
    dialog->placement = Rect{900, 300, 1200, 322};
    dialog->table_row = 0;
    // The layout test passes -1 because it types into no cell.
    dialog->table_column = column;
    return dialog;
  }
  // The keys only queue on the host and reach the dialog once DoModal runs. Twelve backspaces
  // empty a field of up to twelve characters.
  void ClearField() {
    for (int i = 0; i < 12; ++i)
      host.PressKey(Key::kBackspace);
  }

  DesignModel model;
};

// Each case types into one column of a one-row table, then checks both the command it writes and
// the text left in the dialog. These can differ: "1234567" leaves text "12345" and port 12345,
// while "99999" keeps its text but is stored as port 65535.
TEST_F(EditPieces, CommandTableCellEditsWriteTheirColumn) {
  struct Case {
    const char* what;
    int column;
    const char* typed;
    const char* result;  // the dialog's text
    // The callback sets, on a default CmdSpec, only the fields the edit should change. Comparing
    // whole commands then also catches writes to any other field.
    void (*expect)(CmdSpec&);
  };
  const Case cases[] = {
      {"an address keeps its text", 0, "10.1.2.3", "10.1.2.3",
       [](CmdSpec& c) { c.address = Ipv4::FromOctets(10, 1, 2, 3), c.address_text = "10.1.2.3"; }},
      {"a name is no address", 0, "lobby", "lobby",
       [](CmdSpec& c) { c.address = Ipv4::AllOnes(), c.address_text = "lobby"; }},
      {"a port", 1, "8080", "8080", [](CmdSpec& c) { c.port = 8080; }},
      {"a port has five digits", 1, "1234567", "12345", [](CmdSpec& c) { c.port = 12345; }},
      {"a port ends at 65535", 1, "99999", "99999", [](CmdSpec& c) { c.port = 65535; }},
      {"an interval takes digits only", 2, "7x", "7", [](CmdSpec& c) { c.interval = 50; }},
      {"a huge interval stays positive", 2, "99999999999", "99999999999",
       [](CmdSpec& c) { c.interval = 2147483600; }},
      {"the data", 3, "{power on}", "{power on}", [](CmdSpec& c) { c.data = "{power on}"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CmdSpec command;
    // The dialog holds a pointer to `command`, which is declared first and so outlives the dialog.
    const auto owned = TableDialog({&command}, c.column);
    CEditDlg& dialog = *owned;
    ClearField();
    host.Type(c.typed);
    host.PressKey(Key::kEnter);
    // ASSERT stops the test, so the comparisons below never read a dialog that did not close with
    // OK.
    ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
    CmdSpec expected;
    c.expect(expected);
    EXPECT_EQ(command, expected);
    EXPECT_EQ(dialog.text, c.result);
  }
}

// The first session types into row 0's data column, clicks to row 1's port cell and sets row 1's
// check box, then closes with OK. A second session on the same dialog changes row 0 and closes
// with Escape.
TEST_F(EditPieces, CommandTableKeepsEveryEditForOkAndNoneOnCancel) {
  CmdSpec first;
  CmdSpec second;
  const auto owned = TableDialog({&first, &second}, 3);
  CEditDlg& dialog = *owned;
  // Measure runs before any click is queued, so the cell and check box rectangles used for the
  // clicks are known in advance.
  Measure(dialog);
  host.Type("{a}");
  host.Push(Up(Centre(dialog.TableCell(1, 1))));
  ClearField();
  host.Type("6000");
  host.Push(Up(Centre(dialog.TableCheckBox(1, false))));
  host.PressKey(Key::kEnter);
  ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
  EXPECT_EQ(first.data, "{a}") << "moving to another cell keeps what was typed";
  EXPECT_EQ(second.port, 6000);
  EXPECT_TRUE(second.tcp);

  // This snapshot lets the Escape session be checked against the whole of row 0.
  const CmdSpec before = first;
  host.Push(Up(Centre(dialog.TableCheckBox(0, true))));
  host.Type("{b}");
  host.PressKey(Key::kEscape);
  EXPECT_EQ(dialog.DoModal(host, background), kDialogCancel);
  EXPECT_EQ(first, before) << "Cancel undoes the flags and the cells";
}

// The colour picker comes out 300 wide and the table 1000 wide in both window sizes. In the
// 1280-wide window the table starts at the window's left edge.
TEST_F(EditPieces, PiecesStandBesideTheRightPanelInsideTheWindow) {
  struct Case {
    const char* what;
    Size window;
    CEditDlg::Picker picker;
    int left, right;
  };
  const Case cases[] = {
      {"a colour picker", Size{1280, 800}, CEditDlg::Picker::kColour, 595, 895},
      {"a wide window's table", Size{1920, 1080}, CEditDlg::Picker::kTable, 535, 1535},
      {"a narrow window's table keeps its check boxes", Size{1280, 800}, CEditDlg::Picker::kTable,
       0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CmdSpec command;
    const auto owned = TableDialog({&command}, -1);
    CEditDlg& dialog = *owned;
    dialog.picker = c.picker;
    // This host is sized for the case and has no keys queued. Only the layout is read afterwards,
    // so DoModal's result goes unchecked.
    HeadlessHost window(c.window);
    dialog.DoModal(window, background);
    EXPECT_EQ(dialog.PickerArea().left, c.left);
    EXPECT_EQ(dialog.PickerArea().right, c.right);
  }
}

// With page_count 3, only pages 1 and 2 are listed, each using its index as both number and value.
// The panel list leaves out slot 3, numbers by UUID and uses the slot as value. The matrix row is
// expected to be named "Matrix", although the model sets no name for it.
TEST_F(EditPieces, PickerListsComeFromTheDesign) {
  model.page_count = 3;
  model.pages[1].name = "Lobby";
  model.pages[2].name = "Hall";
  model.signal_groups.push_back(SignalGroup{});
  model.signal_groups[0].name = "Cameras";
  model.panels[0].uuid = 600001;
  model.panels[0].name = "Wall";
  model.panels[3].uuid = 600004;
  model.panels[3].name = "Desk";
  model.matrices[1].uuid = 900002;
  using Row = std::tuple<std::string, std::string, std::string>;  // number, name, value
  struct Case {
    const char* what;
    PickerList list;
    int width;
    std::optional<std::string> caption;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"pages from 1",
       PageList(model, Texts()),
       200,
       std::nullopt,
       {{"1", "Lobby", "1"}, {"2", "Hall", "2"}}},
      {"groups by index", GroupList(model, Texts()), 200, "Signal Group", {{"1", "Cameras", "0"}}},
      {"panels but the one being edited, by slot",
       PanelList(model, Texts(), 3),
       300,
       "Panel",
       {{"600001", "Wall", "0"}}},
      {"panels and matrices by UUID",
       PanelMatrixList(model, Texts()),
       300,
       "Panel/Matrix",
       {{"600001", "Wall", "600001"},
        {"600004", "Desk", "600004"},
        {"900002", "Matrix", "900002"}}},
  };
  // The page list has no caption, which is checked as nullopt.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.list.width, c.width);
    EXPECT_EQ(c.list.caption, c.caption);
    std::vector<Row> rows;
    for (const PickerEntry& entry : c.list.entries)
      rows.emplace_back(entry.number, entry.name, entry.value);
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(EditPieces, ListPickerHighlightsWhatAClickOrAnArrowChooses) {
  PickerList list{200, "Choice", {}};
  for (const char* value : {"a", "b", "c", "d", "e", "f"})
    list.entries.push_back(PickerEntry{value, value, value});
  // The starting text "b" selects entry 1.
  ListPicker picker(list, 0, "b");
  EXPECT_EQ(picker.chosen(), 1) << "the row the text names is highlighted";
  // A header and three rows: two rows show above the strip that pages.
  picker.Place(Rect{0, 0, 200, 88});
  EXPECT_FALSE(picker.Choose(Point{100, 5})) << "the header";
  // Clicking row 0 returns true and chooses it, so the three Downs move from 0 to 3.
  EXPECT_TRUE(picker.Choose(Centre(picker.Row(0))));
  InputEvent down;
  down.type = EventType::kKeyDown;
  down.key = Key::kDown;
  for (int i = 0; i < 3; ++i)
    picker.OnKey(down);
  EXPECT_EQ(picker.chosen(), 3);
  // Rows are 22 high below a 22-high header, so the first visible row's top is 22 and the second's
  // is 44.
  EXPECT_EQ(picker.Row(3).top, 44) << "the list scrolled to show it, as the second row";
  InputEvent up = down;
  up.key = Key::kUp;
  // Five Ups from row 3 stop at row 0; the choice does not wrap round.
  for (int i = 0; i < 5; ++i)
    picker.OnKey(up);
  EXPECT_EQ(picker.chosen(), 0);
  EXPECT_EQ(picker.Row(0).top, 22);
  std::string text = "b";
  // Commit replaces the text with the chosen entry's value.
  picker.Commit(text);
  EXPECT_EQ(text, "a");

  // The page picker hides the field, so typing cannot change the answer.
  model.page_count = 4;
  CEditDlg pages(Texts(), model, 0, 0);
  pages.picker = CEditDlg::Picker::kPage;
  pages.text = "2";
  // The typed "13" never reaches the text, which stays "2".
  host.Type("13");
  host.PressKey(Key::kEnter);
  ASSERT_EQ(pages.DoModal(host, background), kDialogOk);
  EXPECT_EQ(pages.text, "2");
}

TEST_F(EditPieces, ColourPickerTakesThePaintedColour) {
  struct Case {
    Point at;
    Colour colour;
  };
  const Case cases[] = {
      {{0, 0}, Rgb(255, 0, 0)},         {{140, 0}, Rgb(0, 255, 255)},
      {{140, 254}, Rgb(0, 0, 0)},       {{290, 0}, Rgb(255, 255, 255)},
      {{299, 127}, Rgb(128, 128, 128)}, {{-5, 400}, Rgb(0, 0, 0)},  // outside: the nearest edge
  };
  for (const Case& c : cases) {
    // Colours are compared as formatted text so a failure prints readable values. The last case
    // checks that a point outside the picker takes the nearest edge.
    EXPECT_EQ(FormatColour(ColourPicker::ColourAt(c.at.x, c.at.y)), FormatColour(c.colour))
        << c.at.x << "," << c.at.y;
  }

  CEditDlg dialog(Texts(), model, 0, 0);
  dialog.picker = CEditDlg::Picker::kColour;
  dialog.placement = Rect{900, 300, 1200, 322};
  Measure(dialog);
  // The click lands 75 and 60 pixels into the picker.
  const Point at{dialog.PickerArea().left + 75, dialog.PickerArea().top + 60};
  host.Push(Up(at));
  InputEvent tick;  // the swatch shows with the next frame
  tick.type = EventType::kTimer;
  tick.id = kRenderTimer;
  host.Push(tick);
  host.PressKey(Key::kEnter);
  ASSERT_EQ(dialog.DoModal(host, background), kDialogOk);
  const Surface& frame = *host.last_frame();
  auto painted = [&](Point p) {
    // Red is read from bits 16-23, green from 8-15 and blue from 0-7. The top byte is ignored.
    const uint32_t pixel = frame.PixelAt(p.x, p.y);
    return Rgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  };
  EXPECT_EQ(dialog.text, FormatColour(painted(at))) << "the colour under the mouse";
  // (880, 309) lies left of the placement's x 900, inside its 300..322 row.
  EXPECT_EQ(FormatColour(painted(Point{880, 309})), dialog.text) << "the swatch left of the row";
}

}  // namespace
}  // namespace rivo
