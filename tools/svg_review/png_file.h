#pragma once

#include <cstdint>

// Writes straight-alpha R, G, B, A pixels as a PNG file; false on failure.
bool WritePngFile(const char* path, const uint8_t* rgba, int width, int height, int stride);
