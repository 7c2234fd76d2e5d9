#pragma once

#include <windows.h>

// Saves a bitmap as a PNG file through the system's PNG encoder; false on failure.
bool SaveBitmapAsPng(HBITMAP bitmap, const wchar_t* path);
