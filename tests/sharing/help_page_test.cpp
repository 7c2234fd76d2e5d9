/*
 * Checks the path from help texts to the bytes of the page: MarkupToHtml turns marks into tags,
 * HelpPage puts the texts into a fixed frame, and HelpPageFileBytes gives the UTF-16 file content.
 * CurrentHelpTexts is tested apart, on a small archive installed for the purpose, with the
 * language state reset afterwards.
 */
#include "sharing/help_page.h"

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"
#include "tests/i18n/archive_test_text.h"

namespace {

// For readable messages only: characters outside ASCII become '?', so two different texts can look
// equal here.
std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

TEST(MarkupToHtml, BoldPairsOverTheWholePageThenRules) {
  // In "***a**" the opening mark takes places 0 and 1 and the search goes on at 2, which finds the
  // mark at 4 and leaves "*a" bold. "-----" gives one rule from its first three dashes and keeps
  // the other two. The last case shows that HTML characters pass through unescaped.
  const struct {
    std::u16string markup, html;
  } cases[] = {
      {u"a **b** c", u"a <b>b</b> c"},
      {u"**one** and **two**", u"<b>one</b> and <b>two</b>"},
      {u"**over<br>\r\nlines**", u"<b>over<br>\r\nlines</b>"},
      // A single mark pairs with the next one further down; the one left over stays.
      {u"x ** y<br>\r\n*   **z** end", u"x <b> y<br>\r\n*   </b>z** end"},
      {u"***a**", u"<b>*a</b>"},  // the closing mark is looked for two past the opening one
      {u"****", u"<b></b>"},
      {u"---", u"<hr>"},
      {u"----- -", u"<hr>-- -"},
      {u"**---**", u"<b><hr></b>"},
      {u"& < > `word` *   - #  %s \\t", u"& < > `word` *   - #  %s \\t"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkupToHtml(c.markup), c.html) << Narrow(c.markup);
}

// The low byte goes first, so U+724C becomes 4C 72 after the mark FF FE.
std::vector<uint8_t> LittleEndianWithMark(const std::u16string& text) {
  std::vector<uint8_t> bytes = {0xFF, 0xFE};
  for (char16_t c : text) {
    bytes.push_back(c & 0xFF);
    bytes.push_back(c >> 8);
  }
  return bytes;
}

TEST(HelpPage, FrameHeadingsLinesAndMarkupByteForByte) {
  // Texts that start with '#' become headings without line breaks; the others, even the empty one,
  // get two. The last two texts share one bold pair, which works only because marks are matched
  // over the finished page.
  const std::vector<std::u16string> texts = {
      u"# **Note**",        u"Cards & <more> \u00fcber \u724c", u"---", u"", u"# Plain heading", u"One ** opens",
      u"and closes **here."};
  const std::u16string expected =
      u"<html><head><style>\n"
      u"body, pre { font-family: Verdana, Arial; font-size: 14px; color: #000000; }\n"
      u"b { color: #0000FF; }\n"
      u".container { max-width: 700px; margin: 40px auto; padding: 20px; border-radius: 12px; box-shadow: 0 4px "
      u"15px rgba(0,0,0,0.1); background: rgba(255,255,255,0.9); }\n"
      u"body { \n    background-color: #004400; \n    background-size: cover;\n    margin: 0;\n    padding: 0;\n"
      u"    height: 100vh;\n}\n"
      u"</style></head><body><div class=\"container\">"
      u"<h3># <b>Note</b></h3>"
      u"Cards & <more> \u00fcber \u724c<br>\r\n<br>\r\n"
      u"<hr><br>\r\n<br>\r\n"
      u"<br>\r\n<br>\r\n"
      u"<h3># Plain heading</h3>"
      u"One <b> opens<br>\r\n<br>\r\nand closes </b>here.<br>\r\n<br>\r\n"
      u"</div>\r\n";
  const std::u16string page = HelpPage(texts);
  EXPECT_EQ(Narrow(page), Narrow(expected));
  // Also catches differences in characters that Narrow shows as '?'.
  EXPECT_EQ(HelpPageFileBytes(page), LittleEndianWithMark(expected));
}

TEST(HelpPage, TextsOfTheCurrentLanguageWithEnglishFallbackAndEmptyForMissing) {
  auto sections = TenLanguages(u"");
  // Text 301 lands at index 0 and text 375 at index 74, which makes 75 entries; the numbers
  // between that are absent give empty texts.
  sections[kEnglishSlot].second = u"301=# Help\r\n302=English line\r\n375=Have fun!\r\n";
  sections[0].second = u"302=Deutsche Zeile\r\n";
  InstallArchive(ArchiveText(sections));
  currentLanguage = 0;
  const std::vector<std::u16string> texts = CurrentHelpTexts();
  // Reset before the first assertion, so that a failure cannot leave this archive to later tests.
  ResetLanguageState();
  ASSERT_EQ(texts.size(), 75u);
  EXPECT_EQ(texts[0], u"# Help");
  EXPECT_EQ(texts[1], u"Deutsche Zeile");
  EXPECT_EQ(texts[2], u"");
  EXPECT_EQ(texts[74], u"Have fun!");
}

}  // namespace
