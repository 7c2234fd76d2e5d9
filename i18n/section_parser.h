// Entry lines "<number>=<text>" of a language section, a translator's file or
// the header, parsed in place: line ends become NUL and texts point into the text.
#pragma once

#include "i18n/language_archive.h"

// The highest identifier that every map holds, with or without text.
constexpr TextId kAlwaysPresentIds = 255;

// Resets identifiers 0 .. 255 to no text, then stores each entry line's text
// under its number (a later line wins; negative numbers are skipped).
void ParseSectionInto(char16_t* text, TextMap& texts);

// Fills the 128 header entries; backslash-r and backslash-n become CR and LF.
void ParseHeaderInto(char16_t* text, const char16_t* (&table)[kHeaderTexts]);
