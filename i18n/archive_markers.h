// The two lines that frame the archive inside the executable. The program scans
// its own file for them, so they are composed at run time: as literals they would
// sit in the file ahead of the archive and be found first.
#pragma once

#include <string>

std::string ArchiveStartMarker();
std::string ArchiveEndMarker();
