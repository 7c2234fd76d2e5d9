// Whole-file reading and writing for the build's host tools.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

bool ReadFileBytes(const char* path, std::vector<uint8_t>& bytes);
bool WriteFileBytes(const char* path, std::span<const uint8_t> bytes);
