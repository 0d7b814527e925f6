#pragma once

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

}  // namespace rivo
