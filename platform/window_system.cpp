/*
 * Holds the table of window services that portable code calls through System. It starts out with
 * functions that do nothing, so calls made before an installation are harmless no-ops. Installing
 * changes the table in place, so a reference obtained earlier sees the new services.
 */
#include "platform/window_system.h"

#include "platform/hook_slot.h"

namespace {

void NoRepaint(WindowHandle) {}
void NoStartTimer(WindowHandle, uintptr_t, uint32_t) {}
void NoStopTimer(WindowHandle, uintptr_t) {}
// Time stands still here: a loop waiting for ticks to pass would not end.
uint32_t NoTickCount() { return 0; }
void NoSleep(uint32_t) {}
void NoCapture(WindowHandle) {}
void NoRelease() {}
std::unique_ptr<RasterSurface> NoSurface(WindowHandle) { return nullptr; }

constexpr WindowSystem kInert = {.repaint = NoRepaint,
                                 .startTimer = NoStartTimer,
                                 .stopTimer = NoStopTimer,
                                 .tickCount = NoTickCount,
                                 .sleepMs = NoSleep,
                                 .captureMouse = NoCapture,
                                 .releaseMouse = NoRelease,
                                 .windowSurface = NoSurface};

// Initialized from a constant, so it is ready before constructors of other globals run.
WindowSystem current = kInert;

}  // namespace

const WindowSystem& System() { return current; }

void InstallWindowSystem(const WindowSystem& services) {
  // A new member of WindowSystem needs a line here and an entry in kInert, or installing would not
  // update it.
  KeepOr(current.repaint, services.repaint, kInert.repaint);
  KeepOr(current.startTimer, services.startTimer, kInert.startTimer);
  KeepOr(current.stopTimer, services.stopTimer, kInert.stopTimer);
  KeepOr(current.tickCount, services.tickCount, kInert.tickCount);
  KeepOr(current.sleepMs, services.sleepMs, kInert.sleepMs);
  KeepOr(current.captureMouse, services.captureMouse, kInert.captureMouse);
  KeepOr(current.releaseMouse, services.releaseMouse, kInert.releaseMouse);
  KeepOr(current.windowSurface, services.windowSurface, kInert.windowSurface);
}
