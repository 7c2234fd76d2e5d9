// Any bytes as an archive payload: the decoder must stay in bounds and never
// produce more than the size limit allows.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "i18n/fuzz/decoded_size_cap.h"
#include "i18n/lzari_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (SkipLongDecode({data, size})) return 0;
  std::vector<uint8_t> out;
  if (lzari::Decompress({data, size}, out) && out.size() > lzari::DecodedSizeLimit(size)) __builtin_trap();
  return 0;
}
