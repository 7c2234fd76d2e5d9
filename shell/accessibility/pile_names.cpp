/*
 * Composes the spoken names from text templates, so word order and wording stay with the language.
 * PileName joins a numbered title with the facts that apply to the pile, using CardName for the
 * top card.
 */
#include "shell/accessibility/pile_names.h"

#include "game/klondike_game.h"
#include "i18n/text_lookup.h"
#include "shell/status_bar/status_text.h"

namespace {

// Fills the first %s only; a format without one comes back unchanged.
std::u16string WithText(const std::u16string& format, const std::u16string& value) {
  std::u16string text = format;
  const size_t at = text.find(u"%s");
  if (at != std::u16string::npos) text.replace(at, 2, value);
  return text;
}

}  // namespace

std::u16string CardName(const Card& card) {
  return WithText(TextOf(kTextFirstSuit + SuitOf(card)), TextOf(kTextFirstRank + RankOf(card)));
}

std::u16string PileTitle(int id) {
  if (id == kStockId) return TextOf(kTextStock);
  if (id == kWasteId) return TextOf(kTextWaste);
  // Ids count from zero within a group, spoken numbers from one: the first foundation's id gives
  // 1.
  if (IsFoundationId(id)) return FormatWithNumber(TextOf(kTextFoundation), id - kFirstFoundationId + 1);
  if (IsTableauId(id)) return FormatWithNumber(TextOf(kTextTableau), id - kFirstTableauId + 1);
  return std::u16string();
}

std::u16string PileName(const CardRegion& region) {
  const CardStack& stack = region.stack;
  int faceDown = 0;
  for (int i = 0; i < stack.count; ++i) faceDown += stack.cards[i].faceUp ? 0 : 1;
  std::u16string parts;
  const auto add = [&](const std::u16string& part) { parts += (parts.empty() ? u"" : u", ") + part; };
  if (stack.count == 0) add(TextOf(kTextEmptyPile));
  // The top card is the last in the array; face down, it is only counted.
  if (stack.count > 0 && stack.cards[stack.count - 1].faceUp)
    add(WithText(TextOf(kTextOnTop), CardName(stack.cards[stack.count - 1])));
  if (faceDown == 1) add(TextOf(kTextOneFaceDown));
  if (faceDown > 1) add(FormatWithNumber(TextOf(kTextFaceDown), faceDown));
  return PileTitle(region.id) + u": " + parts;
}
