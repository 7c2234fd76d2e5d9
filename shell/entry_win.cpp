#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "cards/shared_random.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "graphics/pictures/artwork_images.h"
#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "installer/installer_args.h"
#include "installer/installer_win.h"
#include "platform/win32/first_frame_trace_win.h"
#include "platform/win32/gdiplus_canvas_win.h"
#include "platform/win32/wide_text_win.h"
#include "platform/win32/window_system_win.h"
#include "settings/settings_store.h"
#include "settings/settings_store_win.h"
#include "shell/deals/winnable_option.h"
#include "shell/language_setting.h"
#include "shell/main_window_win.h"
#include "shell/options/shell_settings.h"
#include "shell/placement/window_placement_win.h"
#include "shell/program_wiring_win.h"
#include "shell/shared_texts.h"
#include "shell/shell_state.h"
#include "shell/status_bar/status_bar_win.h"
#include "themes/dark_mode/dark_controls_win.h"
#include "themes/dark_mode/dark_mode_win.h"

namespace {

// DPI awareness where the system offers it; says whether it was switched on.
bool BecomeDpiAware() {
  HMODULE user32 = LoadLibraryW(L"user32.dll");  // stays loaded for the run
  if (!user32) return false;
  using SetAwareFn = BOOL(WINAPI*)();
  auto setAware = reinterpret_cast<SetAwareFn>(reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDPIAware")));
  return setAware && setAware();
}

std::u16string LoadInitialText(HINSTANCE instance, UINT id, int capacity) {
  std::u16string text(static_cast<size_t>(capacity), u'\0');
  const int length = LoadStringW(instance, id, reinterpret_cast<wchar_t*>(text.data()), capacity);
  text.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return text;
}

void LoadInitialTexts(HINSTANCE instance) {
  sharedTexts.endGameQuestion = LoadInitialText(instance, 1302, 128);
  sharedTexts.playAgainQuestion = LoadInitialText(instance, 1304, 128);
  sharedTexts.pointsFormat = LoadInitialText(instance, 1305, 64);
  sharedTexts.timeFormat = LoadInitialText(instance, 1306, 64);
}

// The settings file, and the language stored in it (the system's choice by default).
void SettleSettingsAndLanguage() {
  InstallWin32ProfileFunctions();
  LocateSettingsFileFromSystem();
  SelectLanguageFromSystem();
  LoadStoredLanguage(currentLanguage);
}

void InitCommonControlBars() {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
}

int RunMessageLoop(HACCEL accelerators) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (accelerators && TranslateAcceleratorW(mainWindow, accelerators, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  MarkProgramEntry();
  const std::u16string arguments = FromWide(commandLine);
  appInstance = instance;
  CoInitialize(nullptr);
  InstallWin32WindowSystem();
  InstallProgramHooks();
  SeedRandom(GetTickCount());  // the table's own seeding at construction
  if (BecomeDpiAware()) {
    InitDarkMode();
    InstallDarkModeHook();
  }
  // The texts and the artwork are decoded on workers while GDI+ starts. The
  // installer shows no cards: it neither waits for the artwork nor leaves its
  // worker running when it ends the program.
  const bool installer = InstallerModeRequested(arguments);
  BeginLoadingLanguageArchive();
  if (!installer) BeginParsingArtwork();
  WarmUpGdiplus();
  FinishLoadingLanguageArchive();
  SelectLanguageFromSystem();
  if (installer) {
    ModalUiScope modal;
    if (RunInstallerModes(arguments)) return 0;
  }
  SettleSettingsAndLanguage();
  LoadSettings();
  LoadInitialTexts(instance);
  if (!RegisterMainWindowClass(instance)) return 1;
  InitCommonControlBars();
  SeedRandom(GetTickCount());
  game.lastDealMode = CurrentScoringMode();
  OutputDebugStringA("4--------------------------/n");
  HWND window = CreateMainWindow(instance);
  OutputDebugStringA("4--------------------------/n");
  if (!window) return 1;
  if (SystemPrefersDarkApps()) SetTitleBarDark(window);
  mainWindow = window;
  ConnectMainWindow(window);
  CreateStatusBar(window);
  LayOutMainWindow();
  OutputDebugStringA("4/n");
  RebuildMenuBar();
  UpdateStatusText();
  RestoreWindowPlacement(window);
  if (!IsWindowVisible(window)) ShowMainWindowFirstTime(window);
  // Started with Windows: the game waits in the task bar until the player wants it.
  if (IsStartupLaunch(arguments)) ShowWindow(window, SW_SHOWMINNOACTIVE);
  UpdateWindow(window);
  const int exitCode = RunMessageLoop(LoadAcceleratorsW(instance, MAKEINTRESOURCEW(103)));
  EndWinnableOnly();
  SaveSettings();
  CoUninitialize();
  return exitCode;
}
