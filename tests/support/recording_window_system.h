// A window system for tests: records repaints and timers, keeps a settable clock.
#pragma once

#include <cstdint>
#include <map>

#include "platform/window_system.h"

struct RecordedWindowSystem {
  int repaints = 0;
  std::map<uintptr_t, uint32_t> runningTimers;  // id -> period
  int timersStarted = 0;
  uint32_t ticks = 0;
  uint32_t slept = 0;
  WindowHandle captured = nullptr;
};

// Installs the recorder (cleared) and returns it.
RecordedWindowSystem& InstallRecordingWindowSystem();
