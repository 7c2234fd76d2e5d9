/*
 * Turns a score table into lines of text and back. The key decides whether seconds or points are
 * written first, so reading needs the same key as writing. A line that cannot be split is passed
 * over without ending the read.
 */
#include "leaderboard/stored_form.h"

#include "settings/decimal_text.h"

namespace {

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

// One line's fields; false when the line is not an entry.
bool ParseLine(std::u16string_view line, TableKey key, LeaderboardEntry& entry) {
  // The label before "=" is not read: an entry's slot follows from its place among the valid
  // lines.
  const size_t equals = line.find(u'=');
  if (equals == std::u16string_view::npos) return false;
  const std::u16string_view rest = line.substr(equals + 1);
  const size_t c1 = rest.find(u',');
  if (c1 == std::u16string_view::npos) return false;
  const size_t c2 = rest.find(u',', c1 + 1);
  if (c2 == std::u16string_view::npos) return false;
  const size_t c3 = rest.find(u',', c2 + 1);
  if (c3 == std::u16string_view::npos) return false;
  entry.name = std::u16string(rest.substr(0, c1));
  const uint32_t first = ReadStoredNumber(rest.substr(c1 + 1, c2 - c1 - 1));
  const uint32_t second = ReadStoredNumber(rest.substr(c2 + 1, c3 - c2 - 1));
  entry.seconds = key == TableKey::kTime ? first : second;
  entry.points = key == TableKey::kTime ? second : first;
  entry.date = ReadStoredNumber(rest.substr(c3 + 1));
  return true;
}

}  // namespace

uint32_t ReadStoredNumber(std::u16string_view text) {
  constexpr int64_t kLimit = int64_t{1} << 32;
  const int64_t value = ReadLeadingDecimal(text);
  // 4294967295 passes unchanged, while 4294967296 and -4294967296 both become UINT32_MAX.
  if (value >= kLimit || value <= -kLimit) return UINT32_MAX;
  return static_cast<uint32_t>(value);  // a negative number wraps, as unsigned reading does
}

std::u16string FormatStoredTable(const LeaderboardTable& table, TableKey key) {
  std::u16string text;
  for (int slot = 0; slot < kLeaderboardSlots; ++slot) {
    const LeaderboardEntry& entry = table[slot];
    const bool timeFirst = key == TableKey::kTime;
    text += u"Entry" + DecimalText(static_cast<uint32_t>(slot)) + u"=" + entry.name + u",";
    text += DecimalText(timeFirst ? entry.seconds : entry.points) + u",";
    text += DecimalText(timeFirst ? entry.points : entry.seconds) + u",";
    text += DecimalText(entry.date) + u"\n";
  }
  return text;
}

void ParseStoredTable(std::u16string_view text, TableKey key, LeaderboardTable& table) {
  int slot = 0;
  size_t start = 0;
  while (slot < kLeaderboardSlots && start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    // A rejected line leaves the slot free for the next one; ParseLine writes to the entry only
    // after all its checks have passed.
    if (ParseLine(text.substr(start, end - start), key, table[slot])) ++slot;
    // Steps over one line end. The line feed of a CR LF pair then makes an empty line, which has
    // no "=" and is dropped.
    start = end + 1;
  }
}
