// The thirteen piles of Klondike and the state of the game under way.
#pragma once

#include <cstdint>

#include "cards/card.h"
#include "cards/card_region.h"

enum PileId {
  kStockId = 1,
  kWasteId = 2,
  kFirstFoundationId = 4,  // 4 .. 7
  kFirstTableauId = 10,    // 10 .. 16
};
constexpr int kFoundations = 4;
constexpr int kTableauPiles = 7;

inline bool IsFoundationId(int id) { return id >= kFirstFoundationId && id < kFirstFoundationId + kFoundations; }
inline bool IsTableauId(int id) { return id >= kFirstTableauId && id < kFirstTableauId + kTableauPiles; }

struct KlondikeGame {
  CardRegion* stock = nullptr;  // the regions are owned by the table
  CardRegion* waste = nullptr;
  CardRegion* foundations[kFoundations] = {};
  CardRegion* tableau[kTableauPiles] = {};
  CardStack fullWaste;  // every turned card not yet played, in turning order
  int32_t wasteShown = 0;
  int32_t score = 0;
  int32_t passCount = 0;
  int32_t passLimit = 0;
  uint32_t elapsedSeconds = 0;
  int32_t clockRunning = 0;
  uint8_t gameUnderWay = 0;
  uint8_t singleCardWaived = 0;
  int32_t moveSource = 0;
  int32_t lastDealMode = 0;
  // The shared generator's state as the deal's shuffle began: it names the deal.
  uint32_t dealNumber = 0;
};

// The program's one game.
extern KlondikeGame game;

// The callbacks the piles carry; the move rules, stock and end-of-game code
// provide them. A null entry leaves the region's slot empty.
struct PileCallbacks {
  MouseFn stockClick;
  MouseFn recordMoveSource;
  MouseFn tableauPress;
  MouseFn toFoundation;
  CanDragFn tableauDragRule;
  CanDropFn tableauDropRule;
  CanDropFn foundationDropRule;
  CardsRemovedFn wasteCardsRemoved;
  CardsAddedFn winCheck;
  AutoMoveFilterFn sameDealAsSweep;
};
extern const PileCallbacks kKlondikeCallbacks;

void CreatePiles();
void LayOutPiles();
void NewDeal();
// NewDeal from the shared generator as it stands, whatever the deal source says.
void NewDealFromGenerator();
// When set, NewDeal asks it first; a number it gives is the deal dealt.
void SetDealNumberSource(bool (*source)(uint32_t* number));
// Counts the deals of the run, so that work begun on one deal can notice a newer one.
uint32_t DealSerial();
// The pile of a game id (1, 2, 4-7, 10-16), or null for any other number.
CardRegion* PileOfId(int id);
// Forgets the piles and returns every field to its start value (tests).
void ResetGame();
