// The single undo record: the last stock click, recycle or accepted move.
#pragma once

#include <cstdint>

struct UndoRecord {
  int32_t undoFrom = -1;
  int32_t undoTo = -1;
  int32_t undoCount = 0;
  int32_t undoScore = 0;
  int32_t undoShown = 0;
};

extern UndoRecord undoRecord;

// Ignores a move onto the same pile and a move of no cards.
void RecordUndo(int from, int to, int count, int score, int shown);
void ClearUndo();
inline bool UndoHeld() { return undoRecord.undoFrom != -1 && undoRecord.undoCount > 0; }
// Takes the recorded move back, restores the score from before it and clears the record.
void Undo();
