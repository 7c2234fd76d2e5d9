#include "shell/shell_window_actions.h"

namespace {

void Nothing() {}
void NothingFor(int) {}
void NoCaption(const char16_t*) {}
void NoPage(const std::u16string&) {}
TimeZoneReading NoTimeZone() { return {0, 0}; }

ShellWindowActions current = {Nothing, Nothing, Nothing, Nothing, NothingFor, NoCaption, NoPage, Nothing, NoTimeZone};

}  // namespace

const ShellWindowActions& WindowActions() { return current; }

void InstallShellWindowActions(const ShellWindowActions& a) {
  current.postCloseRequest = a.postCloseRequest ? a.postCloseRequest : Nothing;
  current.sendCloseRequest = a.sendCloseRequest ? a.sendCloseRequest : Nothing;
  current.invalidateMainWindow = a.invalidateMainWindow ? a.invalidateMainWindow : Nothing;
  current.redrawMenuBar = a.redrawMenuBar ? a.redrawMenuBar : Nothing;
  current.uncheckMenuItem = a.uncheckMenuItem ? a.uncheckMenuItem : NothingFor;
  current.setMainCaption = a.setMainCaption ? a.setMainCaption : NoCaption;
  current.openWebPage = a.openWebPage ? a.openWebPage : NoPage;
  current.rebuildThemeBrushes = a.rebuildThemeBrushes ? a.rebuildThemeBrushes : Nothing;
  current.readTimeZone = a.readTimeZone ? a.readTimeZone : NoTimeZone;
}
