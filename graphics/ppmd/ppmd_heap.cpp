#include "graphics/ppmd/ppmd_heap.h"

#include <cstdlib>

namespace quen::ppmd {
namespace {

constexpr uint32_t kFreeStamp = 0xFFFFFFFFu;
// The first unit of the block is a guard so that no unit or text byte sits at offset 0.
constexpr uint32_t kOrigin = kUnitSize;

constexpr UnitClasses MakeUnitClasses() {
  UnitClasses c{};
  unsigned units = 0;
  for (int i = 0; i < kIndexCount; ++i) {
    units += i < 4 ? 1 : i < 8 ? 2 : i < 12 ? 3 : 4;
    c.units_of_index[i] = static_cast<uint8_t>(units);
  }
  for (unsigned u = 1, i = 0; u <= 128; ++u) {
    if (c.units_of_index[i] < u) ++i;
    c.index_of_units[u - 1] = static_cast<uint8_t>(i);
  }
  return c;
}

// A free block keeps a stamp, its unit count and the next free block of its class in its first unit.
uint32_t NodeUnits(const PpmdHeap& h, uint32_t node) { return Load32(h.At(node + 4)); }
uint32_t NodeNext(const PpmdHeap& h, uint32_t node) { return Load32(h.At(node + 8)); }

}  // namespace

const UnitClasses kUnitClasses = MakeUnitClasses();

void* SystemMemory(size_t bytes) { return std::malloc(bytes); }

void PpmdHeap::FreeDeleter::operator()(uint8_t* p) const { std::free(p); }

bool PpmdHeap::Allocate(uint32_t bytes, PpmdMemorySource source) {
  base.reset();
  size = 0;
  // A guard unit below and one above the model memory.
  auto* block = static_cast<uint8_t*>(source(static_cast<size_t>(bytes) + 2 * kUnitSize));
  if (!block) return false;
  base.reset(block);
  size = bytes;
  // The unit above the model memory ends every run of free blocks.
  std::memset(At(kOrigin + size), 0, kUnitSize);
  Reset();
  return true;
}

void PpmdHeap::Reset() {
  for (uint32_t& head : free_list) head = 0;
  text = kOrigin;
  *At(text) = 0;
  hi_unit = kOrigin + size;
  lo_unit = units_start = hi_unit - size / 8 / kUnitSize * 7 * kUnitSize;
  glue_count = 0;
}

void PpmdHeap::InsertNode(uint32_t node, int index) {
  uint8_t* p = At(node);
  Store32(p, kFreeStamp);
  Store32(p + 4, UnitsOf(index));
  Store32(p + 8, free_list[index]);
  free_list[index] = node;
}

uint32_t PpmdHeap::RemoveNode(int index) {
  uint32_t node = free_list[index];
  free_list[index] = NodeNext(*this, node);
  return node;
}

void PpmdHeap::SplitBlock(uint32_t block, int old_index, int new_index) {
  unsigned rest = UnitsOf(old_index) - UnitsOf(new_index);
  uint32_t piece = block + UnitsOf(new_index) * kUnitSize;
  int i = IndexOf(rest);
  if (UnitsOf(i) != rest) {
    --i;
    InsertNode(piece, i);
    piece += UnitsOf(i) * kUnitSize;
    rest -= UnitsOf(i);
  }
  InsertNode(piece, IndexOf(rest));
}

void PpmdHeap::GlueFreeBlocks() {
  glue_count = 1 << 13;
  // The gap between the two allocation fronts is free but on no list: stop merges there.
  if (lo_unit != hi_unit) Store32(At(lo_unit), 0);

  // Chain every free block into one list (reusing the next field) and merge each with the free
  // blocks right after it. A block swallowed later than it was chained stays in the chain with no
  // units, always before the block that swallowed it, so refilling never overwrites a link still to come.
  uint32_t chain = 0, last = 0;
  for (int i = 0; i < kIndexCount; ++i) {
    uint32_t node = free_list[i];
    free_list[i] = 0;
    while (node) {
      uint32_t following = NodeNext(*this, node);
      uint32_t units = NodeUnits(*this, node);
      if (units != 0) {
        if (last)
          Store32(At(last + 8), node);
        else
          chain = node;
        last = node;
        for (;;) {
          uint32_t next = node + units * kUnitSize;
          uint32_t next_units = NodeUnits(*this, next);
          if (Load32(At(next)) != kFreeStamp || next_units == 0 || units + next_units >= 0x10000) break;
          units += next_units;
          Store32(At(next + 4), 0);
        }
        Store32(At(node + 4), units);
      }
      node = following;
    }
  }
  if (last) Store32(At(last + 8), 0);

  // Hand the merged blocks back to the lists in pieces of at most 128 units.
  for (uint32_t node = chain; node;) {
    uint32_t following = NodeNext(*this, node);
    unsigned units = NodeUnits(*this, node);
    if (units != 0) {
      for (; units > 128; units -= 128, node += 128 * kUnitSize) InsertNode(node, kIndexCount - 1);
      int i = IndexOf(units);
      if (UnitsOf(i) != units) {
        --i;
        unsigned k = units - UnitsOf(i);
        InsertNode(node + UnitsOf(i) * kUnitSize, static_cast<int>(k) - 1);
      }
      InsertNode(node, i);
    }
    node = following;
  }
}

uint32_t PpmdHeap::AllocUnitsRare(int index) {
  if (glue_count == 0) {
    GlueFreeBlocks();
    if (free_list[index]) return RemoveNode(index);
  }
  int i = index;
  do {
    if (++i == kIndexCount) {
      // No larger block either: take the units from the top of the text area.
      --glue_count;
      uint32_t bytes = UnitsOf(index) * kUnitSize;
      if (units_start - text > bytes) return units_start -= bytes;
      return 0;
    }
  } while (!free_list[i]);
  uint32_t block = RemoveNode(i);
  SplitBlock(block, i, index);
  return block;
}

uint32_t PpmdHeap::AllocContext() {
  if (hi_unit != lo_unit) return hi_unit -= kUnitSize;
  if (free_list[0]) return RemoveNode(0);
  return AllocUnitsRare(0);
}

uint32_t PpmdHeap::AllocUnits(unsigned units) {
  int index = IndexOf(units);
  if (free_list[index]) return RemoveNode(index);
  uint32_t bytes = UnitsOf(index) * kUnitSize;
  if (hi_unit - lo_unit >= bytes) {
    uint32_t block = lo_unit;
    lo_unit += bytes;
    return block;
  }
  return AllocUnitsRare(index);
}

uint32_t PpmdHeap::ExpandUnits(uint32_t block, unsigned old_units) {
  int old_index = IndexOf(old_units);
  if (old_index == IndexOf(old_units + 1)) return block;
  uint32_t moved = AllocUnits(old_units + 1);
  if (moved) {
    std::memcpy(At(moved), At(block), old_units * kUnitSize);
    InsertNode(block, old_index);
  }
  return moved;
}

uint32_t PpmdHeap::ShrinkUnits(uint32_t block, unsigned old_units, unsigned new_units) {
  int old_index = IndexOf(old_units);
  int new_index = IndexOf(new_units);
  if (old_index == new_index) return block;
  if (free_list[new_index]) {
    uint32_t moved = RemoveNode(new_index);
    std::memcpy(At(moved), At(block), new_units * kUnitSize);
    InsertNode(block, old_index);
    return moved;
  }
  SplitBlock(block, old_index, new_index);
  return block;
}

void PpmdHeap::FreeUnits(uint32_t block, unsigned units) { InsertNode(block, IndexOf(units)); }

}  // namespace quen::ppmd
