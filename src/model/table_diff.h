#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/design_model.h"
#include "model/record_bytes.h"

namespace rivo {

// What differs between two states of the design, table by table and record
// by record, kept so that either state can be put back. The undo history is
// built from these.

// Which records of a change to put into a design: those from before it
// (undo) or those from after it (redo).
enum class ChangeSide { kBefore, kAfter };

// What changed in one table, or in one single record, of the design.
class DesignChange {
 public:
  virtual ~DesignChange() = default;
  // Whether `model` is shaped as `side` of the change left it: a table whose
  // length the change altered must have that length, or records put back
  // would land in the wrong places.
  virtual bool Fits(const DesignModel& model, ChangeSide side) const = 0;
  // Writes the records of `side` into `model`.
  virtual void Put(DesignModel& model, ChangeSide side) const = 0;
  // The memory the change holds.
  virtual size_t Bytes() const = 0;
};

using DesignChanges = std::vector<std::unique_ptr<DesignChange>>;

// Whether two records hold the same design. Flags that only say what the
// network found or what publishing marked (an input's presence and use, a
// seat skipped while publishing) are no edits and do not count.
template <class T>
bool SameRecord(const T& a, const T& b) {
  return a == b;
}
bool SameRecord(const InputNode& a, const InputNode& b);
bool SameRecord(const KvmDef& a, const KvmDef& b);

// A run of records from position `at`: what stood there before a change and
// what stands there after it.
template <class T>
struct Hunk {
  size_t at = 0;
  std::vector<T> before;
  std::vector<T> after;
};

// The hunks that turn table `was` into table `now`. Tables of one length
// give one hunk per run of differing records. When the length changed, the
// records the two share at the start and at the end are set aside and one
// hunk holds the rest, so an insertion or a removal keeps only the records
// inserted or removed.
template <class T, class Table>
std::vector<Hunk<T>> DiffTable(const Table& was, const Table& now) {
  std::vector<Hunk<T>> hunks;
  if (was.size() == now.size()) {
    for (size_t i = 0; i < now.size(); ++i) {
      if (SameRecord(was[i], now[i])) continue;
      if (hunks.empty() || hunks.back().at + hunks.back().after.size() != i) {
        hunks.push_back(Hunk<T>{i, {}, {}});
      }
      hunks.back().before.push_back(was[i]);
      hunks.back().after.push_back(now[i]);
    }
    return hunks;
  }
  const size_t shorter = std::min(was.size(), now.size());
  size_t start = 0;
  while (start < shorter && SameRecord(was[start], now[start]))
    ++start;
  size_t end = 0;
  while (start + end < shorter &&
         SameRecord(was[was.size() - 1 - end], now[now.size() - 1 - end])) {
    ++end;
  }
  Hunk<T>& hunk = hunks.emplace_back(Hunk<T>{start, {}, {}});
  for (size_t i = start; i < was.size() - end; ++i)
    hunk.before.push_back(was[i]);
  for (size_t i = start; i < now.size() - end; ++i)
    hunk.after.push_back(now[i]);
  return hunks;
}

// Puts the records of `side` of the hunks into `table`, which holds the
// other side.
template <class T, class Table>
void PutHunks(Table& table, const std::vector<Hunk<T>>& hunks, ChangeSide side) {
  for (const Hunk<T>& hunk : hunks) {
    const std::vector<T>& put = side == ChangeSide::kAfter ? hunk.after : hunk.before;
    const std::vector<T>& gone = side == ChangeSide::kAfter ? hunk.before : hunk.after;
    if (put.size() == gone.size()) {
      std::copy(put.begin(), put.end(), table.begin() + static_cast<std::ptrdiff_t>(hunk.at));
      continue;
    }
    // Only a table whose length changed has a hunk of two lengths, and
    // then it has only that one.
    Table rebuilt;
    for (size_t i = 0; i < hunk.at; ++i)
      rebuilt.push_back(std::move(table[i]));
    for (const T& record : put)
      rebuilt.push_back(record);
    for (size_t i = hunk.at + gone.size(); i < table.size(); ++i)
      rebuilt.push_back(std::move(table[i]));
    table = std::move(rebuilt);
  }
}

// Where a change lives in a design: `Access` finds the table or record in a
// design (const or not), `which` names the page for the parts of a page.
template <class Access>
using AccessedType = std::remove_cvref_t<std::invoke_result_t<Access, DesignModel&, size_t>>;

// The changed records of one table.
template <class Access>
class TableChange final : public DesignChange {
 public:
  using Table = AccessedType<Access>;
  using Record = std::remove_cvref_t<decltype(std::declval<Table&>()[0])>;

  TableChange(size_t which, size_t size_before, size_t size_after, std::vector<Hunk<Record>> hunks)
      : which_(which), sizes_{size_before, size_after}, hunks_(std::move(hunks)) {}

  bool Fits(const DesignModel& model, ChangeSide side) const override {
    return Access{}(model, which_).size() == sizes_[side == ChangeSide::kAfter ? 1 : 0];
  }
  void Put(DesignModel& model, ChangeSide side) const override {
    PutHunks(Access{}(model, which_), hunks_, side);
  }
  size_t Bytes() const override {
    size_t bytes = sizeof(*this) + hunks_.capacity() * sizeof(Hunk<Record>);
    for (const Hunk<Record>& hunk : hunks_) {
      for (const std::vector<Record>* side : {&hunk.before, &hunk.after}) {
        bytes += (side->capacity() - side->size()) * sizeof(Record);
        for (const Record& record : *side)
          bytes += RecordBytes(record);
      }
    }
    return bytes;
  }

 private:
  size_t which_;
  size_t sizes_[2];
  std::vector<Hunk<Record>> hunks_;
};

// A single record before and after.
template <class Access>
class RecordChange final : public DesignChange {
 public:
  using Record = AccessedType<Access>;

  RecordChange(size_t which, const Record& was, const Record& now)
      : which_(which), before_(was), after_(now) {}

  bool Fits(const DesignModel& /*model*/, ChangeSide /*side*/) const override { return true; }
  void Put(DesignModel& model, ChangeSide side) const override {
    Access{}(model, which_) = side == ChangeSide::kAfter ? after_ : before_;
  }
  size_t Bytes() const override { return sizeof(*this) + HeapBytes(before_) + HeapBytes(after_); }

 private:
  size_t which_;
  Record before_;
  Record after_;
};

// Adds to `out` what differs between `was` and `now` in the table that
// `access` finds.
template <class Access>
void DiffTableInto(const DesignModel& was, const DesignModel& now, size_t which, Access access,
                   DesignChanges& out) {
  using Change = TableChange<Access>;
  const auto& before = access(was, which);
  const auto& after = access(now, which);
  auto hunks = DiffTable<typename Change::Record>(before, after);
  if (hunks.empty()) return;
  out.push_back(std::make_unique<Change>(which, before.size(), after.size(), std::move(hunks)));
}

// Adds to `out` the record that `access` finds when it differs.
template <class Access>
void DiffRecordInto(const DesignModel& was, const DesignModel& now, size_t which, Access access,
                    DesignChanges& out) {
  if (SameRecord(access(was, which), access(now, which))) return;
  out.push_back(
      std::make_unique<RecordChange<Access>>(which, access(was, which), access(now, which)));
}

}  // namespace rivo
