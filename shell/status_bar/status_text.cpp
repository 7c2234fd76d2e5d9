#include "shell/status_bar/status_text.h"

#include "game/options.h"
#include "i18n/text_lookup.h"
#include "settings/decimal_text.h"

namespace {
constexpr TextId kPointsText = 50023;
constexpr TextId kTimeText = 50024;

void RefreshFormat(std::u16string& format, TextId id) {
  if (const char16_t* text = GetText(id)) format = (text + std::u16string(u" %d")).substr(0, kStatusFormatChars);
}
}  // namespace

std::u16string statusPointsFormat = u"Points:  %d";
std::u16string statusTimeFormat = u"Time:  %d";

void RefreshStatusFormats() {
  RefreshFormat(statusPointsFormat, kPointsText);
  RefreshFormat(statusTimeFormat, kTimeText);
}

// Translated formats are outside data, so they are never handed to printf.
std::u16string FormatWithNumber(const std::u16string& format, int64_t value) {
  std::u16string text = format;
  const size_t at = text.find(u"%d");
  if (at != std::u16string::npos) text.replace(at, 2, DecimalText(value));
  return text;
}

std::u16string FormatStatusText(int32_t options, int32_t score, uint32_t elapsedSeconds) {
  std::u16string text;
  if (ScoringModeOf(options) != kScoringNone) text = FormatWithNumber(statusPointsFormat, score) + u"   ";
  if (options & kOptionTimedGame) text += FormatWithNumber(statusTimeFormat, elapsedSeconds);
  return text.substr(0, kStatusTextChars);
}
