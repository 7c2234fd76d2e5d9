#include "shell/shared_texts.h"

#include "i18n/text_lookup.h"

SharedTexts sharedTexts;

namespace {

// Buffer sizes the texts are cut to, terminator included.
constexpr size_t kQuestionBuffer = 256;
constexpr size_t kFormatBuffer = 126;

std::u16string Cut(TextId id, size_t buffer) {
  std::u16string text = TextOf(id);
  if (text.size() > buffer - 1) text.resize(buffer - 1);
  return text;
}

}  // namespace

void RefreshSharedTexts() {
  sharedTexts.endGameQuestion = Cut(50020, kQuestionBuffer);
  sharedTexts.playAgainQuestion = Cut(50022, kQuestionBuffer);
  sharedTexts.pointsFormat = Cut(50023, kFormatBuffer) + u" %d";
  sharedTexts.timeFormat = Cut(50024, kFormatBuffer) + u" %d";
  const TextId headings[8] = {70000, 70001, 70002, 70003, 70004, 70008, 70009, 70010};
  for (int i = 0; i < 8; ++i) sharedTexts.leaderboardHeadings[i] = TextOf(headings[i]);
}
