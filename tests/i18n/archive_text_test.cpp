/*
 * Parses small archive texts and checks the resulting header table, licences, language slots and
 * percentages. ParsedArchive copies a text into the archive's buffer with a closing null and runs
 * the parser on it. The parser cuts the buffer in place, so the pointers in the slots and tables
 * are valid only as long as the archive lives. The later tests cover odd entry lines, limits and
 * malformed input.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/i18n/archive_test_text.h"

namespace {

// Keeps three states apart: an id that is not in the map, an id present with a null pointer, and a
// real text, which may be empty. Ids 0 to 255 are entered in a slot even when no line gives them a
// text.
std::u16string TextOrNone(const LanguageSlot& slot, TextId id) {
  auto it = slot.texts.find(id);
  if (it == slot.texts.end()) return u"<absent>";
  return it->second ? it->second : u"<no text>";
}

TEST(ArchiveText, SplitsHeaderLicencesAndSlots) {
  const auto archive = ParsedArchive(ArchiveText({
      {u"German\tDeutsch", u"TranslatorName=A\r\n[INFO]\r\n1=Eins\r\n"},
      {u"English\tEnglish", u"TranslatorName=B\r\nLastUpdate=2026\r\n[INFO]\r\n1=One\r\n2=Two\r\n"},
  }));
  EXPECT_EQ(std::u16string(archive->header), u"19=Quenlore 1.05");  // lines end in place
  EXPECT_EQ(std::u16string(archive->licences[0]), u"Licence\r\n");
  EXPECT_EQ(std::u16string(archive->licences[1]), u"Lizenz\r\n");
  ASSERT_EQ(archive->slotCount, 3);
  EXPECT_EQ(std::u16string(archive->slots[0].name), u"German\tDeutsch");
  EXPECT_EQ(std::u16string(archive->slots[1].name), u"English\tEnglish");
  EXPECT_EQ(archive->slots[2].name, nullptr);
  // The section begins with the line feed that ended its name line. Its line ends are intact here,
  // although the entries of the slot are already separate strings.
  EXPECT_EQ(archive->englishSection, u"\nTranslatorName=B\r\nLastUpdate=2026\r\n[INFO]\r\n1=One\r\n2=Two\r\n");
  EXPECT_EQ(TextOrNone(archive->slots[1], 0), u"2026");  // the informational lines land on 0; the last wins
  EXPECT_EQ(TextOrNone(archive->slots[1], 2), u"Two");
  EXPECT_EQ(TextOrNone(archive->slots[0], 2), u"<no text>");
  EXPECT_EQ(TextOrNone(archive->slots[0], 256), u"<absent>");
  // 2 of 3 is 66.7 percent, which is cut to 66 and not rounded up.
  EXPECT_EQ(archive->slots[0].percentage, 66);  // 0 and 1 of English's 0, 1, 2
  EXPECT_EQ(archive->slots[1].percentage, 100);
  // The closing section holds only 0 .. 255, all without text.
  EXPECT_EQ(archive->slots[2].texts.size(), 256u);
  EXPECT_EQ(archive->slots[2].percentage, 0);
  EXPECT_EQ(std::u16string(archive->headerTable[19]), u"Quenlore 1.05");
}

// The number is read from the start of the line and the text begins after the first "=", so
// "9=a=b" gives "a=b" and also replaces the earlier 9. A line without "=", such as "[menu]", makes
// no entry.
TEST(ArchiveText, EntryLinesAndDuplicates) {
  const auto archive = ParsedArchive(ArchiveText({
      {u"German\tDeutsch", u""},
      {u"English\tEnglish",
       u"12abc=letters after the number\r\n"
       u"words=no number\r\n"
       u"-5=negative\r\n"
       u"7=\r\n"
       u"  +8=signed and indented\r\n"
       u"9=first\r\n9=a=b\r\n"
       u"10=tab\\t and newline\\n stay\r\n"
       u"[menu]\r\n"
       u"99999999999=clamped, not wrapped\r\n"},
  }));
  const LanguageSlot& english = archive->slots[1];
  EXPECT_EQ(TextOrNone(english, 12), u"letters after the number");
  EXPECT_EQ(TextOrNone(english, 0), u"no number");
  // A negative id is dropped. It lands neither on 5 nor on 0, which still holds the text from the
  // "words" line.
  EXPECT_EQ(TextOrNone(english, -5), u"<absent>");
  EXPECT_EQ(TextOrNone(english, 5), u"<no text>");
  EXPECT_EQ(TextOrNone(english, 7), u"");
  EXPECT_EQ(TextOrNone(english, 8), u"signed and indented");
  EXPECT_EQ(TextOrNone(english, 9), u"a=b");
  // The backslash sequences stay as two characters each in language entries; the header table
  // treats \n differently, as tested further down.
  EXPECT_EQ(TextOrNone(english, 10), u"tab\\t and newline\\n stay");
  EXPECT_EQ(TextOrNone(english, INT32_MAX), u"clamped, not wrapped");
}

TEST(ArchiveText, PercentagesTruncateAndIgnoreEmptyTexts) {
  std::u16string english, german;
  // The ids 1000 to 1182 lie above the preset range 0 to 255. English has 183 texts and German 182
  // that are not empty; if the empty one counted, the result would be 100.
  for (int id = 1000; id < 1183; ++id) {
    english += DecimalLine(id, u"text");
    german += DecimalLine(id, id == 1000 ? u"" : u"Text");  // an empty text counts as missing
  }
  const auto archive = ParsedArchive(ArchiveText({{u"German\tDeutsch", german}, {u"English\tEnglish", english}}));
  EXPECT_EQ(archive->slots[0].percentage, 99);  // 182 of 183
}

TEST(ArchiveText, HeaderEscapesAndRange) {
  const auto archive =
      ParsedArchive(ArchiveText({}, u"19=Quenlore\\n1.05\\r\\t!\r\n127=last\r\n128=out\r\n-1=out\r\n"));
  // In the header only the two characters \n become a line feed, while \r and \t stay as written.
  EXPECT_EQ(std::u16string(archive->headerTable[19]), u"Quenlore\n1.05\r\\t!");
  EXPECT_EQ(std::u16string(archive->headerTable[127]), u"last");
  EXPECT_EQ(archive->headerTable[0], nullptr);  // "out" went nowhere
  // Even without languages the closing "##" opens one slot.
  EXPECT_EQ(archive->slotCount, 1);
}

TEST(ArchiveText, MoreThan64SectionsKeepTheFirst64) {
  std::vector<std::pair<std::u16string, std::u16string>> sections;
  for (int k = 0; k < 70; ++k)
    sections.emplace_back(u"Language " + DecimalText(k), u"1=text " + DecimalText(k) + u"\r\n");
  const auto archive = ParsedArchive(ArchiveText(sections));
  // The closing "##" comes after the limit too, so here the last slot is a named language and not
  // the usual nameless one.
  ASSERT_EQ(archive->slotCount, kMaxLanguageSlots);
  EXPECT_EQ(std::u16string(archive->slots[63].name), u"Language 63");
  EXPECT_EQ(std::u16string(archive->slots[63].texts.at(1)), u"text 63");  // cut off where section 64 began
}

// The parser looks for "##" anywhere, not just at the start of a line. The rest, "b" and the line
// with id 2, falls into a nameless slot, and the closing section makes the third.
TEST(ArchiveText, NumberSignsInsideATextStartASection) {
  const auto archive = ParsedArchive(ArchiveText({{u"German\tDeutsch", u"1=a##b\r\n2=c\r\n"}}));
  ASSERT_EQ(archive->slotCount, 3);
  EXPECT_EQ(std::u16string(archive->slots[0].texts.at(1)), u"a");
  EXPECT_EQ(archive->slots[1].name, nullptr);
  EXPECT_EQ(TextOrNone(archive->slots[1], 2), u"c");
}

TEST(ArchiveText, DegenerateTextsStayInBounds) {
  // The first three "##" introduce the header and the two licences, so only a fourth one can open
  // a slot.
  for (const char16_t* text : {u"", u"##", u"#", u"##=", u"\uFEFF##\r\n##\r\n##\r\n##=Name", u"##\r\n##\r\n##\r\n##"}) {
    const auto archive = ParsedArchive(text);
    EXPECT_LE(archive->slotCount, 1);
  }
  EXPECT_EQ(ParsedArchive(u"")->slotCount, 0);
}

}  // namespace
