// A window text as a JSON string in UTF-8, for the probe's answers.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

inline std::string JsonString(const std::wstring& text) {
  std::string utf8;
  if (!text.empty()) {
    // The first call only measures the UTF-8 bytes. Given an explicit length it counts no
    // terminator, and it fails on length zero, which is why empty text skips this block.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
  }
  std::string out = "\"";
  for (const unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}
