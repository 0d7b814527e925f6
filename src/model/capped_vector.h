#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace rivo {

// A list that never holds more than N records: the fixed capacities of the
// design (docks, members, rows, draw entries) are kept exactly, but memory is
// spent only on the records in use. Every insertion reports whether it found
// room, so no caller can write past a table.
template <class T, size_t N>
class CappedVector {
 public:
  static constexpr size_t kCapacity = N;

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool full() const { return items_.size() >= N; }

  T& operator[](size_t index) { return items_[index]; }
  const T& operator[](size_t index) const { return items_[index]; }
  T& back() { return items_.back(); }
  const T& back() const { return items_.back(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool push_back(T value) {
    if (full()) return false;
    items_.push_back(std::move(value));
    return true;
  }
  // Inserts before `index` (at most size()); false when full or out of range.
  bool insert(size_t index, T value) {
    if (full() || index > items_.size()) return false;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
    return true;
  }
  // Removes the record at `index`; later records move down one place.
  void erase(size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // Grows with copies of `fill` or shrinks; never beyond N.
  void resize(size_t count, const T& fill = T()) { items_.resize(count < N ? count : N, fill); }
  void clear() { items_.clear(); }

  bool operator==(const CappedVector&) const = default;

 private:
  std::vector<T> items_;
};

// N numbered slots whose unused ones all equal a default record. Storage
// grows only up to the highest slot written, so a design full of buttons with
// sixteen command slots each stays small.
template <class T, size_t N>
class SparseSlots {
 public:
  static constexpr size_t kCapacity = N;

  // Reading a slot never allocates.
  const T& operator[](size_t index) const {
    return index < items_.size() ? items_[index] : kDefault;
  }
  // Writable access to a slot; `index` must be below N (larger ones are
  // taken as the last slot, never as memory past the table).
  T& Slot(size_t index) {
    assert(index < N);
    if (index >= N) index = N - 1;
    if (index >= items_.size()) items_.resize(index + 1);
    return items_[index];
  }
  // Number of slots that may differ from the default.
  size_t stored() const { return items_.size(); }
  void clear() { items_.clear(); }
  // Removes slot `index`; later slots move down and the last becomes default.
  void erase(size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  }

  bool operator==(const SparseSlots&) const = default;

 private:
  static inline const T kDefault{};
  std::vector<T> items_;
};

}  // namespace rivo
