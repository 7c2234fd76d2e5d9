// LZARI decompression from memory into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lzari {

// No valid stream expands a byte into more than about 600 bytes, so a size field
// beyond this ratio (or beyond the absolute cap) marks a corrupt payload.
constexpr uint64_t kMaxExpansionPerByte = 1024;
constexpr uint64_t kMaxDecodedSize = 64u << 20;

// The largest decompressed size a payload of this many bytes may announce.
uint64_t DecodedSizeLimit(size_t payloadSize);

// Decodes a payload (4-byte little-endian decompressed size, then the bit stream)
// into out. Fails, leaving out empty, when the size field is missing or exceeds
// DecodedSizeLimit.
bool Decompress(std::span<const uint8_t> payload, std::vector<uint8_t>& out);

}  // namespace lzari
