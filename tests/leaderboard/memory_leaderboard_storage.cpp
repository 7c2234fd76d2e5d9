/*
 * Answers the leaderboard's storage and user interface callbacks from one shared object, so tests
 * need no real storage or dialogs. Installing resets that object and registers the functions here,
 * which then read scripted answers from it and count the calls. Each install returns a reference
 * to this same object, so a later install also resets what an earlier caller holds.
 */
#include "tests/leaderboard/memory_leaderboard_storage.h"

#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/name_entry.h"
#include "shell/shell_state.h"

namespace {

MemoryLeaderboard memory;

std::u16string ReadSection(const std::u16string& section) {
  auto found = memory.sections.find(section);
  // A section that was never written reads as empty text, just like one stored empty.
  return found == memory.sections.end() ? std::u16string() : found->second;
}
bool WriteSection(const std::u16string& section, const std::u16string& text) {
  memory.sections[section] = text;
  return true;
}
void DeleteSection(const std::u16string& section) { memory.sections.erase(section); }
std::u16string ReadLastName() { return memory.lastName; }
void WriteLastName(const std::u16string& name) { memory.lastName = name; }

uint32_t Now() { return memory.now; }
bool ConfirmReset() {
  ++memory.questions;
  memory.modalDuringQuestion = modalUiActive;
  return memory.answerReset;
}
bool AskPlayerName(std::u16string& name) {
  ++memory.dialogs;
  memory.modalDuringQuestion = modalUiActive;
  // The name comes in as the proposal, so it is noted before a confirmed answer overwrites it; a
  // cancelled dialog leaves it unchanged.
  memory.proposedName = name;
  if (memory.dialogConfirms) name = memory.dialogText;
  return memory.dialogConfirms;
}
void ViewChanged() { ++memory.viewChanges; }

}  // namespace

MemoryLeaderboard& InstallMemoryLeaderboard() {
  memory = MemoryLeaderboard();
  InstallLeaderboardStorage({ReadSection, WriteSection, DeleteSection, ReadLastName, WriteLastName});
  InstallLeaderboardUi({Now, ConfirmReset, AskPlayerName, ViewChanged});
  ForgetLeaderboards();
  currentPlayerName.clear();
  return memory;
}
