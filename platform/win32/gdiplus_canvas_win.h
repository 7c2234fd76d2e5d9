#pragma once

// Starts GDI+ once (it is never shut down) and installs it as the graphics backend.
bool InstallGdiplusBackend();
// Starts GDI+ and makes its first drawing calls, whose one-time costs would
// otherwise fall on the first rendered picture.
void WarmUpGdiplus();
