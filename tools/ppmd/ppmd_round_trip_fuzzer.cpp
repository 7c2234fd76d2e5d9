// Any bytes through the compressor and back: the model must stay consistent
// on every symbol sequence, with room to spare and with memory running out.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graphics/ppmd/ppmd_decoder.h"
#include "tools/ppmd/ppmd_encoder.h"

namespace {

// Decodes the stream; aborts unless it gives back `text`.
unsigned RoundTrip(const uint8_t* text, size_t size, const quen::ppmd::PpmdParameters& parameters) {
  std::vector<uint8_t> stream;
  if (!quen::ppmd::PpmdEncode(text, size, parameters, &stream)) std::abort();
  quen::ppmd::PpmdDecoder decoder;
  if (!decoder.Start(stream.data(), stream.size(), parameters)) std::abort();
  std::vector<uint8_t> decoded(size + 1);
  if (decoder.Decode(decoded.data(), decoded.size()) != size || !decoder.ended_cleanly()) std::abort();
  if (!std::equal(text, text + size, decoded.begin())) std::abort();
  return decoder.restarts();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  // A few kilobytes never fill a megabyte, so any restart there means the model lost track of a symbol.
  if (RoundTrip(data, size, {10, 1u << 20}) != 0) std::abort();
  RoundTrip(data, size, {4, 1u << 12});
  return 0;
}
