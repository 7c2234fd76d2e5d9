// Writes the picture of every table theme as a PNG file, to look at them:
//   write_theme_pictures OUTPUT_FOLDER [SEED]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "cards/shared_random.h"
#include "themes/table_theme.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SEED]\n", argv[0]);
    return 2;
  }
  // The seed is set once, before the first theme, and defaults to 1. An argument that is not a
  // number reads as 0.
  SeedRandom(argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1);
  for (int theme = 0; theme < kThemeCount; ++theme) {
    DibImage picture;
    if (!GenerateThemePicture(theme, picture)) return 1;
    // Rows are packed without padding, which is why the PNG writer gets width * 3 as its stride.
    // The cast makes the product size_t rather than int.
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const uint8_t* p = picture.Row(y) + x * 4;
        uint8_t* q = &rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
        // The source holds four bytes per pixel, blue first, while the PNG writer wants red first;
        // the fourth byte is dropped.
        q[0] = p[2];
        q[1] = p[1];
        q[2] = p[0];
      }
    const std::string name = std::string(argv[1]) + "/theme_" + std::to_string(theme) + ".png";
    // Stops at the first failure and keeps the files already written. The output folder must
    // exist, as nothing here creates it.
    if (!stbi_write_png(name.c_str(), picture.width, picture.height, 3, rgb.data(), picture.width * 3)) return 1;
  }
  return 0;
}
