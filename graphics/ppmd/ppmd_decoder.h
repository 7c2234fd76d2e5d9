#pragma once
// Decodes a bare PPMd variant I stream (no header, ends with the end marker)
// from memory, a piece at a time.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "graphics/ppmd/ppmd_model.h"
#include "graphics/ppmd/ppmd_range_coder.h"

namespace quen::ppmd {

class PpmdDecoder {
 public:
  // False when the model memory cannot be allocated. `data` must outlive decoding.
  bool Start(const uint8_t* data, size_t size, const PpmdParameters& parameters,
             PpmdMemorySource source = SystemMemory);
  // Writes up to `capacity` decoded bytes to `out`; returns how many.
  size_t Decode(uint8_t* out, size_t capacity);
  // The end marker was read or the stream broke off; nothing more will come.
  bool finished() const { return finished_; }
  // The stream ended with its end marker, within its own bytes.
  bool ended_cleanly() const { return ended_cleanly_; }
  unsigned restarts() const { return model_ ? model_->restarts : 0; }

 private:
  int DecodeSymbol();  // the next byte, or -1 at the end
  bool DecodeInContext();
  bool DecodeMasked();

  std::unique_ptr<PpmdModel> model_;
  RangeDecoder coder_;
  bool finished_ = true;
  bool ended_cleanly_ = false;
};

}  // namespace quen::ppmd
