#include <windows.h>

#include "cards/shared_random.h"
#include "platform/win32/window_system_win.h"
#include "shell/main_window_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  InstallWin32WindowSystem();
  SeedRandom(GetTickCount());
  HWND window = CreateMainWindow(instance);
  if (!window) return 1;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
