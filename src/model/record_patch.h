#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/capped_vector.h"
#include "model/record_fields.h"

namespace rivo {

class Picture;

// A patch is what differs between two states of a record (of the whole
// design, for the undo history), kept field by field so that it costs what
// changed, not what the records weigh: the fields that differ, each with
// its value before and after. Either side can be put back into a record
// that holds the other. Values are set, not computed from differences, so
// a field that something else changed meanwhile (a scan) still ends at a
// value the record once had.
//
// The bytes: a record is a list of (fields skipped + 1, the field's patch)
// ended by 0. A number or another plain value is a list of its 4-byte words
// that differ, each (words skipped + 1, before, after), ended by 0; a text
// is both texts; a picture both pictures' places in the picture table. A
// table of records of one length keeps the records that differ; one whose
// length changed keeps what was taken out and put in between the records
// both share at the start and at the end; the input table and a signal
// group's members keep their records by address and channel, so that the
// inputs a scan brought in or took out meanwhile do not move them.

// Which state of a change to put into a record: the one from before it
// (undo) or the one after it (redo).
enum class ChangeSide { kBefore, kAfter };

// The bytes of a patch and the pictures it holds.
struct PatchBytes {
  std::string bytes;
  std::vector<std::shared_ptr<const Picture>> pictures;

  // The memory it holds.
  size_t Bytes() const {
    return bytes.capacity() + pictures.capacity() * sizeof(std::shared_ptr<const Picture>);
  }
  void ShrinkToFit() {
    bytes.shrink_to_fit();
    pictures.shrink_to_fit();
  }
};

class PatchWriter {
 public:
  explicit PatchWriter(PatchBytes& out) : out_(out) {}
  void Number(uint64_t value);
  void Signed(int64_t value);
  void Text(std::string_view text);
  void Image(const std::shared_ptr<const Picture>& picture);

 private:
  PatchBytes& out_;
};

// Reads what a PatchWriter wrote. A patch the history made itself is never
// damaged; reading past its end gives zeros, which end every list.
class PatchReader {
 public:
  explicit PatchReader(const PatchBytes& in) : in_(in) {}
  uint64_t Number();
  int64_t Signed();
  std::string_view Text();
  std::shared_ptr<const Picture> Image();

 private:
  const PatchBytes& in_;
  size_t at_ = 0;
};

namespace patch_detail {

template <class T>
struct ContainerTraits {
  static constexpr bool kIs = false;
};
template <class E>
struct ContainerTraits<std::vector<E>> {
  static constexpr bool kIs = true;
  static constexpr bool kSparse = false;
  using Element = E;
};
template <class E, size_t N>
struct ContainerTraits<CappedVector<E, N>> {
  static constexpr bool kIs = true;
  static constexpr bool kSparse = false;
  using Element = E;
};
template <class E, size_t N>
struct ContainerTraits<SparseSlots<E, N>> {
  static constexpr bool kIs = true;
  static constexpr bool kSparse = true;
  using Element = E;
};

template <class T>
struct ArrayTraits {
  static constexpr bool kIs = false;
};
template <class E, size_t N>
struct ArrayTraits<std::array<E, N>> {
  static constexpr bool kIs = !std::is_trivially_copyable_v<E>;
};

template <class T>
concept Container = ContainerTraits<T>::kIs;
template <class T>
concept RecordArray = ArrayTraits<T>::kIs;
template <class T>
concept Image = std::is_same_v<T, std::shared_ptr<const Picture>>;
template <class T>
concept Words = std::is_trivially_copyable_v<T> && !HasFields<T>;

// Records of these tables are found by what they stand for, not by place.
inline std::pair<uint32_t, int32_t> KeyOf(const InputNode& input) {
  return {input.address.value(), input.channel};
}
inline std::pair<uint32_t, int32_t> KeyOf(const InputRef& ref) {
  return {ref.address.value(), ref.channel};
}
template <class T>
concept Keyed = requires(const T& record) {
  KeyOf(record);
};

// Container modes.
enum : uint64_t { kInPlace = 0, kSplice = 1, kByKey = 2, kWhole = 3 };

template <class T>
constexpr bool HasUnrecorded() {
  if constexpr (Container<T>) {
    return HasUnrecorded<typename ContainerTraits<T>::Element>();
  } else {
    return kUnrecordedFields<T> > 0;
  }
}

template <class Tuple, class F, size_t... I>
void ForEachIndexed(Tuple& a, Tuple& b, F&& f, std::index_sequence<I...>) {
  (f(std::integral_constant<size_t, I>{}, std::get<I>(a), std::get<I>(b)), ...);
}

// Calls f with field `index` of the tuple; false when there is no such
// field or f says so.
template <class Tuple, class F, size_t... I>
bool WithField(Tuple& fields, size_t index, F&& f, std::index_sequence<I...>) {
  bool result = false;
  static_cast<void>(((I == index ? (result = f(std::get<I>(fields)), true) : false) || ...));
  return result;
}

}  // namespace patch_detail

// Whether two records hold the same recorded fields.
template <class T>
bool SameRecorded(const T& a, const T& b) {
  using namespace patch_detail;
  if constexpr (!HasUnrecorded<T>()) {
    return a == b;
  } else if constexpr (Container<T>) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!SameRecorded(a[i], b[i])) return false;
    }
    return true;
  } else {
    auto fa = Fields(a);
    auto fb = Fields(b);
    bool same = true;
    ForEachIndexed(
        fa, fb, [&](auto, const auto& x, const auto& y) { same = same && SameRecorded(x, y); },
        std::make_index_sequence<std::tuple_size_v<decltype(fa)>>{});
    return same;
  }
}

// Writes the patch that turns `was` into `now`, which differ.
template <class T>
void WriteChange(PatchWriter& out, const T& was, const T& now);

// Reads one patch and puts its `side` into `target`, which holds the other
// side. False, with `target` partly changed, when the patch does not fit.
template <class T>
bool PutChange(PatchReader& in, T& target, ChangeSide side);

// Reads one patch and tells whether its `side` could be put into `target`:
// every table it changes by place has the length the patch left it.
template <class T>
bool ChangeFits(PatchReader& in, const T& target, ChangeSide side);

namespace patch_detail {

template <class T>
const T& Blank() {
  static const T blank{};
  return blank;
}

// A whole record: its patch from the blank record.
template <class E>
void WriteWhole(PatchWriter& out, const E& element) {
  if (SameRecorded(Blank<E>(), element)) {
    out.Number(0);
    return;
  }
  out.Number(1);
  WriteChange(out, Blank<E>(), element);
}

template <class E>
E ReadWhole(PatchReader& in) {
  E element{};
  if (in.Number() != 0) PutChange(in, element, ChangeSide::kAfter);
  return element;
}

template <class E>
std::vector<E> ReadWholeList(PatchReader& in) {
  std::vector<E> elements(in.Number());
  for (E& element : elements)
    element = ReadWhole<E>(in);
  return elements;
}

template <class C>
void WriteWholeList(PatchWriter& out, const C& table, size_t from, size_t to) {
  out.Number(to - from);
  for (size_t i = from; i < to; ++i)
    WriteWhole(out, table[i]);
}

template <class T>
void WriteWords(PatchWriter& out, const T& was, const T& now) {
  static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>,
                "a value kept by its words may not hold padding");
  constexpr size_t kWords = (sizeof(T) + 3) / 4;
  const auto* a = reinterpret_cast<const unsigned char*>(&was);
  const auto* b = reinterpret_cast<const unsigned char*>(&now);
  size_t next = 0;
  for (size_t word = 0; word < kWords; ++word) {
    const size_t at = word * 4;
    const size_t length = std::min<size_t>(4, sizeof(T) - at);
    if (std::memcmp(a + at, b + at, length) == 0) continue;
    uint32_t before = 0;
    uint32_t after = 0;
    std::memcpy(&before, a + at, length);
    std::memcpy(&after, b + at, length);
    // As signed numbers, so that -1 (a free slot, no group) takes a byte.
    out.Number(word - next + 1);
    out.Signed(static_cast<int32_t>(before));
    out.Signed(static_cast<int32_t>(after));
    next = word + 1;
  }
  out.Number(0);
}

template <bool kPut, class T>
bool VisitWords(PatchReader& in, T& target, ChangeSide side) {
  size_t word = 0;
  for (uint64_t step; (step = in.Number()) != 0; ++word) {
    word += step - 1;
    const int64_t before = in.Signed();
    const int64_t after = in.Signed();
    const size_t at = word * 4;
    if (at >= sizeof(T)) return false;
    if constexpr (kPut) {
      const auto value = static_cast<uint32_t>(side == ChangeSide::kAfter ? after : before);
      std::memcpy(reinterpret_cast<unsigned char*>(&target) + at, &value,
                  std::min<size_t>(4, sizeof(T) - at));
    }
  }
  return true;
}

template <class T>
bool Visit(PatchReader& in, T& target, ChangeSide side, std::bool_constant<true>) {
  return PutChange(in, target, side);
}
template <class T>
bool Visit(PatchReader& in, const T& target, ChangeSide side, std::bool_constant<false>) {
  return ChangeFits(in, target, side);
}

// Fields or elements by number: (skipped + 1, patch) ... 0.
template <class Access>
bool VisitNumbered(PatchReader& in, Access&& access) {
  size_t index = 0;
  for (uint64_t step; (step = in.Number()) != 0; ++index) {
    index += step - 1;
    if (!access(index)) return false;
  }
  return true;
}

struct Key {
  uint32_t address = 0;
  int32_t channel = 0;
  bool operator==(const Key&) const = default;
  auto operator<=>(const Key&) const = default;
};

template <class E>
Key KeyOfRecord(const E& record) {
  const auto [address, channel] = KeyOf(record);
  return Key{address, channel};
}

inline void WriteKey(PatchWriter& out, const Key& key) {
  out.Number(key.address);
  out.Signed(key.channel);
}
inline Key ReadKey(PatchReader& in) {
  Key key;
  key.address = static_cast<uint32_t>(in.Number());
  key.channel = static_cast<int32_t>(in.Signed());
  return key;
}

template <class C>
std::optional<size_t> FindKey(const C& table, const Key& key) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (KeyOfRecord(table[i]) == key) return i;
  }
  return std::nullopt;
}

template <class C>
bool KeysUnique(const C& table) {
  std::vector<Key> keys;
  keys.reserve(table.size());
  for (const auto& record : table)
    keys.push_back(KeyOfRecord(record));
  std::sort(keys.begin(), keys.end());
  return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

// A record taken out or put in, found again by its key, placed after the
// record before it (its anchor) or, when that one is gone, at its place.
template <class E>
struct KeyedRecord {
  E record;
  std::optional<Key> anchor;
  size_t place = 0;
};

template <class C>
void WriteKeyedRecords(PatchWriter& out, const C& table, const std::vector<size_t>& places) {
  out.Number(places.size());
  for (size_t place : places) {
    out.Number(place);
    out.Number(place > 0 ? 1 : 0);
    if (place > 0) WriteKey(out, KeyOfRecord(table[place - 1]));
    WriteWhole(out, table[place]);
  }
}

template <class E>
std::vector<KeyedRecord<E>> ReadKeyedRecords(PatchReader& in) {
  std::vector<KeyedRecord<E>> records(in.Number());
  for (KeyedRecord<E>& keyed : records) {
    keyed.place = in.Number();
    if (in.Number() != 0) keyed.anchor = ReadKey(in);
    keyed.record = ReadWhole<E>(in);
  }
  return records;
}

// Tables whose records have unique keys are kept by key; others, and tables
// whose records changed order, whole.
template <class C>
void WriteKeyedChange(PatchWriter& out, const C& was, const C& now) {
  std::vector<size_t> removed;
  std::vector<size_t> added;
  std::vector<std::pair<size_t, size_t>> kept;  // place in was, in now
  bool by_key = KeysUnique(was) && KeysUnique(now);
  if (by_key) {
    for (size_t i = 0; i < was.size(); ++i) {
      if (auto j = FindKey(now, KeyOfRecord(was[i]))) {
        kept.emplace_back(i, *j);
      } else {
        removed.push_back(i);
      }
    }
    for (size_t j = 0; j < now.size(); ++j) {
      if (!FindKey(was, KeyOfRecord(now[j]))) added.push_back(j);
    }
    for (size_t k = 1; k < kept.size(); ++k) {
      if (kept[k].second < kept[k - 1].second) by_key = false;
    }
  }
  if (!by_key) {
    out.Number(kWhole);
    WriteWholeList(out, was, 0, was.size());
    WriteWholeList(out, now, 0, now.size());
    return;
  }
  out.Number(kByKey);
  WriteKeyedRecords(out, was, removed);
  WriteKeyedRecords(out, now, added);
  size_t changed = 0;
  for (const auto& [i, j] : kept)
    changed += SameRecorded(was[i], now[j]) ? 0 : 1;
  out.Number(changed);
  for (const auto& [i, j] : kept) {
    if (SameRecorded(was[i], now[j])) continue;
    WriteKey(out, KeyOfRecord(was[i]));
    WriteChange(out, was[i], now[j]);
  }
}

template <class C, class E>
void InsertAt(C& table, size_t place, E record) {
  C rebuilt;
  for (size_t i = 0; i < table.size() && i < place; ++i)
    rebuilt.push_back(std::move(table[i]));
  rebuilt.push_back(std::move(record));
  for (size_t i = place; i < table.size(); ++i)
    rebuilt.push_back(std::move(table[i]));
  table = std::move(rebuilt);
}

template <class C>
void EraseAt(C& table, size_t place) {
  C rebuilt;
  for (size_t i = 0; i < table.size(); ++i) {
    if (i != place) rebuilt.push_back(std::move(table[i]));
  }
  table = std::move(rebuilt);
}

template <bool kPut, class Target>
bool VisitKeyed(PatchReader& in, Target& target, ChangeSide side) {
  using E = typename ContainerTraits<std::remove_const_t<Target>>::Element;
  auto removed = ReadKeyedRecords<E>(in);
  auto added = ReadKeyedRecords<E>(in);
  const bool undo = side == ChangeSide::kBefore;
  // What the other side added goes; what it took out comes back.
  const auto& leaving = undo ? added : removed;
  const auto& coming = undo ? removed : added;
  if constexpr (kPut) {
    for (const KeyedRecord<E>& keyed : leaving) {
      if (auto place = FindKey(target, KeyOfRecord(keyed.record))) EraseAt(target, *place);
    }
  }
  for (uint64_t n = in.Number(); n > 0; --n) {
    const Key key = ReadKey(in);
    std::optional<size_t> place;
    if constexpr (kPut) place = FindKey(target, key);
    if (place) {
      if (!Visit(in, target[*place], side, std::bool_constant<kPut>{})) return false;
    } else {
      // Taken out meanwhile (a scan): read past it.
      E scratch{};
      PutChange(in, scratch, side);
    }
  }
  if constexpr (kPut) {
    for (const KeyedRecord<E>& keyed : coming) {
      if (auto place = FindKey(target, KeyOfRecord(keyed.record))) {
        // Brought back meanwhile (a scan): it takes what the design kept.
        CopyRecordedFields(target[*place], keyed.record);
        continue;
      }
      size_t place = std::min(keyed.place, target.size());
      if (keyed.anchor) {
        if (auto anchor = FindKey(target, *keyed.anchor)) place = *anchor + 1;
      }
      if (!target.full()) InsertAt(target, place, keyed.record);
    }
  }
  return true;
}

template <class C>
size_t CountOf(const C& table) {
  if constexpr (ContainerTraits<C>::kSparse) {
    return table.stored();
  } else {
    return table.size();
  }
}

template <class C>
void WriteContainerChange(PatchWriter& out, const C& was, const C& now) {
  using E = typename ContainerTraits<C>::Element;
  if constexpr (ContainerTraits<C>::kSparse) {
    if (was.stored() != now.stored()) {
      out.Number(kWhole);
      out.Number(was.stored());
      for (size_t i = 0; i < was.stored(); ++i)
        WriteWhole(out, was[i]);
      out.Number(now.stored());
      for (size_t i = 0; i < now.stored(); ++i)
        WriteWhole(out, now[i]);
      return;
    }
    out.Number(kInPlace);
    out.Number(now.stored());
  } else if constexpr (Keyed<E>) {
    WriteKeyedChange(out, was, now);
    return;
  } else {
    if (was.size() != now.size()) {
      const size_t shorter = std::min(was.size(), now.size());
      size_t start = 0;
      while (start < shorter && SameRecorded(was[start], now[start]))
        ++start;
      size_t end = 0;
      while (start + end < shorter &&
             SameRecorded(was[was.size() - 1 - end], now[now.size() - 1 - end])) {
        ++end;
      }
      out.Number(kSplice);
      out.Number(start);
      out.Number(end);
      WriteWholeList(out, was, start, was.size() - end);
      WriteWholeList(out, now, start, now.size() - end);
      return;
    }
    out.Number(kInPlace);
    out.Number(now.size());
  }
  const size_t count = CountOf(now);
  size_t next = 0;
  for (size_t i = 0; i < count; ++i) {
    if (SameRecorded(was[i], now[i])) continue;
    out.Number(i - next + 1);
    WriteChange(out, was[i], now[i]);
    next = i + 1;
  }
  out.Number(0);
}

template <bool kPut, class Target>
bool VisitContainer(PatchReader& in, Target& target, ChangeSide side) {
  using C = std::remove_const_t<Target>;
  using E = typename ContainerTraits<C>::Element;
  const uint64_t mode = in.Number();
  const bool after = side == ChangeSide::kAfter;
  if constexpr (Keyed<E>) {
    if (mode == kByKey) return VisitKeyed<kPut>(in, target, side);
  }
  if (mode == kWhole) {
    std::vector<E> before = ReadWholeList<E>(in);
    std::vector<E> then = ReadWholeList<E>(in);
    if constexpr (kPut) {
      C rebuilt;
      for (size_t i = 0; i < (after ? then : before).size(); ++i) {
        if constexpr (ContainerTraits<C>::kSparse) {
          rebuilt.Slot(i) = std::move((after ? then : before)[i]);
        } else {
          rebuilt.push_back(std::move((after ? then : before)[i]));
        }
      }
      target = std::move(rebuilt);
    }
    return true;
  }
  if (mode == kSplice) {
    if constexpr (!ContainerTraits<C>::kSparse) {
      const size_t start = in.Number();
      const size_t end = in.Number();
      std::vector<E> before = ReadWholeList<E>(in);
      std::vector<E> then = ReadWholeList<E>(in);
      std::vector<E>& put = after ? then : before;
      const std::vector<E>& gone = after ? before : then;
      if (target.size() != start + end + gone.size()) return false;
      if constexpr (kPut) {
        C rebuilt;
        for (size_t i = 0; i < start; ++i)
          rebuilt.push_back(std::move(target[i]));
        for (E& record : put)
          rebuilt.push_back(std::move(record));
        for (size_t i = start + gone.size(); i < target.size(); ++i)
          rebuilt.push_back(std::move(target[i]));
        target = std::move(rebuilt);
      }
      return true;
    }
    return false;
  }
  if (mode != kInPlace || in.Number() != CountOf(target)) return false;
  return VisitNumbered(in, [&](size_t index) {
    if (index >= CountOf(target)) return false;
    if constexpr (kPut && ContainerTraits<C>::kSparse) {
      return PutChange(in, target.Slot(index), side);
    } else {
      return Visit(in, target[index], side, std::bool_constant<kPut>{});
    }
  });
}

template <bool kPut, class Target>
bool VisitChange(PatchReader& in, Target& target, ChangeSide side) {
  using T = std::remove_const_t<Target>;
  const bool after = side == ChangeSide::kAfter;
  if constexpr (HasFields<T>) {
    auto fields = Fields(target);
    return VisitNumbered(in, [&](size_t index) {
      return WithField(
          fields, index,
          [&](auto& field) { return Visit(in, field, side, std::bool_constant<kPut>{}); },
          std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
    });
  } else if constexpr (std::is_same_v<T, std::string>) {
    const std::string_view before = in.Text();
    const std::string_view then = in.Text();
    if constexpr (kPut) target = after ? then : before;
    return true;
  } else if constexpr (Image<T>) {
    auto before = in.Image();
    auto then = in.Image();
    if constexpr (kPut) target = after ? std::move(then) : std::move(before);
    return true;
  } else if constexpr (Container<T>) {
    return VisitContainer<kPut>(in, target, side);
  } else if constexpr (RecordArray<T>) {
    return VisitNumbered(in, [&](size_t index) {
      return index < target.size() && Visit(in, target[index], side, std::bool_constant<kPut>{});
    });
  } else {
    static_assert(Words<T>, "a field the history cannot keep");
    return VisitWords<kPut>(in, target, side);
  }
}

}  // namespace patch_detail

template <class T>
void WriteChange(PatchWriter& out, const T& was, const T& now) {
  using namespace patch_detail;
  if constexpr (HasFields<T>) {
    auto a = Fields(was);
    auto b = Fields(now);
    size_t next = 0;
    ForEachIndexed(
        a, b,
        [&](auto index, const auto& x, const auto& y) {
          if (SameRecorded(x, y)) return;
          out.Number(index - next + 1);
          WriteChange(out, x, y);
          next = index + 1;
        },
        std::make_index_sequence<std::tuple_size_v<decltype(a)>>{});
    out.Number(0);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.Text(was);
    out.Text(now);
  } else if constexpr (Image<T>) {
    out.Image(was);
    out.Image(now);
  } else if constexpr (Container<T>) {
    WriteContainerChange(out, was, now);
  } else if constexpr (RecordArray<T>) {
    size_t next = 0;
    for (size_t i = 0; i < was.size(); ++i) {
      if (SameRecorded(was[i], now[i])) continue;
      out.Number(i - next + 1);
      WriteChange(out, was[i], now[i]);
      next = i + 1;
    }
    out.Number(0);
  } else {
    static_assert(Words<T>, "a field the history cannot keep");
    WriteWords(out, was, now);
  }
}

template <class T>
bool PutChange(PatchReader& in, T& target, ChangeSide side) {
  return patch_detail::VisitChange<true>(in, target, side);
}

template <class T>
bool ChangeFits(PatchReader& in, const T& target, ChangeSide side) {
  return patch_detail::VisitChange<false>(in, target, side);
}

}  // namespace rivo
