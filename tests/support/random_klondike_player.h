// Plays a headless Klondike deal with random legal moves, through the mouse
// gestures of the headless driver, until it is won or stuck.
#pragma once

#include <random>

struct PlayOutcome {
  bool won = false;
  int actions = 0;
};

// A card that can go up to a foundation always goes (double-click) and a
// face-down tableau top is always turned (press); otherwise one of the drags that
// uncover a card, empty a pile or bring a card from the waste, or the stock, at
// random. Stuck: only the stock is left and it has gone round twice. The clock
// ticks once every `actionsPerSecond` actions (0: never).
PlayOutcome PlayRandomGame(std::mt19937& random, int maxActions, int actionsPerSecond);
