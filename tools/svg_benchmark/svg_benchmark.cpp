// Parsing and drawing a court-sized document; the court faces are drawn at about
// 240 pixels wide on a 1920-pixel screen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphics/svg/svg_image.h"
#include "tools/svg_benchmark/court_test_document.h"

namespace {

std::unique_ptr<SvgImage> ParseDocument(const std::string& document) {
  // ParseSvg gets a writable, NUL-terminated copy, so the document stays intact for the next pass.
  // The copying counts towards the parse time.
  std::vector<char> text(document.begin(), document.end());
  text.push_back(0);
  return ParseSvg(text.data(), "px", 96);
}

void BM_ParseCourtDocument(benchmark::State& state) {
  std::string document = CourtTestDocument();
  // The parsed image is also freed inside the timed loop.
  for (auto _ : state) benchmark::DoNotOptimize(ParseDocument(document));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(document.size()));
}
BENCHMARK(BM_ParseCourtDocument)->Unit(benchmark::kMillisecond);

void BM_RasterizeCourtDocument(benchmark::State& state) {
  std::unique_ptr<SvgImage> image = ParseDocument(CourtTestDocument());
  int width = int(state.range(0));
  float scale = float(width) / image->width;
  // Rounds to the nearest row: a 200 by 326 document at width 240 has scale 1.2 and height 391.2,
  // so 391 rows.
  int height = int(image->height * scale + 0.5f);
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  for (auto _ : state) {
    // Each pass starts from a transparent picture instead of drawing over the last one; the
    // clearing is timed too.
    std::fill(pixels.begin(), pixels.end(), 0);
    RasterizeSvg(*image, 0, 0, scale, pixels.data(), width, height, width * 4);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_RasterizeCourtDocument)->Arg(240)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
