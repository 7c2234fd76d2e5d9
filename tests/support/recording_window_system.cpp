/*
 * Answers the window services with counters, a timer table and a clock that moves only by SleepFor
 * or by the test's own hand. No timer ever fires by itself; the test has to send the messages.
 * Surfaces are thin contexts forwarding to the screen the test supplies, so drawing lands in its
 * pixels.
 */
#include "tests/support/recording_window_system.h"

namespace {

RecordedWindowSystem recorded;

void Repaint(WindowHandle) { ++recorded.repaints; }
void StartTimer(WindowHandle, uintptr_t id, uint32_t period) {
  // Timers are keyed by id alone, whatever the window. Starting a running id replaces its period
  // and still counts as a start.
  recorded.runningTimers[id] = period;
  ++recorded.timersStarted;
}
void StopTimer(WindowHandle, uintptr_t id) { recorded.runningTimers.erase(id); }
uint32_t Ticks() { return recorded.ticks; }
void SleepFor(uint32_t ms) {
  recorded.slept += ms;
  // Moving the clock instead of waiting lets a loop that sleeps until a certain tick come to its
  // end.
  recorded.ticks += ms;
}
void Capture(WindowHandle window) {
  recorded.captured = window;
  ++recorded.captures;
}
void Release() { recorded.captured = nullptr; }

// A device context on the recorded screen: draws into it, with its own clipping.
class ScreenContext : public RasterSurface {
 public:
  explicit ScreenContext(MemorySurface& screen) : screen_(screen) {}
  // The clip is kept in the shared screen, so it must be reset here or it would carry over to the
  // next context.
  ~ScreenContext() override { screen_.ResetClip(); }
  int Width() const override { return screen_.Width(); }
  int Height() const override { return screen_.Height(); }
  std::unique_ptr<RasterSurface> CreateCompatible(int w, int h) override { return screen_.CreateCompatible(w, h); }
  void Copy(int dx, int dy, int w, int h, RasterSurface& src, int sx, int sy) override {
    screen_.Copy(dx, dy, w, h, src, sx, sy);
  }
  void ExcludeClip(const PixelRect& r) override { screen_.ExcludeClip(r); }
  void ResetClip() override { screen_.ResetClip(); }
  void FillSolid(const PixelRect& r, uint32_t colour) override { screen_.FillSolid(r, colour); }
  void FillBrush(const PixelRect& r, BrushHandle brush, int ox, int oy) override {
    screen_.FillBrush(r, brush, ox, oy);
  }
  void* NativeContext() override { return &screen_; }

 private:
  MemorySurface& screen_;
};

std::unique_ptr<RasterSurface> WindowSurface(WindowHandle) {
  // The screen is not owned and must outlive the contexts on it. Installing sets it to null, so a
  // test assigns it afterwards.
  if (!recorded.screen) return nullptr;
  ++recorded.surfacesOpened;
  return std::make_unique<ScreenContext>(*recorded.screen);
}

}  // namespace

RecordedWindowSystem& InstallRecordingWindowSystem() {
  recorded = RecordedWindowSystem();
  InstallWindowSystem({Repaint, StartTimer, StopTimer, Ticks, SleepFor, Capture, Release, WindowSurface});
  return recorded;
}
