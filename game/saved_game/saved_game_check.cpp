/*
 * Accepts a stored game only if its rules match the current options and its cards, counts and undo
 * record agree with each other. CheckSavedGame stops at the first failure and changes nothing. The
 * card census runs before the pile tests, so those compare only card values within the deck. The
 * undo test comes last and measures its record against the pile counts.
 */
#include "game/saved_game/saved_game_check.h"

#include "game/klondike_rules.h"
#include "game/options.h"

namespace {

// The deal puts 1 to 7 cards on the seven tableau piles, 28 in all, which leaves 52 - 28 = 24.
constexpr int kStockAndWasteCards = 24;
constexpr int kRunCards = 13;

// An empty pile passes for either face.
bool AllFaced(const CardStack& pile, bool faceUp) {
  for (int i = 0; i < pile.count; ++i)
    if ((pile.cards[i].faceUp != 0) != faceUp) return false;
  return true;
}

bool IsFoundationPile(const CardStack& pile) {
  if (pile.count > kRunCards || !AllFaced(pile, true)) return false;
  if (pile.count > 0 && !IsAce(pile.cards[0])) return false;
  for (int i = 1; i < pile.count; ++i)
    if (!IsNextOfSameSuit(pile.cards[i], pile.cards[i - 1])) return false;
  return true;
}

// column counts from 0 and is also the number of face-down cards dealt there: none on the first
// pile, six on the last.
bool IsTableauPile(const CardStack& pile, int column) {
  int faceDown = 0;
  while (faceDown < pile.count && !pile.cards[faceDown].faceUp) ++faceDown;
  if (faceDown > column || pile.count - faceDown > kRunCards) return false;
  // Starts above the lowest face-up card, which may be of any rank. A face-down card higher up
  // fails in the loop; a pile with only face-down cards never enters it.
  for (int i = faceDown + 1; i < pile.count; ++i) {
    const Card below = pile.cards[i - 1], above = pile.cards[i];
    if (!above.faceUp || !IsOneBelowInOtherColour(above, below)) return false;
  }
  return true;
}

bool HoldsEachCardOnce(const SavedGame& saved) {
  bool seen[kDeckSize] = {};
  int total = 0;
  auto mark = [&](const CardStack& pile) {
    for (int i = 0; i < pile.count; ++i) {
      const int value = pile.cards[i].value;
      // The range is tested before the value serves as an index into seen.
      if (value < 0 || value >= kDeckSize || seen[value]) return false;
      seen[value] = true;
      ++total;
    }
    return true;
  };
  if (!mark(saved.stock) || !mark(saved.fullWaste)) return false;
  for (const CardStack& pile : saved.foundations)
    if (!mark(pile)) return false;
  for (const CardStack& pile : saved.tableau)
    if (!mark(pile)) return false;
  // Repeats have already failed, so a total of 52 means that no card is missing.
  return total == kDeckSize;
}

int PassLimitFor(int32_t options) {
  const bool drawThree = (options & kOptionDrawThree) != 0;
  if (ScoringModeOf(options) == kScoringVegas) return drawThree ? 2 : 0;
  return drawThree ? 3 : 0;
}

// The pile an undo would take cards back from, and how many it holds.
int CardsOnPile(const SavedGame& saved, int id) {
  if (id == kStockId) return saved.stock.count;
  if (id == kWasteId) return saved.fullWaste.count;
  if (IsFoundationId(id)) return saved.foundations[id - kFirstFoundationId].count;
  if (IsTableauId(id)) return saved.tableau[id - kFirstTableauId].count;
  return -1;
}

bool IsPileId(int id) { return id == kStockId || id == kWasteId || IsFoundationId(id) || IsTableauId(id); }

bool UndoFits(const SavedGame& saved, int maxShown) {
  const UndoRecord& undo = saved.undo;
  if (undo.undoShown < 0 || undo.undoShown > maxShown) return false;
  // The empty record names no piles and no cards; its undoShown still had to pass the range test
  // above.
  if (undo.undoFrom == -1 && undo.undoTo == -1 && undo.undoCount == 0) return true;
  if (!IsPileId(undo.undoFrom) || !IsPileId(undo.undoTo) || undo.undoFrom == undo.undoTo) return false;
  // A recycle can move all 24 cards at once, more than the 13 of the longest tableau run.
  if (undo.undoCount < 1 || undo.undoCount > kStockAndWasteCards) return false;
  // The cards to take back lie on the pile they went to.
  return CardsOnPile(saved, undo.undoTo) >= undo.undoCount;
}

}  // namespace

bool CheckSavedGame(const SavedGame& saved, int32_t options) {
  // Only the rule bits of options are compared, so changing another option does not cost the
  // player the kept game.
  if (saved.ruleOptions != (options & kGameRuleOptions)) return false;
  if (!HoldsEachCardOnce(saved)) return false;
  if (!AllFaced(saved.stock, false) || !AllFaced(saved.fullWaste, true)) return false;
  if (saved.stock.count + saved.fullWaste.count > kStockAndWasteCards) return false;
  for (const CardStack& pile : saved.foundations)
    if (!IsFoundationPile(pile)) return false;
  for (int i = 0; i < kTableauPiles; ++i)
    if (!IsTableauPile(saved.tableau[i], i)) return false;
  // The limit is worked out again from the options, so a stored limit of 5 fails in every mode.
  if (saved.passLimit != PassLimitFor(options) || saved.passCount < 0) return false;
  if (saved.lastDealMode < kScoringNone || saved.lastDealMode > kScoringVegas) return false;
  const int maxShown = (options & kOptionDrawThree) ? 3 : 1;
  // A group of one stays counted after its card was played; a larger group lies on the waste.
  if (saved.wasteShown < 0 || saved.wasteShown > maxShown) return false;
  // With two turned cards a group of 3 fails, while a group of 1 passes even on an empty waste.
  if (saved.wasteShown > 1 && saved.wasteShown > saved.fullWaste.count) return false;
  // The waste pile shows all turned cards, or the group turned last.
  if (saved.wasteViewCards != saved.fullWaste.count &&
      (saved.wasteViewCards != saved.wasteShown || saved.wasteViewCards > maxShown))
    return false;
  return UndoFits(saved, maxShown);
}
