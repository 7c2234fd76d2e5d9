// What a screen reader says for a pile and a card, in the current language:
// "Tableau 3: Seven of Hearts on top, 2 cards face down".
#pragma once

#include <string>

#include "cards/card.h"
#include "cards/card_region.h"
#include "i18n/language_archive.h"

enum PileTextId : TextId {
  kTextStock = 120100,
  kTextWaste = 120101,
  kTextFoundation = 120102,  // "%d": 1 .. 4
  kTextTableau = 120103,     // "%d": 1 .. 7
  kTextEmptyPile = 120104,
  kTextOnTop = 120105,  // "%s": a card's name
  kTextOneFaceDown = 120106,
  kTextFaceDown = 120107,  // "%d": two or more
  kTextCardTable = 120108,
  kTextFirstRank = 120110,  // Ace .. King
  kTextFirstSuit = 120130,  // "%s": the rank; clubs, diamonds, hearts, spades
};

std::u16string CardName(const Card& card);
// The pile's own name from its game id ("Stock", "Foundation 2"); empty for a number that names no pile.
std::u16string PileTitle(int id);
// The title, the top card and the number of face-down cards.
std::u16string PileName(const CardRegion& region);
