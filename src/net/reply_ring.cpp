#include "net/reply_ring.h"

#include <cstring>

namespace rivo {

ReplyRing::Slot* ReplyRing::FreeSlot() {
  const uint64_t written = written_.load(std::memory_order_relaxed);
  if (written - read_.load(std::memory_order_acquire) >= kSlots) return nullptr;
  return &(*slots_)[written % kSlots];
}

bool ReplyRing::Commit() {
  // Sequentially consistent with WaitForNotice: either the reader sees this
  // datagram, or this side sees the reader's request for a notice.
  written_.fetch_add(1);
  return notice_wanted_.exchange(false);
}

const ReplyRing::Slot* ReplyRing::Oldest() const {
  const uint64_t read = read_.load(std::memory_order_relaxed);
  if (read == written_.load(std::memory_order_acquire)) return nullptr;
  return &(*slots_)[read % kSlots];
}

void ReplyRing::Release() { read_.fetch_add(1, std::memory_order_release); }

bool ReplyRing::WaitForNotice() {
  notice_wanted_.store(true);
  // A datagram committed between the reader's last look and the store above
  // found the flag clear and posted nothing: take the flag back and go on.
  const bool empty = read_.load(std::memory_order_relaxed) == written_.load();
  return empty || !notice_wanted_.exchange(false);
}

std::string_view SlotText(const ReplyRing::Slot& slot) {
  const auto* bytes = reinterpret_cast<const char*>(slot.data.data());
  const size_t length = strnlen(bytes, slot.length);
  return std::string_view(bytes, length);
}

}  // namespace rivo
