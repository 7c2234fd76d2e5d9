#include "platform/window_system.h"

namespace {

void NoRepaint(WindowHandle) {}
void NoStartTimer(WindowHandle, uintptr_t, uint32_t) {}
void NoStopTimer(WindowHandle, uintptr_t) {}
uint32_t NoTickCount() { return 0; }
void NoSleep(uint32_t) {}
void NoCapture(WindowHandle) {}
void NoRelease() {}
std::unique_ptr<RasterSurface> NoSurface(WindowHandle) { return nullptr; }

constexpr WindowSystem kInert = {NoRepaint, NoStartTimer, NoStopTimer, NoTickCount,
                                 NoSleep,   NoCapture,    NoRelease,   NoSurface};

WindowSystem current = kInert;

template <typename F>
void Take(F& slot, F given, F fallback) {
  slot = given ? given : fallback;
}

}  // namespace

const WindowSystem& System() { return current; }

void InstallWindowSystem(const WindowSystem& services) {
  Take(current.repaint, services.repaint, kInert.repaint);
  Take(current.startTimer, services.startTimer, kInert.startTimer);
  Take(current.stopTimer, services.stopTimer, kInert.stopTimer);
  Take(current.tickCount, services.tickCount, kInert.tickCount);
  Take(current.sleepMs, services.sleepMs, kInert.sleepMs);
  Take(current.captureMouse, services.captureMouse, kInert.captureMouse);
  Take(current.releaseMouse, services.releaseMouse, kInert.releaseMouse);
  Take(current.windowSurface, services.windowSurface, kInert.windowSurface);
}
