// What the command dispatcher needs from the main window and the system. The
// Win32 build installs the real actions (commands_win.cpp); tests install
// recorders. Members left null do nothing.
#pragma once

#include <cstdint>
#include <string>

struct TimeZoneReading {
  uint32_t result;  // the system's answer; 0 means a zone without daylight-saving rules
  int32_t bias;     // minutes, UTC = local time + bias
};

struct ShellWindowActions {
  void (*postCloseRequest)();
  void (*sendCloseRequest)();
  void (*invalidateMainWindow)();  // the whole client area, without erasing
  void (*redrawMenuBar)();
  void (*uncheckMenuItem)(int command);
  void (*setMainCaption)(const char16_t* text);
  void (*openWebPage)(const std::u16string& address);  // "open" verb, plain show command
  void (*rebuildThemeBrushes)();
  TimeZoneReading (*readTimeZone)();
};

const ShellWindowActions& WindowActions();
void InstallShellWindowActions(const ShellWindowActions& actions);
