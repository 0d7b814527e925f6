// Discovery and publishing against simulated nodes. Sends datagrams, so run
// it inside a private network namespace:
//
//   tests/support/in_netns.sh build/bench/network_bench
//
// ScanOf1024Nodes: 1024 output nodes answer one "{GetNodes}" at once; the
// time runs until all 1024 are in the node table. "last_drain_ms" is the
// drain that completed the table, from its notice to its end: the last
// answer arrived during it, so it bounds the time from the last answer to a
// complete table.
// DrainFullRing: filing a ring of 1024 answers, without the network.
// PublishTo64Nodes: 16 walls of 2 x 2 cells and a control panel; the
// publication's time against its pacing floor (every pause the protocol
// requires, and 2 ms per packet per pass), and the shortest gap between two
// packets at the control panel ("min_gap_ms", at least the 2 ms pause).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

#include "model/item_fields.h"
#include "net/discovery.h"
#include "net/publish.h"
#include "net/reply_handling.h"
#include "net/transfer_packet.h"
#include "node_simulator/node_simulator.h"
#include "platform/text_file.h"

namespace rivo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Ipv4 kDesigner = Ipv4::FromOctets(127, 0, 0, 1);
Ipv4 NodeAddress(uint32_t i) { return Ipv4::FromOctets(127, 0, 1 + i / 250, 1 + i % 250); }

std::unique_ptr<sim::NodeSimulator> StartNodes(uint32_t count, const char* role_of_first = "S") {
  std::vector<sim::SimulatedNode> sim_nodes;
  for (uint32_t i = 0; i < count; ++i) {
    sim::SimulatedNode sim_node;
    sim_node.ip = NodeAddress(i);
    sim_node.role = i == 0 ? role_of_first : "S";
    sim_node.kind = i == 0 && std::strcmp(role_of_first, "C") == 0 ? sim::NodeKind::kPanel
                                                               : sim::NodeKind::kDecoder;
    sim_node.model = "DEVKA_D100_V1";
    sim_nodes.push_back(sim_node);
  }
  auto simulator = std::make_unique<sim::NodeSimulator>(sim::SimulatorOptions{sim_nodes, "", ""});
  std::string error;
  if (!simulator->Start(&error)) return nullptr;
  return simulator;
}

void ScanOf1024Nodes(benchmark::State& state) {
  auto simulator = StartNodes(1024);
  if (!simulator) return state.SkipWithError("the nodes cannot bind (not in a namespace?)");
  CodePage code_page("CP936");
  double last_drain_ms = 0;
  for (auto _ : state) {
    NodeTable nodes;
    auto model = std::make_unique<DesignModel>();
    std::atomic<int> notices{0};
    Discovery discovery([&notices]() { ++notices; });
    PrepareScan(kOutputScan, nodes, *model);
    discovery.Start(kOutputScan, kDesigner, {});
    Clock::time_point drain_start{};
    while (nodes.size() < 1024) {
      if (notices.exchange(0) == 0) {
        std::this_thread::yield();
        continue;
      }
      drain_start = Clock::now();
      DrainReplies(discovery.ring(), ReplyTables{nodes, *model, code_page});
    }
    last_drain_ms += std::chrono::duration<double, std::milli>(Clock::now() - drain_start).count();
    discovery.Stop();
  }
  state.counters["last_drain_ms"] = last_drain_ms / static_cast<double>(state.iterations());
}
BENCHMARK(ScanOf1024Nodes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void DrainFullRing(benchmark::State& state) {
  CodePage code_page("CP936");
  for (auto _ : state) {
    state.PauseTiming();
    NodeTable nodes;
    auto model = std::make_unique<DesignModel>();
    auto ring = std::make_unique<ReplyRing>();
    for (uint32_t i = 0; i < ReplyRing::kSlots; ++i) {
      ReplyRing::Slot* slot = ring->FreeSlot();
      const std::string text = "{GetNodes;-1;0;DEVKA_D100_V1,S,Wall " + std::to_string(i) + ";0}";
      slot->data.fill(0);
      std::memcpy(slot->data.data(), text.data(), text.size());
      slot->length = static_cast<uint16_t>(text.size());
      slot->source = NodeAddress(1023 - i);  // every answer lands at the front
      ring->Commit();
    }
    state.ResumeTiming();
    DrainReplies(*ring, ReplyTables{nodes, *model, code_page});
    benchmark::DoNotOptimize(nodes.size());
  }
}
BENCHMARK(DrainFullRing)->Unit(benchmark::kMillisecond);

class QuietView : public TransferView {
 public:
  void Progress(std::string_view, double) override {}
  void Step(std::string_view) override {}
  void Status(std::string_view) override {}
  void Pause(std::chrono::milliseconds duration) override {
    paused += duration;
    std::this_thread::sleep_for(duration);
  }
  bool Ask(std::string_view) override { return true; }
  void Busy(bool) override {}
  void Report(std::string_view message, bool, std::string_view detail) override {
    report = std::string(message) + " " + std::string(detail);
  }
  std::chrono::milliseconds paused{0};
  std::string report;
};

void PublishTo64Nodes(benchmark::State& state) {
  // Node 0 is the control panel; nodes 1..64 are the 16 walls' cells.
  auto simulator = StartNodes(65, "C");
  if (!simulator) return state.SkipWithError("the nodes cannot bind (not in a namespace?)");
  const std::string folder = "/tmp/rivo_publish_bench/";
  MakeDirectory(folder);
  CodePage code_page("CP936");
  TranslationTable translation;
  UiSettings settings;
  double floor_ms = 0, packets = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NodeTable nodes;
    auto model = std::make_unique<DesignModel>();
    for (int32_t wall = 0; wall < 16; ++wall) {
      const int32_t slot = FindFreeSlot(*model, ItemKind::kPanel);
      ResetSlot(*model, ItemKind::kPanel, slot);
      PanelItem& panel = model->panels[static_cast<size_t>(slot)];
      panel.uuid = SlotUuid(ItemKind::kPanel, slot);
      panel.page = 0;
      model->pages[0].owned.Set(ItemKind::kPanel, slot, true);
      model->pages[0].draw.push_back(DrawEntry{ItemKind::kPanel, slot, false});
      for (int cell = 0; cell < 4; ++cell) {
        panel.cells[PanelItem::CellIndex(cell / 2, cell % 2)] =
            PanelCell{NodeAddress(1 + static_cast<uint32_t>(wall * 4 + cell)),
                      Rect{cell % 2 * 1920, cell / 2 * 1080, 1920, 1080}};
      }
    }
    Discovery discovery(nullptr);
    PrepareScan(kOutputScan, nodes, *model);
    discovery.Start(kOutputScan, kDesigner, {});
    while (!discovery.idle()) std::this_thread::sleep_for(10ms);
    DrainReplies(discovery.ring(), ReplyTables{nodes, *model, code_page});
    AckReceiver acks;
    QuietView view;
    PublishContext context{*model, nodes, ProjectEnv{translation, settings, nodes, code_page, folder},
                           "", kDesigner, acks, view};
    state.ResumeTiming();
    Publish(context);
    state.PauseTiming();
    if (!view.report.starts_with("Upload sucessed.")) state.SkipWithError(view.report.c_str());
    const auto design = ReadFileBytes(folder + "config.txt");
    packets = design ? PacketCount(design->size()) : 0;
    floor_ms = static_cast<double>(view.paused.count()) + packets * 2.0 * 2.0;
    state.ResumeTiming();
  }
  state.counters["floor_ms"] = floor_ms;
  state.counters["packets"] = packets;
  // The pacing as the control panel saw it: the shortest gap from one
  // packet to the next (the copies of one packet arrive together).
  const std::vector<sim::LogEntry> log = simulator->Log();
  int64_t min_gap_us = INT64_MAX;
  const sim::LogEntry* previous = nullptr;
  for (const sim::LogEntry& entry : log) {
    if (entry.node != NodeAddress(0) || !entry.is_packet) continue;
    if (previous && previous->index != entry.index)
      min_gap_us = std::min(min_gap_us, entry.microseconds - previous->microseconds);
    previous = &entry;
  }
  state.counters["min_gap_ms"] = static_cast<double>(min_gap_us) / 1000.0;
}
BENCHMARK(PublishTo64Nodes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace rivo
