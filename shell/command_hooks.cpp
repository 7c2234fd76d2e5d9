/*
 * Keeps a single table of function pointers, current, that begins as a copy of kDefaults. Callers
 * go through Commands() and can call a member without a null check, because each slot starts with
 * a function and a null offered at installation gives way to the default. InstallCommandHooks
 * handles the table member by member; ResetCommandHooks restores it whole.
 */
#include "shell/command_hooks.h"

#include "platform/hook_slot.h"

#include "game/klondike_game.h"

namespace {

// Placeholders: these entry points belong to subsystems that install them.
void UndoNotInstalled() {}
void CardBackDialogNotInstalled() {}
void OptionsDialogNotInstalled() {}
void HelpNotInstalled() {}
void SaveScreenshotNotInstalled() {}
void CopyScreenshotNotInstalled() {}
void MailScreenshotNotInstalled() {}
void LanguageCommandNotInstalled(int) {}
void UninstallNotInstalled() {}
void ResetLeaderboardsNotInstalled() {}
void StatisticsNotInstalled() {}
void AutoMoveNotInstalled() {}
void LayOutNotInstalled() {}
// Behaves like a file in which no key exists: a read with fallback 1 gives 1, and a write is
// dropped.
int32_t ReadIniIntNotInstalled(const char16_t*, int32_t fallback) { return fallback; }
void WriteIniIntNotInstalled(const char16_t*, int32_t) {}

// A new member of CommandHooks needs an entry here, or its slot starts null and calling it
// crashes.
constexpr CommandHooks kDefaults = {
    .newDeal = NewDeal,
    .undoLastMove = UndoNotInstalled,
    .runCardBackDialog = CardBackDialogNotInstalled,
    .runOptionsDialog = OptionsDialogNotInstalled,
    .openHelp = HelpNotInstalled,
    .saveScreenshot = SaveScreenshotNotInstalled,
    .copyScreenshot = CopyScreenshotNotInstalled,
    .mailScreenshot = MailScreenshotNotInstalled,
    .languageCommand = LanguageCommandNotInstalled,
    .uninstall = UninstallNotInstalled,
    .resetLeaderboards = ResetLeaderboardsNotInstalled,
    .autoMove = AutoMoveNotInstalled,
    .layOutMainWindow = LayOutNotInstalled,
    .readIniInt = ReadIniIntNotInstalled,
    .writeIniInt = WriteIniIntNotInstalled,
    .showStatistics = StatisticsNotInstalled,
};

CommandHooks current = kDefaults;

}  // namespace

// The reference is to the live table, so a caller that keeps it sees later installations.
const CommandHooks& Commands() { return current; }

void InstallCommandHooks(const CommandHooks& hooks) {
  // Each line pairs a slot with the offered function and its own default; a member without a line
  // would keep its old function whatever is offered.
  KeepOr(current.newDeal, hooks.newDeal, kDefaults.newDeal);
  KeepOr(current.undoLastMove, hooks.undoLastMove, kDefaults.undoLastMove);
  KeepOr(current.runCardBackDialog, hooks.runCardBackDialog, kDefaults.runCardBackDialog);
  KeepOr(current.runOptionsDialog, hooks.runOptionsDialog, kDefaults.runOptionsDialog);
  KeepOr(current.openHelp, hooks.openHelp, kDefaults.openHelp);
  KeepOr(current.saveScreenshot, hooks.saveScreenshot, kDefaults.saveScreenshot);
  KeepOr(current.copyScreenshot, hooks.copyScreenshot, kDefaults.copyScreenshot);
  KeepOr(current.mailScreenshot, hooks.mailScreenshot, kDefaults.mailScreenshot);
  KeepOr(current.languageCommand, hooks.languageCommand, kDefaults.languageCommand);
  KeepOr(current.uninstall, hooks.uninstall, kDefaults.uninstall);
  KeepOr(current.resetLeaderboards, hooks.resetLeaderboards, kDefaults.resetLeaderboards);
  KeepOr(current.showStatistics, hooks.showStatistics, kDefaults.showStatistics);
  KeepOr(current.autoMove, hooks.autoMove, kDefaults.autoMove);
  KeepOr(current.layOutMainWindow, hooks.layOutMainWindow, kDefaults.layOutMainWindow);
  KeepOr(current.readIniInt, hooks.readIniInt, kDefaults.readIniInt);
  KeepOr(current.writeIniInt, hooks.writeIniInt, kDefaults.writeIniInt);
}

void ResetCommandHooks() { current = kDefaults; }
