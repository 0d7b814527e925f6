// Loading and saving a maximal design (64 pages, every item pool full, 1024
// inputs, 256 signal groups, 256 users, 1024 KVM seats), against merely
// reading the same file's bytes and splitting its lines.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_project.h"
#include "model/item_fields.h"
#include "platform/text_file.h"
#include "project/project_file.h"
#include "support/limits_design.h"

namespace {

using namespace rivo;

void BuildMaximalDesign(DesignModel& model) {
  model.page_count = kMaxPages;
  for (ItemKind kind : kItemKinds) {
    for (int32_t slot = 0; slot < PoolCapacity(kind); ++slot) {
      const int32_t page = slot % kMaxPages;
      Page& p = model.pages[static_cast<size_t>(page)];
      ItemFields fields = FieldsOf(model, kind, slot);
      *fields.uuid = SlotUuid(kind, slot);
      *fields.layer = static_cast<int32_t>(p.draw.size());
      *fields.rect = Rect{slot, slot, slot + 100, slot + 60};
      if (fields.page) *fields.page = page;
      p.owned.Set(kind, slot, true);
      p.draw.push_back(DrawEntry{kind, slot, false});
    }
  }
  for (ButtonItem& button : model.buttons) {
    for (ButtonState& state : button.states) {
      state.commands.Slot(0).data = "{Scene;1}";
      state.command_count = 1;
    }
  }
  testing::FillInstallation(model);
  for (int k = 0; k < kMaxKvms; ++k) {
    KvmDef seat = model.templates.kvm;
    seat.Screen(0, 0) =
        Ipv4::FromOctets(10, 2, static_cast<uint32_t>(k / 250), static_cast<uint32_t>(k % 250));
    seat.users.set(0);
    model.kvms.push_back(seat);
  }
}

void BM_MaximalDesign(benchmark::State& state) {
  bench::ProjectSetting setting;
  auto model = std::make_unique<DesignModel>();
  setting.Reset(*model);
  BuildMaximalDesign(*model);
  const std::string path = setting.folder + "rivo-bench-project.txt";
  if (!SaveDesign(path, *model, setting.env)) return state.SkipWithError("cannot save");
  const auto bytes = std::filesystem::file_size(path);

  const std::string which = state.range(0) == 0 ? "lines" : state.range(0) == 1 ? "load" : "save";
  for (auto _ : state) {
    if (which == "lines") {
      auto lines = ReadTextLines(path);
      benchmark::DoNotOptimize(lines->size());
    } else if (which == "load") {
      ReadReport report;
      if (!LoadProject(path, *model, setting.env, report)) return state.SkipWithError("no load");
    } else {
      // A save as the designer makes it: what is worked out first, on a
      // copy, then the file.
      if (!SaveDesign(path, *model, setting.env)) return state.SkipWithError("cannot save");
    }
  }
  state.SetLabel(which);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  std::filesystem::remove(path);
}
// 0: read the bytes and split the lines; 1: load; 2: save.
BENCHMARK(BM_MaximalDesign)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
