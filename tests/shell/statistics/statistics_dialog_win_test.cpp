/*
 * Drives the real statistics dialog by messages and reads its controls back. Statistics are stored
 * as a section of an in-memory profile, the option bits pick the mode and draw shown at opening,
 * and clicks then switch the view or reset the figures. The section and the options must be in
 * place before the dialog is created, because it opens on them.
 */
#include "shell/statistics/statistics_dialog_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "game/options.h"
#include "game/statistics/statistics_record.h"
#include "i18n/language_archive.h"
#include "i18n/localization_win.h"
#include "settings/settings_store.h"
#include "settings/settings_store_win.h"
#include "shell/shell_state.h"
#include "shell/statistics/statistics_ids.h"
#include "tests/leaderboard/modal_driver_win.h"
#include "tests/support/memory_profile.h"
#include "tests/support/test_window_win.h"

namespace {

using namespace std::string_literals;

std::wstring TextOfControl(HWND dialog, int id) {
  wchar_t text[128] = L"";
  GetDlgItemTextW(dialog, id, text, 128);
  return text;
}
bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
// The value controls have consecutive ids, so the row is simply added to the first one.
std::wstring Value(HWND dialog, int row) { return TextOfControl(dialog, IDC_STATS_FIRST_VALUE + row); }

class StatisticsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadLanguageArchive());
    savedPath = IniPath;
    IniPath = u"C:\\Games\\Quenlore.ini";
    ResetStatisticsRecord();
    // The entries are separated by null characters. The s suffix keeps the full length; a string
    // built from the bare pointer would end after the first entry.
    const std::u16string stored =
        u"Mode1-Draw3-Played=7\0Mode1-Draw3-Won=3\0Mode1-Draw3-Streak=-2\0"
        u"Mode1-Draw3-BestTime=125\0Mode1-Draw3-TimedWins=2\0Mode1-Draw3-TotalTime=300\0"
        u"Mode0-Draw1-Played=1"s;
    WriteSectionText(kStatisticsSection, stored);
    owner = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600);
    SetWindowTextW(owner, L"Quenlore 1.05");
    // Vegas with draw three matches the Mode1-Draw3 entries above, so the dialog opens on those
    // figures.
    m_options = kOptionVegas | kOptionDrawThree | kOptionTimedGame;
    dialog = CreateStatisticsDialog(owner);
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    DestroyWindow(dialog);
    DestroyWindow(owner);
    m_options = kDefaultOptions;
    ResetStatisticsRecord();
    ResetLanguageState();
    IniPath = savedPath;
    InstallWin32ProfileFunctions();
  }
  // Member initialisers run before SetUp, so the section written there already goes to memory and
  // not to a real file.
  MemoryProfile& files = InstallMemoryProfile();
  std::u16string savedPath;
  HWND owner = nullptr, dialog = nullptr;
};

TEST_F(StatisticsDialogTest, OpensOnTheModeAndDrawOfTheOptionsWithTheStoredFigures) {
  wchar_t caption[64] = L"";
  GetWindowTextW(dialog, caption, 64);
  EXPECT_STREQ(caption, L"Statistics");
  EXPECT_TRUE(Checked(dialog, IDC_STATS_VEGAS));
  EXPECT_TRUE(Checked(dialog, IDC_STATS_DRAW_THREE));
  EXPECT_EQ(TextOfControl(dialog, IDC_STATS_VEGAS_HOLD), L"Vegas Hold");
  EXPECT_EQ(TextOfControl(dialog, IDC_STATS_FIRST_CAPTION), L"Games played");
  EXPECT_EQ(TextOfControl(dialog, IDC_STATS_FIRST_CAPTION + 7), L"Average time");
  // Won 3 of 7 is 42.9, rounded to 43 %. The stored streak -2 is shown as two lost, and 125
  // seconds as 00:02:05. The average divides 300 seconds by the 2 timed wins, not by the 3 wins,
  // which gives 150 seconds.
  const std::wstring values[] = {L"7", L"3", L"43 %", L"2 lost", L"0", L"0", L"00:02:05", L"00:02:30"};
  for (int row = 0; row < 8; ++row) EXPECT_EQ(Value(dialog, row), values[row]) << row;

  SendMessageW(GetDlgItem(dialog, IDC_STATS_STANDARD), BM_CLICK, 0, 0);
  SendMessageW(GetDlgItem(dialog, IDC_STATS_DRAW_ONE), BM_CLICK, 0, 0);
  EXPECT_EQ(Value(dialog, 0), L"1");
  // Mode0-Draw1 has a game played but no timed win, so a dash takes the place of the best time.
  EXPECT_EQ(Value(dialog, 6), L"\u2013");
}

TEST_F(StatisticsDialogTest, ResetAsksFirstAndOnYesClearsTheFiguresAndTheSection) {
  // No has to come first: both rounds use the same dialog, and Yes clears the figures that the
  // first round expects to find.
  for (int answer : {IDNO, IDYES}) {
    std::wstring boxCaption;
    bool yesNo = false, modal = false;
    const ModalDrive drive = DriveModal([&] { SendMessageW(dialog, WM_COMMAND, IDC_STATS_RESET, 0); },
                                        [&](HWND box) {
                                          wchar_t text[64] = L"";
                                          GetWindowTextW(box, text, 64);
                                          boxCaption = text;
                                          yesNo = GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO);
                                          // Read while the box is open, since this is the state in
                                          // question. The answer is posted, not sent, so this
                                          // callback returns before the box deals with it.
                                          modal = modalUiActive != 0;
                                          PostMessageW(box, WM_COMMAND, answer, 0);
                                        });
    ASSERT_TRUE(drive.shown);
    EXPECT_TRUE(drive.closed);
    EXPECT_EQ(boxCaption, L"Quenlore 1.05");
    EXPECT_TRUE(yesNo);
    EXPECT_TRUE(modal);
    const bool reset = answer == IDYES;
    EXPECT_EQ(Value(dialog, 0), reset ? L"0" : L"7");
    EXPECT_EQ(files.Find(IniPath, kStatisticsSection, u"Mode1-Draw3-Played") == nullptr, reset);
  }
}

}  // namespace
