// What portable code needs from the window system, as one table of function
// pointers. The Win32 build installs the real services at start-up; tests
// install recording doubles (tests/support). Portable code never includes
// <windows.h>: windows travel as opaque handles.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/raster_surface.h"

using WindowHandle = void*;  // an HWND on Windows

struct WindowSystem {
  // InvalidateRect on the whole client area followed by UpdateWindow.
  void (*repaint)(WindowHandle window);
  // SetTimer / KillTimer with the caller's timer id.
  void (*startTimer)(WindowHandle window, uintptr_t timerId, uint32_t periodMs);
  void (*stopTimer)(WindowHandle window, uintptr_t timerId);
  // The system's millisecond tick count.
  uint32_t (*tickCount)();
  void (*sleepMs)(uint32_t milliseconds);
  void (*captureMouse)(WindowHandle window);
  void (*releaseMouse)();
  // A surface that draws straight onto the window (its device context); null when there is none.
  std::unique_ptr<RasterSurface> (*windowSurface)(WindowHandle window);
};

// The services in force; never null members.
const WindowSystem& System();
// Replaces the services; members left null become no-ops.
void InstallWindowSystem(const WindowSystem& services);
