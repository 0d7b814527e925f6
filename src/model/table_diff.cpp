/*
 * Compares records while ignoring their status flags: when only the flags differ, copying b's
 * flags onto a copy of a decides whether the rest is equal.
 */
#include "model/table_diff.h"

namespace rivo {

bool SameRecord(const InputNode& a, const InputNode& b) {
  if (a == b) return true;
  if (a.present == b.present && a.in_use == b.in_use) return false;
  InputNode flags_alike = a;
  flags_alike.present = b.present;
  flags_alike.in_use = b.in_use;
  return flags_alike == b;
}

bool SameRecord(const KvmDef& a, const KvmDef& b) {
  if (a == b) return true;
  if (a.skipped == b.skipped) return false;
  KvmDef flag_alike = a;
  flag_alike.skipped = b.skipped;
  return flag_alike == b;
}

}  // namespace rivo
