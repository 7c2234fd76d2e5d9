/*
 * Builds the line by plain text replacement, points before time, and limits its length.
 */
#include "shell/status_bar/status_text.h"

#include "game/options.h"
#include "settings/decimal_text.h"
#include "shell/shared_texts.h"
#include "shell/shell_state.h"

// Translated formats are outside data, so they are never handed to printf.
std::u16string FormatWithNumber(const std::u16string& format, int64_t value) {
  std::u16string text = format;
  const size_t at = text.find(u"%d");
  // Only the first "%d" is replaced; with 40, "%d/%d" becomes "40/%d".
  if (at != std::u16string::npos) text.replace(at, 2, DecimalText(value));
  return text;
}

std::u16string FormatStatusText(int32_t options, int32_t score, uint32_t elapsedSeconds) {
  std::u16string text;
  if (ScoringModeOf(options) != kScoringNone) text = FormatWithNumber(sharedTexts.pointsFormat, score) + u"   ";
  if (options & kOptionTimedGame) text += FormatWithNumber(sharedTexts.timeFormat, elapsedSeconds);
  // PaintStatusBar leaves out a text above this limit entirely, so a long one is cut to stay
  // visible.
  return text.substr(0, kStatusTextChars);
}
