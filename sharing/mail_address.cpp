/*
 * Builds a mailto address from two texts. PercentEncoded joins surrogate pairs, passes unreserved
 * characters through and sends the rest to AppendUtf8, which writes one "%XX" for each byte. The
 * fixed parts of the address are added after the encoding, so their own "?", "&" and "=" stay
 * separators.
 */
#include "sharing/mail_address.h"

namespace {

bool IsUnreserved(char32_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' ||
         c == u'_' || c == u'~';
}

// byte must be below 256, or the high digit would index past kHex.
void AppendByte(std::u16string& out, unsigned byte) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  out += u'%';
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

// The range of c decides the number of bytes. U+00E9 takes two: 0xC0 | 3 and 0x80 | 0x29, written
// as "%C3%A9".
void AppendUtf8(std::u16string& out, char32_t c) {
  if (c < 0x80) {
    AppendByte(out, c);
  } else if (c < 0x800) {
    AppendByte(out, 0xC0 | c >> 6);
    AppendByte(out, 0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    AppendByte(out, 0xE0 | c >> 12);
    AppendByte(out, 0x80 | (c >> 6 & 0x3F));
    AppendByte(out, 0x80 | (c & 0x3F));
  } else {
    AppendByte(out, 0xF0 | c >> 18);
    AppendByte(out, 0x80 | (c >> 12 & 0x3F));
    AppendByte(out, 0x80 | (c >> 6 & 0x3F));
    AppendByte(out, 0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string PercentEncoded(std::u16string_view text) {
  std::u16string out;
  // A starting size, not a limit: a unit that needs three UTF-8 bytes takes nine.
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // Without this step the low half would be met alone and add a U+FFFD.
      ++i;
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      c = 0xFFFD;
    }
    if (IsUnreserved(c))
      out += static_cast<char16_t>(c);
    else
      AppendUtf8(out, c);
  }
  return out;
}

std::u16string ScreenshotMailAddress(std::u16string_view screenshot, std::u16string_view created) {
  // Each "%0A%0A" is an empty line between the body's parts.
  const std::u16string word = PercentEncoded(screenshot), sentence = PercentEncoded(created);
  return u"mailto:?subject=" + sentence + u"&body=" + word + u"%0A%0A" + word + u"%0A%0A" + sentence;
}
