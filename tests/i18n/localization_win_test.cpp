/*
 * Runs the Windows side of localization against real system objects: the archive resource inside
 * the running program and a real popup menu. The first tests load the resource and look at its raw
 * bytes, and the later ones install their own archive or only send commands. Archive and current
 * language are global, so the fixture resets them after each test.
 */
#include "i18n/localization_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "i18n/archive_markers.h"
#include "i18n/text_lookup.h"
#include "tests/i18n/archive_test_text.h"

namespace {

class Localization : public testing::Test {
 protected:
  void TearDown() override { ResetLanguageState(); }
};

// This test program carries the same archive resource as the game.
TEST_F(Localization, LoadsTheArchiveFromTheOwnExecutable) {
  ASSERT_TRUE(LoadLanguageArchive());
  EXPECT_EQ(std::u16string(GetHeaderText(19)).substr(0, 9), u"Quenlore ");
  EXPECT_GE(TheArchive().slotCount, 3);
  EXPECT_EQ(std::u16string(TheArchive().slots[kEnglishSlot].name), u"English\tEnglish");
}

TEST_F(Localization, ArchiveIsANeutralPngResourceFramedByTheMarkers) {
  // The lookup names type, name and language, so it depends on the resource being stored as
  // language-neutral.
  HRSRC resource = FindResourceExW(nullptr, L"PNG", L"AAAA_UNICODE.TMP", MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT));
  ASSERT_NE(resource, nullptr);
  // The pointer refers to the loaded module's own memory, so it is not freed. The bytes have no
  // terminator, hence the explicit size in the next step.
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
  const std::string data(bytes, SizeofResource(nullptr, resource));
  EXPECT_EQ(data.substr(0, 45), ArchiveStartMarker());
  EXPECT_EQ(data.substr(data.size() - 44), ArchiveEndMarker());
}

TEST_F(Localization, LanguageMenuOfElevenLanguages) {
  auto sections = TenLanguages(u"1=x\r\n");
  sections.emplace_back(u"Dutch\tNederlands", u"1=x\r\n");
  InstallArchive(ArchiveText(sections));
  currentLanguage = 3;
  HMENU menu = CreatePopupMenu();
  FillLanguageMenu(menu, 3200);
  // Eleven languages, a column break and the three closing items, the same layout as the list that
  // BuildLanguageMenu returns.
  ASSERT_EQ(GetMenuItemCount(menu), 11 + 1 + 3);
  EXPECT_EQ(GetMenuState(menu, 3203, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(menu, 3202, MF_BYCOMMAND) & MF_CHECKED, 0u);
  MENUITEMINFOW info = {};
  // Windows requires the structure size to be set before the call.
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_ID;
  // TRUE selects by position. The break has id 0, so it cannot be looked up by a command of its
  // own.
  ASSERT_TRUE(GetMenuItemInfoW(menu, 11 / 2 + 2, TRUE, &info));
  // The mask drops all other type bits, so just these three flags must be set.
  EXPECT_EQ(info.fType & (MFT_MENUBREAK | MFT_MENUBARBREAK | MFT_RIGHTJUSTIFY),
            static_cast<UINT>(MFT_MENUBREAK | MFT_MENUBARBREAK | MFT_RIGHTJUSTIFY));
  EXPECT_EQ(info.wID, 0u);
  wchar_t caption[64] = {};
  GetMenuStringW(menu, 3291, caption, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(caption), L"Load from File (Unicode)");
  GetMenuStringW(menu, 3200, caption, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(caption), L"German\tDeutsch / 100 %");
  DestroyMenu(menu);
}

TEST_F(Localization, SelectLanguageHandlesItsRangeOnly) {
  EXPECT_FALSE(SelectLanguage(3199));
  // 3205 minus 3200 is slot 5; the refused command before it must leave no trace.
  EXPECT_TRUE(SelectLanguage(3205));
  EXPECT_EQ(currentLanguage, 5);
}

}  // namespace
