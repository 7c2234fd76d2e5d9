// UTF-16 little-endian bytes, as files and the archive payload hold them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

inline std::vector<uint8_t> Utf16LeBytes(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}

// Appends the whole characters of bytes (an odd last byte is none) to text,
// any container of char16_t.
template <typename Text>
void AppendUtf16Le(std::span<const uint8_t> bytes, Text& text) {
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) text.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
}
