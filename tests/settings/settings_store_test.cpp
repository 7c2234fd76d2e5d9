/*
 * Checks reading and writing of settings on an in-memory profile: integers, program strings, raw
 * sections and encoded sections. The fixture installs the profile and points IniPath at one file,
 * which the calls without a path of their own then use. Several tests write through the store and
 * look into the profile directly, so that an error made alike in reading and writing still shows.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include "tests/support/memory_profile.h"

namespace {

using namespace std::string_literals;  // literals with embedded NULs keep their length

class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override { IniPath = u"C:\\Games\\Quenlore.ini"; }
  MemoryProfile& files = InstallMemoryProfile();
};

TEST_F(SettingsStoreTest, IntegersReadByTheUsualDecimalRules) {
  struct Case {
    const char16_t* stored;  // null: key missing
    int32_t expected;
  };
  // Leading spaces and a sign are accepted and reading stops at the first other character, so "12
  // 34" is 12. Text without digits is 0, but an empty value counts as missing and gives the
  // default 84. Values out of range stop at the 32-bit limits.
  const Case cases[] = {{nullptr, 84},
                        {u"", 84},
                        {u"  -17x", -17},
                        {u"+5", 5},
                        {u"abc", 0},
                        {u"12 34", 12},
                        {u"99999999999", INT32_MAX},
                        {u"-99999999999", INT32_MIN}};
  for (const Case& c : cases) {
    // Installed anew so that no case relies on what an earlier one stored.
    InstallMemoryProfile();
    if (c.stored) WriteProgramString(u"m_options", c.stored);
    EXPECT_EQ(ReadProgramInt(u"m_options", 84), c.expected) << (c.stored ? "stored" : "missing");
  }
}

TEST_F(SettingsStoreTest, IntegersAreWrittenAsDecimalText) {
  WriteIniInt(kProductSection, u"m_back", -3);
  // Looked up in a different case from the one written, because section and key names ignore case.
  ASSERT_NE(files.Find(IniPath, u"quenlore", u"M_BACK"), nullptr);
  EXPECT_EQ(*files.Find(IniPath, u"quenlore", u"M_BACK"), u"-3");
  EXPECT_EQ(ReadIniInt(kProductSection, u"m_back", 0), -3);
}

TEST_F(SettingsStoreTest, ProgramStringsKeepTheBufferAsDefault) {
  std::u16string name = u"Player";
  ReadProgramString(u"LastName", name);
  EXPECT_EQ(name, u"Player");
  // Reading cuts 2000 characters to kProgramStringChars - 1, which leaves room for the terminator.
  WriteProgramString(u"LastName", std::u16string(2000, u'n'));
  ReadProgramString(u"LastName", name);
  EXPECT_EQ(name, std::u16string(kProgramStringChars - 1, u'n'));
}

TEST_F(SettingsStoreTest, SectionTextIsEveryLineWithCrLf) {
  // NUL separates the lines; without the s suffix the text would end after "a=1".
  ASSERT_TRUE(WriteSectionText(u"Mode0-Time", u"a=1\0b=2\0plain"s));
  EXPECT_EQ(ReadSectionText(u"Mode0-Time"), u"a=1\r\nb=2\r\nplain\r\n");
  ASSERT_TRUE(WriteSectionText(u"Mode0-Time", u"only"));  // replaces, never merges
  EXPECT_EQ(ReadSectionText(u"Mode0-Time"), u"only\r\n");
  EXPECT_EQ(ReadSectionText(u"Missing"), u"");
}

TEST_F(SettingsStoreTest, EncodedSectionsRoundTripAndRejectHandEdits) {
  ASSERT_TRUE(WriteEncodedSection(u"Mode1-Points", u"Ada;140;2300"));
  EXPECT_EQ(ReadEncodedSection(u"Mode1-Points"), u"Ada;140;2300");

  // A readable line fails to decode and gives the same empty text as a section that does not
  // exist.
  ASSERT_TRUE(WriteSectionText(u"Mode1-Points", u"Ada=1,2,3"));
  EXPECT_EQ(ReadEncodedSection(u"Mode1-Points"), u"");
  EXPECT_EQ(ReadEncodedSection(u"Mode2-Points"), u"");
}

TEST_F(SettingsStoreTest, WritesToAReadOnlyFolderChangeNothing) {
  files.readOnlyFolders.insert(u"c:\\games");
  // This write returns no result, so its failure shows only in the default coming back below.
  WriteIniInt(kProductSection, u"m_options", 4);
  EXPECT_FALSE(WriteEncodedSection(u"Mode0-Time", u"x"));
  EXPECT_FALSE(files.HasFile(IniPath));
  EXPECT_EQ(ReadIniInt(kProductSection, u"m_options", 84), 84);
}

}  // namespace
