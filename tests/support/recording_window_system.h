// A window system for tests: records repaints and timers, keeps a settable clock.
#pragma once

#include <cstdint>
#include <map>

#include "platform/memory_surface.h"
#include "platform/window_system.h"

struct RecordedWindowSystem {
  int repaints = 0;
  std::map<uintptr_t, uint32_t> runningTimers;  // id -> period
  int timersStarted = 0;
  uint32_t ticks = 0;
  uint32_t slept = 0;
  WindowHandle captured = nullptr;
  int captures = 0;
  // What windowSurface draws on: the window's pixels. Null: windows have no surface.
  MemorySurface* screen = nullptr;
  int surfacesOpened = 0;
};

// Installs the recorder (cleared) and returns it.
RecordedWindowSystem& InstallRecordingWindowSystem();
