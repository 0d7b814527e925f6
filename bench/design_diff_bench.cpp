// Comparing two maximal designs (tests/support/limits_design.h) as `diff`
// does, against merely loading both files: `diff` reads both and compares
// them, so its time is the second figure. A dozen texts differ.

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

  const bool compare = state.range(0) == 1;
  size_t lines = 0;
  for (auto _ : state) {
    auto design_a = setting.Load(a);
    auto design_b = setting.Load(b);
    if (!design_a || !design_b) return state.SkipWithError("cannot load");
    if (compare) lines = CompareDesigns(*design_a, *design_b, setting.env).lines.size();
    benchmark::DoNotOptimize(lines);
  }
  state.SetLabel(compare ? "load both and compare: " + std::to_string(lines) + " lines"
                         : "load both");
  std::filesystem::remove(a);
  std::filesystem::remove(b);
}
BENCHMARK(BM_DiffMaximalDesigns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
