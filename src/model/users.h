#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/design_model.h"

namespace rivo {

inline constexpr const char* kAdministratorName = "admin";
inline constexpr const char* kDefaultAdministratorPassword = "Vold7364";

// Level 255, the mark, and every signal-group, panel, seat and page right.
void GrantAdministratorRights(UserDef& user);

// Makes user 0 the administrator: a user named "admin" moves to the front
// keeping its password, or a new one is inserted with the default password
// (with a full table the last user gives way). Every seat's login flags move
// with the users, and every seat admits the administrator.
void NormaliseAdministrator(DesignModel& model);

// The levels a user other than the administrator may have.
inline constexpr int32_t kLowestUserLevel = 1;
inline constexpr int32_t kHighestUserLevel = 254;

// Appends a user named `name` (the translated "user" for a new one) with an
// empty password, level 1, no mark and no rights; its index, or -1 when the
// table is full.
int32_t AddUser(DesignModel& model, const std::string& name);

// Whether the design file keeps users' rights on `panel`: a panel in use, no
// clone, that drives at least one screen (a cell within its grid has a
// node). "User" offers rights on such panels only, so that none are ticked
// and lost at the next save.
bool KeepsUserRights(const PanelItem& panel);

// The first rule a new password breaks, as the message that says so
// (English), checked in this order: at least 8 characters, a digit, a
// lower-case and an upper-case letter (ASCII only); nothing when it keeps
// them all.
std::optional<std::string_view> PasswordProblem(std::string_view password);

}  // namespace rivo
