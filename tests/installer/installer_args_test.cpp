/*
 * Checks how file name and command line select the installer's modes, and how an uninstall path
 * travels through a command line. A table of cases feeds one parameterized test that compares all
 * the fields of the parsed result. The later tests cover splitting, encoding, the line for the
 * uninstall copy and the startup command. Encoder, line builder and parser are also run one after
 * the other, since a path must come out of that chain unchanged.
 */
#include "installer/installer_args.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. The five flags follow the order in which the test compares them, so a new
// flag has to be added in every row.
struct ModesCase {
  const char* what;
  const char16_t* fileName;
  const char16_t* commandLine;
  bool install, portable, uninstall, silent, forAll;
  const char16_t* uninstallPath;
  // GoogleTest finds this function by argument type and prints the description instead of the
  // bytes of the struct.
  friend void PrintTo(const ModesCase& c, std::ostream* os) { *os << c.what; }
};

// Selects no mode by itself, so in rows with this name the command line alone decides.
constexpr char16_t kGame[] = u"Quenlore.exe";

// clang-format off
const ModesCase kCases[] = {
    {"plain name, no line", kGame, u"", false, false, false, false, false, u""},
    {"setup in the name", u"Quenlore_Setup.exe", u"", true, false, false, false, false, u""},
    {"set_up in the name", u"quenlore_set_up.exe", u"", true, false, false, false, false, u""},
    {"inst in the name", u"QUENLORE-INST.EXE", u"", true, false, false, false, false, u""},
    {"silent setup name", u"Quenlore_setup_silent.exe", u"", true, false, false, true, false, u""},
    {"uninstall beats inst", u"Quenlore_Uninstall.exe", u"", false, false, true, false, false, u""},
    {"portable_install beats inst", u"Quenlore_Portable_Install.exe", u"", false, true, false, false, false, u""},
    {"install switch, any case", kGame, u"-?INSTALL", true, false, false, false, false, u""},
    {"forall with install", kGame, u"-?install forall", true, false, false, false, true, u""},
    {"portable switch", kGame, u"-?portable_install", false, true, false, false, false, u""},
    // The shortest switch has six characters, so only the upper bound of the length rule shows.
    {"129 characters are not", kGame,
     u"-?install                                                                                                                       x",
     false, false, false, false, false, u""},
    {"128 characters are", kGame,
     u"-?install                                                                                                                      x",
     true, false, false, false, false, u""},
    {"silent skips the next two", kGame, u"/silent -?install forall -?portable_install", false, true, false, true, false, u""},
    {"uninstall skips the next one", kGame, u"-?uninstall forall -?install", true, false, true, false, false, u""},
    {"quotes group words", kGame, u"\"-?install forall\" forall", false, false, false, false, true, u""},
    {"a quoted switch still counts", kGame, u"\"-?install\"", true, false, false, false, false, u""},
    {"the value after the first colon", kGame, u"-?uninstall -?UNPATH:C:\\Games\\Quenlore", false, false, true, false, false,
     u"C:\\Games\\Quenlore"},
    {"%20 is a blank", kGame, u"-?uninstall -?UNPATH:C:\\My%20Games\\100%%20x", false, false, true, false, false,
     u"C:\\My Games\\100% x"},
    {"UNPATH is compared exactly", kGame, u"-?uninstall -?unpath:C:\\Games", false, false, true, false, false, u""},
    {"quoted path with blanks", kGame, u"-?uninstall \"-?UNPATH:C:\\A B\"", false, false, true, false, false, u"C:\\A B"},
};
// clang-format on

class InstallerModesTest : public testing::TestWithParam<ModesCase> {};

// Skipped words explain the less obvious rows. "/silent" passes over "-?install" and "forall", so
// only the portable switch after them counts. "-?uninstall" passes over "forall" alone, so the
// "-?install" behind it sets a second mode. A quoted "-?install forall" is one word and matches no
// switch.
TEST_P(InstallerModesTest, ReadsFileNameAndCommandLine) {
  const ModesCase& c = GetParam();
  const InstallerModes modes = ParseInstallerModes(c.fileName, c.commandLine);
  EXPECT_EQ(modes.install, c.install);
  EXPECT_EQ(modes.portable, c.portable);
  EXPECT_EQ(modes.uninstall, c.uninstall);
  EXPECT_EQ(modes.silent, c.silent);
  EXPECT_EQ(modes.forAll, c.forAll);
  EXPECT_EQ(modes.uninstallPath, std::u16string(c.uninstallPath));
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallerModesTest, testing::ValuesIn(kCases));

TEST(CommandLineSplit, QuotesGroupAndVanishBlanksSeparate) {
  // Text touching a quoted part joins it, so "b c" and d become one argument. An empty pair of
  // quotes is an argument of its own, while runs of blanks produce none.
  EXPECT_EQ(SplitCommandLine(u"  a  \"b c\"d \"\" e"), (std::vector<std::u16string>{u"a", u"b cd", u"", u"e"}));
  std::u16string many;
  // The count has to stay above kMaxArguments, or the cap would not be reached. Words beyond it
  // are dropped.
  for (int i = 0; i < 300; ++i) many += u"x ";
  EXPECT_EQ(SplitCommandLine(many).size(), kMaxArguments);
}

TEST(UninstallPathText, BlanksTravelAsPercentTwenty) {
  // Percent signs already in the path stay single. In "%%20" the decoder keeps the first sign,
  // which is not followed by 20, and turns the rest into a blank.
  EXPECT_EQ(EncodeUninstallPath(u"C:\\A B\\50% & ^"), u"C:\\A%20B\\50%%20&%20^");
  EXPECT_EQ(DecodeUninstallPath(EncodeUninstallPath(u"C:\\A B\\50% & ^")), u"C:\\A B\\50% & ^");
}

TEST(UninstallPathText, TheCopysLineMustStayShortEnoughToBeRead) {
  // "-?uninstall -?UNPATH:" takes 21 characters, so this path fills the line to exactly the 128
  // that the parser still reads.
  const std::u16string fits = u"C:\\" + std::u16string(104, u'x');  // 21 + 107 characters
  EXPECT_EQ(UninstallCopyArguments(u"C:\\A B"), u"-?uninstall -?UNPATH:C:\\A%20B");
  EXPECT_EQ(ParseInstallerModes(u"Quenlore_away_with_it.exe", UninstallCopyArguments(fits)).uninstallPath, fits);
  // One character more makes 129, a line the parser would ignore, so no line is built at all.
  EXPECT_EQ(UninstallCopyArguments(fits + u"x"), u"");
}

TEST(StartupLaunch, TheRunValueStartsTheGameInTheBackground) {
  // The quotes keep a program path with blanks together as one argument.
  EXPECT_EQ(StartupCommand(u"C:\\Q Q\\Quenlore.exe"), u"\"C:\\Q Q\\Quenlore.exe\"  -bg -startup");
  EXPECT_TRUE(IsStartupLaunch(u" -bg -startup"));
  // The background switch alone does not mark a launch from the Run value; -startup is needed too.
  EXPECT_FALSE(IsStartupLaunch(u"-bg"));
  // The Run value's line is not an installer's line.
  const InstallerModes modes = ParseInstallerModes(u"Quenlore.exe", u" -bg -startup");
  EXPECT_FALSE(modes.install || modes.uninstall || modes.portable);
}

}  // namespace
