// Where the elements of a card face go, as fractions of the picture size.
#pragma once

#include <vector>

struct PipPosition {
  float fx, fy;
};

// The card's row of pip positions; the first pass draws all of them, the second
// (turned by 180 degrees) the first `SecondPassPips` again.
const std::vector<PipPosition>& PipRow(int rank);
int FirstPassPips(int rank);
int SecondPassPips(int rank);
// "A", "2" ... "10", "J", "Q", "K".
const char16_t* RankLabel(int rank);
inline bool IsCourtRank(int rank) { return rank >= 10 && rank <= 12; }

constexpr float kPipSize = 0.25f;           // of the width
constexpr float kCornerSymbolSize = 0.18f;  // of the width
constexpr float kIndexFontSize = 0.2f;      // of the width

struct LabelPlacement {
  const char16_t* text;
  float x, y;  // pixels
};
// The index strings of a rank at picture size w x h: one, or two for the Ten.
std::vector<LabelPlacement> LabelPlacements(int rank, float w, float h);
