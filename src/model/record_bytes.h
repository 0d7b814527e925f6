#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "model/design_model.h"

namespace rivo {

// What a record of the design keeps on the heap besides its own size: the
// undo history counts the memory of its steps with it. Pictures are shared
// with the design and not counted.

// A record without strings or lists keeps nothing on the heap; any other
// record needs its own overload below.
template <class T>
requires std::is_trivially_copyable_v<T>
constexpr size_t HeapBytes(const T& /*record*/) {
  return 0;
}

size_t HeapBytes(const std::string& text);
size_t HeapBytes(const BkRect& fill);
size_t HeapBytes(const CmdSpec& command);
size_t HeapBytes(const RectItem& rect);
size_t HeapBytes(const TextItem& text);
size_t HeapBytes(const ButtonState& state);
size_t HeapBytes(const ButtonItem& button);
size_t HeapBytes(const SliderItem& slider);
size_t HeapBytes(const ListenItem& get_back);
size_t HeapBytes(const ListEntry& entry);
size_t HeapBytes(const PreviewItem& signal);
size_t HeapBytes(const DockDef& dock);
size_t HeapBytes(const PanelItem& panel);
size_t HeapBytes(const ListItem& list);
size_t HeapBytes(const MatrixLine& line);
size_t HeapBytes(const MatrixItem& matrix);
size_t HeapBytes(const InputNode& input);
size_t HeapBytes(const MultiInput& grid);
size_t HeapBytes(const SignalGroup& group);
size_t HeapBytes(const UserDef& user);
size_t HeapBytes(const KvmDef& kvm);
size_t HeapBytes(const ProjectUiSettings& settings);
size_t HeapBytes(const LoginDlgSettings& login);

template <class T, size_t N>
size_t HeapBytes(const CappedVector<T, N>& table) {
  size_t bytes = table.size() * sizeof(T);
  for (const T& record : table)
    bytes += HeapBytes(record);
  return bytes;
}

template <class T, size_t N>
size_t HeapBytes(const SparseSlots<T, N>& slots) {
  size_t bytes = slots.stored() * sizeof(T);
  for (size_t i = 0; i < slots.stored(); ++i)
    bytes += HeapBytes(slots[i]);
  return bytes;
}

template <class T, size_t N>
requires(!std::is_trivially_copyable_v<T>) size_t HeapBytes(const std::array<T, N>& records) {
  size_t bytes = 0;
  for (const T& record : records)
    bytes += HeapBytes(record);
  return bytes;
}

// The record's own size and what it keeps on the heap.
template <class T>
size_t RecordBytes(const T& record) {
  return sizeof(T) + HeapBytes(record);
}

}  // namespace rivo
