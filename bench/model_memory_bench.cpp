// Memory of an empty design model with its templates: the model is built on
// the heap and the heap in use before and after is compared.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "model/design_model.h"

namespace {

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void BM_EmptyDesignModel(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    auto model = std::make_unique<rivo::DesignModel>();
    rivo::ClearDesign(*model);
    bytes = HeapInUse() - before;
    benchmark::DoNotOptimize(model.get());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_EmptyDesignModel)->Unit(benchmark::kMillisecond);

void BM_ClearDesign(benchmark::State& state) {
  auto model = std::make_unique<rivo::DesignModel>();
  for (auto _ : state)
    rivo::ClearDesign(*model);
}
BENCHMARK(BM_ClearDesign)->Unit(benchmark::kMillisecond);

}  // namespace
