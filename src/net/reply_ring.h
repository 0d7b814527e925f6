#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace rivo {

// The datagrams of a scan, handed from the discovery worker (the only
// writer) to the interface thread (the only reader) without a lock. A full
// ring drops the newest datagram, never an unread one.
class ReplyRing {
 public:
  static constexpr size_t kSlots = 1024;
  static constexpr size_t kDataBytes = 4088;

  struct Slot {
    Ipv4 source;
    uint16_t source_port = 0;
    uint16_t length = 0;
    std::array<uint8_t, kDataBytes> data{};
  };

  ReplyRing() : slots_(std::make_unique<std::array<Slot, kSlots>>()) {}

  // Writer: the slot to receive into next, or null when every slot holds an
  // unread datagram.
  Slot* FreeSlot();
  // Writer: publishes the slot FreeSlot returned. True when the reader asked
  // to be told of the next datagram (the caller then notifies it once).
  bool Commit();

  // Reader: the oldest unread datagram, or null when the ring is empty.
  const Slot* Oldest() const;
  // Reader: releases the slot Oldest returned.
  void Release();
  // Reader: found the ring empty; asks for a notice of the next datagram.
  // Returns false when a datagram slipped in meanwhile (read on instead).
  bool WaitForNotice();

  size_t dropped() const { return dropped_.load(std::memory_order_relaxed); }
  void CountDropped() { dropped_.fetch_add(1, std::memory_order_relaxed); }

 private:
  std::unique_ptr<std::array<Slot, kSlots>> slots_;
  // Counters that only grow; the slot index is the counter modulo kSlots.
  std::atomic<uint64_t> written_{0};
  std::atomic<uint64_t> read_{0};
  std::atomic<bool> notice_wanted_{true};
  std::atomic<size_t> dropped_{0};
};

// The text of a slot: its bytes up to the first zero byte.
std::string_view SlotText(const ReplyRing::Slot& slot);

}  // namespace rivo
