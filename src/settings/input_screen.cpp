/*
 * Runs the input settings screen on the shared design model. Clicks on the group list, the input
 * list and the preview go to ClickGroups, ClickInputs and ClickPreview, which edit the model
 * through its edit functions and call Changed with the edit's name. The selection lives in group_,
 * rows_, multi_, cell_row_/cell_column_, page_ and first_tab_, and KeepSelectionsValid pulls these
 * back within the model's counts after it shrinks. LayoutWorkArea must fill cells_ before
 * GridCell, ClickPreview or painting read them, and PanelRows builds the panel anew from the
 * current selection.
 */
#include "settings/input_screen.h"

#include <algorithm>
#include <cmath>

#include "model/field_rules.h"
#include "model/input_edits.h"
#include "model/installation_removal.h"
#include "model/new_records.h"
#include "model/signal_labels.h"
#include "net/discovery.h"
#include "settings/information_rows.h"

namespace rivo {
namespace {

// Button ids as returned by the list's ButtonAt.
constexpr int kAddButton = 1;
constexpr int kRemoveButton = 2;
// Width in pixels, at the group list's right edge, of the zone where a click on the selected row
// deletes it.
constexpr int kRemoveZone = 20;
// Each page tab takes this many pixels of the strip and is drawn 5 narrower, which leaves a gap.
constexpr int kPageTabWidth = 150;
constexpr int kTabArrowWidth = 30;
constexpr int kTabStripHeight = 30;  // above the work area

// The rows of the information panel the selected input's take, shown or
// blank, above the multi-input's.
constexpr int kInputRows = 6;

// Where the hot key row's parts start, from the panel's left edge.
constexpr int kCtrlLeft = 160;
// Presses between kCtrlRight and kAltLeft, or between kAltRight and kKeyLeft, change nothing.
constexpr int kCtrlRight = 182;
constexpr int kAltLeft = 215;
constexpr int kAltRight = 237;
constexpr int kKeyLeft = 285;

}  // namespace

std::vector<Tool> InputScreen::Tools() {
  constexpr int kNewGroupIcon = 22;
  constexpr int kFirstGridIcon = 23;
  std::vector<Tool> tools = {
      ScanTool("Scan Input", [this] { context_.network.Scan(kInputScan | kOutputScan); }),
      MakeTool(kNewGroupIcon, "New Group", [this] { NewGroup(); })};
  for (int rows = 1; rows <= 2; ++rows) {
    for (int columns = 2; columns <= 4; ++columns) {
      // Icons run by rows, then columns: 1x2 is 23, 1x4 is 25, 2x2 is 26 and 2x4 is 28.
      const int icon = kFirstGridIcon + (rows - 1) * 3 + columns - 2;
      tools.push_back(ShapeTool(icon, rows, columns, "Group",
                                [this, rows, columns] { AddGrid(rows, columns); }));
    }
  }
  tools.push_back(MakeTool(kImportTableIcon, "Import CSV",
                           [this] { ImportTable(InstallationTable::kInputs); }));
  tools.push_back(MakeTool(kExportTableIcon, "Export CSV",
                           [this] { ExportTable(InstallationTable::kInputs); }));
  return tools;
}

void InputScreen::NewGroup() {
  // A negative index means no group was added and nothing changes; otherwise the new group is
  // selected and scrolled into view.
  const int32_t added = AddSignalGroup(context_.model);
  if (added < 0) return;
  group_ = added;
  left_.Reveal(added);
  Changed("New Group");
}

void InputScreen::AddGrid(int rows, int columns) {
  // The new multi-input is selected with no cell chosen, and its page is shown, e.g. index 9 shows
  // multi-inputs 8 to 15.
  const int32_t added = AddMultiInput(context_.model, rows, columns, context_.translation);
  if (added < 0) return;
  multi_ = added;
  cell_row_ = cell_column_ = -1;
  ShowPage(added);
  Changed("Add Multi-Input");
}

bool InputScreen::ConfirmClear() {
  return context_.window.Ask("All groups will be deleted!");
}

void InputScreen::Clear() {
  DesignModel& model = context_.model;
  // All three record lists are emptied, so every selection index is reset and both lists scroll
  // back to the top.
  model.signal_groups.clear();
  model.multi_inputs.clear();
  model.inputs.clear();
  ClearSelections();
  left_.scroll = right_.scroll = 0;
  // The inputs that are still there come back with the next answers.
  context_.network.Scan(kInputScan | kOutputScan);
}

void InputScreen::ClearSelections() {
  group_ = multi_ = -1;
  rows_.Clear();
  cell_row_ = cell_column_ = -1;
  page_ = first_tab_ = 0;
}

// The input list's rows are the inputs followed by the multi-inputs, so row InputCount() is
// multi-input 0.
int InputScreen::RightCount() const {
  return InputCount() + static_cast<int>(context_.model.multi_inputs.size());
}

// Once the model has shrunk, each index past its list is dropped. A chosen cell outside the
// selected multi-input's shape is dropped too.
void InputScreen::KeepSelectionsValid() {
  if (group_ >= LeftCount()) group_ = -1;
  rows_.KeepWithin(RightCount());
  if (multi_ >= static_cast<int>(context_.model.multi_inputs.size())) multi_ = -1;
  const MultiInput* grid = SelectedMultiInput();
  if (!grid || cell_row_ >= grid->rows || cell_column_ >= grid->columns) {
    cell_row_ = cell_column_ = -1;
  }
  const int count = static_cast<int>(context_.model.multi_inputs.size());
  // A page past the last multi-input moves to the page that holds the last one, e.g. page_ 8 with
  // 8 multi-inputs goes to 0; the page_ > 0 test keeps page 0 when there are none.
  if (page_ > 0 && page_ >= count) ShowPage(std::max(0, count - 1));
  left_.Settle(LeftCount());
  right_.Settle(RightCount());
}

void InputScreen::LayoutWorkArea(const ScreenFrame& frame) {
  PlaceRightListUnderTitle();
  Rect& area = regions_.work_area;
  area.top = frame.title_box.bottom + 35;
  // Four rows of two cells with 10-pixel margins and gaps: 30 is the three gaps across and 50 the
  // five down. A 430x250 area gives 200x50 cells, and cell row*2+column sits at that row and
  // column.
  const double cell_w = (area.Width() - 30) / 2.0;
  const double cell_h = (area.Height() - 50) / 4.0;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      const double left = area.left + 10 + column * (cell_w + 10);
      const double top = area.top + 10 + row * (cell_h + 10);
      cells_[static_cast<size_t>(row * 2 + column)] =
          Rect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
               static_cast<int>(std::lround(left + cell_w)),
               static_cast<int>(std::lround(top + cell_h))};
    }
  }
}

int InputScreen::PageCount() const {
  const int count = static_cast<int>(context_.model.multi_inputs.size());
  // There is at least one page even with no multi-inputs; 9 multi-inputs make 2 pages.
  return std::max(1, (count + kMultiInputsPerPage - 1) / kMultiInputsPerPage);
}

int InputScreen::TabsShown() const {
  const int width = regions_.work_area.Width();
  if (PageCount() * kPageTabWidth <= width) return PageCount();
  // When the tabs do not all fit, room is kept for both arrows. For example, width 500 with 5
  // pages needs 750, so (500-60)/150 = 2 tabs are shown, never fewer than one.
  return std::max(1, (width - 2 * kTabArrowWidth) / kPageTabWidth);
}

void InputScreen::ShowPage(int first) {
  // page_ holds the index of the page's first multi-input, not a page number, e.g. first 11 gives
  // page 1 and page_ 8. The strip scrolls only as far as it must to show that tab.
  const int page = std::max(first, 0) / kMultiInputsPerPage;
  page_ = page * kMultiInputsPerPage;
  if (page < first_tab_) first_tab_ = page;
  if (page >= first_tab_ + TabsShown()) first_tab_ = page - TabsShown() + 1;
}

Rect InputScreen::PageTab(int page) const {
  const Rect& area = regions_.work_area;
  // Tabs that do not all fit stand between the two arrows, from the first
  // the strip is scrolled to.
  const bool scrolled = TabsShown() < PageCount();
  // first_tab_ is clamped here, so a value left over after the page count shrank still lays out a
  // full strip.
  const int first = std::clamp(first_tab_, 0, PageCount() - TabsShown());
  // A tab scrolled out of the strip is an empty rect, which PaintPreview skips and no click can
  // hit.
  if (page < first || page >= first + TabsShown()) return Rect{};
  const int left = area.left + (scrolled ? kTabArrowWidth : 0) + kPageTabWidth * (page - first);
  return Rect{left, area.top - kTabStripHeight, left + kPageTabWidth - 5, area.top - 2};
}

Rect InputScreen::TabArrow(int direction) const {
  // -1 gives the left arrow and 1 the right one; both are empty while every tab fits, so neither
  // is drawn nor clicked.
  if (TabsShown() >= PageCount()) return Rect{};
  const Rect& area = regions_.work_area;
  const int left = direction < 0 ? area.left : area.right - kTabArrowWidth;
  return Rect{left, area.top - kTabStripHeight, left + kTabArrowWidth - 5, area.top - 2};
}

int InputScreen::ShownMultiInput(int cell) const {
  // Gives -1 for preview cells past the last multi-input on the last page.
  const int index = page_ + cell;
  return index < static_cast<int>(context_.model.multi_inputs.size()) ? index : -1;
}

Rect InputScreen::GridCell(int cell, int row, int column) const {
  const int index = ShownMultiInput(cell);
  if (index < 0) return Rect{};
  const MultiInput& grid = context_.model.multi_inputs[static_cast<size_t>(index)];
  // The shape is clamped so a bad row or column count never divides by zero below.
  const int rows = std::clamp(grid.rows, 1, MultiInput::kMaxRows);
  const int columns = std::clamp(grid.columns, 1, MultiInput::kMaxColumns);
  const Rect& box = cells_[static_cast<size_t>(cell)];
  // The grid fills the box below a 26-pixel title band, inset by 5 pixels.
  const Rect inner{box.left + 5, box.top + 26, box.right - 5, box.bottom - 5};
  // Integer division makes neighbouring cells share edges. A 210x126 box at the origin with 3
  // columns has inner width 200, so column 1 runs from 71 to 138.
  return Rect{inner.left + inner.Width() * column / columns,
              inner.top + inner.Height() * row / rows,
              inner.left + inner.Width() * (column + 1) / columns,
              inner.top + inner.Height() * (row + 1) / rows};
}

bool InputScreen::IsMember(int row) const {
  if (group_ < 0 || group_ >= LeftCount()) return false;
  const SignalGroup& group = context_.model.signal_groups[static_cast<size_t>(group_)];
  // Rows past the inputs are multi-inputs and are looked up by position in the group's
  // multi_inputs flags. An input is a member when the group lists its address and channel.
  if (row >= InputCount()) return group.multi_inputs[static_cast<size_t>(row - InputCount())];
  const InputNode& input = context_.model.inputs[static_cast<size_t>(row)];
  const InputRef ref{input.address, input.channel};
  return std::find(group.members.begin(), group.members.end(), ref) != group.members.end();
}

void InputScreen::OnClick(Point at) {
  const Rect& area = regions_.work_area;
  if (left_.area.Contains(at)) {
    ClickGroups(at);
  } else if (right_.area.Contains(at)) {
    ClickInputs(at);
  } else if (Rect{area.left, area.top - kTabStripHeight, area.right, area.bottom}.Contains(at)) {
    ClickPreview(at);
  }
}

PropertyRows InputScreen::PanelRows() {
  PropertyRows rows;
  // AddInputRows adds exactly kInputRows rows, so the multi-input rows start at the same place
  // whether or not one input is selected.
  if (InputNode* input = SingleInput()) {
    AddInputRows(rows, *input);
  } else {
    rows.push_back(NoteRow(Label("No Input Selected")));
    rows.resize(kInputRows, NoteRow());
  }
  MultiInput* grid = SelectedMultiInput();
  if (!grid) {
    rows.push_back(NoteRow(Label("No Group Selected")));
    return rows;
  }
  rows.push_back(HeadingRow(Label("Basic Attribute")));
  PropertyRow name = TextRow(Label("Group Name"), Utf8(grid->name), grid->name,
                             [this, grid](const std::string& text) {
                               grid->name = text;
                               Changed("Group Name");
                             });
  name.refused = refused::kInputName;
  rows.push_back(std::move(name));
  // A change of shape clears the chosen cell, which could lie outside the new shape.
  AddShapeRows(rows, grid->rows, grid->columns, Size{MultiInput::kMaxColumns, MultiInput::kMaxRows},
               [this] { cell_row_ = cell_column_ = -1; });
  return rows;
}

void InputScreen::AddInputRows(PropertyRows& rows, InputNode& input) {
  DesignModel& model = context_.model;
  // The handlers keep this index and references to the model and the input, so they act on the
  // input that was selected when the rows were built.
  const auto index = static_cast<size_t>(rows_.Single());
  // Only a camera's address and streams are typed; an encoder's come from
  // the node.
  const bool camera = input.type == "I";
  const std::string address = input.address.ToText();
  rows.push_back(
      HeadingRow({context_.Tr("Input Node") + "  " + address, "Input Node  " + address}));
  // The IP row gets a handler only for a camera, so an encoder's address is shown but cannot be
  // edited.
  rows.push_back(TextRow(Label("IP"), address, address, {}));
  if (camera) {
    rows.back().on_text = [this, &model, index](const std::string& text) {
      // Text that does not read as an address is dropped and nothing changes.
      if (const auto typed = TypedAddress(Utf8(text))) {
        SetInputAddress(model, index, *typed);
        Changed("IP");
      }
    };
  }
  PropertyRow name = TextRow(Label("Input Name"), Utf8(input.name), input.name,
                             [this, &input](const std::string& text) {
                               input.name = text;
                               Changed("Input Name");
                             });
  name.refused = refused::kInputName;
  rows.push_back(std::move(name));
  rows.push_back(HotkeyRow(input));
  for (const bool main : {true, false}) {
    std::string& stream = main ? input.main_stream : input.sub_stream;
    // Both streams are shown for every input, but only a camera gets a handler. The main stream
    // goes through SetInputMainStream, while the sub-stream is written straight into the input.
    PropertyRow row = TextRow(Label(main ? "Main-stream" : "Sub-stream"), Utf8(stream), stream, {});
    row.refused = refused::kStreamAddress;
    if (camera) {
      row.on_text = [this, &model, &stream, index, main](const std::string& text) {
        if (main) {
          SetInputMainStream(model, index, text);
        } else {
          stream = text;
        }
        Changed(main ? "Main-stream" : "Sub-stream");
      };
    }
    rows.push_back(std::move(row));
  }
}

// Paints two check boxes and the key at fixed offsets from the row's left edge. It reports the
// Ctrl, Alt and Key parts as targets and turns a press into a new hot key by its x offset.
PropertyRow InputScreen::HotkeyRow(InputNode& input) {
  PropertyRow row = NoteRow(Label("Switch Hot Key"));
  const std::string key(HotkeyKey(input.hotkey));
  // A box is ticked only when the hot key starts with its prefix.
  const bool ctrl = input.hotkey.starts_with("ctrl+");
  const bool alt = input.hotkey.starts_with("alt+");
  row.paint_value = [ctrl, alt, shown = Utf8(key)](Painter& painter, const FontStyle& font,
                                                   const Rect& rect) {
    SettingsPainter paint(painter, font);
    paint.CheckBox(CheckBoxAt(rect, kCtrlLeft + 2), ctrl);
    paint.Text(rect, kCtrlRight + 2, "Ctrl");
    paint.CheckBox(CheckBoxAt(rect, kAltLeft + 2), alt);
    paint.Text(rect, kAltRight + 2, "Alt");
    paint.Text(rect, kKeyLeft - 15, "+ " + shown);
  };
  row.parts = [](const Rect& line) {
    const auto part = [&line](const char* name, int left, int right) {
      return Target{name, Rect{line.left + left, line.top, line.left + right, line.bottom}};
    };
    return std::vector<Target>{part("Ctrl", kCtrlLeft, kCtrlRight),
                               part("Alt", kAltLeft, kAltRight),
                               part("Key", kKeyLeft, line.Width())};
  };
  // The boxes choose Ctrl or Alt, the key is typed; a press left of them
  // takes the hot key away.
  row.on_press = [this, &input, key](const RowPress& press) {
    // Example: with hot key ctrl+F2, x 220 lands in the Alt box and gives alt+F2, x 100 clears the
    // key, and x 200, between the boxes, changes nothing.
    const int x = press.at.x - press.row.left;
    std::optional<std::string> hotkey;
    if (x < kCtrlLeft) {
      hotkey = "";
    } else if (x < kCtrlRight) {
      hotkey = "ctrl+" + key;
    } else if (x >= kAltLeft && x < kAltRight) {
      hotkey = "alt+" + key;
    } else if (x >= kKeyLeft) {
      Rect field = press.row;
      field.left += kKeyLeft;
      if (const auto text = Edit(field, key, EditKind::kText, refused::kHotkey)) {
        // A typed key keeps Ctrl when the current hot key contains "ctrl" and takes Alt otherwise.
        const bool held_ctrl = input.hotkey.find("ctrl") != std::string::npos;
        const std::string typed = (held_ctrl ? "ctrl+" : "alt+") + *text;
        // A text that names no key leaves the hot key as it was; no text clears it.
        if (text->empty() || !KeptHotkey(typed).empty()) hotkey = typed;
      }
    }
    // Nothing is written when no zone was hit or the edit was cancelled.
    if (hotkey) {
      SetInputHotkey(context_.model, static_cast<size_t>(rows_.Single()), *hotkey);
      Changed("Switch Hot Key");
    }
  };
  return row;
}

void InputScreen::ClickGroups(Point at) {
  const int item = left_.ItemAt(at);
  if (item < 0 || item >= LeftCount()) return;
  // Only a click in the remove zone of the row already selected deletes, and only after
  // confirmation; any other click on a row selects it.
  if (item == group_ && at.x >= left_.area.right - kRemoveZone) {
    if (!context_.window.Ask("Group will be deleted!")) return;
    RemoveSignalGroup(context_.model, static_cast<size_t>(item), context_.translation);
    group_ = -1;
    left_.Settle(LeftCount());
    Changed("Remove Group");
    return;
  }
  group_ = item;
}

void InputScreen::ClickInputs(Point at) {
  DesignModel& model = context_.model;
  // Checked in order: the add and remove buttons, the select-all row, the header, then the list
  // rows.
  const int button = right_.ButtonAt(at);
  if (button == kAddButton) {
    const int32_t added = AddCamera(model, context_.bind_address);
    if (added < 0) return;
    rows_.Select(added);
    right_.Reveal(added);
    Changed("Add Input");
    return;
  }
  if (button == kRemoveButton) {
    // Removal needs a selection that starts at an input. Its end is clipped to the last input so
    // no multi-input row is passed, e.g. rows 3 to 12 with 10 inputs removes 3 to 9.
    if (rows_.Empty() || rows_.first >= InputCount()) return;
    RemoveInputs(model, static_cast<size_t>(rows_.first),
                 static_cast<size_t>(std::min(rows_.last, InputCount() - 1)));
    rows_.Clear();
    right_.Settle(RightCount());
    Changed("Remove Input");
    return;
  }
  // SelectAllAt gives a value only on the select-all row: true puts every record in the selected
  // group and false empties it. With no group selected the click is still used up.
  if (const auto all = SelectAllAt(at)) {
    if (SignalGroup* group = SelectedGroup()) {
      if (*all) {
        IncludeEverything(model, *group);
      } else {
        IncludeNothing(*group);
      }
      Changed(*all ? "Select All" : "Cancel All");
    }
    return;
  }
  if (right_.Header().Contains(at)) return;
  const int row = right_.ItemAt(at);
  if (row < 0 || row >= RightCount()) return;
  // A click in the left kListCheckColumn pixels toggles membership instead of selecting.
  const bool in_check = at.x < right_.area.left + kListCheckColumn;
  const int anchor = rows_.anchor;
  // With Shift held and the range extended, a click in the check column toggles every row of the
  // range except the anchor, which keeps its state. A click outside that column only changes the
  // range.
  if (shift_held() && rows_.Extend(row)) {
    if (in_check) {
      for (int r = rows_.first; r <= rows_.last; ++r) {
        if (r != anchor) ToggleMember(r);
      }
    }
    return;
  }
  if (in_check) {
    ToggleMember(row);
  } else if (row < InputCount()) {
    rows_.Select(row);
  } else {
    // A multi-input row selects that multi-input, not the row, with no cell chosen, and shows its
    // page.
    multi_ = row - InputCount();
    cell_row_ = cell_column_ = -1;
    ShowPage(multi_);
  }
}

void InputScreen::ToggleMember(int row) {
  SignalGroup* group = SelectedGroup();
  // Nothing happens without a selected group. Multi-input rows flip their flag; input rows toggle
  // the group's entry for the input's address and channel.
  if (!group) return;
  if (row >= InputCount()) {
    group->multi_inputs.flip(static_cast<size_t>(row - InputCount()));
  } else {
    const InputNode& input = context_.model.inputs[static_cast<size_t>(row)];
    ToggleGroupMember(*group, InputRef{input.address, input.channel});
  }
  Changed("Group Member");
}

void InputScreen::ClickPreview(Point at) {
  DesignModel& model = context_.model;
  const int count = static_cast<int>(model.multi_inputs.size());
  // Arrows are tested first, then tabs, then each shown cell, so a click that hits more than one
  // region goes to the first of these.
  for (int direction : {-1, 1}) {
    if (TabArrow(direction).Contains(at)) {
      // Scrolls the strip by one tab, kept within 0 to PageCount()-TabsShown().
      first_tab_ = std::clamp(first_tab_ + direction, 0, PageCount() - TabsShown());
      return;
    }
  }
  for (int page = 0; page < PageCount(); ++page) {
    if (PageTab(page).Contains(at)) {
      // The tab that was clicked is visible, so the strip needs no scrolling.
      page_ = page * kMultiInputsPerPage;
      return;
    }
  }
  for (int cell = 0; cell < kMultiInputsPerPage; ++cell) {
    const int index = ShownMultiInput(cell);
    // Shown indices rise with the cell, so once one is past the end every later one is as well.
    if (index < 0) break;
    MultiInput& grid = model.multi_inputs[static_cast<size_t>(index)];
    // The selected multi-input's remove box is tested before its grid cells.
    if (index == multi_ && RemoveBox(cells_[static_cast<size_t>(cell)]).Contains(at)) {
      RemoveMultiInput(model, static_cast<size_t>(index));
      multi_ = cell_row_ = cell_column_ = -1;
      // count is the total before removal. With page_ 8 and 9 multi-inputs, 8 remain and page 1 is
      // empty, so page 0 is shown; with 10, page 1 keeps one and stays shown.
      if (page_ > 0 && page_ >= count - 1) ShowPage(page_ - kMultiInputsPerPage);
      Changed("Remove Multi-Input");
      return;
    }
    if (index == multi_ && cell_row_ >= 0 &&
        RemoveBox(GridCell(cell, cell_row_, cell_column_)).Contains(at)) {
      grid.Cell(cell_row_, cell_column_) = InputRef{};
      Changed("Multi-Input Cell");
      return;
    }
    const int rows = std::clamp(grid.rows, 1, MultiInput::kMaxRows);
    const int columns = std::clamp(grid.columns, 1, MultiInput::kMaxColumns);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (!GridCell(cell, row, column).Contains(at)) continue;
        multi_ = index;
        cell_row_ = row;
        cell_column_ = column;
        if (const InputNode* input = SingleInput()) {
          // Cells are stored with a kMaxColumns stride whatever the shape, so the slot is
          // row*kMaxColumns+column. With no single input selected, the click only chooses the
          // cell.
          PutInputInCell(grid, static_cast<size_t>(row * MultiInput::kMaxColumns + column),
                         InputRef{input->address, input->channel});
          // The next click fills the next cell with the next input.
          const int next = rows_.Single() + 1;
          // After the last input the selection is cleared, so later clicks only choose cells.
          if (next < InputCount()) {
            rows_.Select(next);
          } else {
            rows_.Clear();
          }
          Changed("Multi-Input Cell");
        }
        return;
      }
    }
    // A click inside the box but outside every grid cell selects the multi-input with no cell
    // chosen.
    if (cells_[static_cast<size_t>(cell)].Contains(at)) {
      multi_ = index;
      cell_row_ = cell_column_ = -1;
      return;
    }
  }
}

bool InputScreen::DoubleClick(Point at) {
  SignalGroup* group = SelectedGroup();
  // Only the selected group's row outside the remove zone is handled; a cancelled edit still
  // returns true.
  if (!group || left_.ItemAt(at) != group_ || at.x >= left_.area.right - kRemoveZone) return false;
  const auto text = Edit(left_.RowOf(group_), group->name, EditKind::kText, refused::kGroupName);
  if (!text) return true;
  group->name = *text;
  // The Signals showing the group name it anew.
  DesignModel& model = context_.model;
  for (PreviewItem& signal : model.signals) {
    // Signals with uuid -1 are skipped; the others are rebuilt only when they include the renamed
    // group.
    if (signal.uuid != -1 && signal.signal_groups[static_cast<size_t>(group_)]) {
      RebuildSignalLabels(signal, model, context_.translation);
    }
  }
  Changed("Rename Group");
  return true;
}

}  // namespace rivo
