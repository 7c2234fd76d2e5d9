#pragma once
// The model's memory: one block carved into 12-byte units for contexts and
// symbol lists (growing down from the top and up from the middle) and a text
// area at the bottom that records the symbols seen. Everything inside the
// block is addressed by 32-bit offsets so the layout is the same on every
// target; offset 0 means "none".

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace quen::ppmd {

constexpr uint32_t kUnitSize = 12;
constexpr int kIndexCount = 38;

// Where the model memory comes from: returns a block of `bytes` (not cleared) or null.
using PpmdMemorySource = void* (*)(size_t bytes);
void* SystemMemory(size_t bytes);

struct PpmdHeap {
  // Takes `bytes` of model memory from `source`; false when it is not available.
  bool Allocate(uint32_t bytes, PpmdMemorySource source);
  // Empties the heap: no units in use, the text area starts again.
  void Reset();

  uint32_t AllocContext();
  uint32_t AllocUnits(unsigned units);
  // Grows a block of `old_units` by one unit, moving it when its size class changes.
  uint32_t ExpandUnits(uint32_t block, unsigned old_units);
  uint32_t ShrinkUnits(uint32_t block, unsigned old_units, unsigned new_units);
  void FreeUnits(uint32_t block, unsigned units);

  uint8_t* At(uint32_t offset) const { return base.get() + offset; }

  struct FreeDeleter {
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t, FreeDeleter> base;
  uint32_t size = 0;  // bytes of model memory, the guard units not counted
  uint32_t text = 0;  // next free byte of the text area (kept defined: it may be read as text)
  uint32_t units_start = 0;
  uint32_t lo_unit = 0;
  uint32_t hi_unit = 0;
  uint32_t glue_count = 0;
  uint32_t free_list[kIndexCount] = {};

 private:
  uint32_t AllocUnitsRare(int index);
  void GlueFreeBlocks();
  void InsertNode(uint32_t node, int index);
  uint32_t RemoveNode(int index);
  void SplitBlock(uint32_t block, int old_index, int new_index);
};

// Size classes of unit blocks: 1-4 by one, 6-12 by two, 15-24 by three, then by four up to 128.
struct UnitClasses {
  uint8_t units_of_index[kIndexCount];
  uint8_t index_of_units[128];  // by units - 1: the smallest class that holds them
};
extern const UnitClasses kUnitClasses;

inline unsigned UnitsOf(int index) { return kUnitClasses.units_of_index[index]; }
inline int IndexOf(unsigned units) { return kUnitClasses.index_of_units[units - 1]; }

inline uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline uint16_t Load16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
inline void Store16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }

}  // namespace quen::ppmd
