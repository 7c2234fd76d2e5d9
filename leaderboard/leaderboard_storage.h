// What the leaderboard needs from outside: the encoded INI sections, the
// remembered player name, the clock and the few questions it asks. Installed
// by the program at start-up (and by tests); members left null read nothing,
// write nothing, answer no, and the clock reads the system time.
#pragma once

#include <cstdint>
#include <string>

struct LeaderboardStorage {
  // The decoded text of an encoded section; empty when missing or undecodable.
  std::u16string (*readSection)(const std::u16string& section);
  bool (*writeSection)(const std::u16string& section, const std::u16string& text);
  void (*deleteSection)(const std::u16string& section);
  // "Program"/"LastName"; empty when missing.
  std::u16string (*readLastName)();
  void (*writeLastName)(const std::u16string& name);
};

struct LeaderboardUi {
  // Seconds since 1970-01-01 00:00 UTC.
  uint32_t (*currentTime)();
  // The reset question; true for Yes.
  bool (*confirmReset)();
  // The name dialog with name proposed in its field; true with the field's text in
  // name on OK, false (name untouched) when cancelled.
  bool (*askPlayerName)(std::u16string& name);
  // The view was shown, hidden or switched: lay the main window out and invalidate it.
  void (*viewChanged)();
};

const LeaderboardStorage& Storage();
void InstallLeaderboardStorage(const LeaderboardStorage& storage);
const LeaderboardUi& Ui();
void InstallLeaderboardUi(const LeaderboardUi& ui);
