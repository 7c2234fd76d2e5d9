// The command numbers of the main window's menu items and accelerators.
#pragma once

enum Command {
  kCmdNewGame = 1001,
  kCmdUndo = 1002,
  kCmdCardBack = 1003,
  kCmdOptions = 1004,
  kCmdExit = 1005,
  kCmdHelp = 1006,
  kCmdSaveScreenshot = 3001,
  kCmdCopyScreenshot = 3002,
  kCmdMailScreenshot = 3003,
  kCmdFirstLanguage = 3200,  // the language submenu's items start here
  kCmdTranslationExport = 3290,
  kCmdTranslationImport = 3291,
  kCmdLastLanguage = 3300,
  kCmdLicence = 3400,
  kCmdHomepage = 3401,
  kCmdDonate = 3402,
  kCmdFaq = 3404,
  kCmdUninstall = 3405,
  kCmdCloseWindow = 3406,
  kCmdFreewarePage = 3407,
  kCmdResetLeaderboards = 3408,
  kCmdFirstTheme = 3501,  // 3501 .. 3511, one per theme
  kCmdLastTheme = 3511,
  kCmdSound = 3701,
  kCmdBestTimesStandard = 4000,
  kCmdBestTimesVegas = 4001,
  kCmdBestTimesVegasHold = 4002,
  kCmdStatistics = 4120,
  kCmdAutoMove = 40001,
  kCmdToggleLeaderboard = 40002,
};
