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
// random. Stuck: only the stock is left and it has gone round twice.
struct PlayStyle {
  int maxActions = 2000;
  int actionsPerSecond = 0;  // the clock ticks once every so many actions (0: never)
  int undoPercent = 0;       // chance of an Undo instead of a move
  void (*afterEachAction)() = nullptr;
};
PlayOutcome PlayRandomGame(std::mt19937& random, const PlayStyle& style);
