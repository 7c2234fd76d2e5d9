#include "game/klondike_game.h"

// The move rules, the stock and the end of a game are not built yet; until
// they are, the piles carry no callbacks (every ask-rule then answers no).
const PileCallbacks kKlondikeCallbacks = {};
