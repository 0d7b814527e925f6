/*
 * Runs the KVM settings screen: tools add seats of a fixed shape, the left list selects seats by
 * index into the model's KVM vector, and the work area previews the screens of the single selected
 * seat. Selection state has three parts that are kept in step: the seat range, the chosen screen
 * (row and column, -1 when none) and the output list's node. Any step that changes the seats
 * resets the screen choice. Clicks are tried on the list, then the preview, then the output list.
 * A click on a screen while a node is selected links that node and moves the node selection on.
 * Every model change ends in Changed with a step name.
 */
#include "settings/kvm_screen.h"

#include <algorithm>

#include "model/field_rules.h"
#include "model/installation_removal.h"
#include "model/new_records.h"
#include "model/node_links.h"
#include "model/value_text.h"
#include "net/discovery.h"
#include "project/picture_files.h"
#include "settings/information_rows.h"
#include "ui/file_chooser.h"

namespace rivo {
namespace {

// Index of the left list's remove button, the third of its four buttons; ListPane keeps 0 and 3
// for scrolling.
constexpr int kRemoveButton = 2;

}  // namespace

std::vector<Tool> KvmScreen::Tools() {
  // Icons run in shape order from this one. One row of one to four screens takes icons 14 to 17,
  // and two rows take 18 to 21; for example, two rows of three gives 14 + 4 + 2 = 20.
  constexpr int kFirstSeatIcon = 14;
  std::vector<Tool> tools = {
      ScanTool("Scan Output", [this] { context_.network.Scan(kOutputScan); })};
  for (int rows = 1; rows <= 2; ++rows) {
    for (int columns = 1; columns <= 4; ++columns) {
      const int icon = kFirstSeatIcon + (rows - 1) * 4 + columns - 1;
      tools.push_back(
          ShapeTool(icon, rows, columns, "KVM", [this, rows, columns] { AddSeat(rows, columns); }));
    }
  }
  return tools;
}

void KvmScreen::AddSeat(int rows, int columns) {
  // A negative result means no seat was added and nothing changes. Otherwise the new seat alone is
  // selected, no screen is chosen, and the list scrolls to show it.
  const int32_t added = AddKvmSeat(context_.model, rows, columns, context_.translation);
  if (added < 0) return;
  seats_.Select(added);
  screen_row_ = screen_column_ = -1;
  left_.Reveal(added);
  Changed("Add KVM");
}

bool KvmScreen::ConfirmClear() {
  return context_.window.Ask("All KVM will be deleted!");
}

void KvmScreen::Clear() {
  // Removes every seat at once, then drops the selections that indexed them, and the list returns
  // to its top.
  context_.model.kvms.clear();
  ForgetSelections();
  left_.scroll = 0;
}

void KvmScreen::ForgetSelections() {
  seats_.Clear();
  screen_row_ = screen_column_ = -1;
  output_.Forget();
}

void KvmScreen::KeepSelectionsValid() {
  const int count = LeftCount();
  seats_.KeepWithin(count);
  const KvmDef* seat = SingleSeat();
  // The chosen screen is kept only while one seat is selected and the screen still lies inside its
  // shape. For example, a chosen (1, 3) is dropped after a 2x4 seat becomes 1x2.
  if (!seat || screen_row_ >= seat->rows || screen_column_ >= seat->columns) {
    screen_row_ = screen_column_ = -1;
  }
  // A node that has left the table is let go of. Settle then pulls the scroll back if seats were
  // removed meanwhile.
  if (!output_.SelectedNode()) output_.Forget();
  left_.Settle(count);
}

void KvmScreen::LayoutWorkArea(const ScreenFrame& /*frame*/) {
  SettingsRegions& r = regions_;
  // c is a cell width: the gap between the two lists, less 50 pixels, split into four columns.
  int c = (r.right_list.left - r.left_list.right - 50) / 4;
  // g is the height one row of screens may take: half the left list's height less 5, less 40,
  // split over two rows.
  const int g = ((r.left_list.Height() - 5) / 2 - 40) / 2;
  // When a 16:9 cell c wide would be taller than g, the width is cut to fit g. For example, an
  // 850-pixel gap gives c = 200 and a 445-pixel list gives g = (220 - 40) / 2 = 90; since 90 * 16
  // = 1440 < 1800, c becomes 160.
  if (g * 16 < c * 9) c = g * 16 / 9;
  cell_width_ = c;
  // The work area is two rows of 9/16 of c plus 40 pixels high, so c = 160 gives 180 + 40 = 220.
  r.work_area = Rect{r.left_list.right + 5, r.left_list.top, r.right_list.left - 5,
                     r.left_list.top + c * 18 / 16 + 40};
}

Rect KvmScreen::ScreenRect(int row, int column) const {
  const KvmDef* seat = SingleSeat();
  if (!seat) return Rect{};
  // Out-of-range shapes are clamped here, as in PaintScreens and ClickScreens, so drawing and hit
  // tests use the same grid.
  const int rows = std::clamp(seat->rows, 1, KvmDef::kMaxRows);
  const int columns = std::clamp(seat->columns, 1, KvmDef::kMaxColumns);
  // One row of few screens is shown larger.
  int width = cell_width_;
  // One row of one or two screens doubles the cell width, and one row of three grows it by a
  // third.
  if (rows == 1 && columns < 3) width *= 2;
  if (rows == 1 && columns == 3) width = width * 4 / 3;
  const int height = width * 9 / 16;
  const Rect& area = regions_.work_area;
  // The grid is centred in the work area. With a cell width of 160, a 1x2 seat has 320x180
  // screens, and in an area from x 100 to 900 the grid starts at (1000 - 640) / 2 = 180.
  const int left = (area.left + area.right - width * columns) / 2;
  const int top = (area.top + area.bottom - height * rows) / 2;
  return Rect{left + width * column, top + height * row, left + width * (column + 1),
              top + height * (row + 1)};
}

void KvmScreen::OnClick(Point at) {
  // Hit areas are tried in order: the seat list, then the preview (only with exactly one seat
  // selected), then the output list.
  if (left_.area.Contains(at)) {
    ClickList(at);
    return;
  }
  KvmDef* seat = SingleSeat();
  if (seat && regions_.work_area.Contains(at)) {
    ClickScreens(*seat, at);
    return;
  }
  if (right_.area.Contains(at)) output_.Click(right_, at);
}

void KvmScreen::ClickList(Point at) {
  // Remove takes out the whole selected range, first to last, by index; with nothing selected the
  // button does nothing.
  if (left_.ButtonAt(at) == kRemoveButton) {
    if (seats_.Empty()) return;
    RemoveKvmSeats(context_.model, static_cast<size_t>(seats_.first),
                   static_cast<size_t>(seats_.last));
    // The scroll is settled against the new seat count before the selection is cleared.
    left_.Settle(LeftCount());
    seats_.Clear();
    screen_row_ = screen_column_ = -1;
    Changed("Remove KVM");
    return;
  }
  const int item = left_.ItemAt(at);
  // A click off every row is ignored. A row past the last seat only clears the range anchor and
  // leaves the selected seats as they are.
  if (item < 0) return;
  screen_row_ = screen_column_ = -1;
  if (item >= LeftCount()) {
    seats_.anchor = -1;
    return;
  }
  // With Shift held, the range is extended to this row. When Extend refuses, or without Shift, the
  // row becomes the single selection.
  if (!shift_held() || !seats_.Extend(item)) seats_.Select(item);
}

void KvmScreen::ClickScreens(KvmDef& seat, Point at) {
  const auto kvm = static_cast<size_t>(seats_.Single());
  // The chosen screen's remove mark is tested before the screens, so a click on it unlinks instead
  // of reselecting. The mark counts only when that screen holds a node, which is also when
  // PaintScreens draws it.
  if (screen_row_ >= 0 && !seat.Screen(screen_row_, screen_column_).IsZero() &&
      RemoveBox(ScreenRect(screen_row_, screen_column_)).Contains(at)) {
    UnlinkKvmScreen(context_.model, kvm, screen_row_, screen_column_);
    screen_row_ = screen_column_ = -1;
    Changed("Unlink Node");
    return;
  }
  const int rows = std::clamp(seat.rows, 1, KvmDef::kMaxRows);
  const int columns = std::clamp(seat.columns, 1, KvmDef::kMaxColumns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!ScreenRect(row, column).Contains(at)) continue;
      screen_row_ = row;
      screen_column_ = column;
      // Choosing a screen while a node is selected also links that node to it. LinkedSelected then
      // moves the selection to the next free node, so repeated clicks fill screens in turn.
      if (output_.SelectedNode()) {
        LinkNodeToKvmScreen(context_.model, context_.nodes, static_cast<size_t>(output_.selected()),
                            kvm, row, column);
        Changed("Link Node");
        output_.LinkedSelected(right_);
      }
      return;
    }
  }
}

PropertyRows KvmScreen::PanelRows() {
  KvmDef* seat = SingleSeat();
  // Without a single selected seat, the panel shows only a note.
  if (!seat) return {NoteRow(Label("No KVM Selected"))};
  PropertyRows rows;
  rows.push_back(HeadingRow(Label("Backgroud Picture")));
  // The callbacks hold a pointer into the model's KVM vector, so they stay valid only while that
  // vector keeps its elements in place.
  PropertyRow colour = TextRow(Label("Color"), "", FormatColour(seat->background_colour),
                               [this, seat](const std::string& text) {
                                 seat->background_colour = ParseColour(text);
                                 Changed("Color");
                               });
  colour.type = RowType::kColour;
  colour.colour = seat->background_colour;
  colour.picker = CEditDlg::Picker::kColour;
  rows.push_back(std::move(colour));
  // The picture is chosen on its value, and taken away on its label.
  PropertyRow picture = TextRow(Label("Picture"), Utf8(seat->picture), "", {});
  picture.on_press = [this, seat](const RowPress&) { ChoosePicture(*seat); };
  picture.on_label = [this, seat] {
    seat->picture.clear();
    seat->image = nullptr;
    Changed("Picture");
  };
  rows.push_back(std::move(picture));
  // Two check rows act as a pair: mode 0 is "Single Screen" and mode 1 is "Full". Only the first
  // row carries the group label.
  for (const int mode : {0, 1}) {
    rows.push_back(CheckRow(mode == 0 ? Label("Picture Mode") : RowText{},
                            Label(mode == 0 ? "Single Screen" : "Full"),
                            seat->background_mode == mode, [this, seat, mode] {
                              seat->background_mode = mode;
                              Changed("Picture Mode");
                            }));
  }
  rows.push_back(HeadingRow(Label("Basic Attribute")));
  // Screens outside a new shape keep their nodes.
  AddShapeRows(rows, seat->rows, seat->columns, Size{KvmDef::kMaxColumns, KvmDef::kMaxRows},
               [this] { screen_row_ = screen_column_ = -1; });
  // Turning the flag on is refused when DrivenByE700 holds for the seat; turning it off always
  // works.
  rows.push_back(CheckRow({}, {"4K " + context_.Tr("KVM"), "4K KVM"}, seat->uhd, [this, seat] {
    seat->uhd = !seat->uhd && !DrivenByE700(*seat, context_.nodes);
    Changed("4K KVM");
  }));
  return rows;
}

void KvmScreen::ChoosePicture(KvmDef& seat) {
  // The chooser opens in the data folder and offers all types, PNG, JPEG and BMP.
  FileChooser chooser(DialogTexts{context_.translation, context_.code_page},
                      FileChooser::Purpose::kOpen, context_.data_folder);
  const std::string picture = context_.translation.Translate("Picture");
  chooser.AddFilter(context_.translation.Translate("All Types"), "");
  chooser.AddFilter("PNG " + picture, ".png");
  chooser.AddFilter("JPEG " + picture, ".jpg");
  chooser.AddFilter("BMP " + picture, ".bmp");
  // Any result but OK leaves the seat untouched.
  if (context_.window.RunModal(chooser) != kDialogOk) return;
  const std::string& path = chooser.path();
  // The name is the text after the last '/'. A path with no '/' yields the whole path, since npos
  // + 1 wraps to 0.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // The picture list names pictures between "|".
  if (const std::string refused = RefusedCharacters(name, refused::kPictureName);
      !refused.empty()) {
    context_.window.Report("Open failed!", false,
                           context_.translation.Format("Not allowed here: %s", {refused}));
    return;
  }
  const FileContent<std::string> taken =
      CopyPictureIntoDataFolder(path, context_.data_folder, context_.code_page);
  if (!taken) {
    context_.window.Report("Open failed!", false, context_.Shown(taken.error()));
    return;
  }
  seat.image = LoadBackgroundPicture(context_.data_folder, *taken, context_.code_page);
  // When loading fails, both the image and the picture name end up empty, so the seat never names
  // a picture it could not load.
  seat.picture = seat.image ? *taken : std::string();
  Changed("Picture");
}

bool KvmScreen::DoubleClick(Point at) {
  KvmDef* seat = SingleSeat();
  // Only a double click on the single selected seat's own row renames it; any other double click
  // returns false to the caller.
  if (!seat || left_.ItemAt(at) != seats_.Single()) return false;
  // The name is edited over the seat's row. A cancelled edit still returns true, so the double
  // click counts as handled.
  if (const auto text = Edit(left_.RowOf(seats_.Single()), seat->name)) {
    seat->name = *text;
    Changed("Rename KVM");
  }
  return true;
}

}  // namespace rivo
