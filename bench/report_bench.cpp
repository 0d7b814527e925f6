// `report` of a maximal design (tests/support/limits_design.h): every page
// drawn, every table laid out over its pages, the PDF file written.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/report_command.h"
#include "bench_project.h"
#include "project/project_file.h"
#include "support/limits_design.h"

namespace {

using namespace rivo;

// The design is built and saved once outside the loop, so only RunReport is timed.
void BM_ReportOfAMaximalDesign(benchmark::State& state) {
  bench::ProjectSetting setting;
  auto model = std::make_unique<DesignModel>();
  setting.Reset(*model);
  testing::BuildLimitsDesign(*model);
  const std::string design = setting.folder + "rivo-bench-report.txt";
  const std::string pdf = setting.folder + "rivo-bench-report.pdf";
  const std::string home = setting.folder + "rivo-bench-report-home";
  if (!SaveDesign(design, *model, setting.env)) return state.SkipWithError("cannot save");
  std::string pages;
  for (auto _ : state) {
    std::ostringstream out, err;
    // A nonzero status ends the benchmark, with whatever RunReport wrote to err as the reason.
    if (RunReport(home, design, pdf, "", out, err) != 0)
      return state.SkipWithError(err.str().c_str());
    pages = out.str();
  }
  // Label: the first line the report printed, then the PDF size in whole KB, e.g. 1536000 bytes
  // gives 1500 KB.
  state.SetLabel(pages.substr(0, pages.find('\n')) + ", " +
                 std::to_string(std::filesystem::file_size(pdf) / 1024) + " KB");
  std::filesystem::remove(design);
  std::filesystem::remove(pdf);
  // home is a folder of its own, so it is removed with all it holds.
  std::filesystem::remove_all(home);
}
// The report is timed exactly once.
BENCHMARK(BM_ReportOfAMaximalDesign)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
