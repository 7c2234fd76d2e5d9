#pragma once
// Compresses bytes into a bare PPMd variant I stream that the artwork
// decoder reads: no header, the end marker last.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/ppmd/ppmd_model.h"

namespace quen::ppmd {

// False when the model memory cannot be had or the model cannot code the input.
bool PpmdEncode(const uint8_t* data, size_t size, const PpmdParameters& parameters, std::vector<uint8_t>* stream);

}  // namespace quen::ppmd
