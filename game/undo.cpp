#include "game/undo.h"

#include "game/shell_hooks.h"

UndoRecord undoRecord;

void RecordUndo(int from, int to, int count, int score, int shown) {
  if (from == to || count == 0) return;
  undoRecord = {from, to, count, score, shown};
  Shell().setUndoEnabled(true);
}

void ClearUndo() {
  undoRecord.undoFrom = -1;
  undoRecord.undoTo = -1;
  undoRecord.undoCount = 0;
  Shell().setUndoEnabled(false);
}
