// Generating each table theme's picture, as a theme change does.
#include <benchmark/benchmark.h>

#include "cards/shared_random.h"
#include "themes/table_theme.h"

namespace {

void GenerateTheme(benchmark::State& state) {
  const int theme = static_cast<int>(state.range(0));
  // A fixed seed, set outside the timed loop, starts each run from the same random state.
  SeedRandom(1);
  for (auto _ : state) {
    // Declared inside the loop, so the time includes creating and freeing the picture.
    DibImage picture;
    if (!GenerateThemePicture(theme, picture)) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(picture.pixels);
  }
}

void TintTheme(benchmark::State& state) {
  SeedRandom(1);
  DibImage picture;
  // Made once before the loop, so only the tinting is timed.
  GenerateThemePicture(0, picture);
  for (auto _ : state) {
    DibImage tinted;
    TintedCopy(picture, 0x00F0F0F0, tinted);
    benchmark::DoNotOptimize(tinted.pixels);
  }
}

}  // namespace

// DenseRange includes both ends: themes 0 to 10 give eleven separate results.
BENCHMARK(GenerateTheme)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(TintTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
