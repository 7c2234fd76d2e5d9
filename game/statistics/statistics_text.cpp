/*
 * Converts the statistics table to key=value entries and back. Both directions go through
 * kFigures, which ties each stored name to its range and field. Reading starts from a zeroed table
 * and skips entries it does not recognise, so a missing figure stays 0.
 */
#include "game/statistics/statistics_text.h"

#include <cstdint>

#include "settings/decimal_text.h"

namespace {

struct Figure {
  const char16_t* name;
  int64_t low;
  int64_t high;
  uint32_t ModeStatistics::*unsignedField;  // null for the signed streak
};

// These names are part of the stored format: after a rename, figures saved under the old name are
// skipped when read. The streak's lower limit matches the value at which CountLoss stops.
constexpr Figure kFigures[] = {
    {u"Played", 0, UINT32_MAX, &ModeStatistics::played},
    {u"Won", 0, UINT32_MAX, &ModeStatistics::won},
    {u"Streak", -INT32_MAX, INT32_MAX, nullptr},
    {u"LongestWins", 0, UINT32_MAX, &ModeStatistics::longestWinningStreak},
    {u"LongestLosses", 0, UINT32_MAX, &ModeStatistics::longestLosingStreak},
    {u"BestTime", 0, UINT32_MAX, &ModeStatistics::bestSeconds},
    {u"TimedWins", 0, UINT32_MAX, &ModeStatistics::timedWins},
    {u"TotalTime", 0, UINT32_MAX, &ModeStatistics::totalSeconds},
};

// FindFigure maps the digits 1 and 3 back to these indexes by itself, so the two must change
// together.
constexpr int kDrawCards[kStatisticsDraws] = {1, 3};

std::u16string KeyOf(int mode, int draw, const Figure& figure) {
  return u"Mode" + DecimalText(mode) + u"-Draw" + DecimalText(kDrawCards[draw]) + u"-" + figure.name;
}

int64_t ValueOf(const ModeStatistics& figures, const Figure& figure) {
  return figure.unsignedField ? int64_t{figures.*figure.unsignedField} : int64_t{figures.currentStreak};
}

void SetValue(ModeStatistics& figures, const Figure& figure, int64_t value) {
  if (figure.unsignedField)
    figures.*figure.unsignedField = static_cast<uint32_t>(value);
  else
    figures.currentStreak = static_cast<int32_t>(value);
}

// The figure a key names, or false. Keys have the form "Mode<m>-Draw<d>-<Figure>".
bool FindFigure(std::u16string_view key, int& mode, int& draw, const Figure*& found) {
  constexpr std::u16string_view kMode = u"Mode", kDraw = u"-Draw";
  if (!key.starts_with(kMode)) return false;
  key.remove_prefix(kMode.size());
  // The mode is read as a single digit, here 0 to 2, so this form of key can hold at most ten
  // modes.
  if (key.empty() || key[0] < u'0' || key[0] >= u'0' + kStatisticsBoardModes) return false;
  mode = key[0] - u'0';
  key.remove_prefix(1);
  if (!key.starts_with(kDraw)) return false;
  key.remove_prefix(kDraw.size());
  // The length test comes first, so key[1] is never read past the end.
  if (key.size() < 2 || key[1] != u'-') return false;
  draw = key[0] == u'1' ? 0 : key[0] == u'3' ? 1 : -1;
  if (draw < 0) return false;
  key.remove_prefix(2);
  for (const Figure& figure : kFigures)
    if (key == figure.name) {
      found = &figure;
      return true;
    }
  return false;
}

void ReadLine(std::u16string_view line, StatisticsTable& table) {
  const size_t equals = line.find(u'=');
  if (equals == std::u16string_view::npos) return;
  int mode = 0, draw = 0;
  const Figure* figure = nullptr;
  if (!FindFigure(line.substr(0, equals), mode, draw, figure)) return;
  int64_t value = 0;
  // Text that is not a number within the figure's range counts as 0, and the range is what lets
  // SetValue narrow the value without loss. If a key appears twice, the later line wins.
  if (!ReadWholeDecimal(line.substr(equals + 1), figure->low, figure->high, value)) value = 0;
  SetValue(table.modes[mode][draw], *figure, value);
}

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\0'; }

}  // namespace

std::u16string FormatStatisticsSection(const StatisticsTable& table) {
  std::u16string text;
  for (int m = 0; m < kStatisticsBoardModes; ++m)
    for (int d = 0; d < kStatisticsDraws; ++d)
      for (const Figure& figure : kFigures) {
        // The null goes between entries only, so the text neither starts nor ends with one.
        if (!text.empty()) text += u'\0';
        text += KeyOf(m, d, figure) + u"=" + DecimalText(ValueOf(table.modes[m][d], figure));
      }
  return text;
}

StatisticsTable ParseStatisticsSection(std::u16string_view text) {
  StatisticsTable table;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    ReadLine(text.substr(start, end - start), table);
    // Skips one line-end character; in a CR LF pair the second one yields an empty line, which
    // ReadLine drops for lack of an equals sign.
    start = end + 1;
  }
  return table;
}
