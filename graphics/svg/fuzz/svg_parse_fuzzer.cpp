// Any bytes as a document: the parser must neither crash nor read out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/svg/svg_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> text(data, data + size);
  text.push_back(0);
  ParseSvg(text.data(), "px", 96);
  return 0;
}
