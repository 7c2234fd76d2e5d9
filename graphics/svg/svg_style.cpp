// Presentation properties, from attributes and from the style attribute alike.
#include <cstring>

#include "graphics/svg/svg_document.h"

namespace {

// Exact and case-sensitive, so "Fill" is not taken for "fill".
bool Is(const char* a, const char* b) { return !std::strcmp(a, b); }

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Pins the number to 0..1: "50%" gives 0.5 and "1.7" gives 1. Without a number *out keeps its
// value.
bool ParseOpacity(const char* value, float* out) {
  const char* s = SvgSkipSpaces(value);
  float v;
  if (!SvgReadNumber(&s, &v)) return false;
  if (*s == '%') v /= 100;
  *out = Clamp01(v);
  return true;
}

// Units are converted at 96 dpi, so "3pt" gives 3 * 96 / 72 = 4. Negative lengths, percentages and
// unreadable text leave *out as it was. Zero passes, so a caller with a higher minimum must check
// for it.
void ParsePositive(const char* value, float* out) {
  SvgLength length;
  // Percentages of the viewport would need it here; artwork gives stroke widths in user units.
  if (SvgParseLength(value, &length) && length.value >= 0 && length.unit != SvgUnit::kPercent) {
    *out = SvgLengthToPixels(length, 96, 0);
  }
}

// A word's position in the table becomes the enum value, so each table must keep the order of its
// enum.
template <typename Enum>
void ParseKeyword(const char* value, const char* const* words, int count, Enum* out) {
  value = SvgSkipSpaces(value);
  for (int i = 0; i < count; ++i) {
    size_t n = std::strlen(words[i]);
    // Only white space may follow the word: "miter-clip" does not match "miter", because "-clip"
    // is left over.
    if (!std::strncmp(value, words[i], n) && !*SvgSkipSpaces(value + n)) {
      *out = Enum(i);
      return;
    }
  }
}

}  // namespace

// On false *out is untouched, which lets SvgApplyProperty ignore the result and keep the paint
// already there.
bool SvgParsePaint(const char* value, SvgPaintSpec* out) {
  const char* s = SvgSkipSpaces(value);
  if (SvgStartsWithWord(s, "none") && !*SvgSkipSpaces(s + 4)) {
    *out = SvgPaintSpec{};
    return true;
  }
  if (SvgStartsWithWord(s, "currentcolor")) {
    *out = SvgSpecOf(SvgPaintSpecKind::kCurrentColor);
    return true;
  }
  // For "url(#a) red" the id becomes "a" and the fallback colour red.
  if (SvgStartsWithWord(s, "url(")) {
    s = SvgSkipSpaces(s + 4);
    if (*s == '#') ++s;
    const char* end = s;
    while (*end && *end != ')' && !SvgIsSpace(*end)) ++end;
    SvgPaintSpec paintRequest = SvgSpecOf(SvgPaintSpecKind::kUrl);
    paintRequest.id.assign(s, end);
    // Null when the text ends before a ")"; the reference is then accepted without a fallback.
    const char* close = std::strchr(end, ')');
    if (close) {
      const char* fallback = SvgSkipSpaces(close + 1);
      if (SvgStartsWithWord(fallback, "none")) {
        paintRequest.hasFallback = true;
      } else if (SvgParseColor(fallback, &paintRequest.fallbackColor)) {
        paintRequest.hasFallback = true;
      }
    }
    *out = paintRequest;
    return true;
  }
  uint32_t color;
  if (!SvgParseColor(s, &color)) return false;
  *out = SvgSpecOf(SvgPaintSpecKind::kColor, color);
  return true;
}

// Unknown names are ignored, and a value the parsers refuse leaves its field as it stood.
void SvgApplyProperty(SvgStyle* st, const char* name, const char* value) {
  // "inherit" keeps what the parent gave, which is already in place.
  if (!std::strcmp(SvgSkipSpaces(value), "inherit")) return;
  static const char* const kJoins[] = {"miter", "round", "bevel"};
  static const char* const kCaps[] = {"butt", "round", "square"};
  static const char* const kRules[] = {"nonzero", "evenodd"};
  if (Is(name, "fill")) {
    SvgParsePaint(value, &st->fill);
  } else if (Is(name, "stroke")) {
    SvgParsePaint(value, &st->stroke);
  } else if (Is(name, "color")) {
    SvgParseColor(value, &st->color);
  } else if (Is(name, "fill-opacity")) {
    ParseOpacity(value, &st->fillOpacity);
  } else if (Is(name, "stroke-opacity")) {
    ParseOpacity(value, &st->strokeOpacity);
  } else if (Is(name, "opacity")) {
    ParseOpacity(value, &st->ownOpacity);
  } else if (Is(name, "stroke-width")) {
    ParsePositive(value, &st->strokeWidth);
  } else if (Is(name, "stroke-miterlimit")) {
    // ParsePositive also accepts values from 0 up to 1, so it works on a copy: "0.5" fails the
    // test below and the old limit stays.
    float limit = st->miterLimit;
    ParsePositive(value, &limit);
    if (limit >= 1) st->miterLimit = limit;
  } else if (Is(name, "stroke-linejoin")) {
    ParseKeyword(value, kJoins, 3, &st->lineJoin);
    // ParseKeyword matches neither word, so without this step the previous join would remain.
    if (!std::strncmp(SvgSkipSpaces(value), "miter-clip", 10) || !std::strncmp(SvgSkipSpaces(value), "arcs", 4)) {
      st->lineJoin = SvgLineJoin::kMiter;
    }
  } else if (Is(name, "stroke-linecap")) {
    ParseKeyword(value, kCaps, 3, &st->lineCap);
  } else if (Is(name, "fill-rule")) {
    ParseKeyword(value, kRules, 2, &st->fillRule);
  } else if (Is(name, "display")) {
    st->displayNone = !std::strncmp(SvgSkipSpaces(value), "none", 4);
  } else if (Is(name, "visibility")) {
    // Hides on any value that does not begin with "visible", "collapse" as much as "hidden".
    st->hidden = std::strncmp(SvgSkipSpaces(value), "visible", 7) != 0;
  } else if (Is(name, "stop-color")) {
    uint32_t c;
    // Resolved at once to the colour held now, whereas fill and stroke store kCurrentColor;
    // "color" must therefore be applied first.
    if (SvgStartsWithWord(SvgSkipSpaces(value), "currentcolor"))
      st->stopColor = st->color;
    else if (SvgParseColor(value, &c))
      st->stopColor = c;
  } else if (Is(name, "stop-opacity")) {
    ParseOpacity(value, &st->stopOpacity);
  }
}

// Cuts the text up in place, so it must be writable and is no longer whole afterwards.
void SvgApplyStyleAttribute(SvgStyle* style, char* s) {
  while (*s) {
    char* end = std::strchr(s, ';');
    // Found before any NUL is written into the declaration; a last one without ";" leads to the
    // closing NUL and ends the loop.
    char* next = end ? end + 1 : s + std::strlen(s);
    if (end) *end = 0;
    // The ";" is already a NUL here, so the search cannot run into the next declaration.
    char* colon = std::strchr(s, ':');
    if (colon) {
      *colon = 0;
      char* name = const_cast<char*>(SvgSkipSpaces(s));
      char* nameEnd = colon;
      while (nameEnd > name && SvgIsSpace(nameEnd[-1])) --nameEnd;
      *nameEnd = 0;
      char* value = const_cast<char*>(SvgSkipSpaces(colon + 1));
      char* valueEnd = value + std::strlen(value);
      while (valueEnd > value && SvgIsSpace(valueEnd[-1])) --valueEnd;
      *valueEnd = 0;
      // "!important" changes nothing when the style attribute wins anyway.
      if (char* bang = std::strchr(value, '!')) *bang = 0;
      SvgApplyProperty(style, name, value);
    }
    s = next;
  }
}
