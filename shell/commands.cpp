/*
 * Maps command numbers to actions, which it runs through the hooks of Commands() and the window
 * functions of WindowActions(), so no system calls appear here. DispatchCommandNumber offers the
 * number to the deal commands first, then tests the language and theme ranges, then single
 * commands. Commands that change the view set leaderboardView before asking for a new layout,
 * since the layout depends on it. The result does not say whether a command ran: themes and sound
 * run and still return false.
 */
#include "shell/commands.h"

#include "game/options.h"
#include "i18n/text_lookup.h"
#include "shell/command_hooks.h"
#include "shell/command_ids.h"
#include "shell/deals/deal_commands.h"
#include "shell/shell_state.h"
#include "shell/shell_window_actions.h"
#include "shell/site_root.h"
#include "themes/table_theme.h"

namespace {

constexpr int kMainCaptionHeader = 19;
constexpr char16_t kThemeKey[] = u"m_theme";
constexpr char16_t kSoundKey[] = u"IsSoundEnabled";

void ShowLeaderboard(int view) {
  leaderboardView = view;
  Commands().layOutMainWindow();
  WindowActions().invalidateMainWindow();
}

void NewGame() { StartDeal(Commands().newDeal); }

template <typename Fn>
void WithModalUi(Fn run) {
  // The scope object lives until run returns, so the modal state covers the whole dialog.
  ModalUiScope modal;
  run();
}

void SelectTheme(int command) {
  const int currentItem = kFirstThemeCommand + m_theme;
  WindowActions().uncheckMenuItem(currentItem);
  // Choosing the active theme again writes nothing, though the brushes and the window are still
  // refreshed.
  if (command != currentItem) {
    m_theme = command - kFirstThemeCommand;
    Commands().writeIniInt(kThemeKey, m_theme);
  }
  WindowActions().rebuildThemeBrushes();
  WindowActions().invalidateMainWindow();
  WindowActions().redrawMenuBar();
}

void ToggleSound() {
  soundEnabled = !soundEnabled;
  // A missing key counts as 1, so turning sound off with no key stored compares 1 with 0 and
  // writes 0.
  if (Commands().readIniInt(kSoundKey, 1) != soundEnabled) Commands().writeIniInt(kSoundKey, soundEnabled);
}

}  // namespace

void StartDeal(void (*deal)()) {
  // A table hidden by the leaderboard view gets its area back first.
  leaderboardView = 0;
  Commands().layOutMainWindow();
  // The hint memory and its status note belong to the old cards and must go before new ones are
  // dealt.
  ForgetHint();
  deal();
  WindowActions().setMainCaption(GetHeaderText(kMainCaptionHeader));
}

int LeaderboardViewForScoring() {
  // The numbers are those ShowLeaderboard takes: 1 standard, 2 Vegas, 3 Vegas with the score kept.
  if (CurrentScoringMode() != kScoringVegas) return 1;
  return OptionSet(kOptionKeepScore) ? 3 : 2;
}

bool DispatchCommandNumber(int command) {
  const CommandHooks& hooks = Commands();
  const ShellWindowActions& window = WindowActions();
  if (DispatchDealCommand(command)) return true;
  // The range also takes in translation export 3290 and import 3291, so the language hook must
  // tell them apart.
  if (command >= kCmdFirstLanguage && command <= kCmdLastLanguage) {
    WithModalUi([command, &hooks] { hooks.languageCommand(command); });
    return true;
  }
  if (command >= kCmdFirstTheme && command <= kCmdLastTheme) {
    SelectTheme(command);
    return false;
  }
  switch (command) {
    case kCmdNewGame: NewGame(); return true;
    case kCmdUndo: hooks.undoLastMove(); return true;
    case kCmdCardBack: WithModalUi(hooks.runCardBackDialog); return true;
    case kCmdOptions: WithModalUi(hooks.runOptionsDialog); return true;
    case kCmdExit: window.postCloseRequest(); return true;
    case kCmdHelp: hooks.openHelp(); return true;
    case kCmdSaveScreenshot: hooks.saveScreenshot(); return true;
    case kCmdCopyScreenshot: hooks.copyScreenshot(); return true;
    case kCmdMailScreenshot: hooks.mailScreenshot(); return true;
    case kCmdLicence: window.openWebPage(LicencePageAddress()); return true;
    case kCmdHomepage: window.openWebPage(HistoryPageAddress()); return true;
    case kCmdDonate: window.openWebPage(DonationPageAddress()); return true;
    case kCmdFaq: window.openWebPage(FaqPageAddress()); return true;
    case kCmdUninstall: WithModalUi(hooks.uninstall); return true;
    case kCmdCloseWindow: window.sendCloseRequest(); return true;
    case kCmdFreewarePage: window.openWebPage(FreewarePageAddress()); return true;
    case kCmdResetLeaderboards: WithModalUi(hooks.resetLeaderboards); return true;
    case kCmdStatistics: WithModalUi(hooks.showStatistics); return true;
    case kCmdSound: ToggleSound(); return false;
    case kCmdBestTimesStandard: ShowLeaderboard(1); return false;
    case kCmdBestTimesVegas: ShowLeaderboard(2); return true;
    case kCmdBestTimesVegasHold: ShowLeaderboard(3); return true;
    case kCmdAutoMove: hooks.autoMove(); return true;
    case kCmdToggleLeaderboard: ShowLeaderboard(leaderboardView != 0 ? 0 : LeaderboardViewForScoring()); return false;
  }
  return false;
}
