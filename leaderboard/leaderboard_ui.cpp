/*
 * Holds the number of the view on show and the callbacks the leaderboard uses to ask the user. The
 * set starts with answers of no and cancel, so Ui() can be called before the program installs its
 * own.
 */
#include "leaderboard/leaderboard_ui.h"

#include "platform/hook_slot.h"

#include <ctime>

int32_t leaderboardView = 0;

namespace {

uint32_t SystemTime() { return static_cast<uint32_t>(std::time(nullptr)); }
bool AnswerNo() { return false; }
bool CancelNameDialog(std::u16string&) { return false; }
void NoRepaint() {}

constexpr LeaderboardUi kNoUi = {
    .currentTime = SystemTime, .confirmReset = AnswerNo, .askPlayerName = CancelNameDialog, .repaintView = NoRepaint};
LeaderboardUi ui = kNoUi;

}  // namespace

const LeaderboardUi& Ui() { return ui; }

// The fallbacks come from kNoUi, not from the set in use.
void InstallLeaderboardUi(const LeaderboardUi& given) {
  KeepOr(ui.currentTime, given.currentTime, kNoUi.currentTime);
  KeepOr(ui.confirmReset, given.confirmReset, kNoUi.confirmReset);
  KeepOr(ui.askPlayerName, given.askPlayerName, kNoUi.askPlayerName);
  KeepOr(ui.repaintView, given.repaintView, kNoUi.repaintView);
}
