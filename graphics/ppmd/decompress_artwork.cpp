#include "graphics/ppmd/decompress_artwork.h"

#include <cstring>

#include "graphics/ppmd/ppmd_decoder.h"

namespace quen {
namespace {

// One stream buffer of a decompression: the blob going in or the text coming out.
struct PpmdMemoryStream {
  std::unique_ptr<uint8_t[]> buffer{new uint8_t[kArtworkStreamBytes]};
  uint32_t used = 0;
};

ArtworkText TextOf(const uint8_t* bytes, uint32_t length) {
  ArtworkText result;
  result.text.reset(new char[length + 1]);
  if (length) std::memcpy(result.text.get(), bytes, length);
  result.text[length] = 0;
  result.length = length;
  return result;
}

}  // namespace

ArtworkText DecompressArtwork(const uint8_t* blob, uint32_t count) {
  return DecompressArtwork(blob, count, ppmd::SystemMemory);
}

ArtworkText DecompressArtwork(const uint8_t* blob, uint32_t count, ppmd::PpmdMemorySource source) {
  if (count > kArtworkStreamBytes || (count && !blob)) return TextOf(nullptr, 0);
  PpmdMemoryStream input;
  if (count) std::memcpy(input.buffer.get(), blob, count);
  input.used = count;

  PpmdMemoryStream output;
  {
    ppmd::PpmdDecoder decoder;
    if (!decoder.Start(input.buffer.get(), input.used, ppmd::PpmdParameters{}, source)) return TextOf(nullptr, 0);
    // Text beyond the buffer is dropped, so decoding stops once it is full.
    output.used = static_cast<uint32_t>(decoder.Decode(output.buffer.get(), kArtworkStreamBytes));
  }  // the model memory goes here
  return TextOf(output.buffer.get(), output.used);
}

}  // namespace quen
