/*
 * Connects the leaderboard's callbacks to Win32: installing remembers the main window, which the
 * functions here then use as owner or repaint.
 */
#include "leaderboard/leaderboard_ui_win.h"

#include "cards/card_table.h"
#include "i18n/text_lookup.h"
#include "leaderboard/leaderboard_ui.h"
#include "leaderboard/name_dialog_win.h"
#include "platform/product_name.h"
#include "platform/win32/wide_text_win.h"

namespace {

constexpr TextId kResetQuestion = 100248;

HWND owner = nullptr;

bool ConfirmReset() {
  // The card table's window owns the question when there is one, otherwise the main window does.
  HWND table = static_cast<HWND>(TheTable().window);
  return MessageBoxW(table ? table : owner, Wide(TextOf(kResetQuestion)), Wide(kProductName16),
                     MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool AskPlayerName(std::u16string& name) { return RunNameDialog(owner, name); }

void RepaintView() {
  if (owner && leaderboardView != 0) InvalidateRect(owner, nullptr, FALSE);
}

}  // namespace

void InstallWin32LeaderboardUi(HWND mainWindow) {
  owner = mainWindow;
  // Starting from the current set keeps the clock already installed.
  LeaderboardUi ui = Ui();
  ui.confirmReset = ConfirmReset;
  ui.askPlayerName = AskPlayerName;
  ui.repaintView = RepaintView;
  InstallLeaderboardUi(ui);
}
