/*
 * Turns the authored UTF-8 into the stored UTF-16 text and wraps its compressed form in markers.
 * ArchiveSourceToUtf16 takes one code point at a time from NextCodePoint, which moves the shared
 * position past each valid sequence, and stops at the first malformed one. FramedArchive then
 * works on the finished text.
 */
#include "tools/text_archive/archive_source.h"

#include <cstdint>

#include "i18n/archive_markers.h"
#include "i18n/utf16_bytes.h"
#include "tools/lzari/lzari_encoder.h"

namespace {

// One code point from utf8 at *at, or -1 for a malformed sequence.
int32_t NextCodePoint(std::string_view utf8, size_t* at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(utf8[i]); };
  const uint8_t lead = byte(*at);
  int length = 0;
  int32_t code = 0;
  if (lead < 0x80) return utf8[(*at)++];
  // C0 and C1 could only encode values below 0x80, which need one byte, so they are refused, as
  // are leads from F5 up, which would exceed 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return -1;
  }
  // Checked before the following bytes are read, so a sequence cut off at the end is malformed.
  if (*at + length > utf8.size()) return -1;
  for (int i = 1; i < length; ++i) {
    if ((byte(*at + i) & 0xC0) != 0x80) return -1;
    code = code << 6 | (byte(*at + i) & 0x3F);
  }
  // Indexed by sequence length, to refuse values written longer than needed: E0 80 80 decodes to
  // 0, below the 0x800 that three bytes require.
  static const int32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  *at += length;
  return code;
}

}  // namespace

bool ArchiveSourceToUtf16(std::string_view utf8, std::u16string* text, std::string* error) {
  // Dropped because the next line adds the mark itself; otherwise the text would carry two.
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  text->assign(1, u'\uFEFF');
  int line = 1;
  for (size_t at = 0; at < utf8.size();) {
    const int32_t code = NextCodePoint(utf8, &at);
    if (code < 0) {
      *error = std::string("line ").append(std::to_string(line)).append(": not UTF-8");
      return false;
    }
    if (code == '\r') continue;  // CR LF in the source must not become CR CR LF
    if (code == '\n') {
      text->append(u"\r\n");
      ++line;
    } else if (code >= 0x10000) {
      // U+10437 leaves 0x437 after the subtraction: the upper bits give D801, the lower ten DC37.
      text->push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      text->push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      text->push_back(static_cast<char16_t>(code));
    }
  }
  return true;
}

std::vector<uint8_t> FramedArchive(const std::u16string& text) {
  std::vector<uint8_t> payload;
  if (!lzari::Compress(Utf16LeBytes(text), payload)) return {};
  const std::string start = ArchiveStartMarker();
  const std::string end = ArchiveEndMarker();
  std::vector<uint8_t> framed(start.begin(), start.end());
  framed.insert(framed.end(), payload.begin(), payload.end());
  framed.insert(framed.end(), end.begin(), end.end());
  return framed;
}
