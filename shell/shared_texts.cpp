/*
 * Keeps copies of archive texts in the global sharedTexts. They are empty until the first
 * RefreshSharedTexts, and each further call replaces them all.
 */
#include "shell/shared_texts.h"

#include <string_view>

#include "i18n/text_lookup.h"

SharedTexts sharedTexts;

namespace {

constexpr size_t kQuestionChars = 255;
constexpr size_t kFormatChars = 126;  // the number's placeholder included
constexpr char16_t kNumberPlaceholder[] = u" %d";

std::u16string Cut(TextId id, size_t chars) {
  std::u16string text = TextOf(id);
  if (text.size() > chars) text.resize(chars);
  return text;
}

std::u16string StatusFormat(TextId id) {
  // Room for the placeholder is taken off first: 126 - 3 leaves 123 characters of text, so cutting
  // a long text cannot damage the " %d" at the end.
  const std::u16string_view placeholder = kNumberPlaceholder;
  return Cut(id, kFormatChars - placeholder.size()) + kNumberPlaceholder;
}

}  // namespace

void RefreshSharedTexts() {
  sharedTexts.endGameQuestion = Cut(50020, kQuestionChars);
  sharedTexts.playAgainQuestion = Cut(50022, kQuestionChars);
  sharedTexts.pointsFormat = StatusFormat(50023);
  sharedTexts.timeFormat = StatusFormat(50024);
  const TextId headings[8] = {70000, 70001, 70002, 70003, 70004, 70008, 70009, 70010};
  for (int i = 0; i < 8; ++i) sharedTexts.leaderboardHeadings[i] = TextOf(headings[i]);
}
