/*
 * Stamps the performance counter at entry; the first NoteFrameShown after that writes the elapsed
 * microseconds to the debugger output. Without a stamp it returns early and the one report stays
 * unspent.
 */
#include "platform/win32/first_frame_trace_win.h"

#include <windows.h>

#include <cstdio>

namespace {

LARGE_INTEGER entry = {};
bool said = false;

}  // namespace

void MarkProgramEntry() { QueryPerformanceCounter(&entry); }

void NoteFrameShown() {
  if (said || entry.QuadPart == 0) return;
  said = true;
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  char line[64];
  std::snprintf(line, sizeof line, "first frame %lld us after entry\n",
                static_cast<long long>((now.QuadPart - entry.QuadPart) * 1000000 / frequency.QuadPart));
  OutputDebugStringA(line);
}
