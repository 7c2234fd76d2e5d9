/*
 * Measures reading a language archive from the end of an executable-sized byte image: the whole
 * load for an embedded and a small archive, then decompression and the marker scan on their own.
 * Files are read and images built before the timed loops, so disk access and filler generation do
 * not count.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "i18n/archive_loader.h"
#include "i18n/lzari_decoder.h"
#include "tools/text_archive/archive_source.h"
#include "tools/tool_files/file_bytes.h"

namespace {

// About the size of the executable, with the archive at its end as in the file.
constexpr size_t kCodeBeforeArchive = 2 << 20;

std::vector<uint8_t> ExecutableImage(const std::vector<uint8_t>& framed) {
  std::vector<uint8_t> image(kCodeBeforeArchive);
  // Multiplying the index and keeping bits 24 to 31 gives varied filler that is the same on every
  // run, so the scan has to pass over changing bytes rather than a block of zeros.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
  image.insert(image.end(), framed.begin(), framed.end());
  return image;
}

// Gives an empty vector when the source cannot be read or converted.
std::vector<uint8_t> FramedSmallArchive() {
  std::vector<uint8_t> utf8;
  std::u16string text;
  std::string error;
  if (!ReadFileBytes(QUEN_SMALL_ARCHIVE, utf8) ||
      !ArchiveSourceToUtf16(std::string(utf8.begin(), utf8.end()), &text, &error))
    return {};
  return FramedArchive(text);
}

void LoadArchive(benchmark::State& state, const std::vector<uint8_t>& framed) {
  const std::vector<uint8_t> image = ExecutableImage(framed);
  // One archive object serves every iteration, which keeps its own allocation out of the timing.
  auto archive = std::make_unique<LanguageArchive>();
  for (auto _ : state) {
    if (!LoadArchiveFromFile(image, *archive)) {
      state.SkipWithError("archive did not load");
      // Returning here leaves the timed loop and also skips the counters, which describe a loaded
      // archive.
      return;
    }
    benchmark::DoNotOptimize(archive->slotCount);
  }
  state.counters["text_bytes"] = static_cast<double>(archive->buffer.size() * 2);
  state.counters["payload_bytes"] = static_cast<double>(framed.size());
  state.counters["slots"] = archive->slotCount;
}

void BM_LoadEmbeddedArchive(benchmark::State& state) {
  std::vector<uint8_t> framed;
  ReadFileBytes(QUEN_EMBEDDED_ARCHIVE, framed);
  LoadArchive(state, framed);
}

void BM_LoadSmallArchive(benchmark::State& state) { LoadArchive(state, FramedSmallArchive()); }

// Decompression alone, in bytes of text per second.
void BM_DecompressEmbeddedArchive(benchmark::State& state) {
  std::vector<uint8_t> framed;
  ReadFileBytes(QUEN_EMBEDDED_ARCHIVE, framed);
  std::span<const uint8_t> payload;
  // The payload is located once, before timing; it is a span and owns no bytes, so framed must
  // outlive the loop.
  if (!FindArchivePayload(framed, &payload)) {
    state.SkipWithError("no archive");
    return;
  }
  std::vector<uint8_t> text;
  for (auto _ : state) benchmark::DoNotOptimize(lzari::Decompress(payload, text));
  // Throughput counts decompressed bytes, taking the size left by the last iteration for each of
  // them.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The marker scan alone, over the same image.
void BM_ScanForMarkers(benchmark::State& state) {
  std::vector<uint8_t> framed;
  ReadFileBytes(QUEN_EMBEDDED_ARCHIVE, framed);
  const std::vector<uint8_t> image = ExecutableImage(framed);
  for (auto _ : state) {
    std::span<const uint8_t> payload;
    benchmark::DoNotOptimize(FindArchivePayload(image, &payload));
  }
}

}  // namespace

BENCHMARK(BM_LoadEmbeddedArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompressEmbeddedArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSmallArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanForMarkers)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
