#include <cstddef>
#include <cstdint>
#include <vector>

#include "i18n/lzari_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  if (lzari::Decompress({data, size}, out) && out.size() > lzari::DecodedSizeLimit(size)) __builtin_trap();
  return 0;
}
