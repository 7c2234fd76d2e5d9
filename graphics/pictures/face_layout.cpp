/*
 * Answers layout questions by zero-based rank: 0 is the Ace, 9 the Ten, 10 to 12 the court cards.
 * Pip rows cover only the upper half and the middle, because a second pass turned by 180 degrees
 * supplies the rest. A rank outside a table gives an empty row, a zero count or a null label.
 */
#include "graphics/pictures/face_layout.h"

namespace {

// Order matters: on a card with an odd number of pips the last entry is the unpaired one, which
// the second pass leaves out.
const std::vector<PipPosition> kRows[10] = {
    {{0.5f, 0.5f}},
    {{0.5f, 0.3f}},
    {{0.5f, 0.25f}, {0.5f, 0.5f}},
    {{0.3f, 0.3f}, {0.7f, 0.3f}},
    {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.5f, 0.5f}},
    {{0.3f, 0.25f}, {0.7f, 0.25f}, {0.7f, 0.5f}},
    {{0.3f, 0.25f}, {0.3f, 0.5f}, {0.7f, 0.25f}, {0.5f, 0.37f}},
    {{0.3f, 0.25f}, {0.5f, 0.35f}, {0.7f, 0.25f}, {0.3f, 0.5f}},
    {{0.3f, 0.25f}, {0.3f, 0.4f}, {0.7f, 0.25f}, {0.7f, 0.4f}, {0.5f, 0.3f}},
    {{0.3f, 0.25f}, {0.3f, 0.4f}, {0.7f, 0.25f}, {0.7f, 0.4f}, {0.5f, 0.3f}},
};

const char16_t* const kLabels[13] = {u"A", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"J", u"Q", u"K"};

}  // namespace

const std::vector<PipPosition>& PipRow(int rank) {
  static const std::vector<PipPosition> none;
  return rank >= 0 && rank < 10 ? kRows[rank] : none;
}

// The two passes add up to rank + 1 pips: the Seven (rank 6) gets 4, then 3.
int FirstPassPips(int rank) { return rank >= 0 && rank < 10 ? (rank + 2) / 2 : 0; }
int SecondPassPips(int rank) { return rank >= 0 && rank < 10 ? (rank + 1) / 2 : 0; }

const char16_t* RankLabel(int rank) { return rank >= 0 && rank < 13 ? kLabels[rank] : nullptr; }

std::vector<LabelPlacement> LabelPlacements(int rank, float w, float h) {
  if (rank == 9) {
    // Two strings set tight, a little higher than the other indices.
    const float y = 0.0005f * h;
    // At w = 240 the "0" sits at 7 + 4.8 = 11.8 and the "1" at 4.8 - 12 = -7.2, so the second
    // string is the left one.
    return {{u"0", static_cast<float>(static_cast<int>(0.03f * w)) + 0.02f * w, y},
            {u"1", 0.02f * w - static_cast<float>(static_cast<int>(0.05f * w)), y}};
  }
  const float x = rank == 11 ? -0.02f * w : (rank == 12 ? -0.01f * w : 0.01f * w);
  return {{RankLabel(rank), x, 0.01f * h}};
}
