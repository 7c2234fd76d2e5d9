/*
 * Owns the one game record, builds and places its thirteen piles, and deals. CreatePiles must run
 * first, since dealing and laying out do nothing until the stock exists. NewDeal may seed the
 * shared generator with a number from the deal source; NewDealFromGenerator then resets the score,
 * passes and time, shuffles, and fills the piles.
 */
#include "game/klondike_game.h"

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/shared_random.h"
#include "game/game_events.h"
#include "game/options.h"
#include "game/shell_hooks.h"
#include "game/undo.h"

KlondikeGame game;

namespace {

uint32_t dealSerial = 0;
bool (*dealNumberSource)(uint32_t* number) = nullptr;

int Trunc(double value) { return static_cast<int>(value); }

void Centre(CardRegion* region, int offset) { region->SetAlignment(kAlignCentre, kAlignNone, offset, 0); }

// Truncation is toward zero: a card width of 71 gives -278.5, so the stock sits at -278 from the
// centre.
int StockOffset() { return Trunc(-3.5 * CardWidth - 30); }
int WasteOffset() { return Trunc(-2.5 * CardWidth - 20); }
int ColumnOffset(int column) { return column * (CardWidth + 10); }

}  // namespace

void CreatePiles() {
  CardTable& table = TheTable();
  const PileCallbacks& cb = kKlondikeCallbacks;
  game.fullWaste.Clear();
  const int fanStep = Trunc(CardHeight * 0.14925373134328357);

  game.stock = table.AddRegion(kStockId, true, 20, 20, 2, 1);
  Centre(game.stock, StockOffset());
  game.stock->SetEmptyImage(67);
  game.stock->SetCardsPerStep(6);
  game.stock->SetDragRule(kDragNever);
  game.stock->SetDropRule(kDropNever);
  game.stock->SetOnMouseDown(cb.stockClick);
  game.stock->SetOnDoubleClick(cb.stockClick);
  game.stock->SetFaceMode(1, 0);

  game.waste = table.AddRegion(kWasteId, true, CardWidth + 38, 20, 12, 1);
  Centre(game.waste, WasteOffset());
  game.waste->SetEmptyImage(0);
  game.waste->SetDragRule(kDragOneCard);
  game.waste->SetDropRule(kDropNever);
  game.waste->SetOnDoubleClick(cb.toFoundation);
  game.waste->SetOnCardsRemoved(cb.wasteCardsRemoved);
  game.waste->SetOnMouseDown(cb.recordMoveSource);
  game.waste->SetAutoMoveFilter(cb.sameDealAsSweep);

  for (int c = 0; c < kFoundations; ++c) {
    CardRegion* pile = table.AddRegion(kFirstFoundationId + c, true, 0, 20, 0, 0);
    pile->SetEmptyImage(1);
    Centre(pile, ColumnOffset(c));
    pile->SetDropRule(kDropAsk, cb.foundationDropRule);
    pile->SetDragRule(kDragOneCard);
    pile->SetOnMouseDown(cb.recordMoveSource);
    pile->SetOnCardsAdded(cb.winCheck);
    game.foundations[c] = pile;
  }

  for (int i = 0; i < kTableauPiles; ++i) {
    CardRegion* pile = table.AddRegion(kFirstTableauId + i, true, 0, CardHeight + 52, 0, fanStep);
    pile->SetEmptyImage(1);
    pile->SetFaceMode(2, i);
    // Column 3 is the middle one, so the seven piles spread evenly, from -3 to +3 column steps.
    Centre(pile, ColumnOffset(i - 3));
    pile->SetEmptyImage(0);
    pile->SetDragRule(kDragAsk, cb.tableauDragRule);
    pile->SetDropRule(kDropAsk, cb.tableauDropRule);
    pile->SetOnMouseDown(cb.tableauPress);
    pile->SetOnDoubleClick(cb.toFoundation);
    pile->SetAutoMoveFilter(cb.sameDealAsSweep);
    game.tableau[i] = pile;
  }
}

// Places the existing piles again from the current card size; callbacks, rules and cards stay as
// they are.
void LayOutPiles() {
  if (!game.stock) return;
  const int w = CardWidth;
  game.stock->SetPosition(20, 20);
  game.waste->SetPosition(w + 38, 20);
  Centre(game.waste, WasteOffset());
  Centre(game.stock, StockOffset());
  game.stock->UpdateExtent();
  game.waste->UpdateExtent();
  for (int c = 0; c < kFoundations; ++c) {
    CardRegion* pile = game.foundations[c];
    Centre(pile, ColumnOffset(c));
    pile->SetPosition(w + 38, 40);
    pile->UpdateExtent();
  }
  for (int i = 0; i < kTableauPiles; ++i) {
    CardRegion* pile = game.tableau[i];
    Centre(pile, ColumnOffset(i - 3));
    pile->SetPosition(w + 38, 2 * w + 20);
    // The fan step is derived from the width here: 71 gives 15.62, cut to 15.
    pile->SetOffsets(0, Trunc(0.22 * w));
    pile->UpdateExtent();
  }
}

void NewDeal() {
  if (!game.stock) return;
  uint32_t number = 0;
  // Without a source, or when it returns false, the generator simply goes on from where it stands.
  if (dealNumberSource && dealNumberSource(&number)) SeedRandom(number);
  NewDealFromGenerator();
}

void SetDealNumberSource(bool (*source)(uint32_t* number)) { dealNumberSource = source; }

void NewDealFromGenerator() {
  if (!game.stock) return;
  // Listeners are called before anything is reset, so they can still read the score and time of
  // the game being replaced.
  Events().dealing();
  const ScoringMode mode = CurrentScoringMode();
  const bool drawThree = OptionSet(kOptionDrawThree);
  if (mode == kScoringVegas) {
    // Scores carry over only from one Vegas deal to the next. A score of 10 then becomes -42,
    // while a first Vegas deal starts at -52.
    const bool carryOver = OptionSet(kOptionKeepScore) && game.lastDealMode == kScoringVegas;
    game.score = carryOver ? game.score - 52 : -52;
    game.passLimit = drawThree ? 2 : 0;
  } else {
    game.score = 0;
    game.passLimit = drawThree ? 3 : 0;
  }
  game.elapsedSeconds = 0;
  game.passCount = 0;
  game.moveSource = 0;

  // Raised before the table is cleared, so work begun on the old deal can already tell that it is
  // out of date.
  ++dealSerial;
  CardTable& table = TheTable();
  table.ClearAllRegions();

  CardStack deck;
  deck.FillNewDeck();
  // Must be read before Shuffle moves the generator on; seeding with this number later repeats the
  // same shuffle.
  game.dealNumber = RandomState();
  deck.Shuffle();
  game.fullWaste.Clear();
  game.wasteShown = 0;

  for (int i = 0; i < kTableauPiles; ++i) {
    CardStack pile;
    // Pile i gets i + 1 cards with i of them face down. The count is set anew because TableauPress
    // lowers it during play.
    game.tableau[i]->SetFaceMode(2, i);
    for (int k = 0; k <= i; ++k) pile.Push(deck.Pop());
    game.tableau[i]->SetStack(pile);
  }
  // The piles took 1 + 2 + ... + 7 = 28 cards, so 24 remain for the stock.
  game.stock->SetStack(deck);
  game.stock->Refresh();
  if (!drawThree) game.waste->SetOffsets(0, 0);

  table.Repaint();
  // A running clock is not stopped here; the next tick sees this 0 and stops it.
  game.gameUnderWay = 0;
  // Kept for the carry-over test of the next deal, so it may change only after that test is done.
  game.lastDealMode = mode;
  Shell().updateStatusText();
  ClearUndo();
}

uint32_t DealSerial() { return dealSerial; }

CardRegion* PileOfId(int id) {
  if (id == kStockId) return game.stock;
  if (id == kWasteId) return game.waste;
  if (IsFoundationId(id)) return game.foundations[id - kFirstFoundationId];
  if (IsTableauId(id)) return game.tableau[id - kFirstTableauId];
  return nullptr;
}

// The regions themselves belong to the table and are not freed here. The deal serial keeps
// counting, so old serials do not come round again.
void ResetGame() {
  game = KlondikeGame();
  dealNumberSource = nullptr;
  undoRecord = UndoRecord();
}
