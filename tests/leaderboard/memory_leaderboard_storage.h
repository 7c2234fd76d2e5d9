// The leaderboard's storage and user interface held in memory: sections by name,
// the remembered name, a fixed clock and scripted answers.
#pragma once

#include <map>
#include <string>

#include "leaderboard/leaderboard_storage.h"

struct MemoryLeaderboard {
  std::map<std::u16string, std::u16string> sections;
  std::u16string lastName;
  uint32_t now = 1700000000;
  bool answerReset = false;
  bool modalDuringQuestion = false;  // modalUiActive seen by the last question or dialog
  int questions = 0, dialogs = 0, viewChanges = 0;
  // The name dialog confirms with dialogText in its field, or is cancelled.
  bool dialogConfirms = false;
  std::u16string dialogText;
  std::u16string proposedName;  // what the last dialog showed

  // Stored text that holds no table: the load finds data, so no samples are seeded.
  void StoreUnreadableText() { sections[u"Mode0-Time"].assign(1, u'x'); }
};

// Installs fresh memory behind storage and user interface, forgets the tables
// and the current player name, and returns the memory.
MemoryLeaderboard& InstallMemoryLeaderboard();
