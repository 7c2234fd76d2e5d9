// A start-up timing a debugger (or Wine's debug channel) can read: the time
// from the program's entry to its first painted frame, said once.
#pragma once

void MarkProgramEntry();
// After the first frame is on the window: "first frame N us after entry".
void NoteFrameShown();
