#include "model/installation_removal.h"

#include <algorithm>

#include "model/signal_labels.h"

namespace rivo {
namespace {

// Users other than the administrator, who keeps every right.
template <class Visit>
void ForEachRestrictedUser(DesignModel& model, Visit visit) {
  for (size_t u = 1; u < model.users.size(); ++u)
    visit(model.users[u]);
}

// Removes records `first` to `last` of a table from the last down, so that
// no record moves into the place of one still to be removed; `remove` takes
// one index.
template <class Remove>
void RemoveRange(size_t size, size_t first, size_t last, Remove remove) {
  if (size == 0 || first >= size) return;
  last = std::min(last, size - 1);
  for (size_t i = last + 1; i-- > first;)
    remove(i);
}

}  // namespace

void RemoveSignalGroup(DesignModel& model, size_t index, const TranslationTable& translation) {
  if (index >= model.signal_groups.size()) return;
  model.signal_groups.erase(index);
  ForEachRestrictedUser(model, [index](UserDef& user) { EraseFlag(user.signal_groups, index); });
  for (PreviewItem& signal : model.signals) {
    if (signal.uuid == -1) continue;
    // Only a Signal that showed the group or a later one changes.
    if ((signal.signal_groups >> index).none()) continue;
    EraseFlag(signal.signal_groups, index);
    RebuildSignalLabels(signal, model, translation);
  }
  const auto removed = static_cast<int32_t>(index);
  for (ListItem& list : model.lists) {
    if (list.uuid == -1 || list.signal_group < removed) continue;
    list.signal_group = list.signal_group == removed ? -1 : list.signal_group - 1;
  }
}

void RemoveMultiInput(DesignModel& model, size_t index) {
  if (index >= model.multi_inputs.size()) return;
  model.multi_inputs.erase(index);
  for (SignalGroup& group : model.signal_groups)
    EraseFlag(group.multi_inputs, index);
}

void RemoveKvmSeats(DesignModel& model, size_t first, size_t last) {
  RemoveRange(model.kvms.size(), first, last, [&model](size_t k) {
    model.kvms.erase(k);
    ForEachRestrictedUser(model, [k](UserDef& user) { EraseFlag(user.kvms, k); });
  });
}

void RemoveInputs(DesignModel& model, size_t first, size_t last) {
  RemoveRange(model.inputs.size(), first, last,
              [&model](size_t i) { WithdrawInput(model, i); });
}

void RemoveUser(DesignModel& model, size_t index) {
  if (index == 0 || index >= model.users.size()) return;
  model.users.erase(index);
  for (KvmDef& kvm : model.kvms)
    EraseFlag(kvm.users, index);
}

}  // namespace rivo
