#pragma once

#include <string>

namespace rivo {

// Single-instance guard: an exclusive flock on a lock file. The lock goes
// with the process, so a crashed instance never blocks the next start.
class InstanceLock {
 public:
  static constexpr const char* kFileName = ".rivo-designer.lock";

  // Tries to take the lock on `folder` + kFileName without waiting.
  explicit InstanceLock(const std::string& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this object holds the lock.
  bool held() const { return fd_ >= 0; }
  // True when another process holds it (as opposed to a folder that cannot
  // hold a lock file at all).
  bool held_elsewhere() const { return held_elsewhere_; }

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
};

}  // namespace rivo
