#pragma once

// Starts GDI+ once (it is never shut down) and installs it as the graphics backend.
bool InstallGdiplusBackend();
