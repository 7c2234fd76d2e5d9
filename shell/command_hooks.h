// Entry points of other subsystems that menu commands run. Each member
// defaults to a placeholder that does nothing until its owner installs the
// real function; InstallCommandHooks keeps the placeholder for null members.
#pragma once

#include <cstdint>

struct CommandHooks {
  void (*newDeal)();                     // 1001; defaults to the game's NewDeal
  void (*undoLastMove)();                // 1002
  void (*runCardBackDialog)();           // 1003
  void (*runOptionsDialog)();            // 1004
  void (*openHelp)();                    // 1006
  void (*saveScreenshot)();              // 3001
  void (*copyScreenshot)();              // 3002
  void (*mailScreenshot)();              // 3003
  void (*languageCommand)(int command);  // 3200 .. 3300, translation export 3290 and import 3291
  void (*uninstall)();                   // 3405, asks first
  void (*resetLeaderboards)();           // 3408, asks first
  void (*autoMove)();                    // 40001
  void (*layOutMainWindow)();            // after leaderboardView changes
  // The INI file: one integer key of the program's section, read and written at once.
  int32_t (*readIniInt)(const char16_t* key, int32_t fallback);
  void (*writeIniInt)(const char16_t* key, int32_t value);
  void (*showStatistics)();  // 4120
};

const CommandHooks& Commands();
void InstallCommandHooks(const CommandHooks& hooks);
// Back to the defaults (tests).
void ResetCommandHooks();
