#pragma once

// Makes DibImage allocate DIB sections, so every picture has an HBITMAP.
void InstallDibSectionAllocator();
