// The decompressed archive text cut into its sections and parsed in place.
#pragma once

#include "i18n/language_archive.h"

// archive.buffer holds the UTF-16 text followed by a zero. Sections are cut at
// every "##": the header, two licences, then up to 64 language slots (the
// closing "##" makes a nameless last one); then the English copy, every slot's
// map and percentage, and the header table.
void ParseArchiveText(LanguageArchive& archive);
