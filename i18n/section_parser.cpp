/*
 * Splits "number=text" lines inside the caller's buffer and files pointers to the texts, without
 * copying any. One walker cuts the lines and reads the numbers for both the language map and the
 * header table, which differ in the range they accept and in escapes. The buffer must be writable,
 * NUL-terminated and outlive the pointers.
 */
#include "i18n/section_parser.h"

#include <cstdint>
#include <limits>

namespace {

// Cuts text into lines at each LF (dropping a CR before it) and hands each
// line that contains '=' to entry(number, text after the first '=').
template <typename Entry>
void ForEachEntry(char16_t* text, Entry entry) {
  if (!text) return;
  char16_t* line = text;
  for (;;) {
    char16_t* end = line;
    while (*end != u'\0' && *end != u'\n') ++end;
    // Noted before the next write, which makes every line end look like the end of the text.
    const bool last = *end == u'\0';
    *end = u'\0';
    if (end > line && end[-1] == u'\r') end[-1] = u'\0';
    char16_t* equals = line;
    while (*equals != u'\0' && *equals != u'=') ++equals;
    if (*equals == u'=') {
      int64_t number = 0;
      const char16_t* digit = line;
      while (*digit == u' ' || *digit == u'\t') ++digit;
      const bool negative = *digit == u'-';
      if (*digit == u'-' || *digit == u'+') ++digit;
      for (; *digit >= u'0' && *digit <= u'9'; ++digit) {
        number = number * 10 + (*digit - u'0');
        // Clamping at each digit keeps the 64-bit number from overflowing: "99999999999=x" ends up
        // under 2147483647. A line without digits before its '=' counts as number 0.
        if (number > std::numeric_limits<int32_t>::max()) number = std::numeric_limits<int32_t>::max();
      }
      entry(negative ? -number : number, equals + 1);
    }
    if (last) return;
    line = end + 1;
  }
}

// Works in place because each pair shrinks to one character, so out never overtakes in.
void Unescape(char16_t* text) {
  char16_t* out = text;
  for (const char16_t* in = text; *in != u'\0'; ++in) {
    if (in[0] == u'\\' && (in[1] == u'n' || in[1] == u'r')) {
      *out++ = in[1] == u'n' ? u'\n' : u'\r';
      ++in;
    } else {
      *out++ = *in;
    }
  }
  *out = u'\0';
}

}  // namespace

void ParseSectionInto(char16_t* text, TextMap& texts) {
  // Only these identifiers are reset; higher ones from an earlier parse into the same map stay.
  for (TextId id = 0; id <= kAlwaysPresentIds; ++id) texts[id] = nullptr;
  ForEachEntry(text, [&](int64_t number, char16_t* entryText) {
    if (number >= 0) texts[static_cast<TextId>(number)] = entryText;
  });
}

void ParseHeaderInto(char16_t* text, const char16_t* (&table)[kHeaderTexts]) {
  for (const char16_t*& entry : table) entry = nullptr;
  ForEachEntry(text, [&](int64_t number, char16_t* entryText) {
    if (number < 0 || number >= kHeaderTexts) return;
    Unescape(entryText);
    table[number] = entryText;
  });
}
