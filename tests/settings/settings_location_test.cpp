/*
 * Runs the choice of the settings file on an in-memory profile, with small functions standing in
 * for the system. Each case sets up the folder, calls LocateSettingsFile and then looks at two
 * results: the path left in IniPath and the probe value written to that file. A separate test
 * covers which program names count as portable.
 */
#include "settings/settings_location.h"

#include <gtest/gtest.h>

#include "settings/profile_functions.h"
#include "settings/settings_store.h"
#include "tests/support/memory_profile.h"

namespace {

// IsFileInMemory is a plain function with no captured state, so it reaches the profile through
// this pointer; a case must set it before LocateSettingsFile runs.
MemoryProfile* files = nullptr;

bool IsFileInMemory(const std::u16string& path) { return files->HasFile(path); }
std::u16string AppData() { return u"C:\\Users\\ada\\AppData\\Roaming"; }
void IgnoreFolder(const std::u16string&) {}

// Folds ASCII letters only. Entries in readOnlyFolders are written in lower case, so the folder is
// folded before it goes in.
std::u16string Lower(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

constexpr char16_t kProfileIni[] = u"C:\\Users\\ada\\AppData\\Roaming\\Quenlore\\Quenlore.ini";

struct LocationCase {
  const char* what;
  const char16_t* modulePath;
  bool folderWritable;
  bool iniBeside;  // an INI file already lies beside the program
  const char16_t* expectedIni;
  // Lets a failing case print its label.
  friend void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.what; }
};

class SettingsLocationTest : public testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocationTest, ChoosesTheFileAndLeavesTheProbe) {
  const LocationCase& c = GetParam();
  files = &InstallMemoryProfile();
  const std::u16string module = c.modulePath;
  const std::u16string beside = module.substr(0, module.rfind(u'\\')) + u"\\Quenlore.ini";
  // Must come before the folder is made read-only: a write there changes nothing, and the case
  // with an INI file in a read-only folder would lose its file.
  if (c.iniBeside) Profile().writeString(beside, u"Quenlore", u"m_options", u"84");
  if (!c.folderWritable) files->readOnlyFolders.insert(Lower(module.substr(0, module.rfind(u'\\'))));

  // The temporary folder ends in two backslashes and the last case spells it with "USERS", so the
  // match has to hold despite extra separators and different case.
  LocateSettingsFile({module, u"C:\\Users\\ada\\AppData\\Local\\Temp\\\\", IsFileInMemory, AppData, IgnoreFolder});

  EXPECT_EQ(IniPath, c.expectedIni);
  ASSERT_NE(files->Find(IniPath, u"Program", u"TestIni"), nullptr);
  EXPECT_EQ(*files->Find(IniPath, u"Program", u"TestIni"), u"eeee");
}

// A portable name is enough to create the file beside the program, while a plain name needs one
// there already. Both fall back to the profile folder when the program's folder is read-only.
const LocationCase kLocationCases[] = {
    {"portable name, writable folder", u"D:\\Stick\\Quenlore_portable.exe", true, false, u"D:\\Stick\\Quenlore.ini"},
    {"portable name, read-only folder", u"D:\\Stick\\Quenlore_portable.exe", false, false, kProfileIni},
    {"short portable mark", u"D:\\Stick\\Quenlore_P.EXE", true, false, u"D:\\Stick\\Quenlore.ini"},
    {"plain name, no INI beside", u"C:\\Games\\Quenlore.exe", true, false, kProfileIni},
    {"plain name, INI beside", u"C:\\Games\\Quenlore.exe", true, true, u"C:\\Games\\Quenlore.ini"},
    {"INI beside in read-only folder", u"C:\\Games\\Quenlore.exe", false, true, kProfileIni},
    {"leading _p is no mark", u"C:\\Games\\_pquenlore.exe", true, false, kProfileIni},
    {"leading _p with INI beside", u"C:\\Games\\_pquenlore.exe", true, true, u"C:\\Games\\Quenlore.ini"},
    {"inside the temporary folder", u"C:\\USERS\\ada\\AppData\\Local\\Temp\\zip1\\Quenlore_portable.exe", true, true,
     kProfileIni},
};
INSTANTIATE_TEST_SUITE_P(Cases, SettingsLocationTest, testing::ValuesIn(kLocationCases));

TEST(PortableName, MarksCountOnlyAfterTheFirstCharacter) {
  EXPECT_TRUE(IsNamedPortable(u"_px_port.exe"));  // "_p" at 0, but "_port" later
  EXPECT_FALSE(IsNamedPortable(u"_pquenlore.exe"));
  EXPECT_FALSE(IsNamedPortable(u"quenlore.exe"));
}

}  // namespace
