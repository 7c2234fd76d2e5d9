/*
 * Runs the leaderboard on a profile in memory, with its clock, question, name dialog and repaint
 * replaced by small functions. These take no object, so they share one file-level record: tests
 * put answers into it beforehand and read counters from it afterwards.
 */
#include "tests/leaderboard/leaderboard_double.h"

#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/name_entry.h"
#include "settings/settings_store.h"
#include "shell/shell_state.h"
#include "tests/support/memory_profile.h"

namespace {

MemoryLeaderboard memory;

uint32_t Now() { return memory.now; }
bool ConfirmReset() {
  ++memory.questions;
  // Noted while the question counts as open, so a test can tell whether the flag was raised around
  // the call.
  memory.modalDuringQuestion = modalUiActive;
  return memory.answerReset;
}
bool AskPlayerName(std::u16string& name) {
  ++memory.dialogs;
  memory.modalDuringQuestion = modalUiActive;
  // name carries the proposal in and the answer out, so it is kept before being overwritten. A
  // cancelled dialog leaves it unchanged.
  memory.proposedName = name;
  if (memory.dialogConfirms) name = memory.dialogText;
  return memory.dialogConfirms;
}
void RepaintView() { ++memory.repaints; }

}  // namespace

std::u16string MemoryLeaderboard::Section(const std::u16string& name) const { return ReadEncodedSection(name); }

int MemoryLeaderboard::StoredSections() const {
  int stored = 0;
  for (const char16_t* mode : {u"Mode0", u"Mode1", u"Mode2"})
    for (const char16_t* table : {u"-Time", u"-Points"})
      if (!ReadSectionText(std::u16string(mode) + table).empty()) ++stored;
  return stored;
}

std::u16string MemoryLeaderboard::LastName() const {
  std::u16string name;
  ReadProgramString(u"LastName", name);
  return name;
}

void MemoryLeaderboard::SetLastName(const std::u16string& name) const { WriteProgramString(u"LastName", name); }

void MemoryLeaderboard::StoreUnreadableText() const { WriteEncodedSection(u"Mode0-Time", u"x"); }

MemoryLeaderboard& InstallMemoryLeaderboard() {
  // Assigns to the same object, so references handed out earlier stay valid and see the fresh
  // values.
  memory = MemoryLeaderboard();
  InstallMemoryProfile();
  IniPath = u"C:\\Games\\Quenlore.ini";
  InstallLeaderboardUi({Now, ConfirmReset, AskPlayerName, RepaintView});
  // Without this, tables loaded by an earlier test would stay in memory and the new, empty profile
  // would not be read.
  ForgetLeaderboards();
  currentPlayerName.clear();
  return memory;
}
