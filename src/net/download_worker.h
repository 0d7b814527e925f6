#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/geometry.h"

namespace rivo {

// Download progress, written by the worker and read by the window's timer.
inline constexpr int32_t kConfigurationAwaited = 0;
inline constexpr int32_t kConfigurationStored = 1;
inline constexpr int32_t kPicturesAwaited = 100;  // +1 for every other file stored
inline constexpr int32_t kListExhausted = 200;

struct DownloadTiming {
  // Re-request what is missing after this long without a packet...
  std::chrono::milliseconds re_request{1000};
  // ...and give up after this long without one (before the first packet:
  // the request is repeated instead, as the total is not known yet).
  std::chrono::milliseconds give_up{8000};
};

// Fetches files from one node, one after the other, into the data folder:
// a name ending in ".cfg" is stored as "config.txt" and ends the list; any
// other name is stored under its own name. Packets are accepted only from
// that node, only with a total of 1 to 20000 and, but for the last, exactly
// 1200 bytes of payload. A stop flag ends it at once; a silent node ends it
// after a bounded wait. It never outlives its owner.
class DownloadWorker {
 public:
  explicit DownloadWorker(DownloadTiming timing = {});
  ~DownloadWorker();
  DownloadWorker(const DownloadWorker&) = delete;
  DownloadWorker& operator=(const DownloadWorker&) = delete;

  // Starts fetching `names` (each followed by "|", e.g. "config_host.cfg|")
  // from `node`, listening on the bind address. A worker that still runs is
  // stopped first. `status` is set to the starting value by the caller.
  void Start(Ipv4 bind, Ipv4 node, std::string names, std::string data_folder,
             int32_t initial_status);
  // Ends the worker (cancel, exit) and waits for it.
  void Stop();

  int32_t status() const { return status_.load(); }
  void set_status(int32_t status) { status_ = status; }
  // True once the worker ended without finishing its list: a node that
  // stayed silent, a bad file, a port it could not bind.
  bool failed() const { return failed_.load(); }
  bool running() const { return running_.load(); }

 private:
  void Run(Ipv4 bind, Ipv4 node, std::string names, std::string data_folder);

  DownloadTiming timing_;
  std::unique_ptr<uint8_t[]> buffer_;  // 24,000,000 bytes, allocated once
  std::atomic<int32_t> status_{kConfigurationAwaited};
  std::atomic<bool> failed_{false};
  std::atomic<bool> running_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace rivo
