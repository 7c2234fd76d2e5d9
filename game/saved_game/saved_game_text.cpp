/*
 * Turns a SavedGame into one line of text and back. FormatSavedGame writes the mark and then the
 * fields in a fixed order; ParseSavedGame takes them in any order, cuts the line at the blanks and
 * hands each value to ReadField, which picks the reader for its letter. The letter tables serve
 * both directions, so their order ties the text to the card values. Parsing settles form and
 * number ranges only; whether the cards make a game is left to CheckSavedGame.
 */
#include "game/saved_game/saved_game_text.h"

#include <cstdint>
#include <string>

#include "settings/decimal_text.h"

namespace {

// Text that does not begin with this mark is refused, so a changed format needs a new mark to keep
// old lines from being misread.
constexpr char16_t kFormatMark[] = u"Q1";
// A letter's position is the rank or suit number, and card values are rank * 4 + suit. Reordering
// a table would change the cards in lines already stored.
constexpr char16_t kRanks[] = u"A23456789TJQK";
constexpr char16_t kFaceUpSuits[] = u"CDHS";
constexpr char16_t kFaceDownSuits[] = u"cdhs";

void AppendPile(std::u16string& text, const CardStack& pile) {
  for (int i = 0; i < pile.count; ++i) {
    const Card card = pile.cards[i];
    if (card.value < 0 || card.value >= kDeckSize) {
      // The question mark is in none of the letter tables, so ReadPile refuses it.
      text += u"??";  // no card: the text will not read back
      continue;
    }
    text += kRanks[RankOf(card)];
    text += (card.faceUp ? kFaceUpSuits : kFaceDownSuits)[SuitOf(card)];
  }
}

// Empty piles still get their separators: four foundations with only the ace of clubs on the
// second give "/AC//".
void AppendPiles(std::u16string& text, const CardStack* piles, int count) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += u'/';
    AppendPile(text, piles[i]);
  }
}

// The 64-bit value holds both a negative score and the full unsigned range of seconds and deal
// numbers.
void AppendNumber(std::u16string& text, char16_t field, int64_t value) {
  text += u' ';
  text += field;
  text += u'=';
  text += DecimalText(value);
}

int IndexIn(const char16_t* letters, char16_t c) {
  for (int i = 0; letters[i]; ++i)
    if (letters[i] == c) return i;
  return -1;
}

bool ReadPile(std::u16string_view text, CardStack& pile) {
  // Two characters make a card, so an odd length is a broken one. The size limit keeps the pushes
  // below within a full deck.
  if (text.size() % 2 != 0 || text.size() / 2 > kDeckSize) return false;
  pile.Clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    const int rank = IndexIn(kRanks, text[i]);
    const int up = IndexIn(kFaceUpSuits, text[i + 1]), down = IndexIn(kFaceDownSuits, text[i + 1]);
    if (rank < 0 || (up < 0 && down < 0)) return false;
    // For "5h" the rank is 4 and the suit 2, giving value 4 * 4 + 2 = 18, face down because the
    // suit letter is small.
    pile.Push(Card{rank * 4 + (up >= 0 ? up : down), static_cast<uint8_t>(up >= 0 ? 1 : 0)});
  }
  return true;
}

bool ReadPiles(std::u16string_view text, CardStack* piles, int count) {
  for (int i = 0; i < count; ++i) {
    const size_t slash = text.find(u'/');
    const bool last = i == count - 1;
    // A slash must follow each pile but the last, so both too few and too many piles fail.
    if (last != (slash == std::u16string_view::npos)) return false;
    if (!ReadPile(text.substr(0, last ? text.size() : slash), piles[i])) return false;
    if (!last) text.remove_prefix(slash + 1);
  }
  return true;
}

template <typename T>
bool ReadNumber(std::u16string_view text, int64_t low, int64_t high, T& value) {
  int64_t read = 0;
  // The bounds must lie within T; then the cast below loses nothing. On failure value stays as it
  // was.
  if (!ReadWholeDecimal(text, low, high, read)) return false;
  value = static_cast<T>(read);
  return true;
}

bool ReadUndo(std::u16string_view text, UndoRecord& undo) {
  // The order here must match the order in which FormatSavedGame writes the U field.
  int32_t* fields[] = {&undo.undoFrom, &undo.undoTo, &undo.undoCount, &undo.undoScore, &undo.undoShown};
  for (size_t i = 0; i < std::size(fields); ++i) {
    const size_t comma = text.find(u',');
    const bool last = i == std::size(fields) - 1;
    if (last != (comma == std::u16string_view::npos)) return false;
    if (!ReadNumber(text.substr(0, last ? text.size() : comma), INT32_MIN, INT32_MAX, *fields[i])) return false;
    if (!last) text.remove_prefix(comma + 1);
  }
  return true;
}

bool ReadWasteView(std::u16string_view text, SavedGame& saved) {
  const size_t comma = text.find(u',');
  if (comma == std::u16string_view::npos) return false;
  // "9,1" means nine cards in view, fanned.
  return ReadNumber(text.substr(0, comma), 0, kDeckSize, saved.wasteViewCards) &&
         ReadNumber(text.substr(comma + 1), 0, 1, saved.wasteFanned);
}

bool ReadField(char16_t field, std::u16string_view value, SavedGame& saved) {
  switch (field) {
    // The range does not settle which bits are set; CheckSavedGame compares them with the current
    // options.
    case u'O': return ReadNumber(value, 0, kGameRuleOptions, saved.ruleOptions);
    case u'S': return ReadNumber(value, INT32_MIN, INT32_MAX, saved.score);
    case u'T': return ReadNumber(value, 0, UINT32_MAX, saved.elapsedSeconds);
    case u'P': return ReadNumber(value, 0, INT32_MAX, saved.passCount);
    case u'L': return ReadNumber(value, 0, INT32_MAX, saved.passLimit);
    case u'M': return ReadNumber(value, 0, 2, saved.lastDealMode);
    case u'W': return ReadNumber(value, 0, INT32_MAX, saved.wasteShown);
    case u'V': return ReadWasteView(value, saved);
    case u'G': return ReadNumber(value, 0, 1, saved.gameUnderWay);
    case u'C': return ReadNumber(value, 0, 1, saved.awaitingCount);
    case u'U': return ReadUndo(value, saved.undo);
    // The flag is set before the number is read, but a bad number fails the whole parse, so the
    // flag then carries no meaning.
    case u'N': saved.hasDealNumber = 1; return ReadNumber(value, 0, UINT32_MAX, saved.dealNumber);
    case u'K': return ReadPile(value, saved.stock);
    case u'X': return ReadPile(value, saved.fullWaste);
    case u'F': return ReadPiles(value, saved.foundations, kFoundations);
    case u'R': return ReadPiles(value, saved.tableau, kTableauPiles);
  }
  return false;
}

// N is left out because it is optional. A new field that older lines lack must stay out too, or
// those lines stop reading back.
constexpr char16_t kRequiredFields[] = u"OSTPLMWVGCUKXFR";

}  // namespace

std::u16string FormatSavedGame(const SavedGame& saved) {
  std::u16string text = kFormatMark;
  AppendNumber(text, u'O', saved.ruleOptions & kGameRuleOptions);
  AppendNumber(text, u'S', saved.score);
  AppendNumber(text, u'T', saved.elapsedSeconds);
  AppendNumber(text, u'P', saved.passCount);
  AppendNumber(text, u'L', saved.passLimit);
  AppendNumber(text, u'M', saved.lastDealMode);
  AppendNumber(text, u'W', saved.wasteShown);
  // The fan flag goes behind a comma in the same field, without a blank, since a blank would start
  // a new field.
  AppendNumber(text, u'V', saved.wasteViewCards);
  text += u',';
  text += saved.wasteFanned ? u'1' : u'0';
  AppendNumber(text, u'G', saved.gameUnderWay ? 1 : 0);
  AppendNumber(text, u'C', saved.awaitingCount ? 1 : 0);
  const UndoRecord& u = saved.undo;
  text += u" U=" + DecimalText(u.undoFrom) + u"," + DecimalText(u.undoTo) + u"," + DecimalText(u.undoCount) + u"," +
          DecimalText(u.undoScore) + u"," + DecimalText(u.undoShown);
  if (saved.hasDealNumber) AppendNumber(text, u'N', saved.dealNumber);
  text += u" K=";
  AppendPile(text, saved.stock);
  text += u" X=";
  AppendPile(text, saved.fullWaste);
  text += u" F=";
  AppendPiles(text, saved.foundations, kFoundations);
  text += u" R=";
  AppendPiles(text, saved.tableau, kTableauPiles);
  return text;
}

bool ParseSavedGame(std::u16string_view text, SavedGame& saved) {
  // Starts from defaults, so nothing of an earlier game shows through. After a failure saved may
  // be partly filled and must not be used.
  saved = SavedGame();
  const std::u16string_view mark = kFormatMark;
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(mark.size());
  std::u16string seen;
  while (!text.empty()) {
    // The length test comes before text[2] is read. Two blanks in a row fail here, as the second
    // is taken for the letter.
    if (text[0] != u' ' || text.size() < 3 || text[2] != u'=') return false;
    const char16_t field = text[1];
    if (seen.find(field) != std::u16string::npos) return false;
    seen += field;
    text.remove_prefix(3);
    // find gives npos for the last field, and min turns that into the remaining length. From "40
    // T=9" the value is "40" and " T=9" stays for the next round, its blank included. An empty
    // value, as for an empty stock, has length 0.
    const size_t end = std::min(text.find(u' '), text.size());
    if (!ReadField(field, text.substr(0, end), saved)) return false;
    text.remove_prefix(end);
  }
  for (const char16_t* f = kRequiredFields; *f; ++f)
    if (seen.find(*f) == std::u16string::npos) return false;
  return true;
}
