/*
 * Turns attribute text into numbers, lengths, colours and matrices without allocating.
 * SvgReadNumber is the base of the rest: lengths add a unit to it, functional colours and
 * transform arguments call it once per component. Readers that take a cursor work on a local copy
 * and store it back only on success, so a caller can try something else from the same place. The
 * parsers that take a plain string skip leading white space themselves and report failure through
 * their result.
 */
#include "graphics/svg/svg_values.h"

#include <cmath>
#include <cstring>

#include "graphics/svg/svg_image.h"

namespace {

constexpr double kLargestNumber = 1e9;
constexpr float kPi = 3.14159265358979f;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

const char* SvgSkipSpaces(const char* s) {
  while (SvgIsSpace(*s)) ++s;
  return s;
}

const char* SvgSkipSeparator(const char* s) {
  s = SvgSkipSpaces(s);
  if (*s == ',') s = SvgSkipSpaces(s + 1);
  return s;
}

// Tests a prefix only, so "rgba" also starts with "rgb" and callers must try the longer word
// first. A NUL in s differs from the expected letter and stops the loop, so a short text is not
// read past its end.
bool SvgStartsWithWord(const char* s, const char* lowerWord) {
  for (; *lowerWord; ++s, ++lowerWord) {
    if (Lower(*s) != *lowerWord) return false;
  }
  return true;
}

// Collects digits in mantissa and the decimal shift in exponent: "-1.5e-3" gives 15 with exponent
// -1, then -4, so -0.0015. On failure neither the cursor nor *out changes.
bool SvgReadNumber(const char** cursor, float* out) {
  const char* s = *cursor;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  double mantissa = 0;
  int exponent = 0;
  bool anyDigit = false;
  int significant = 0;
  for (; IsDigit(*s); ++s, anyDigit = true) {
    // Eighteen significant digits are more than a float can hold. Further integer digits only
    // raise the exponent, and further fraction digits are dropped. Leading zeros do not count.
    if (significant < 18) {
      mantissa = mantissa * 10 + (*s - '0');
      if (mantissa > 0) ++significant;
    } else {
      ++exponent;
    }
  }
  // "5." and ".5" are both numbers, but a lone "." is not. In "1.5.5" the second point ends the
  // first number.
  if (*s == '.' && (IsDigit(s[1]) || anyDigit)) {
    for (++s; IsDigit(*s); ++s, anyDigit = true) {
      if (significant < 18) {
        mantissa = mantissa * 10 + (*s - '0');
        --exponent;
        if (mantissa > 0) ++significant;
      }
    }
  }
  if (!anyDigit) return false;
  // An 'e' only starts an exponent when digits follow; "1em" is one em.
  if ((*s == 'e' || *s == 'E') && (IsDigit(s[1]) || ((s[1] == '+' || s[1] == '-') && IsDigit(s[2])))) {
    ++s;
    bool negativeExponent = false;
    if (*s == '+' || *s == '-') negativeExponent = *s++ == '-';
    int e = 0;
    for (; IsDigit(*s); ++s) {
      // Stops growing after five digits, so a long run of digits cannot overflow the int.
      if (e < 10000) e = e * 10 + (*s - '0');
    }
    exponent += negativeExponent ? -e : e;
  }
  // The limits keep pow and the product finite in double, so the cap below gets a real number to
  // compare.
  if (exponent > 40) exponent = 40;
  if (exponent < -60) exponent = -60;
  double value = mantissa * std::pow(10.0, exponent);
  if (value > kLargestNumber) value = kLargestNumber;
  *out = float(negative ? -value : value);
  *cursor = s;
  return true;
}

bool SvgReadLength(const char** cursor, SvgLength* out) {
  const char* s = *cursor;
  if (!SvgReadNumber(&s, &out->value)) return false;
  static const struct {
    const char* name;
    SvgUnit unit;
  } kUnits[] = {{"px", SvgUnit::kPx},     {"pt", SvgUnit::kPt}, {"pc", SvgUnit::kPc},
                {"mm", SvgUnit::kMm},     {"cm", SvgUnit::kCm}, {"in", SvgUnit::kIn},
                {"%", SvgUnit::kPercent}, {"em", SvgUnit::kEm}, {"ex", SvgUnit::kEx}};
  out->unit = SvgUnit::kNone;
  // No unit name is a prefix of another, so the table order does not matter. An unknown suffix
  // leaves kNone and stays unread at the cursor.
  for (const auto& u : kUnits) {
    if (SvgStartsWithWord(s, u.name)) {
      out->unit = u.unit;
      s += std::strlen(u.name);
      break;
    }
  }
  *cursor = s;
  return true;
}

// Text after the length is not examined: "3px solid" still gives 3 px.
bool SvgParseLength(const char* s, SvgLength* out) {
  s = SvgSkipSpaces(s);
  return SvgReadLength(&s, out);
}

// Absolute units go through inches: 72 pt, 6 pc, 25.4 mm or 2.54 cm each make dpi pixels. Plain
// numbers, px, em and ex do not depend on dpi, and reference matters for percentages alone.
float SvgLengthToPixels(SvgLength length, float dpi, float reference) {
  constexpr float kFontSize = 16;  // no text, so em and ex only follow the default font size
  switch (length.unit) {
    case SvgUnit::kNone:
    case SvgUnit::kPx: return length.value;
    case SvgUnit::kPt: return length.value * dpi / 72;
    case SvgUnit::kPc: return length.value * dpi / 6;
    case SvgUnit::kMm: return length.value * dpi / 25.4f;
    case SvgUnit::kCm: return length.value * dpi / 2.54f;
    case SvgUnit::kIn: return length.value * dpi;
    case SvgUnit::kPercent: return length.value / 100 * reference;
    case SvgUnit::kEm: return length.value * kFontSize;
    case SvgUnit::kEx: return length.value * kFontSize / 2;
  }
  return length.value;
}

namespace {

// Returns -1 for a NUL too, which is what stops ParseHexColor at the end of the text.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseHexColor(const char* s, uint32_t* rgba) {
  int digits[8];
  int n = 0;
  while (n < 8 && HexValue(s[n]) >= 0) {
    digits[n] = HexValue(s[n]);
    ++n;
  }
  // A ninth hex digit makes the colour invalid instead of being cut off.
  if (HexValue(s[n]) >= 0) return false;
  uint32_t c[4] = {0, 0, 0, 255};
  if (n == 3 || n == 4) {
    // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88, and f becomes 255.
    for (int i = 0; i < n; ++i) c[i] = uint32_t(digits[i] * 17);
  } else if (n == 6 || n == 8) {
    // Two digits make a byte: "ff8000" gives 255, 128, 0, with alpha left at 255.
    for (int i = 0; i < n / 2; ++i) c[i] = uint32_t(digits[2 * i] * 16 + digits[2 * i + 1]);
  } else {
    return false;
  }
  *rgba = SvgRgba(c[0], c[1], c[2], c[3]);
  return true;
}

// rgb(r, g, b) or rgba(r, g, b, a), components as numbers or percentages.
bool ParseFunctionalColor(const char* s, bool withAlpha, uint32_t* rgba) {
  s = SvgSkipSpaces(s);
  if (*s++ != '(') return false;
  // Colour components are held as 0..255 and alpha as 0..1, so an absent alpha of 1 comes out as
  // 255.
  float c[4] = {0, 0, 0, 1};
  int count = withAlpha ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    // Commas are optional between components, but one before the first is refused.
    s = i ? SvgSkipSeparator(s) : SvgSkipSpaces(s);
    if (!SvgReadNumber(&s, &c[i])) return false;
    bool percent = *s == '%';
    if (percent) ++s;
    if (i < 3)
      c[i] = percent ? c[i] * 2.55f : c[i];
    else if (percent)
      c[i] /= 100;
  }
  s = SvgSkipSpaces(s);
  if (*s != ')') return false;
  // Clamping before rounding keeps negative values out of the unsigned conversion: 300 gives 255,
  // -5 gives 0, and an alpha of 0.5 becomes 127.5 and then 128.
  auto byte = [](float v) { return uint32_t(std::lround(Clamp(v, 0, 255))); };
  *rgba = SvgRgba(byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3] * 255));
  return true;
}

}  // namespace

// *rgba is written only on success. A name ends at white space or ";", and its whole length must
// match.
bool SvgParseColor(const char* s, uint32_t* rgba) {
  s = SvgSkipSpaces(s);
  if (*s == '#') return ParseHexColor(s + 1, rgba);
  if (SvgStartsWithWord(s, "rgba")) return ParseFunctionalColor(s + 4, true, rgba);
  if (SvgStartsWithWord(s, "rgb")) return ParseFunctionalColor(s + 3, false, rgba);
  int length = 0;
  while (s[length] && !SvgIsSpace(s[length]) && s[length] != ';') ++length;
  if (length == 11 && SvgStartsWithWord(s, "transparent")) {
    *rgba = 0;
    return true;
  }
  uint32_t rgb;
  if (!SvgLookUpColorName(s, length, &rgb)) return false;
  *rgba = SvgRgba(rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255);
  return true;
}

namespace {

// Reads "name(" with its numbers up to ")"; at most six numbers.
int ReadTransformArguments(const char** cursor, float* args) {
  const char* s = SvgSkipSpaces(*cursor);
  if (*s++ != '(') return -1;
  s = SvgSkipSpaces(s);
  int n = 0;
  while (*s != ')') {
    // The count is tested first, so a seventh number fails before it could be written past args.
    if (n == 6 || !SvgReadNumber(&s, &args[n])) return -1;
    ++n;
    s = SvgSkipSeparator(s);
  }
  *cursor = s + 1;
  return n;
}

// Checks the argument count per function, because entries of a past n are not set. Missing ones
// get defaults: translate(5) moves by 5, 0 and scale(2) scales both axes.
bool MakeTransform(const char* name, const float* a, int n, SvgMatrix* out) {
  if (!std::strcmp(name, "matrix")) {
    if (n != 6) return false;
    *out = SvgMatrix{{a[0], a[1], a[2], a[3], a[4], a[5]}};
  } else if (!std::strcmp(name, "translate")) {
    if (n != 1 && n != 2) return false;
    *out = SvgTranslation(a[0], n == 2 ? a[1] : 0);
  } else if (!std::strcmp(name, "scale")) {
    if (n != 1 && n != 2) return false;
    *out = SvgScaling(a[0], n == 2 ? a[1] : a[0]);
  } else if (!std::strcmp(name, "rotate")) {
    if (n != 1 && n != 3) return false;
    // With three numbers the centre is moved to the origin, the rotation applied and the centre
    // moved back, so in rotate(90, 10, 0) the point 10, 0 stays put.
    float r = a[0] * kPi / 180, c = std::cos(r), s = std::sin(r);
    SvgMatrix rotation{{c, s, -s, c, 0, 0}};
    *out = n == 1 ? rotation
                  : SvgMultiply(SvgMultiply(SvgTranslation(-a[1], -a[2]), rotation), SvgTranslation(a[1], a[2]));
  } else if (!std::strcmp(name, "skewX")) {
    if (n != 1) return false;
    *out = SvgMatrix{{1, 0, std::tan(a[0] * kPi / 180), 1, 0, 0}};
  } else if (!std::strcmp(name, "skewY")) {
    if (n != 1) return false;
    *out = SvgMatrix{{1, std::tan(a[0] * kPi / 180), 0, 1, 0, 0}};
  } else {
    return false;
  }
  return true;
}

}  // namespace

// *out is the identity until the whole list has been read, so a bad later step discards the
// earlier ones. For "translate(10) scale(2)" x = 1 is scaled to 2 first and then moved to 12.
bool SvgParseTransform(const char* s, SvgMatrix* out) {
  SvgMatrix result;
  *out = result;
  s = SvgSkipSpaces(s);
  while (*s) {
    // Nine letters and a NUL, just enough for "translate". A longer name leaves a letter where "("
    // must stand and so fails.
    char name[10];
    int length = 0;
    while ((Lower(*s) >= 'a' && Lower(*s) <= 'z') && length < 9) name[length++] = *s++;
    name[length] = 0;
    float args[6];
    int n = ReadTransformArguments(&s, args);
    SvgMatrix step;
    if (n < 0 || !MakeTransform(name, args, n, &step)) return false;
    // The list reads left to right as nested coordinate systems: the rightmost applies first.
    result = SvgMultiply(step, result);
    s = SvgSkipSeparator(s);
  }
  *out = result;
  return true;
}
