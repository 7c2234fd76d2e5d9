#include "tools/svg_review/review_input.h"

#include <cstdio>

namespace {

// In order of preference. A loader for embedded artwork names goes before the
// file loader, so that a name like "kc" means the artwork, not a file.
const ReviewInputLoader kLoaders[] = {LoadSvgFile};

}  // namespace

bool LoadSvgFile(const char* path, std::vector<char>* text) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  text->clear();
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->insert(text->end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  text->push_back(0);
  return ok;
}

bool LoadReviewInput(const char* name, std::vector<char>* text) {
  for (ReviewInputLoader load : kLoaders) {
    if (load(name, text)) return true;
  }
  return false;
}
