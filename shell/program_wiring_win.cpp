/*
 * Fills the hook tables through which the game, the cards, the themes, the languages and the
 * leaderboards reach the shell and one another. Small adapters bind those hooks to the global
 * mainWindow or give them the signature a slot needs. InstallProgramHooks comes first, before
 * settings are loaded or a window exists; ConnectMainWindow later adds the actions that need a
 * window handle. Some hooks can therefore run without a main window, and their adapters test the
 * handle first.
 */
#include "shell/program_wiring_win.h"

#include "cards/card_table.h"
#include "cards/keyboard/keyboard_cursor.h"
#include "cards/table_hooks.h"
#include "game/automatic_move.h"
#include "game/deals/deal_numbers.h"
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
#include "installer/installer_win.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_ui_win.h"
#include "leaderboard/name_entry.h"
#include "platform/win32/gdiplus_canvas_win.h"
#include "platform/win32/shell_open_win.h"
#include "platform/win32/wide_text_win.h"
#include "settings/settings_store.h"
#include "sharing/help_page_win.h"
#include "sharing/screenshot_win.h"
#include "shell/accessibility/table_accessible_win.h"
#include "shell/command_hooks.h"
#include "shell/commands_win.h"
#include "shell/language_setting.h"
#include "shell/main_window_win.h"
#include "shell/menu_bar_win.h"
#include "shell/options/options_dialog_win.h"
#include "shell/options/shell_settings.h"
#include "shell/shared_texts.h"
#include "shell/shell_state.h"
#include "shell/statistics/statistics_dialog_win.h"
#include "shell/status_bar/card_sound.h"
#include "shell/status_bar/card_sound_win.h"
#include "shell/status_bar/status_bar_paint_win.h"
#include "shell/status_bar/status_bar_win.h"
#include "themes/dark_mode/menu_bar_paint_win.h"
#include "themes/table_theme.h"
#include "themes/theme_brushes_win.h"

namespace {

// The timer has no callback, so its ticks reach the main window as WM_TIMER messages. False means
// that no timer could be created.
bool StartClockTimer() { return SetTimer(mainWindow, kClockTimerId, kClockPeriodMs, nullptr) != 0; }
void StopClockTimer() { KillTimer(mainWindow, kClockTimerId); }

// Only Yes gives true; a message box that could not be shown returns 0 and so counts as No.
bool AskPlayAgain() {
  ModalUiScope modal;
  HWND owner = static_cast<HWND>(TheTable().window);
  return MessageBoxW(owner, Wide(sharedTexts.playAgainQuestion), kProductName, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ChooseCardBack() {
  int back;
  {
    // The inner block ends the modal scope before the table is changed and repainted.
    ModalUiScope modal;
    back = RunCardBackDialog(mainWindow);
  }
  // The dialog's choices 1 to 12 become back images 53 to 64, so choice 3 sets image 55. Any other
  // result leaves the back as it is.
  if (back >= 1 && back <= 12) {
    TheTable().SetBackImage(back + 52);
    TheTable().Repaint();
  }
}

// DestroyWindow is called directly, so no WM_CLOSE is sent and whatever the window does on that
// message is skipped. When UninstallFromMenu returns false the program keeps running.
void Uninstall() {
  if (UninstallFromMenu() && mainWindow) DestroyWindow(mainWindow);
}

// This adapter and the ones below read mainWindow when the command runs, not when the hooks are
// installed, because at installation there is no window yet.
void RunOptions() { ShowOptionsDialog(mainWindow); }
void SaveMainWindowScreenshot() { SaveScreenshot(mainWindow); }
void CopyMainWindowScreenshot() { CopyScreenshotToClipboard(mainWindow); }
void MailMainWindowScreenshot() { MailScreenshot(mainWindow); }
void ShowStatistics() { RunStatisticsDialog(mainWindow); }
void LanguageCommand(int command) { SelectLanguage(command); }
void AutoMove() { AutoMoveToFoundations(); }
// Reading and writing both fix the section to kProductSection, so the commands pass just a key and
// a value.
int32_t ReadShellSetting(const char16_t* key, int32_t fallback) { return ReadIniInt(kProductSection, key, fallback); }
void WriteShellSetting(const char16_t* key, int32_t value) { WriteIniInt(kProductSection, key, value); }

void SetModal(bool on) { modalUiActive = on ? 1 : 0; }

// Only records the number. The brushes that go with it are built by a later step of LoadSettings.
void SetTheme(int32_t theme) { m_theme = theme; }
void StartGraphics() { InstallGdiplusBackend(); }

// The table gets its new brush before any repaint is requested, so that it is not painted again
// with the old one. Each window handle is tested, which lets this run before the windows exist.
void ThemeChanged(HBRUSH tableBrush, HBRUSH) {
  TheTable().SetBackgroundBrush(tableBrush);
  if (mainWindow) InvalidateRect(mainWindow, nullptr, TRUE);
  if (HWND table = static_cast<HWND>(TheTable().window)) InvalidateRect(table, nullptr, FALSE);
  if (HWND bar = StatusBarWindow()) InvalidateRect(bar, nullptr, TRUE);
  if (mainWindow) RepaintMenuBar(mainWindow);
}

}  // namespace

CommandHooks ProgramCommandHooks() {
  // The empty braces give a member not assigned below its default value instead of an
  // indeterminate one.
  CommandHooks commands = {};
  commands.undoLastMove = Undo;
  commands.runCardBackDialog = ChooseCardBack;
  commands.runOptionsDialog = RunOptions;
  commands.openHelp = ShowHelpPage;
  commands.saveScreenshot = SaveMainWindowScreenshot;
  commands.copyScreenshot = CopyMainWindowScreenshot;
  commands.mailScreenshot = MailMainWindowScreenshot;
  commands.languageCommand = LanguageCommand;
  commands.autoMove = AutoMove;
  commands.resetLeaderboards = ResetLeaderboards;
  commands.uninstall = Uninstall;
  commands.layOutMainWindow = LayOutMainWindow;
  commands.readIniInt = ReadShellSetting;
  commands.writeIniInt = WriteShellSetting;
  commands.showStatistics = ShowStatistics;
  return commands;
}

void RebuildMenuBar() {
  // The language hooks may call this before the main window exists; then no menu is built that
  // nobody would own.
  if (!mainWindow) return;
  HMENU previous = GetMenu(mainWindow);
  HMENU bar = BuildMenuBar();
  ThemeMenuBarItems(bar);
  SetMenu(mainWindow, bar);
  // SetMenu does not destroy the menu it replaces, so without this each rebuild would leak one. It
  // must come after SetMenu, since until then the window still uses the old menu.
  if (previous) DestroyMenu(previous);
  DrawMenuBar(mainWindow);
}

// Only fills slots with functions, so it needs no window. It must run before LoadSettings, which
// calls the settings hooks set here.
void InstallProgramHooks() {
  InstallTableHooks({.drawCardPicture = DrawCardPicture,
                     .playCardSound = PlayCardSound,
                     .initCardGraphics = InitCardGraphics,
                     .preparePictures = PreparePictures});
  InstallKeyboardHooks({NotifyCursorFocus});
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
  kept.currentDealNumber = KeptDealNumber;
  kept.restoreDealNumber = RestoreKeptDealNumber;
  InstallKeptGameHooks(kept);

  InstallCommandHooks(ProgramCommandHooks());

  InstallLanguageHooks({.rebuildMenuBar = RebuildMenuBar,
                        .refreshStatusText = UpdateStatusText,
                        .storedLanguage = StoredLanguage,
                        .storeLanguage = StoreLanguage,
                        .setModalUiActive = SetModal});
  SetFillLanguageMenuHook(FillLanguageMenu);
  // LoadSettings calls these in a fixed order: theme, graphics, brushes, leaderboards.
  SetSettingsLoadHooks({.setTheme = SetTheme,
                        .startGraphics = StartGraphics,
                        .buildThemeBrushes = BuildThemeBrushes,
                        .loadLeaderboards = EnsureLeaderboardLoaded});
  SetThemeChangedHook(ThemeChanged);
  SetMenuBarPainterHook(PaintThemedMenuBar);
  SetStatusBarBrushSource(TintedBrush);
  // The same layout function is also among the command hooks; the Options dialog has a slot of its
  // own for it.
  SetOptionsLayoutHook(LayOutMainWindow);
}

// Passes the handle itself on, unlike the adapters above, which look up mainWindow at each call.
void ConnectMainWindow(HWND window) {
  InstallWin32ShellWindowActions(window);
  InstallWin32LeaderboardUi(window);
}
