#include "tools/text_archive/archive_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/i18n/archive_test_text.h"
#include "tools/text_archive/archive_source.h"

namespace {

std::vector<std::string> Problems(const std::u16string& text, bool requireAllIds = false) {
  std::vector<std::string> messages;
  for (const ArchiveProblem& problem : CheckArchiveText(text, {requireAllIds}))
    messages.push_back(std::to_string(problem.line) + ": " + problem.message);
  return messages;
}

// Id 2 mixes named placeholders with "%%", and id 3 has none, so a translation can lose, reorder
// or add one.
const std::u16string kEnglish =
    u"1=You scored %d points in %s.\r\n2=See %HOMEPAGE% and #APP#, 100 %%\r\n3=No placeholder\r\n";

// The messages list the printf placeholders in text order and after them the named ones sorted. So
// swapping %d and %s is an error, while moving #APP# and %HOMEPAGE% is not.
TEST(ArchiveCheck, PlaceholdersMustMatchEnglish) {
  struct Case {
    const char16_t* german;
    std::vector<std::string> expected;
  } cases[] = {
      {u"1=%d Punkte in %s.\r\n2=#APP# und %HOMEPAGE%, 100 %%\r\n3=Kein\r\n", {}},  // named ones may move
      {u"1=In %s: %d Punkte.\r\n", {"9: German 1: placeholders %s %d differ from English's %d %s"}},
      {u"2=Siehe %HOMEPAGE%, 100 %%\r\n",
       {"9: German 2: placeholders %% %HOMEPAGE% differ from English's %% #APP# %HOMEPAGE%"}},
      {u"3=Mit %s\r\n", {"9: German 3: placeholders %s differ from English's none"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Problems(ArchiveText({{u"German\tDeutsch", c.german}, {u"English\tEnglish", kEnglish}})), c.expected);
  }
}

TEST(ArchiveCheck, StructureAndRequiredIds) {
  const auto missing = Problems(ArchiveText({{u"German\tDeutsch", u""}, {u"English\tEnglish", kEnglish}}), true);
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0],
            "8: German lacks identifiers 1 2 3 4 301 302 303 304 305 306 307 308 309 310 311 312 313 314 315 "
            "316 and 215 more");
  EXPECT_EQ(missing[1].substr(0, 37), "9: English lacks identifiers 4 301 30");

  EXPECT_EQ(Problems(ArchiveText({{u"German\tDeutsch", u"1=%d ## %s\r\n"}, {u"English\tEnglish", kEnglish}})),
            (std::vector<std::string>{"9: a section without a name before the end (\"##\" inside a text?)",
                                      "1: the second language section must be English"}));
  EXPECT_EQ(Problems(u"\uFEFF\r\n##\r\n##\r\n##\r\n##=German\tDeutsch\r\n##=English\tEnglish\r\n1=x\r\n"),
            std::vector<std::string>{"6: the archive must end with a closing \"##\" line"});
  EXPECT_EQ(Problems(ArchiveText({{u"English\tEnglish", kEnglish}, {u"German\tDeutsch", u""}})),
            std::vector<std::string>{"1: the second language section must be English"});
}

TEST(ArchiveSource, BecomesUtf16WithMarkAndCrLf) {
  std::u16string text;
  std::string error;
  // The literal is split after \xA7 because a hex escape would otherwise swallow the "a" of "ais".
  // The input mixes a bare line feed with a CR LF, and its last line has no line end and gets
  // none.
  ASSERT_TRUE(
      ArchiveSourceToUtf16("\xEF\xBB\xBF##\n1=Fran\xC3\xA7"
                           "ais \xF0\x9F\x83\x8F\r\n2=x",
                           &text, &error));
  EXPECT_EQ(text, u"\uFEFF##\r\n1=Fran\u00e7ais \U0001F0CF\r\n2=x");
  // A cut sequence, an overlong form, a surrogate, a truncated end.
  for (const char* bad : {"ok\nok\n\xC3(", "ok\nok\n\xE0\x80\x80", "ok\nok\n\xED\xA0\x80", "ok\nok\n\xF0\x9F\x83"}) {
    EXPECT_FALSE(ArchiveSourceToUtf16(bad, &text, &error));
    EXPECT_EQ(error, "line 3: not UTF-8");
  }
}

}  // namespace
