#include "leaderboard/leaderboard_ui.h"

#include <ctime>

namespace {

uint32_t SystemTime() { return static_cast<uint32_t>(std::time(nullptr)); }
bool AnswerNo() { return false; }
bool CancelNameDialog(std::u16string&) { return false; }
void NoRepaint() {}

constexpr LeaderboardUi kNoUi = {SystemTime, AnswerNo, CancelNameDialog, NoRepaint};
LeaderboardUi ui = kNoUi;

}  // namespace

const LeaderboardUi& Ui() { return ui; }

void InstallLeaderboardUi(const LeaderboardUi& given) {
  ui.currentTime = given.currentTime ? given.currentTime : kNoUi.currentTime;
  ui.confirmReset = given.confirmReset ? given.confirmReset : kNoUi.confirmReset;
  ui.askPlayerName = given.askPlayerName ? given.askPlayerName : kNoUi.askPlayerName;
  ui.repaintView = given.repaintView ? given.repaintView : kNoUi.repaintView;
}
