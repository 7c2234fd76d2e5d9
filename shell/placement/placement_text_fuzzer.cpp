// The stored placement is outside data: any text must parse without faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/placement/window_placement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(data, data + size);  // one unit per byte reaches every separator
  StoredPlacement placement;
  if (ParseWindowPlacement(text, placement)) {
    int32_t x = 0, y = 0;
    KeepOnScreenPosition(placement.rect, placement.rect, {0, 0, 1920, 1080}, x, y);
  }
  return 0;
}
