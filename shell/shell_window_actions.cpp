/*
 * Holds the one table of window and system actions that the shell calls through WindowActions. Its
 * slots start out with functions that do nothing, so callers need no null test even before an
 * installation.
 */
#include "shell/shell_window_actions.h"

#include "platform/hook_slot.h"

namespace {

// Each signature among the slots needs its own empty function, as the pointer types must match.
void Nothing() {}
void NothingFor(int) {}
void NoCaption(const char16_t*) {}
void NoPage(const std::u16string&) {}
// With result 0, SiteRootFor picks the world site for every language but German.
TimeZoneReading NoTimeZone() { return {0, 0}; }

ShellWindowActions current = {.postCloseRequest = Nothing,
                              .sendCloseRequest = Nothing,
                              .invalidateMainWindow = Nothing,
                              .redrawMenuBar = Nothing,
                              .uncheckMenuItem = NothingFor,
                              .setMainCaption = NoCaption,
                              .openWebPage = NoPage,
                              .rebuildThemeBrushes = Nothing,
                              .readTimeZone = NoTimeZone};

}  // namespace

// Refers to the live table, so a later installation shows through a reference already held.
const ShellWindowActions& WindowActions() { return current; }

// A null member gets the empty function given as the third argument.
void InstallShellWindowActions(const ShellWindowActions& a) {
  KeepOr(current.postCloseRequest, a.postCloseRequest, Nothing);
  KeepOr(current.sendCloseRequest, a.sendCloseRequest, Nothing);
  KeepOr(current.invalidateMainWindow, a.invalidateMainWindow, Nothing);
  KeepOr(current.redrawMenuBar, a.redrawMenuBar, Nothing);
  KeepOr(current.uncheckMenuItem, a.uncheckMenuItem, NothingFor);
  KeepOr(current.setMainCaption, a.setMainCaption, NoCaption);
  KeepOr(current.openWebPage, a.openWebPage, NoPage);
  KeepOr(current.rebuildThemeBrushes, a.rebuildThemeBrushes, Nothing);
  KeepOr(current.readTimeZone, a.readTimeZone, NoTimeZone);
}
