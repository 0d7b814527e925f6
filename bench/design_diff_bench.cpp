// Comparing two maximal designs (tests/support/limits_design.h) as `diff`
// does, against merely loading both files: `diff` reads both and compares
// them, so its time is the second figure; the third is the comparison
// alone. A dozen texts differ.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_project.h"
#include "project/design_diff.h"
#include "project/project_file.h"
#include "support/limits_design.h"

namespace {

using namespace rivo;

struct Setting : bench::ProjectSetting {
  std::unique_ptr<DesignModel> Empty() const {
    auto model = std::make_unique<DesignModel>();
    Reset(*model);
    return model;
  }
  std::unique_ptr<DesignModel> Load(const std::string& path) const {
    auto model = Empty();
    ReadReport report;
    if (!LoadProject(path, *model, env, report)) return nullptr;
    return model;
  }
};

void BM_DiffMaximalDesigns(benchmark::State& state) {
  Setting setting;
  auto model = setting.Empty();
  testing::BuildLimitsDesign(*model);
  const std::string a = setting.folder + "rivo-bench-diff-a.txt";
  const std::string b = setting.folder + "rivo-bench-diff-b.txt";
  if (!SaveDesign(a, *model, setting.env)) return state.SkipWithError("cannot save");
  for (size_t i = 0; i < 12; ++i)
    model->texts[i * 7].text = "Changed " + std::to_string(i);
  if (!SaveDesign(b, *model, setting.env)) return state.SkipWithError("cannot save");

  // 0: load both; 1: load both and compare, as diff does; 2: compare only.
  const int64_t what = state.range(0);
  auto design_a = setting.Load(a);
  auto design_b = setting.Load(b);
  if (!design_a || !design_b) return state.SkipWithError("cannot load");
  size_t lines = 0;
  for (auto _ : state) {
    if (what < 2) {
      design_a = setting.Load(a);
      design_b = setting.Load(b);
    }
    if (what > 0) lines = CompareDesigns(*design_a, *design_b, setting.env).lines.size();
    benchmark::DoNotOptimize(lines);
  }
  static constexpr const char* kLabels[] = {"load both", "load both and compare", "compare only"};
  state.SetLabel(std::string(kLabels[what]) + ": " + std::to_string(lines) + " lines");
  std::filesystem::remove(a);
  std::filesystem::remove(b);
}
BENCHMARK(BM_DiffMaximalDesigns)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
