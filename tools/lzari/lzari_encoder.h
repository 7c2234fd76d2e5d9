// LZARI compression for the build: the exact counterpart of lzari::Decompress.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lzari {

// The payload for data: its size as 4 bytes little-endian, then the bit stream.
// Fails for data of 4 GiB or more, which the size field cannot hold.
bool Compress(std::span<const uint8_t> data, std::vector<uint8_t>& payload);

}  // namespace lzari
