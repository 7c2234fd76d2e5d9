// Installs command hooks and window actions that write what they are asked
// to do into one log, for the dispatcher's tests (natively and under Wine).
#pragma once

#include <map>
#include <string>

#include "shell/shell_window_actions.h"

struct CommandRecorder {
  std::string log;                    // space-separated steps, in order
  std::map<std::u16string, int> ini;  // what readIniInt answers, what writeIniInt wrote
  TimeZoneReading zone = {1, 0};
};

// Installs the recorders (cleared) and resets the shell's state, the theme and options.
CommandRecorder& InstallCommandRecorder();
// Puts the default hooks and actions back.
void RemoveCommandRecorder();
