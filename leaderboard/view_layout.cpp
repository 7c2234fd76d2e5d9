/*
 * Turns one board's two tables into a flat list of positioned texts, without drawing them. A
 * writer keeps a vertical position that moves down between lines while the column positions stay
 * fixed, so the order of calls is the order on the page. Distances are multiples of the character
 * width and line height, so the layout scales with the font.
 */
#include "leaderboard/view_layout.h"

#include "i18n/text_lookup.h"
#include "leaderboard/entry_format.h"
#include "leaderboard/leaderboard_tables.h"
#include "settings/decimal_text.h"

namespace {

constexpr TextId kTitleLabel = 70010, kFirstBoardName = 70021, kHint = 70030;
constexpr TextId kTimeHeading = 70000, kPointsHeading = 70001;
constexpr TextId kRankHead = 70009, kTimeHead = 70003, kPointsHead = 70002, kPlayerHead = 70004, kDateHead = 70008;

struct Columns {
  int rank, second, third, player, date;
};

// Rounds down: a line height of 17 gives 25.
int OneAndAHalf(int lineHeight) { return lineHeight * 3 / 2; }

class ViewWriter {
 public:
  ViewWriter(const Columns& columns, int y) : columns_(columns), y_(y) {}
  // Leaves y_ alone, so texts share a line until Down is called.
  void At(int x, std::u16string text) { texts_.push_back({x, y_, std::move(text)}); }
  void Down(int pixels) { y_ += pixels; }
  void Heads(TextId second, TextId third) {
    At(columns_.rank, TextOf(kRankHead));
    At(columns_.second, TextOf(second));
    At(columns_.third, TextOf(third));
    At(columns_.player, TextOf(kPlayerHead));
    At(columns_.date, TextOf(kDateHead));
  }
  // Ranks count shown entries, not slots, so an entry that IsShown rejects leaves neither a gap in
  // the numbers nor an empty line.
  void Rows(const LeaderboardTable& table, TableKey key, int lineHeight) {
    int rank = 0;
    for (const LeaderboardEntry& entry : table) {
      if (!IsShown(entry, key)) continue;
      const std::u16string time = FormatDuration(entry.seconds), points = FormatViewPoints(entry.points);
      At(columns_.rank, DecimalText(++rank) + u".");
      // The sort key takes the second column, so the caller must pass Heads its headings in the
      // same order.
      At(columns_.second, key == TableKey::kTime ? time : points);
      At(columns_.third, key == TableKey::kTime ? points : time);
      At(columns_.player, entry.name);
      At(columns_.date, FormatEntryDate(entry.date));
      Down(lineHeight);
    }
  }
  // Moves the list out, so this must be the last call on a writer.
  std::vector<ViewText> Take() { return std::move(texts_); }

 private:
  Columns columns_;
  int y_;
  std::vector<ViewText> texts_;
};

}  // namespace

int LeaderboardFontHeight(int clientHeight) {
  // A client height of 1080 gives 27; 400 would give 10 and is raised to 12.
  const int height = clientHeight / 40;
  return height < 12 ? 12 : height;
}

std::u16string FormatViewPoints(uint32_t points) {
  // The unsigned value is reinterpreted as signed: 4294967244 shows as -52 with three blanks
  // before it.
  std::u16string text = DecimalText(static_cast<int32_t>(points));
  if (text.size() < 6) text.insert(0, 6 - text.size(), u' ');
  return text;
}

std::vector<ViewText> LayOutLeaderboardView(int left, int top, int cw, int lh, int boardMode) {
  if (boardMode < 0 || boardMode >= kBoardModes) return {};
  EnsureLeaderboardLoaded();
  const int x0 = left + 2 * cw;
  Columns columns;
  // With left 0 and cw 10, x0 is 20 and the columns start at 40, 110, 210, 360 and 560.
  columns.rank = x0 + 2 * cw;
  columns.second = columns.rank + 7 * cw;
  columns.third = columns.second + 10 * cw;
  columns.player = columns.third + 15 * cw;
  columns.date = columns.player + 20 * cw;
  const BoardTables& board = leaderboards[boardMode];

  ViewWriter view(columns, top + 2 * cw);
  // Board names have consecutive text ids, so mode 2 reads 70023.
  view.At(x0, TextOf(kTitleLabel) + u": " + TextOf(kFirstBoardName + boardMode));
  view.Down(OneAndAHalf(lh));
  view.At(x0, TextOf(kHint));
  view.Down(2 * lh);
  view.At(x0, TextOf(kTimeHeading));
  view.Down(lh);
  view.Heads(kTimeHead, kPointsHead);
  // The wider gap follows the heads here but precedes them in the points table.
  view.Down(OneAndAHalf(lh));
  view.Rows(board.byTime, TableKey::kTime, lh);
  view.Down(lh);
  view.At(x0, TextOf(kPointsHeading));
  view.Down(OneAndAHalf(lh));
  view.Heads(kPointsHead, kTimeHead);
  view.Down(lh);
  view.Rows(board.byPoints, TableKey::kPoints, lh);
  return view.Take();
}
