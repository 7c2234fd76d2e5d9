#include "tests/support/recording_window_system.h"

namespace {

RecordedWindowSystem recorded;

void Repaint(WindowHandle) { ++recorded.repaints; }
void StartTimer(WindowHandle, uintptr_t id, uint32_t period) {
  recorded.runningTimers[id] = period;
  ++recorded.timersStarted;
}
void StopTimer(WindowHandle, uintptr_t id) { recorded.runningTimers.erase(id); }
uint32_t Ticks() { return recorded.ticks; }
void SleepFor(uint32_t ms) {
  recorded.slept += ms;
  recorded.ticks += ms;
}
void Capture(WindowHandle window) { recorded.captured = window; }
void Release() { recorded.captured = nullptr; }

}  // namespace

RecordedWindowSystem& InstallRecordingWindowSystem() {
  recorded = RecordedWindowSystem();
  InstallWindowSystem({Repaint, StartTimer, StopTimer, Ticks, SleepFor, Capture, Release});
  return recorded;
}
