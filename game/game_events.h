// What happens to a game, for the parts that keep a record of games (the
// statistics). Members left null do nothing.
#pragma once

struct GameEvents {
  void (*cardsMoved)() = nullptr;  // a move, a turn or a recycle was accepted
  void (*dealing)() = nullptr;     // a new deal is about to replace the game on the table
  void (*gameWon)() = nullptr;     // the last card reached a foundation; the score and clock are final
};

const GameEvents& Events();
void InstallGameEvents(const GameEvents& events);
