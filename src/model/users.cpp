/*
 * Keeps the user table and the per-seat login flags, which are indexed by user position, in step.
 * Moving or inserting a user must therefore shift every seat's users bits the same way.
 * NormaliseAdministrator keeps the administrator at index 0 with full rights, and AddUser appends
 * a user with none. KeepsUserRights decides which panels offer rights, and PasswordProblem checks
 * a new password.
 */
#include "model/users.h"

#include <algorithm>

namespace rivo {

void GrantAdministratorRights(UserDef& user) {
  user.name = kAdministratorName;
  user.level = kAdministratorLevel;
  user.mark = true;
  user.signal_groups.set();
  user.panel_rights.fill(0xFFFFFFFFu);
  user.kvms.set();
  user.pages.set();
}

void NormaliseAdministrator(DesignModel& model) {
  auto& users = model.users;
  auto admin = std::find_if(users.begin(), users.end(),
                            [](const UserDef& user) { return user.name == kAdministratorName; });
  if (admin != users.end()) {
    const auto index = static_cast<size_t>(admin - users.begin());
    // The rotation moves the administrator to the front and shifts users 0 to index-1 up by one
    // place. The loop below moves each seat's flags the same way: with the administrator at 2,
    // flags b0 b1 b2 become b2 b0 b1.
    std::rotate(users.begin(), admin, admin + 1);
    for (KvmDef& kvm : model.kvms) {
      const bool admitted = kvm.users[index];
      for (size_t i = index; i > 0; --i)
        kvm.users[i] = kvm.users[i - 1];
      kvm.users[0] = admitted;
    }
  } else {
    // A full table drops its last user so the insert at 0 has room.
    if (users.full()) users.erase(users.size() - 1);
    UserDef administrator = model.templates.user;
    administrator.password = kDefaultAdministratorPassword;
    users.insert(0, std::move(administrator));
    for (KvmDef& kvm : model.kvms)
      kvm.users <<= 1;
  }
  // Rights are granted in both branches, so an existing administrator keeps its password but has
  // its level, mark and rights reset.
  GrantAdministratorRights(users[0]);
  for (KvmDef& kvm : model.kvms)
    kvm.users.set(0);
}

int32_t AddUser(DesignModel& model, const std::string& name) {
  // Starting from the template keeps its other fields, and every right is then cleared explicitly.
  UserDef user = model.templates.user;
  user.name = name;
  user.password.clear();
  user.level = kLowestUserLevel;
  user.mark = false;
  user.signal_groups.reset();
  user.panel_rights.fill(0);
  user.kvms.reset();
  user.pages.reset();
  // push_back fails on a full table, and the user is then discarded.
  if (!model.users.push_back(std::move(user))) return -1;
  return static_cast<int32_t>(model.users.size() - 1);
}

bool KeepsUserRights(const PanelItem& panel) {
  if (panel.uuid == -1 || panel.clone != -1) return false;
  // Clamping keeps a row or column count read from a file inside the cell array.
  const int rows = std::clamp(panel.rows, 0, PanelItem::kMaxRows);
  const int columns = std::clamp(panel.columns, 0, PanelItem::kMaxColumns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      if (!panel.cells[static_cast<size_t>(PanelItem::CellIndex(i, j))].address.IsZero())
        return true;
    }
  }
  return false;
}

std::optional<std::string_view> PasswordProblem(std::string_view password) {
  auto holds = [password](char low, char high) {
    return std::any_of(password.begin(), password.end(),
                       [low, high](char c) { return c >= low && c <= high; });
  };
  // A password of exactly 8 characters passes this check.
  if (password.size() < 8) return "Password must be more than 8 characters!";
  if (!holds('0', '9')) return "Password must include a number!";
  if (!holds('a', 'z')) return "Password must include a lower case character!";
  if (!holds('A', 'Z')) return "Password must include an upper case character!";
  return std::nullopt;
}

}  // namespace rivo
