#include "shell/command_hooks.h"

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
void AutoMoveNotInstalled() {}
void LayOutNotInstalled() {}
int32_t ReadIniIntNotInstalled(const char16_t*, int32_t fallback) { return fallback; }
void WriteIniIntNotInstalled(const char16_t*, int32_t) {}

constexpr CommandHooks kDefaults = {
    NewDeal,
    UndoNotInstalled,
    CardBackDialogNotInstalled,
    OptionsDialogNotInstalled,
    HelpNotInstalled,
    SaveScreenshotNotInstalled,
    CopyScreenshotNotInstalled,
    MailScreenshotNotInstalled,
    LanguageCommandNotInstalled,
    UninstallNotInstalled,
    ResetLeaderboardsNotInstalled,
    AutoMoveNotInstalled,
    LayOutNotInstalled,
    ReadIniIntNotInstalled,
    WriteIniIntNotInstalled,
};

CommandHooks current = kDefaults;

template <typename Fn>
void Take(Fn& slot, Fn given, Fn fallback) {
  slot = given ? given : fallback;
}

}  // namespace

const CommandHooks& Commands() { return current; }

void InstallCommandHooks(const CommandHooks& hooks) {
  Take(current.newDeal, hooks.newDeal, kDefaults.newDeal);
  Take(current.undoLastMove, hooks.undoLastMove, kDefaults.undoLastMove);
  Take(current.runCardBackDialog, hooks.runCardBackDialog, kDefaults.runCardBackDialog);
  Take(current.runOptionsDialog, hooks.runOptionsDialog, kDefaults.runOptionsDialog);
  Take(current.openHelp, hooks.openHelp, kDefaults.openHelp);
  Take(current.saveScreenshot, hooks.saveScreenshot, kDefaults.saveScreenshot);
  Take(current.copyScreenshot, hooks.copyScreenshot, kDefaults.copyScreenshot);
  Take(current.mailScreenshot, hooks.mailScreenshot, kDefaults.mailScreenshot);
  Take(current.languageCommand, hooks.languageCommand, kDefaults.languageCommand);
  Take(current.uninstall, hooks.uninstall, kDefaults.uninstall);
  Take(current.resetLeaderboards, hooks.resetLeaderboards, kDefaults.resetLeaderboards);
  Take(current.autoMove, hooks.autoMove, kDefaults.autoMove);
  Take(current.layOutMainWindow, hooks.layOutMainWindow, kDefaults.layOutMainWindow);
  Take(current.readIniInt, hooks.readIniInt, kDefaults.readIniInt);
  Take(current.writeIniInt, hooks.writeIniInt, kDefaults.writeIniInt);
}

void ResetCommandHooks() { current = kDefaults; }
