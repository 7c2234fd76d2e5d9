// Decoding speed of the artwork codec, in bytes of text per second.
#include <benchmark/benchmark.h>

#include "artwork/select_artwork.h"
#include "graphics/ppmd/decompress_artwork.h"
#include "tests/graphics/ppmd/ppmd_test_texts.h"
#include "tools/ppmd/ppmd_encoder.h"

namespace quen {
namespace {

void BM_DecompressEmbeddedArtwork(benchmark::State& state) {
  int64_t bytes = 0;
  for (auto _ : state) {
    for (int32_t kind : {1, 10, 11, 12}) {
      for (uint8_t letter : {'c', 'd', 'h', 's'}) {
        int32_t count;
        const uint8_t* blob = SelectArtwork(kind, letter, &count);
        // Pairs of kind and letter that give a null blob are skipped, so they add no bytes to the
        // reported rate.
        if (!blob) continue;
        ArtworkText text = DecompressArtwork(blob, static_cast<uint32_t>(count));
        // The sum runs over all iterations, so it goes to SetBytesProcessed as it stands. The
        // other benchmark has one fixed text and multiplies its size by the iteration count
        // instead.
        bytes += text.length;
        benchmark::DoNotOptimize(text.text.get());
      }
    }
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DecompressEmbeddedArtwork)->Unit(benchmark::kMillisecond);

void BM_DecompressSvgLikeText(benchmark::State& state) {
  std::vector<uint8_t> text = ppmd::SvgLikeText(static_cast<size_t>(state.range(0)), 21);
  std::vector<uint8_t> blob;
  // The text is encoded once, before the timed loop, so that only decoding is measured.
  // SkipWithError does not leave the function, hence the return after it.
  if (!ppmd::PpmdEncode(text.data(), text.size(), ppmd::PpmdParameters{}, &blob)) {
    state.SkipWithError("compression failed");
    return;
  }
  for (auto _ : state) {
    ArtworkText decoded = DecompressArtwork(blob.data(), static_cast<uint32_t>(blob.size()));
    benchmark::DoNotOptimize(decoded.text.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["blob_bytes"] = static_cast<double>(blob.size());
}
BENCHMARK(BM_DecompressSvgLikeText)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quen

BENCHMARK_MAIN();
