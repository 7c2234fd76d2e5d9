// The leaderboard under test: its INI file in memory, a fixed clock and
// scripted answers to its questions and its name dialog.
#pragma once

#include <string>

#include "leaderboard/leaderboard_ui.h"

struct MemoryLeaderboard {
  uint32_t now = 1700000000;
  bool answerReset = false;
  bool modalDuringQuestion = false;  // modalUiActive seen by the last question or dialog
  int questions = 0, dialogs = 0, repaints = 0;
  // The name dialog confirms with dialogText in its field, or is cancelled.
  bool dialogConfirms = false;
  std::u16string dialogText;
  std::u16string proposedName;  // what the last dialog showed

  // The decoded text of a stored section.
  std::u16string Section(const std::u16string& name) const;
  // How many of the six table sections are stored.
  int StoredSections() const;
  std::u16string LastName() const;
  void SetLastName(const std::u16string& name) const;
  // Stored text that holds no table: the load finds data, so no samples are seeded.
  void StoreUnreadableText() const;
};

// Installs an empty INI file in memory and fresh answers, forgets the tables and
// the current player name, and returns the answers.
MemoryLeaderboard& InstallMemoryLeaderboard();
