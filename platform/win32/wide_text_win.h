// Portable texts are char16_t; Win32 takes wchar_t, which is the same 16-bit
// unit on Windows. These convert pointers and strings at the boundary.
#pragma once

#include <cwchar>
#include <string>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide characters are UTF-16 units");

inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline const wchar_t* Wide(const std::u16string& text) { return Wide(text.c_str()); }
inline const char16_t* Portable(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }
inline std::u16string FromWide(const wchar_t* text, size_t length) { return std::u16string(Portable(text), length); }
inline std::u16string FromWide(const wchar_t* text) {
  return text ? FromWide(text, std::wcslen(text)) : std::u16string();
}
