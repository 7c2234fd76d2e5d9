// The number of this process's live GDI objects and menus and of its bytes in use
// on its heaps, for tests that repeat an action and check that it leaves nothing
// behind. Wine's GetGuiResources gives no GDI
// count, but its GDI keeps every object in one table indexed by the handle's low
// sixteen bits and takes a handle without its upper bits for the object at that
// index, so asking the type of every index finds them all.
#pragma once

#include <windows.h>

#include <cstdint>

inline int LiveGdiObjects() {
  GdiFlush();
  int count = 0;
  for (uintptr_t index = 1; index <= 0xFFFF; ++index)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
  return count;
}

// Menus the same way: Wine's USER table also takes a handle by its low sixteen
// bits, and its handles are even from 0x20 on.
inline int LiveMenus() {
  int count = 0;
  for (uintptr_t index = 0x20; index <= 0xFFFF; index += 2)
    if (IsMenu(reinterpret_cast<HMENU>(index))) ++count;
  return count;
}

struct HeapBytes {
  size_t live = 0;       // in blocks in use
  size_t committed = 0;  // of the heaps' regions, used or not
};

inline HeapBytes MeasureHeaps() {
  HANDLE heaps[64];
  const DWORD count = GetProcessHeaps(64, heaps);
  HeapBytes bytes;
  for (DWORD i = 0; i < count && i < 64; ++i) {
    if (!HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_REGION) bytes.committed += entry.Region.dwCommittedSize;
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes.live += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return bytes;
}

// The bytes of every block in use on every heap of the process: what a leak
// adds to, unlike the resident size, which freed blocks kept for reuse inflate.
inline size_t LiveHeapBytes() { return MeasureHeaps().live; }
// What the heaps hold from the system: grows, without a leak, where freed blocks
// leave holes that later ones do not fit.
inline size_t CommittedHeapBytes() { return MeasureHeaps().committed; }
