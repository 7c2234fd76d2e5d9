/*
 * Runs the settings code on the Windows profile functions and real INI files, where caching and
 * hand-edited text come into play. The fixture covers tests that work on one file in a temporary
 * folder. The two location tests let the program choose the file and therefore save and restore
 * IniPath themselves. Both kinds end by installing an empty set of profile functions, so later
 * tests have to install their own.
 */
#include "settings/settings_store_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/wide_text_win.h"
#include "settings/profile_functions.h"
#include "settings/section_encoding.h"
#include "settings/settings_store.h"
#include "tests/support/temp_folder_win.h"

namespace {

using namespace std::string_literals;  // literals with embedded NULs keep their length

class Win32SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallWin32ProfileFunctions();
    savedIniPath = IniPath;
    IniPath = folder.File(L"Quenlore.ini");
  }
  void TearDown() override {
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, Wide(IniPath));  // let go of the cached file
    // Restored only after the call above, which needs the path of the temporary file.
    IniPath = savedIniPath;
    InstallProfileFunctions({});
  }
  void WriteRawFile(const char* text) {
    // Binary mode keeps each "\r\n" as written; text mode would turn it into "\r\r\n".
    FILE* file = _wfopen(Wide(IniPath), L"wb");
    ASSERT_NE(file, nullptr);
    fputs(text, file);
    fclose(file);
  }
  TempFolder folder;
  std::u16string savedIniPath;
};

TEST_F(Win32SettingsTest, HandEditedIntegersReadByTheDecimalRules) {
  // One key for each rule: an empty value, a number followed by words, and text without digits.
  // IsSoundEnabled is left out to get its default.
  WriteRawFile("[Quenlore]\r\nm_options=\r\nm_back= 7 cards\r\nm_theme=x\r\n");
  EXPECT_EQ(ReadIniInt(kProductSection, u"m_options", 84), 84);  // present but empty
  EXPECT_EQ(ReadIniInt(kProductSection, u"m_back", 0), 7);
  EXPECT_EQ(ReadIniInt(kProductSection, u"m_theme", 3), 0);
  EXPECT_EQ(ReadIniInt(kProductSection, u"IsSoundEnabled", 1), 1);
  WriteIniInt(kProductSection, u"m_options", 92);
  EXPECT_EQ(ReadIniInt(kProductSection, u"m_options", 84), 92);
}

TEST_F(Win32SettingsTest, EncodedSectionsSurviveTheRealFile) {
  // Old content with a keyed and a keyless line, so that the next write has both kinds to replace.
  ASSERT_TRUE(WriteSectionText(u"Mode2-Time", u"stale=1\0old,line,"s));
  ASSERT_TRUE(WriteEncodedSection(u"Mode2-Time", u"Ada;61;900\u00e9"));
  // Makes Windows update another section of the same file, after which the encoded line must still
  // read back whole.
  WriteProgramString(u"LastName", u"Ada");
  EXPECT_EQ(ReadEncodedSection(u"Mode2-Time"), u"Ada;61;900\u00e9");
  EXPECT_EQ(ReadSectionText(u"Mode2-Time").find(u"stale"), std::u16string::npos);  // replaced, not merged
  ASSERT_TRUE(WriteSectionText(u"Mode2-Time", u"kept=1\0first,\0second,"s));
  const std::u16string mixed = ReadSectionText(u"Mode2-Time");
  EXPECT_NE(mixed.find(u"kept=1\r\n"), std::u16string::npos);
  EXPECT_NE(mixed.find(u"first,"), std::u16string::npos);
  EXPECT_NE(mixed.find(u"second,"), std::u16string::npos);
  std::u16string name;
  ReadProgramString(u"LastName", name);
  EXPECT_EQ(name, u"Ada");
}

TEST_F(Win32SettingsTest, AKeylessLineWrittenByHandIsRead) {
  const std::u16string line = EncodeSectionText(u"Grace;70;1000");
  // The encoded line holds only digits and commas, so cutting each unit to one byte loses nothing.
  const std::string narrow(line.begin(), line.end());
  // A second section follows, so reading must stop at its heading and not take its lines along.
  WriteRawFile(("[Mode0-Points]\r\n" + narrow + "\r\n[Program]\r\nTestIni=eeee\r\n").c_str());
  EXPECT_EQ(ReadEncodedSection(u"Mode0-Points"), u"Grace;70;1000");
}

TEST(Win32SettingsLocation, StartUpLeavesTheProbeInTheChosenFile) {
  InstallWin32ProfileFunctions();
  // The real start-up code overwrites this global, so it is put back for the tests that follow.
  const std::u16string saved = IniPath;
  LocateSettingsFileFromSystem();
  EXPECT_TRUE(IniPath.ends_with(u"\\Quenlore.ini"));
  std::u16string probe;
  ReadProgramString(u"TestIni", probe);
  EXPECT_EQ(probe, u"eeee");
  IniPath = saved;
  InstallProfileFunctions({});
}

TEST(Win32SettingsLocation, APortableNameMakesTheFileBesideTheProgram) {
  TempFolder folder;
  InstallWin32ProfileFunctions();
  const std::u16string saved = IniPath;
  // Starts from the real services and replaces only the two paths, so the file checks and writes
  // go to the disk.
  LocationServices services = SystemLocationServices();
  services.modulePath = folder.File(L"Quenlore_portable.exe");
  services.tempFolder = u"Z:\\elsewhere";  // the real one holds this test's folder
  LocateSettingsFile(services);
  EXPECT_EQ(IniPath, folder.File(L"Quenlore.ini"));
  std::u16string probe;
  ReadProgramString(u"TestIni", probe);
  EXPECT_EQ(probe, u"eeee");

  services.tempFolder = SystemLocationServices().tempFolder;  // inside the temporary folder: never beside
  // The module path is the same as before; only the temporary folder differs, so that alone must
  // turn the choice away from the program's folder.
  LocateSettingsFile(services);
  EXPECT_NE(IniPath, folder.File(L"Quenlore.ini"));
  // With all arguments null, Windows writes out and drops its cached INI data, before the
  // temporary folder goes out of scope.
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, nullptr);
  IniPath = saved;
  InstallProfileFunctions({});
}

}  // namespace
