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
    std::rotate(users.begin(), admin, admin + 1);
    for (KvmDef& kvm : model.kvms) {
      const bool admitted = kvm.users[index];
      for (size_t i = index; i > 0; --i)
        kvm.users[i] = kvm.users[i - 1];
      kvm.users[0] = admitted;
    }
  } else {
    if (users.full()) users.erase(users.size() - 1);
    UserDef administrator = model.templates.user;
    administrator.password = kDefaultAdministratorPassword;
    users.insert(0, std::move(administrator));
    for (KvmDef& kvm : model.kvms)
      kvm.users <<= 1;
  }
  GrantAdministratorRights(users[0]);
  for (KvmDef& kvm : model.kvms)
    kvm.users.set(0);
}

}  // namespace rivo
