#include "shell/program_wiring_win.h"

#include "cards/card_table.h"
#include "cards/table_hooks.h"
#include "game/automatic_move.h"
#include "game/game_clock.h"
#include "game/saved_game/kept_game.h"
#include "game/shell_hooks.h"
#include "game/statistics/statistics_record.h"
#include "game/undo.h"
#include "graphics/pictures/card_back_dialog_win.h"
#include "graphics/pictures/card_graphics_win.h"
#include "graphics/pictures/card_pictures.h"
#include "i18n/language_hooks.h"
#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_ui_win.h"
#include "leaderboard/name_entry.h"
#include "platform/win32/gdiplus_canvas_win.h"
#include "platform/win32/shell_open_win.h"
#include "platform/win32/wide_text_win.h"
#include "settings/settings_store.h"
#include "shell/command_hooks.h"
#include "shell/commands_win.h"
#include "shell/main_window_win.h"
#include "shell/menu_bar_win.h"
#include "shell/options/options_dialog_win.h"
#include "shell/options/shell_settings.h"
#include "shell/shared_texts.h"
#include "shell/shell_state.h"
#include "shell/statistics/statistics_dialog_win.h"
#include "shell/status_bar/card_sound.h"
#include "shell/status_bar/status_bar_win.h"
#include "themes/table_theme.h"
#include "themes/theme_brushes_win.h"

namespace {

bool StartClockTimer() { return SetTimer(mainWindow, kClockTimerId, kClockPeriodMs, nullptr) != 0; }
void StopClockTimer() { KillTimer(mainWindow, kClockTimerId); }

bool AskPlayAgain() {
  ModalUiScope modal;
  HWND owner = static_cast<HWND>(TheTable().window);
  return MessageBoxW(owner, Wide(sharedTexts.playAgainQuestion), kProductName, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ChooseCardBack() {
  int back;
  {
    ModalUiScope modal;
    back = RunCardBackDialog(mainWindow);
  }
  if (back >= 1 && back <= 12) {
    TheTable().SetBackImage(back + 52);
    TheTable().Repaint();
  }
}

void RunOptions() { ShowOptionsDialog(mainWindow); }
void ShowStatistics() { RunStatisticsDialog(mainWindow); }
void LanguageCommand(int command) { SelectLanguage(command); }
void AutoMove() { AutoMoveToFoundations(); }
int32_t ReadProgramKey(const char16_t* key, int32_t fallback) { return ReadIniInt(kProductSection, key, fallback); }
void WriteProgramKey(const char16_t* key, int32_t value) { WriteIniInt(kProductSection, key, value); }

int32_t StoredLanguage() { return ReadIniInt(kProductSection, u"m_lang_id", currentLanguage); }
void StoreLanguage(int32_t language) { WriteIniInt(kProductSection, u"m_lang_id", language); }
void SetModal(bool on) { modalUiActive = on ? 1 : 0; }

void SetTheme(int32_t theme) { m_theme = theme; }
void StartGraphics() { InstallGdiplusBackend(); }

void ThemeChanged(HBRUSH tableBrush, HBRUSH) {
  TheTable().SetBackgroundBrush(tableBrush);
  if (mainWindow) InvalidateRect(mainWindow, nullptr, TRUE);
  if (HWND table = static_cast<HWND>(TheTable().window)) InvalidateRect(table, nullptr, FALSE);
  if (HWND bar = StatusBarWindow()) InvalidateRect(bar, nullptr, TRUE);
}

}  // namespace

void RebuildMenuBar() {
  if (!mainWindow) return;
  HMENU previous = GetMenu(mainWindow);
  SetMenu(mainWindow, BuildMenuBar());
  if (previous) DestroyMenu(previous);
  DrawMenuBar(mainWindow);
}

void InstallProgramHooks() {
  InstallTableHooks({DrawCardPicture, PlayCardSound, InitCardGraphics});
  SetCardSoundPlayer(PlayCardSoundResource);
  InstallSystemShellOpener();
  ShellHooks shell;
  shell.updateStatusText = UpdateStatusText;
  shell.setUndoEnabled = SetUndoEnabled;
  shell.startClockTimer = StartClockTimer;
  shell.stopClockTimer = StopClockTimer;
  shell.askPlayAgain = AskPlayAgain;
  shell.offerLeaderboardEntry = OfferLeaderboardEntry;
  InstallShellHooks(shell);
  InstallStatisticsCounting();
  KeptGameHooks kept;
  kept.awaitingCount = GameAwaitingCount;
  kept.resumeCounting = NoteGameResumed;
  InstallKeptGameHooks(kept);  // the deal number joins them where deals are numbered

  CommandHooks commands = {};
  commands.undoLastMove = Undo;
  commands.runCardBackDialog = ChooseCardBack;
  commands.runOptionsDialog = RunOptions;
  commands.languageCommand = LanguageCommand;
  commands.autoMove = AutoMove;
  commands.resetLeaderboards = ResetLeaderboards;
  commands.layOutMainWindow = LayOutMainWindow;
  commands.readIniInt = ReadProgramKey;
  commands.writeIniInt = WriteProgramKey;
  commands.showStatistics = ShowStatistics;
  InstallCommandHooks(commands);

  InstallLanguageHooks({RebuildMenuBar, UpdateStatusText, StoredLanguage, StoreLanguage, SetModal});
  SetFillLanguageMenuHook(FillLanguageMenu);
  SetSettingsLoadHooks({SetTheme, StartGraphics, BuildThemeBrushes, EnsureLeaderboardLoaded});
  SetThemeChangedHook(ThemeChanged);
  SetStatusBarBrushSource(TintedBrush);
  SetOptionsLayoutHook(LayOutMainWindow);
}

void ConnectMainWindow(HWND window) {
  InstallWin32ShellWindowActions(window);
  InstallWin32LeaderboardUi(window);
}
