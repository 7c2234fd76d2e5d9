/*
 * Checks the installer's decisions from the choice of folder to the removal of files, using plain
 * values and a profile held in memory. Drive facts are passed in, the existence of files is
 * answered by InProfile, and batch scripts are compared as text without being run. The install
 * record links the steps: installing writes it, and uninstalling relies on it to recognise the
 * folder and the shortcuts. Tests that pass InProfile must install a memory profile and set the
 * profile pointer first.
 */
#include <gtest/gtest.h>

#include <set>

#include "installer/dialog_texts.h"
#include "installer/folder_suggestions.h"
#include "installer/install_record.h"
#include "installer/installer_registry.h"
#include "installer/selfdestruct_batch.h"
#include "installer/uninstall_checks.h"
#include "settings/path_text.h"
#include "settings/profile_functions.h"
#include "tests/support/memory_profile.h"

namespace {

constexpr char16_t kProduct[] = u"Quenlore";

TEST(FolderSuggestions, OfferEveryUsableDriveAfterTheUsersFolders) {
  SuggestionFacts facts;
  facts.appDataFolder = u"C:\\Users\\ada\\AppData\\Roaming";
  facts.programFilesFolder = u"C:\\Program Files";
  // A and B are left out even when fixed, and D because its kind is kOther. C, E, N and R remain
  // with two folders each, which makes the eight expected below.
  facts.drives = {{u'A', DriveKind::kRemovable}, {u'B', DriveKind::kFixed},     {u'C', DriveKind::kFixed},
                  {u'D', DriveKind::kOther},     {u'E', DriveKind::kRemovable}, {u'N', DriveKind::kNetwork},
                  {u'R', DriveKind::kRamDisk}};
  const std::vector<std::u16string> drives = {
      u"C:\\Quenlore", u"C:\\Kestrelin\\Quenlore", u"E:\\Quenlore", u"E:\\Kestrelin\\Quenlore",
      u"N:\\Quenlore", u"N:\\Kestrelin\\Quenlore", u"R:\\Quenlore", u"R:\\Kestrelin\\Quenlore"};

  FolderSuggestions user = SuggestFolders(facts, kProduct);
  std::vector<std::u16string> expected = {u"C:\\Users\\ada\\AppData\\Roaming\\Quenlore"};
  expected.insert(expected.end(), drives.begin(), drives.end());
  EXPECT_EQ(user.folders, expected);
  EXPECT_EQ(user.selected, 0u);

  // An administrator gets the program files folder as one additional entry, placed first and
  // preselected.
  facts.admin = true;
  FolderSuggestions admin = SuggestFolders(facts, kProduct);
  ASSERT_EQ(admin.folders.size(), expected.size() + 1);
  EXPECT_EQ(admin.folders[0], u"C:\\Program Files\\Quenlore");
  EXPECT_EQ(admin.selected, 0u);

  facts.portable = true;
  FolderSuggestions portable = SuggestFolders(facts, kProduct);
  // Read through the selected index, because a portable installation moves the preselection to a
  // drive folder instead of the user's own.
  EXPECT_EQ(portable.folders[portable.selected], u"C:\\Quenlore");
}

// In a batch file "%%" stands for one percent sign, so an undoubled %PATH% would be replaced by
// the variable's value. '&' and '^' are plain characters inside quotes and stay as they are.
// Relative paths, ".." parts, quotes and line breaks give an empty result, which means refused.
TEST(BatchPath, QuotesAndDoublesEveryPercent) {
  EXPECT_EQ(QuotedBatchPath(u"C:\\A B\\x.exe"), u"\"C:\\A B\\x.exe\"");
  EXPECT_EQ(QuotedBatchPath(u"C:\\50% & ^ %PATH%\\x.exe"), u"\"C:\\50%% & ^ %%PATH%%\\x.exe\"");
  // A quote would end the quoted text and let the rest run as a command.
  for (const char16_t* refused :
       {u"C:\\a\" & calc & \"\\x.exe", u"x.exe", u"..\\x.exe", u"C:\\a\\..\\x.exe", u"C:\\a\r\ncalc\\x.exe", u""})
    EXPECT_EQ(QuotedBatchPath(refused), u"")
        << std::string(refused, refused + std::char_traits<char16_t>::length(refused));
}

TEST(SelfDestructBatch, RepeatsUntilTheProgramIsGoneThenDeletesTheRestAndItself) {
  // Windows does not delete a running program, so the script repeats the deletion until the file
  // is gone. Its own file comes last, because the command processor still reads its lines from
  // there.
  const std::u16string text = SelfDestructBatch(u"C:\\T 1\\Quenlore_away_with_it.exe", {u"C:\\T 1\\page&%x.url"},
                                                u"C:\\T 1\\_selfdestruct.bat", false);
  EXPECT_EQ(text,
            u"@echo off\r\n"
            u":Repeat\r\n"
            u"del /f /q \"C:\\T 1\\Quenlore_away_with_it.exe\"\r\n"
            u"if exist \"C:\\T 1\\Quenlore_away_with_it.exe\" goto Repeat\r\n"
            u"del /f /q \"C:\\T 1\\page&%%x.url\"\r\n"
            u"del /f /q \"C:\\T 1\\_selfdestruct.bat\"\r\n");
  // The last argument adds a switch of the console to UTF-8, needed for paths outside the default
  // code page.
  EXPECT_NE(SelfDestructBatch(u"C:\\x.exe", {}, u"C:\\b.bat", true).find(u"chcp 65001"), std::u16string::npos);
  // One refused path refuses the whole script.
  EXPECT_EQ(SelfDestructBatch(u"C:\\x.exe", {u"C:\\\"&calc"}, u"C:\\b.bat", false), u"");
  // The program's own path is held to the same rule as the additional files.
  EXPECT_EQ(SelfDestructBatch(u"x.exe", {}, u"C:\\b.bat", false), u"");
}

// The checks call InProfile with nothing but a path, so the files it looks in have to be reachable
// from here. It is null until a test sets it, and InProfile does not test for that.
MemoryProfile* profile = nullptr;
bool InProfile(const std::u16string& path) { return profile->HasFile(path); }

TEST(UninstallChecks, TheFolderMustHoldTheProgramAndTheRecord) {
  MemoryProfile& files = InstallMemoryProfile();
  profile = &files;
  const std::u16string folder = u"C:\\Games\\Q & 50%";
  // Writing any key makes the file exist in the memory profile, which is enough to stand for the
  // program.
  Profile().writeString(folder + u"\\Quenlore.exe", u"x", u"x", u"x");
  EXPECT_FALSE(IsUninstallFolder(folder, kProduct, InProfile));  // no record yet
  Profile().writeString(folder + u"\\Quenlore_Uninstall.ini", u"Program", u"install_dir", folder);
  EXPECT_TRUE(IsUninstallFolder(folder, kProduct, InProfile));
  EXPECT_TRUE(IsUninstallFolder(folder + u"\\", kProduct, InProfile));
  // The form of the path counts as well as the content. The third entry leads through ".." to the
  // very folder accepted above and is still refused, as are relative, drive-relative and device
  // paths and a second colon.
  for (const char16_t* bad : {u"Games\\Q & 50%", u"C:Games", u"C:\\Games\\Q & 50%\\..\\Q & 50%", u"\\\\?\\C:\\Games",
                              u"C:\\Games\\Q & 50%\\x:y", u""})
    EXPECT_FALSE(IsUninstallFolder(bad, kProduct, InProfile));
}

TEST(UninstallChecks, OnlyTheInstallationsFilesAndItsOwnShortcutsAreRemoved) {
  InstallRecord record;
  record.installDir = u"C:\\Games\\Quenlore";
  record.desktopShortcut = u"C:\\Users\\ada\\Desktop\\Quenlore.lnk";
  record.startShortcut = u"C:\\Users\\ada\\Documents\\thesis.docx";  // edited record: not a shortcut
  record.uninstallShortcut = u"-";
  const std::vector<std::u16string> own = {u"C:\\Games\\Quenlore\\Quenlore.exe", u"C:\\Games\\Quenlore\\Quenlore.ini",
                                           u"C:\\Games\\Quenlore\\Quenlore_Uninstall.ini"};
  // Of the three shortcuts only the desktop one is left: the start entry does not end in .lnk, and
  // "-" means that none was made.
  std::vector<std::u16string> expected = {record.desktopShortcut};
  expected.insert(expected.end(), own.begin(), own.end());
  // Case and a trailing backslash do not make it another folder. If they did, the desktop shortcut
  // would be dropped and three files returned instead of four.
  EXPECT_EQ(FilesToRemove(u"c:\\games\\quenlore\\", kProduct, record).size(), expected.size());
  EXPECT_EQ(FilesToRemove(u"C:\\Games\\Quenlore", kProduct, record), expected);
  // A record copied in from elsewhere names shortcuts of another installation.
  EXPECT_EQ(FilesToRemove(u"D:\\Elsewhere", kProduct, record),
            (std::vector<std::u16string>{u"D:\\Elsewhere\\Quenlore.exe", u"D:\\Elsewhere\\Quenlore.ini",
                                         u"D:\\Elsewhere\\Quenlore_Uninstall.ini"}));
  // A removable shortcut needs a full path without ".." that ends in .lnk after a file name. The
  // case of the ending does not matter.
  for (const char16_t* bad : {u"-", u".lnk", u"Desktop\\x.lnk", u"C:\\x.lnk.exe", u"C:\\a\\..\\x.lnk"})
    EXPECT_FALSE(IsRemovableShortcut(bad));
  EXPECT_TRUE(IsRemovableShortcut(u"C:\\Users\\ada\\Desktop\\Quenlore.LNK"));
}

TEST(UninstallChecks, AReinstallKeepsTheEarlierShortcutsThatStillExist) {
  MemoryProfile& files = InstallMemoryProfile();
  profile = &files;
  InstallRecord earlier;
  earlier.installDir = u"C:\\Q";
  earlier.desktopShortcut = u"C:\\D\\Quenlore.lnk";
  earlier.startShortcut = u"C:\\S\\Quenlore.lnk";  // deleted by the user since
  // Creates only the desktop shortcut's file, so the start shortcut counts as deleted.
  Profile().writeString(earlier.desktopShortcut, u"x", u"x", u"x");
  InstallRecord fresh;
  // The same folder as in the earlier record, spelled differently on purpose.
  fresh.installDir = u"c:\\q\\";
  fresh.uninstallShortcut = u"C:\\Q\\Quenlore_Uninstall.lnk";
  // Copied before the first call fills in fresh; a later copy would already carry the desktop
  // shortcut and spoil the last check.
  InstallRecord elsewhere = fresh;
  elsewhere.installDir = u"C:\\Other";
  KeepEarlierShortcuts(fresh, earlier, InProfile);
  EXPECT_EQ(fresh.desktopShortcut, earlier.desktopShortcut);
  EXPECT_EQ(fresh.startShortcut, u"-");
  // A shortcut made by the new installation is not overwritten by the earlier record's "-".
  EXPECT_EQ(fresh.uninstallShortcut, u"C:\\Q\\Quenlore_Uninstall.lnk");
  KeepEarlierShortcuts(elsewhere, earlier, InProfile);
  // The earlier record describes another folder, so nothing is taken over from it.
  EXPECT_EQ(elsewhere.desktopShortcut, u"-");
}

TEST(InstallRecord, WritesEveryKeyAndReadsThemBack) {
  MemoryProfile& files = InstallMemoryProfile();
  InstallRecord record;
  record.installDir = u"C:\\Q";
  record.desktopShortcut = u"C:\\D\\Quenlore.lnk";
  record.uninstallShortcut = u"C:\\Q\\Quenlore_Uninstall.lnk";
  record.adminInstall = true;
  record.portableInstall = true;
  record.language = 7;
  record.installTime = u"2026-12-18 22:00:00";
  const std::u16string path = u"C:\\Q\\Quenlore_Uninstall.ini";
  ASSERT_TRUE(WriteInstallRecord(path, record));
  // Compares the raw keys besides reading the record back: a key renamed in both writer and reader
  // would pass the round trip but lose the records already on disk. The start shortcut and
  // for_all_install are left unset to show their stored defaults, "-" and 0.
  const std::pair<const char16_t*, const char16_t*> keys[] = {
      {u"install_dir", u"C:\\Q"},
      {u"desktop_shortcut", u"C:\\D\\Quenlore.lnk"},
      {u"start_shortcut", u"-"},
      {u"uninstall_shortcut", u"C:\\Q\\Quenlore_Uninstall.lnk"},
      {u"admin_install", u"1"},
      {u"for_all_install", u"0"},
      {u"portable_install", u"1"},
      {u"lng", u"7"},
      {u"Install_Time", u"2026-12-18 22:00:00"},
  };
  for (const auto& [key, value] : keys) {
    const std::u16string* stored = files.Find(path, u"Program", key);
    // ASSERT leaves the test on a missing key, before the pointer is used.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, value);
  }
  const InstallRecord back = ReadInstallRecord(path);
  EXPECT_EQ(back.uninstallShortcut, record.uninstallShortcut);
  EXPECT_TRUE(back.adminInstall && back.portableInstall && !back.forAllInstall);
  EXPECT_EQ(back.language, 7);
}

TEST(UninstallEntry, TheCommandQuotesTheProgramAndGivesItBack) {
  EXPECT_EQ(UninstallCommand(u"C:\\Program Files\\Quenlore\\Quenlore.exe"),
            u"\"C:\\Program Files\\Quenlore\\Quenlore.exe\" -?uninstall");
  // With quotes the program ends at the closing quote, so blanks in it survive. Without them the
  // text before the switch is taken, and an unclosed quote yields nothing.
  EXPECT_EQ(ProgramOfCommand(UninstallCommand(u"C:\\A B\\Quenlore.exe")), u"C:\\A B\\Quenlore.exe");
  EXPECT_EQ(ProgramOfCommand(u"C:\\Q\\Quenlore.exe -?uninstall"), u"C:\\Q\\Quenlore.exe");
  EXPECT_EQ(ProgramOfCommand(u"\"C:\\Q"), u"");
}

TEST(InstallerTexts, CaptionsAndMessagesAreBuiltAsShown) {
  EXPECT_EQ(InstallerCaption(false, true, kProduct), u"Micro Install (Admin) - Quenlore");
  // Without administrator rights both blanks around the missing "(Admin)" stay in the caption.
  EXPECT_EQ(InstallerCaption(true, false, kProduct), u"Micro Uninstall  - Quenlore");
  // The path replaces %s, the written-out \n becomes a line feed, and the note follows after an
  // empty line.
  EXPECT_EQ(OverwriteQuestion(u"\"%s\" already exists.\\nShould it be OVERWRITTEN?", u"C:\\Q\\Quenlore.exe",
                              u"The configuration file (INI) will not be overwritten!"),
            u"\"C:\\Q\\Quenlore.exe\" already exists.\nShould it be OVERWRITTEN?\n\n"
            u"The configuration file (INI) will not be overwritten!");
}

TEST(LanguageList, NamesLongerThanOneCharacterWithTheTabShown) {
  LanguageArchive archive;
  // The one-character name and the null name are skipped, but an entry keeps its index in the
  // archive: French is second in the list and still refers to slot 3.
  archive.slotCount = 4;
  archive.slots[0].name = u"German\tDeutsch";
  archive.slots[1].name = u"X";
  archive.slots[2].name = nullptr;
  archive.slots[3].name = u"French\tFrançais";
  const std::vector<LanguageListEntry> entries = LanguageListEntries(archive);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].caption, u"German <===> Deutsch");
  EXPECT_EQ(entries[1].slot, 3);
}

}  // namespace
