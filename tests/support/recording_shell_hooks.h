// Shell hooks for tests: records what the game asks of the shell and gives set answers.
#pragma once

#include <cstdint>
#include <vector>

struct LeaderboardOffer {
  int boardMode;
  uint32_t seconds;
  int32_t score;
};

struct RecordedShell {
  int statusUpdates = 0;
  int32_t scoreShown = 0;  // the game's score at the last status update
  bool undoEnabled = false;
  int cardSounds = 0;  // the table's card sound, recorded by the headless driver
  bool clockTimerRunning = false;
  int clockTimerStarts = 0;
  std::vector<LeaderboardOffer> leaderboardOffers;
  int playAgainQuestions = 0;
  int playAgainAfterAWin = 0;    // the questions asked with all 52 cards on the foundations
  bool answerPlayAgain = false;  // the answer the question gets
};

// Installs the recorder (cleared) and returns it.
RecordedShell& InstallRecordingShellHooks();
