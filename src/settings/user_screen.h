#pragma once

#include <array>

#include "settings/settings_screen.h"

namespace rivo {

// "User": who may log in on a panel, with which rights. The left list holds
// the users; three columns in the work area tick the pages, signal groups
// and panels (with their functions) the selected user has; the seat list on
// the right ticks the seats the user may push to and log in at; the
// information panel edits the name, password, level, mark and login
// sharing. User 0 is the administrator: only its password changes.
class UserScreen : public SettingsScreen {
 public:
  using SettingsScreen::SettingsScreen;

  std::string_view TabCaption() const override { return "User"; }
  std::vector<Tool> Tools() override;
  void OnEnter(ScreenEntry how) override;

  int selected_user() const { return user_; }
  // The three columns of the work area: pages, signal groups, panels.
  enum Column { kPages, kGroups, kPanels, kColumnCount };
  const ListPane& column(Column c) const { return columns_[c]; }
  // The part of the panel column's header over the function columns, which
  // hold their captions; the column's own caption stays left of it.
  Rect FunctionHeader() const;

 protected:
  int RightPanelDepth() const override { return 220; }
  // Narrower where the window leaves the three columns too little room.
  int LeftListWidth(const Rect& window) const override;
  void LayoutWorkArea(const ScreenFrame& frame) override;
  void PaintContents(SettingsPainter& painter) const override;
  // The selected user's name, password, level, mark and login sharing.
  PropertyRows PanelRows() override;
  void OnClick(Point at) override;
  int LeftCount() const override { return static_cast<int>(context_.model.users.size()); }
  int RightCount() const override { return static_cast<int>(context_.model.kvms.size()); }
  void KeepSelectionsValid() override;

 private:
  // The selected user when it may be restricted (not the administrator).
  UserDef* RestrictedUser();
  const UserDef* SelectedUser() const;
  int ColumnCount(Column c) const;
  // The width of each panel function's column.
  int FunctionWidth() const;
  // The panels in use, in slot order.
  std::vector<int32_t> Panels() const;
  void ClickUsers(Point at);
  void ClickColumns(UserDef& user, Point at);
  void ClickSeats(UserDef& user, Point at);
  void Remove(int user);
  void NewUser();
  void PaintColumns(SettingsPainter& painter) const;
  void PaintSeats(SettingsPainter& painter) const;

  std::array<ListPane, kColumnCount> columns_;
  int user_ = -1;
};

}  // namespace rivo
