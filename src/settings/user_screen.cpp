/*
 * Builds the Users screen: a user list on the left, three rights columns (pages, signal groups,
 * and panels with function bits) in the work area, and a KVM seat list on the right with push and
 * login checks. user_ indexes model.users, and index 0 is the administrator: its rights columns
 * and seats take no clicks and its name, level and marks get no edit handlers. The work area is
 * cut into quarters, the panels column taking two, and FunctionWidth sizes the function boxes for
 * both painting and hit tests. Every change goes through Changed, so one event becomes one undo
 * step.
 */
#include "settings/user_screen.h"

#include "model/field_rules.h"
#include "model/installation_removal.h"
#include "model/panel_name.h"
#include "model/users.h"
#include "settings/information_rows.h"

namespace rivo {
namespace {

constexpr int kNewUserIcon = 30;

// The rightmost pixels of the selected user's row, where a press removes the user.
constexpr int kRemoveZone = 20;
// The check box column at the left of each rights column, in pixels from its left edge.
constexpr int kCheckColumn = 50;
// The seat list's check columns, wide enough for their captions in the
// panel's font: the login column its rightmost pixels, the push column the
// pixels left of it.
constexpr int kLoginColumn = 70;
constexpr int kPushColumn = 140;

// The panel functions, from the panel column's right edge: bit and caption.
// Each has a column of its own, 70 pixels wide where the window leaves room.
struct PanelFunction {
  uint32_t bit;
  const char* caption;
};
// Entry f sits f function widths in from the right edge, so the first entry is rightmost in both
// painting and clicks.
constexpr PanelFunction kFunctions[] = {
    {0x10, "Clear"}, {0x08, "Free"}, {0x04, "Dock"}, {0x02, "Full"}, {0x01, "Scene"}};
constexpr int kFunctionWidth = 70;
// FunctionWidth never goes below this, however narrow the panels column.
constexpr int kNarrowestFunction = 30;
// What the three columns want (pages, groups and panels with their
// functions), and the narrowest the user list becomes to give it them.
constexpr int kColumnsWanted = 740;
constexpr int kNarrowestUserList = 180;

}  // namespace

std::vector<Tool> UserScreen::Tools() {
  return {
      MakeTool(kNewUserIcon, "New User", [this] { NewUser(); }),
      MakeTool(kImportTableIcon, "Import CSV", [this] { ImportTable(InstallationTable::kUsers); }),
      MakeTool(kExportTableIcon, "Export CSV", [this] { ExportTable(InstallationTable::kUsers); })};
}

void UserScreen::NewUser() {
  const int32_t added = AddUser(context_.model, context_.translation.Translate("user"));
  // A negative result means no user was added, so nothing is selected or recorded.
  if (added < 0) return;
  user_ = added;
  left_.Reveal(added);
  Changed("New User");
}

void UserScreen::OnEnter(ScreenEntry how) {
  // The base call has already run KeepSelectionsValid; every entry then scrolls the rights columns
  // to the top and selects the first user when none is.
  SettingsScreen::OnEnter(how);
  for (ListPane& column : columns_)
    column.scroll = 0;
  if (user_ < 0 && LeftCount() > 0) user_ = 0;
}

void UserScreen::KeepSelectionsValid() {
  // A selection past the end falls back to the first user, or to -1 when there are none.
  if (user_ >= LeftCount()) user_ = LeftCount() > 0 ? 0 : -1;
  left_.Settle(LeftCount());
  right_.Settle(RightCount());
  for (int c = 0; c < kColumnCount; ++c)
    columns_[c].Settle(ColumnCount(static_cast<Column>(c)));
}

int UserScreen::LeftListWidth(const Rect& window) const {
  const int room = window.Width() - 410;
  // The window less 410 pixels and the columns' wanted width gives the user list, held between 180
  // and 390; e.g. a 1400-wide window gives 1400 - 410 - 740 = 250.
  return std::clamp(room - kColumnsWanted, kNarrowestUserList, 390);
}

int UserScreen::FunctionWidth() const {
  // The panels column less its check column and 60 more pixels is shared by five functions; e.g. a
  // 420-wide column gives (420 - 50 - 60) / 5 = 62, and a wider one stops at 70.
  const int width = columns_[kPanels].area.Width() - kCheckColumn - 60;
  return std::clamp(width / 5, kNarrowestFunction, kFunctionWidth);
}

Rect UserScreen::FunctionHeader() const {
  const Rect header = columns_[kPanels].Header();
  const int functions = FunctionWidth() * static_cast<int>(std::size(kFunctions));
  // The function captions take the header's right end, five function widths wide.
  return Rect{header.right - functions, header.top, header.right, header.bottom};
}

void UserScreen::LayoutWorkArea(const ScreenFrame& /*frame*/) {
  const SettingsRegions& r = regions_;
  // The gap between the lists less 20 pixels is cut into quarters: pages and groups one each,
  // panels two, with 5-pixel gaps; e.g. a 420-pixel gap gives quarters of 100.
  const int quarter = (r.right_list.left - r.left_list.right - 20) / 4;
  const int left = r.left_list.right + 5;
  const int top = r.work_area.top;
  const int bottom = r.work_area.bottom;
  columns_[kPages].Place(Rect{left, top, left + quarter, bottom});
  columns_[kGroups].Place(Rect{left + quarter + 5, top, left + 2 * quarter + 5, bottom});
  columns_[kPanels].Place(Rect{left + 2 * quarter + 10, top, left + 4 * quarter + 10, bottom});
}

UserDef* UserScreen::RestrictedUser() {
  // Null for the administrator at 0 as well as for no or a stale selection, so rights clicks never
  // change the administrator.
  if (user_ <= 0 || user_ >= LeftCount()) return nullptr;
  return &context_.model.users[static_cast<size_t>(user_)];
}

const UserDef* UserScreen::SelectedUser() const {
  // Unlike RestrictedUser this includes the administrator.
  if (user_ < 0 || user_ >= LeftCount()) return nullptr;
  return &context_.model.users[static_cast<size_t>(user_)];
}

std::vector<int32_t> UserScreen::Panels() const {
  std::vector<int32_t> panels;
  const DesignModel& model = context_.model;
  for (size_t s = 0; s < model.panels.size(); ++s) {
    // Panels with a uuid of -1 are skipped; the result maps a panels column row to its slot in
    // model.panels.
    if (model.panels[s].uuid != -1) panels.push_back(static_cast<int32_t>(s));
  }
  return panels;
}

int UserScreen::ColumnCount(Column c) const {
  const DesignModel& model = context_.model;
  switch (c) {
    case kPages:
      // Page 0 is not listed, so row r stands for page r + 1; the count is one less, never below
      // zero.
      return std::max(0, model.page_count - 1);
    case kGroups:
      return static_cast<int>(model.signal_groups.size());
    default:
      return static_cast<int>(Panels().size());
  }
}

void UserScreen::OnClick(Point at) {
  // The user list takes every press inside it, before the columns' scroll buttons are tried.
  if (left_.area.Contains(at)) {
    ClickUsers(at);
    return;
  }
  for (int c = 0; c < kColumnCount; ++c) {
    ListPane& column = columns_[c];
    if (column.area.Contains(at) && column.Scroll(column.ButtonAt(at), ColumnCount(Column(c))))
      return;
  }
  // The administrator has every right.
  UserDef* user = RestrictedUser();
  if (!user) return;
  if (right_.area.Contains(at)) {
    ClickSeats(*user, at);
  } else {
    ClickColumns(*user, at);
  }
}

void UserScreen::ClickUsers(Point at) {
  const int item = left_.ItemAt(at);
  if (item < 0 || item >= LeftCount()) return;
  // A press in the remove zone deletes only a row already selected that is not the administrator,
  // and only once the user confirms; any other press just selects.
  if (item == user_ && item != 0 && at.x >= left_.area.right - kRemoveZone) {
    if (context_.window.Ask("User will be deleted!")) Remove(item);
    return;
  }
  user_ = item;
}

void UserScreen::Remove(int user) {
  RemoveUser(context_.model, static_cast<size_t>(user));
  // The selection is cleared and the user list resettled to its new count.
  user_ = -1;
  left_.Settle(LeftCount());
  Changed("Remove User");
}

void UserScreen::ClickColumns(UserDef& user, Point at) {
  for (int c = 0; c < kColumnCount; ++c) {
    const ListPane& column = columns_[c];
    const int item = column.ItemAt(at);
    // Only the first column whose row was hit is handled; the loop returns after it.
    if (item < 0 || item >= ColumnCount(Column(c))) continue;
    const int x = at.x - column.area.left;
    if (c == kPages && x < kCheckColumn) {
      // Page rows are offset by one, as in the listing that leaves page 0 out.
      user.pages.flip(static_cast<size_t>(item + 1));
      Changed("Page Right");
    } else if (c == kGroups && x < kCheckColumn) {
      user.signal_groups.flip(static_cast<size_t>(item));
      Changed("Group Right");
    } else if (c == kPanels) {
      const auto slot = static_cast<size_t>(Panels()[static_cast<size_t>(item)]);
      // Panels that KeepsUserRights rejects take no clicks, matching their greyed painting.
      if (!KeepsUserRights(context_.model.panels[slot])) return;
      uint32_t& rights = user.panel_rights[slot];
      const int from_right = column.area.right - at.x;
      if (x < kCheckColumn) {
        // The check column sets all access to kPanelAccess or clears every bit; the function test
        // below still runs for the same press.
        rights = rights != 0 ? 0 : kPanelAccess;
        Changed("Panel Right");
      }
      // e.g. with 62-pixel functions a press 130 pixels from the right gives f = 2 and flips
      // Dock's bit; presses further left than five widths flip nothing.
      const int f = from_right / FunctionWidth();
      if (from_right > 0 && f < static_cast<int>(std::size(kFunctions))) {
        rights ^= kFunctions[f].bit;
        Changed("Panel Right");
      }
    }
    return;
  }
}

void UserScreen::ClickSeats(UserDef& user, Point at) {
  const int item = right_.ItemAt(at);
  if (item < 0 || item >= RightCount()) return;
  // Measured from the right: the last 70 pixels are the login check, the 70 before them the push
  // check, and the name area takes nothing.
  const int from_right = right_.area.right - at.x;
  if (from_right <= kLoginColumn) {
    // Login is held on the seat as a set of users indexed by user_; push is held on the user as a
    // set of seats indexed by the seat row.
    context_.model.kvms[static_cast<size_t>(item)].users.flip(static_cast<size_t>(user_));
    Changed("Login List");
  } else if (from_right <= kPushColumn) {
    user.kvms.flip(static_cast<size_t>(item));
    Changed("Push List");
  }
}

PropertyRows UserScreen::PanelRows() {
  // With no selection the panel shows a single note row.
  if (!SelectedUser()) return {NoteRow(Label("No User Selected"))};
  // The handlers below hold a reference into model.users, so the rows serve only while the user
  // list stays as it is.
  UserDef& user = context_.model.users[static_cast<size_t>(user_)];
  PropertyRows rows = {
      HeadingRow(Label("User")),
      TextRow(Label("User Name"), Utf8(user.name), user.name, {}),
      TextRow(Label("Password"), std::string(user.password.size(), '*'), user.password, {}),
      NumberRow(Label("User Level"), user.level, {}),
      CheckRow(Label("Other"), Label("Mark"), user.mark, {}),
      CheckRow({}, Label("Share Login"), user.share, {})};
  rows[2].on_press = [this, &user](const RowPress& press) {
    // The rules judge what the edit leaves: after Cancel the stored
    // password, so one that breaks a rule (a new user's empty one) is
    // named even then.
    const std::string text =
        Edit(ValueArea(press.row), user.password, EditKind::kPassword).value_or(user.password);
    // A problem is reported and the password kept; an unchanged text records no step.
    if (const auto problem = PasswordProblem(text)) {
      context_.window.Report(std::string(*problem), false);
    } else if (text != user.password) {
      user.password = text;
      Changed("Password");
    }
  };
  // The administrator keeps its name, level and marks.
  if (user_ == 0) return rows;
  rows[1].on_text = [this, &user](const std::string& text) {
    // Typing the administrator's name is ignored, so no other user takes it.
    if (text == kAdministratorName) return;
    if (text.empty()) {
      // Emptying the name removes the user, without a question.
      Remove(user_);
      return;
    }
    user.name = text;
    Changed("User Name");
  };
  rows[3].on_text = [this, &user](const std::string& text) {
    // The typed level is held between the lowest and highest user levels.
    user.level = ClampedNumber(text, kLowestUserLevel, kHighestUserLevel);
    Changed("User Level");
  };
  for (const bool mark : {true, false}) {
    // Rows 4 and 5 are the Mark and Share Login checks; each press flips the flag chosen by the
    // captured mark.
    rows[mark ? 4 : 5].on_press = [this, &user, mark](const RowPress&) {
      bool& flag = mark ? user.mark : user.share;
      flag = !flag;
      Changed(mark ? "Mark" : "Share Login");
    };
  }
  return rows;
}

void UserScreen::PaintContents(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  paint.Header(left_.Header(),
               context_.Tr("User List") + "(" + std::to_string(model.users.size()) + ")");
  for (int row = 0; row < left_.rows; ++row) {
    const int item = left_.scroll + row;
    if (item >= LeftCount()) break;
    const Rect rect = left_.Row(row);
    const std::string name = Utf8(model.users[static_cast<size_t>(item)].name);
    if (item == user_) {
      painter.FillRect(rect, context_.settings.selection);
      // Only the selected non-administrator row shows the remove mark, where ClickUsers allows
      // removal.
      if (item != 0) paint.RemoveMark(rect, name);
    }
    paint.Text(rect, 8, name);
  }
  paint.ListButtons(left_);
  PaintColumns(paint);
  PaintSeats(paint);
}

void UserScreen::PaintColumns(SettingsPainter& paint) const {
  Painter& painter = paint.painter();
  const DesignModel& model = context_.model;
  const UserDef* user = SelectedUser();
  const std::vector<int32_t> panels = Panels();
  const char* const captions[] = {"Page", "Signal Group", "Panel"};
  const int counts[] = {model.page_count, static_cast<int>(model.signal_groups.size()),
                        static_cast<int>(panels.size())};
  for (int c = 0; c < kColumnCount; ++c) {
    const ListPane& column = columns_[c];
    painter.FillRect(column.area, context_.settings.list);
    Rect header = column.Header();
    painter.FillRect(header, settings_colours::kHeader);
    // The panels caption stops where the function captions begin.
    if (c == kPanels) header.right = FunctionHeader().left;
    paint.HeaderText(header, 8, context_.Tr(captions[c]) + "(" + std::to_string(counts[c]) + ")");
    for (int row = 0; row < column.rows; ++row) {
      const int item = column.scroll + row;
      if (item >= ColumnCount(Column(c))) break;
      const Rect rect = column.Row(row);
      if (c == kPages) {
        paint.CheckColumn(rect, kCheckColumn, user && user->pages[static_cast<size_t>(item + 1)]);
        paint.Text(rect, kCheckColumn + 8, Utf8(model.pages[static_cast<size_t>(item + 1)].name));
      } else if (c == kGroups) {
        paint.CheckColumn(rect, kCheckColumn,
                          user && user->signal_groups[static_cast<size_t>(item)]);
        paint.Text(rect, kCheckColumn + 8,
                   Utf8(model.signal_groups[static_cast<size_t>(item)].name));
      } else {
        const size_t slot = static_cast<size_t>(panels[static_cast<size_t>(item)]);
        const PanelItem& panel = model.panels[slot];
        // With no user selected every box paints empty.
        const uint32_t rights = user ? user->panel_rights[slot] : 0;
        // Rights on a panel that drives no screen would not be saved.
        const bool greyed = !KeepsUserRights(panel);
        paint.CheckColumn(rect, kCheckColumn, rights != 0, greyed);
        const std::string name = Utf8(PanelName(model, panel));
        paint.Text(Rect{rect.left, rect.top, FunctionHeader().left, rect.bottom}, kCheckColumn + 8,
                   name, greyed ? theme::kSecondary : theme::kText);
        for (size_t f = 0; f < std::size(kFunctions); ++f) {
          // Function f's box centres f widths plus half a width in from the right; e.g. with
          // 62-pixel functions f = 1 centres 93 pixels from the row's right edge.
          const int centre =
              rect.Width() - FunctionWidth() * static_cast<int>(f) - FunctionWidth() / 2;
          const Rect box = CheckBoxAt(rect, centre - 7);
          paint.CheckBox(box, (rights & kFunctions[f].bit) != 0, greyed);
          // Each box is recorded by panel name and function caption, as painted targets for
          // ListTargets.
          paint.KeepPlace("check", name + "/" + kFunctions[f].caption, box);
        }
      }
    }
    paint.ListButtons(column);
  }
  // The functions' captions over their columns.
  const Rect header = FunctionHeader();
  std::vector<SettingsPainter::Caption> functions;
  for (size_t f = 0; f < std::size(kFunctions); ++f) {
    // The captions use the same right-to-left spacing as the boxes.
    const int right = header.right - FunctionWidth() * static_cast<int>(f);
    functions.push_back({Rect{right - FunctionWidth(), header.top, right, header.bottom},
                         context_.Tr(kFunctions[f].caption)});
  }
  paint.CaptionRow(functions);
}

void UserScreen::PaintSeats(SettingsPainter& paint) const {
  const DesignModel& model = context_.model;
  const Rect header = right_.Header();
  paint.Header(header, context_.Tr("KVM") + "(" + std::to_string(model.kvms.size()) + ")");
  // A caption starts from_right pixels in from the header's right edge and is width pixels wide.
  auto caption = [&](const char* english, int from_right, int width) {
    const int left = header.right - from_right;
    return SettingsPainter::Caption{Rect{left, header.top, left + width, header.bottom},
                                    context_.Tr(english)};
  };
  const SettingsPainter::Caption captions[] = {
      caption("Push List", kPushColumn, kPushColumn - kLoginColumn),
      caption("Login List", kLoginColumn, kLoginColumn)};
  paint.CaptionRow(captions);
  const UserDef* user = SelectedUser();
  for (int row = 0; row < right_.rows; ++row) {
    const int item = right_.scroll + row;
    if (item >= RightCount()) break;
    const KvmDef& seat = model.kvms[static_cast<size_t>(item)];
    const Rect rect = right_.Row(row);
    const std::string name = Utf8(seat.name);
    paint.Text(Rect{rect.left, rect.top, rect.right - kPushColumn, rect.bottom}, 8, name);
    // The push box centres 105 pixels from the right, in the 70-to-140 band, and the login box 35
    // pixels, in the last 70, matching ClickSeats.
    const Rect push = CheckBoxAt(rect, rect.Width() - (kPushColumn + kLoginColumn) / 2 - 7);
    const Rect login = CheckBoxAt(rect, rect.Width() - kLoginColumn / 2 - 7);
    paint.CheckBox(push, user && user->kvms[static_cast<size_t>(item)]);
    // Login ticks go by user_ directly, so the administrator's seats show their ticks too.
    paint.CheckBox(login, user_ >= 0 && seat.users[static_cast<size_t>(user_)]);
    paint.KeepPlace("check", name + "/Push List", push);
    paint.KeepPlace("check", name + "/Login List", login);
  }
  paint.ListButtons(right_);
}

}  // namespace rivo
