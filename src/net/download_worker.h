#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/geometry.h"
#include "platform/udp.h"

namespace rivo {

// Download progress, written by the worker and read by the window's timer.
inline constexpr int32_t kConfigurationAwaited = 0;
inline constexpr int32_t kConfigurationStored = 1;
inline constexpr int32_t kPicturesAwaited = 100;  // +1 for every other file stored
inline constexpr int32_t kListExhausted = 200;

struct DownloadTiming {
  // Re-request what is missing after this long without a new packet...
  std::chrono::milliseconds re_request{1000};
  // ...and give up after this long without one (before the first packet:
  // the request is repeated instead, as the total is not known yet).
  std::chrono::milliseconds give_up{8000};
  // However it goes, a file ends within `overall` and `per_packet` for each
  // of the packets its first packet announces: a node that keeps sending
  // without ever completing the file cannot hold the download forever.
  std::chrono::milliseconds overall{30000};
  std::chrono::microseconds per_packet{10000};
};

// Why a download ended without its files.
enum class DownloadFailure {
  kNone,
  kCannotListen,  // the download port could not be bound
  kBadName,       // a name that would leave the data folder
  kNoAnswer,      // the node sent no packet of the file
  kStalled,       // the node stopped sending before the file was complete
  kTooLong,       // the file took longer than its overall bound
  kCannotStore,   // the file could not be written
  kStopped,       // stopped by its owner
};

// Fetches files from one node, one after the other, into the data folder:
// a name ending in ".cfg" is stored as "config.txt" and ends the list; any
// other name is stored under its own name. Packets are accepted only from
// that node, only with a total of 1 to 20000 and, but for the last, exactly
// 1200 bytes of payload; anything else is ignored and counts for nothing.
// Only a packet that brings the file further than it ever was counts as
// progress. A stop flag ends it at once; a node that makes no progress ends
// it after a bounded wait, and every file has an overall bound. It never
// outlives its owner.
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
  // Set once the worker ended without finishing its list: a node that
  // stayed silent, a bad file, a port it could not bind.
  DownloadFailure failure() const { return failure_.load(); }
  bool failed() const { return failure() != DownloadFailure::kNone; }
  bool running() const { return running_.load(); }
  // The share of the current file's packets held: 0 until its first packet
  // says how many there are.
  double fraction() const;

 private:
  void Run(Ipv4 bind, Ipv4 node, std::string names, std::string data_folder);
  // Fetches one file into the buffer; `size` gets its length.
  DownloadFailure Fetch(UdpSocket& socket, Ipv4 bind, Ipv4 node, const std::string& name,
                        size_t* size);

  DownloadTiming timing_;
  std::unique_ptr<uint8_t[]> buffer_;  // 24,000,000 bytes, allocated once
  std::atomic<int32_t> status_{kConfigurationAwaited};
  std::atomic<DownloadFailure> failure_{DownloadFailure::kNone};
  std::atomic<bool> running_{false};
  std::atomic<bool> stop_{false};
  std::atomic<uint32_t> held_{0};
  std::atomic<uint32_t> total_{0};
  std::thread thread_;
};

}  // namespace rivo
