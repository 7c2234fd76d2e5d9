// Parsing documents written inline in tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/svg/svg_image.h"

inline std::unique_ptr<SvgImage> ParseText(const std::string& document) {
  std::vector<char> text(document.begin(), document.end());
  text.push_back(0);
  return ParseSvg(text.data(), "px", 96);
}

// A document of `size` x `size` pixels around `body`.
inline std::string Document(const std::string& body, int size = 100) {
  std::string s = std::to_string(size);
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s + "'>" + body + "</svg>";
}
