/*
 * Holds the two sets of callbacks through which the leaderboard reaches its storage and its user.
 * Both start with functions that do nothing or decline, and installing puts either the given
 * function or that default into every member, so callers can call through Storage() and Ui()
 * without testing for null.
 */
#include "leaderboard/leaderboard_storage.h"

#include <ctime>

namespace {

std::u16string ReadNothing(const std::u16string&) { return {}; }
bool WriteNothing(const std::u16string&, const std::u16string&) { return false; }
void DeleteNothing(const std::u16string&) {}
std::u16string NoLastName() { return {}; }
void ForgetLastName(const std::u16string&) {}

uint32_t SystemTime() { return static_cast<uint32_t>(std::time(nullptr)); }
bool AnswerNo() { return false; }
bool CancelNameDialog(std::u16string&) { return false; }
void NoViewChange() {}

constexpr LeaderboardStorage kNoStorage = {ReadNothing, WriteNothing, DeleteNothing, NoLastName, ForgetLastName};
constexpr LeaderboardUi kNoUi = {SystemTime, AnswerNo, CancelNameDialog, NoViewChange};

// Initialised from constants, so both sets are usable even while other files' globals are still
// being constructed.
LeaderboardStorage storage = kNoStorage;
LeaderboardUi ui = kNoUi;

// A null member brings the default back; it does not keep a function installed earlier.
template <typename F>
void Take(F& slot, F given, F fallback) {
  slot = given ? given : fallback;
}

}  // namespace

const LeaderboardStorage& Storage() { return storage; }

void InstallLeaderboardStorage(const LeaderboardStorage& given) {
  Take(storage.readSection, given.readSection, kNoStorage.readSection);
  Take(storage.writeSection, given.writeSection, kNoStorage.writeSection);
  Take(storage.deleteSection, given.deleteSection, kNoStorage.deleteSection);
  Take(storage.readLastName, given.readLastName, kNoStorage.readLastName);
  Take(storage.writeLastName, given.writeLastName, kNoStorage.writeLastName);
}

const LeaderboardUi& Ui() { return ui; }

void InstallLeaderboardUi(const LeaderboardUi& given) {
  Take(ui.currentTime, given.currentTime, kNoUi.currentTime);
  Take(ui.confirmReset, given.confirmReset, kNoUi.confirmReset);
  Take(ui.askPlayerName, given.askPlayerName, kNoUi.askPlayerName);
  Take(ui.viewChanged, given.viewChanged, kNoUi.viewChanged);
}
