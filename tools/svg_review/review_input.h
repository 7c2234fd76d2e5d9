// Where svg_review gets its document text from.
#pragma once

#include <vector>

// Puts the NUL-terminated text `name` stands for into `text`; false when this
// loader does not know the name (or cannot read it).
using ReviewInputLoader = bool (*)(const char* name, std::vector<char>* text);

// An embedded artwork by name: "jack_c" .. "king_s", "suit_c" .. "suit_s".
bool LoadEmbeddedArtwork(const char* name, std::vector<char>* text);
// An SVG file on disk.
bool LoadSvgFile(const char* path, std::vector<char>* text);

// Asks each loader in turn: a new kind of input is one more loader in its table.
bool LoadReviewInput(const char* name, std::vector<char>* text);
