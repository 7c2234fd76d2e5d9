// Readers for the value syntaxes of SVG attributes: numbers, lengths, colours,
// transform lists. Each advances its cursor only past what it accepted.
#pragma once

#include <cstdint>

#include "graphics/svg/svg_matrix.h"

enum class SvgUnit : uint8_t { kNone, kPx, kPt, kPc, kMm, kCm, kIn, kPercent, kEm, kEx };

struct SvgLength {
  float value = 0;
  SvgUnit unit = SvgUnit::kNone;
};

inline bool SvgIsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
const char* SvgSkipSpaces(const char* s);
// Skips white space with at most one comma in it.
const char* SvgSkipSeparator(const char* s);

// A number as SVG writes it: sign, digits, fraction, exponent ("-1.5e-3", ".5").
// Magnitudes are capped at 1e9 so that later arithmetic stays finite.
bool SvgReadNumber(const char** s, float* out);
bool SvgReadLength(const char** s, SvgLength* out);
bool SvgParseLength(const char* s, SvgLength* out);
// Pixels of a length at `dpi`; percentages are of `reference`.
float SvgLengthToPixels(SvgLength length, float dpi, float reference);

// "#rgb", "#rrggbb", "rgb(...)", "rgba(...)", a colour keyword, "transparent".
// The colour comes back as SvgRgba bytes.
bool SvgParseColor(const char* s, uint32_t* rgba);
bool SvgLookUpColorName(const char* name, int length, uint32_t* rgb);

// A transform list; false (and the identity) when it is malformed.
bool SvgParseTransform(const char* s, SvgMatrix* out);

// Case-insensitive comparison of the text at `s` with a lower-case word.
bool SvgStartsWithWord(const char* s, const char* lowerWord);
