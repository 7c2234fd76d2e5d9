/*
 * Opens the Options dialog in two ways: modeless, to read and click its controls directly, and
 * through the modal ShowOptionsDialog, where a timer does the clicking while the call blocks. The
 * outcome is read from the global option bits, the game and the status bar. Settings tests swap
 * the profile functions and the INI path, and put the path back at the end.
 */
#include "shell/options/options_dialog_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/table_hooks.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/saved_game/kept_game.h"
#include "game/shell_hooks.h"
#include "settings/profile_functions.h"
#include "settings/settings_store.h"
#include "settings/settings_store_win.h"
#include "shell/options/options_ids.h"
#include "shell/options/shell_settings.h"
#include "shell/shell_state.h"
#include "shell/status_bar/status_bar_win.h"
#include "tests/support/memory_profile.h"
#include "tests/support/temp_folder_win.h"
#include "tests/support/test_window_win.h"

namespace {

constexpr int32_t kVegasKeepScore = kOptionStatusBar | kOptionTimedGame | kOptionKeepScore | kOptionVegas;

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
void Click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

class Win32OptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    mainWindow = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600);
    ASSERT_NE(mainWindow, nullptr);
  }
  void TearDown() override {
    // The dialog goes before its owner. A test that destroys it early and opens no other has to
    // null the handle.
    if (dialog) DestroyWindow(dialog);
    DestroyWindow(mainWindow);
    m_options = kDefaultOptions;
  }
  HWND Open(int32_t options) {
    // Set before the dialog is made, because the controls take their first state from these bits.
    m_options = options;
    dialog = CreateOptionsDialog(mainWindow);
    ShowWindow(dialog, SW_SHOW);
    return dialog;
  }
  HWND mainWindow = nullptr;
  HWND dialog = nullptr;
};

TEST_F(Win32OptionsTest, OpensWithTheControlsOfTheBits) {
  struct Case {
    int32_t options;
    int drawRadio, scoringRadio;
    bool time, bar, keep, keepEnabled;
  };
  // No draw bit means draw one. In the third case Standard and Vegas are both set, which counts as
  // no scoring; the Keep score box then shows its check but is disabled, since it is enabled under
  // Vegas.
  const Case cases[] = {
      {kDefaultOptions, IDC_DRAW_ONE, IDC_STANDARD, true, true, false, false},
      {kVegasKeepScore | kOptionDrawThree, IDC_DRAW_THREE, IDC_VEGAS, true, true, true, true},
      {kOptionKeepScore | kOptionStandard | kOptionVegas, IDC_DRAW_ONE, IDC_NO_SCORING, false, false, true, false},
      {0, IDC_DRAW_ONE, IDC_NO_SCORING, false, false, false, false},
  };
  for (const Case& c : cases) {
    Open(c.options);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Checked(dialog, c.drawRadio)) << c.options;
    EXPECT_TRUE(Checked(dialog, c.scoringRadio)) << c.options;
    EXPECT_EQ(Checked(dialog, IDC_SHOW_TIME), c.time) << c.options;
    EXPECT_EQ(Checked(dialog, IDC_STATUS_BAR), c.bar) << c.options;
    EXPECT_EQ(Checked(dialog, IDC_KEEP_SCORE), c.keep) << c.options;
    EXPECT_EQ(Enabled(dialog, IDC_KEEP_SCORE), c.keepEnabled) << c.options;
    DestroyWindow(dialog);
    dialog = nullptr;
  }
}

TEST_F(Win32OptionsTest, TemplateCarriesEveryControlWhereItBelongs) {
  Open(kDefaultOptions);
  struct Place {
    int id, x, y, w, h;
  };
  // Position and size in dialog units, which depend on the dialog's font and so are mapped to
  // pixels before comparing.
  const Place places[] = {
      {IDC_DRAW_ONE, 14, 19, 70, 10},  {IDC_DRAW_THREE, 14, 32, 70, 10},   {IDC_STANDARD, 107, 19, 60, 10},
      {IDC_VEGAS, 107, 32, 60, 10},    {IDC_NO_SCORING, 107, 45, 60, 10},  {IDC_SHOW_TIME, 7, 51, 65, 10},
      {IDC_STATUS_BAR, 7, 66, 64, 10}, {IDC_KEEP_SCORE, 100, 66, 65, 10},  {IDOK, 35, 126, 50, 14},
      {IDCANCEL, 101, 126, 50, 14},    {IDC_CARDS_GROUP, 7, 7, 90, 40},    {IDC_SCORE_GROUP, 100, 7, 75, 53},
      {IDC_KEEP_GAME, 7, 81, 172, 10}, {IDC_WINNABLE_ONLY, 7, 95, 168, 10}};
  for (const Place& p : places) {
    // Mapping the far edge instead could be a pixel off. At 6 pixels to 4 units, x 7 and width 65
    // are 10.5 and 97.5, rounded to 11 + 98 = 109, while their sum 72 gives 108.
    RECT expected = {p.x, p.y, p.w, p.h};  // position and size map separately, as at creation
    MapDialogRect(dialog, &expected);
    expected.right += expected.left;
    expected.bottom += expected.top;
    RECT actual;
    GetWindowRect(GetDlgItem(dialog, p.id), &actual);
    // Two points are the rectangle's two corners, taken from screen to dialog coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_EQ(actual.left, expected.left) << p.id;
    EXPECT_EQ(actual.top, expected.top) << p.id;
    EXPECT_EQ(actual.right, expected.right) << p.id;
    EXPECT_EQ(actual.bottom, expected.bottom) << p.id;
  }
  RECT size = {0, 0, 186, 147}, client;
  MapDialogRect(dialog, &size);
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, size.right);
  EXPECT_EQ(client.bottom, size.bottom);
}

TEST_F(Win32OptionsTest, NoneThenVegasGivesKeepScoreBackWithItsCheck) {
  Open(kVegasKeepScore);
  Click(dialog, IDC_NO_SCORING);
  EXPECT_FALSE(Enabled(dialog, IDC_KEEP_SCORE));
  // Disabling the box must not clear it, or the choice would be lost on the way back to Vegas.
  EXPECT_TRUE(Checked(dialog, IDC_KEEP_SCORE));
  Click(dialog, IDC_VEGAS);
  EXPECT_TRUE(Enabled(dialog, IDC_KEEP_SCORE));
  EXPECT_TRUE(Checked(dialog, IDC_KEEP_SCORE));
}

TEST_F(Win32OptionsTest, OkWritesTheBitsAndCancelChangesNothing) {
  // 0x100 belongs to none of the controls clicked here; it has to come through OK and Cancel
  // unchanged.
  Open(kDefaultOptions | 0x100);
  Click(dialog, IDC_DRAW_THREE);
  Click(dialog, IDC_SHOW_TIME);
  Click(dialog, IDC_KEEP_SCORE);  // disabled under Standard: the click does nothing
  Click(dialog, IDC_NO_SCORING);
  SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(m_options, kDefaultOptions | 0x100);
  DestroyWindow(dialog);

  Open(kDefaultOptions | 0x100);
  Click(dialog, IDC_DRAW_THREE);
  Click(dialog, IDC_SHOW_TIME);
  // Vegas comes before Keep score, because the box takes no click until Vegas has enabled it.
  Click(dialog, IDC_VEGAS);
  Click(dialog, IDC_KEEP_SCORE);
  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
  // Show time was on by default, so its click cleared it; Vegas took the place of Standard, and
  // the status bar bit was left alone.
  EXPECT_EQ(m_options, 0x100 | kOptionStatusBar | kOptionDrawThree | kOptionKeepScore | kOptionVegas);
}

// The modal run, driven from a timer that its message loop dispatches.
void (*dialogScript)(HWND dialog) = nullptr;

// "#32770" is the window class the system gives its dialogs. Returning TRUE carries on the
// enumeration, so with several visible dialogs the last one found is kept.
BOOL CALLBACK FindOptionsDialog(HWND window, LPARAM found) {
  wchar_t name[16];
  GetClassNameW(window, name, 16);
  if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

void CALLBACK DriveDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindOptionsDialog, reinterpret_cast<LPARAM>(&dialog));
  // No dialog is visible yet; the timer keeps running and tries again at its next tick.
  if (!dialog) return;
  // Stopped before the script runs, so a tick that arrives during the clicks cannot start the
  // script a second time.
  KillTimer(nullptr, timer);
  dialogScript(dialog);
}

// Returns once the dialog has closed, so the script must end with OK or Cancel or the test hangs.
// A timer callback carries no data of its own, hence the plain function pointer, which allows only
// lambdas without captures.
void RunDialog(HWND mainWindow, void (*script)(HWND)) {
  dialogScript = script;
  SetTimer(nullptr, 0, 20, DriveDialog);
  ShowOptionsDialog(mainWindow);
}

class Win32ShowOptionsTest : public Win32OptionsTest {
 protected:
  void SetUp() override {
    Win32OptionsTest::SetUp();
    ResetTable();
    ResetGame();
    CardWidth = 120;
    CardHeight = 172;
    m_options = kDefaultOptions;
    CreateStatusBarControl(mainWindow);
    CreatePiles();
    NewDeal();
    // A new deal sets this back to 0, which is how the tests below tell whether one took place.
    game.gameUnderWay = 1;  // as after the first move
    stockBefore = game.stock->stack.count;
  }
  void TearDown() override {
    InstallShellHooks({});
    InstallTableHooks({});
    ResetTable();
    ResetGame();
    Win32OptionsTest::TearDown();
  }
  int stockBefore = 0;
};

// Written by lambdas without captures, so they cannot be locals of the test.
int layouts = 0;
bool modalWhileOpen = false;

TEST_F(Win32ShowOptionsTest, StatusBarAloneHidesTheBarAndKeepsTheGame) {
  layouts = 0;
  SetOptionsLayoutHook([] { ++layouts; });
  RunDialog(mainWindow, [](HWND dialog) {
    // Read from inside the modal loop; after the dialog closes the flag must be false again.
    modalWhileOpen = modalUiActive;
    Click(dialog, IDC_STATUS_BAR);
    Click(dialog, IDOK);
  });
  SetOptionsLayoutHook(nullptr);
  EXPECT_TRUE(modalWhileOpen);
  EXPECT_FALSE(modalUiActive);
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(m_options, kDefaultOptions & ~kOptionStatusBar);
  EXPECT_FALSE(IsWindowVisible(StatusBarWindow()));
  // Still 1, and the stock count is unchanged: switching the bar must not deal.
  EXPECT_EQ(game.gameUnderWay, 1);
  EXPECT_EQ(game.stock->stack.count, stockBefore);

  RunDialog(mainWindow, [](HWND dialog) {
    Click(dialog, IDC_STATUS_BAR);
    Click(dialog, IDOK);
  });
  EXPECT_TRUE(IsWindowVisible(StatusBarWindow()));
  RECT client, bar;
  GetClientRect(mainWindow, &client);
  GetWindowRect(StatusBarWindow(), &bar);
  // The bar's screen rectangle is brought into the main window's client coordinates, so that its
  // bottom can be compared with the client height.
  MapWindowPoints(nullptr, mainWindow, reinterpret_cast<POINT*>(&bar), 2);
  EXPECT_EQ(bar.bottom, client.bottom);
  EXPECT_EQ(game.gameUnderWay, 1);
}

TEST_F(Win32ShowOptionsTest, AnotherScoringModeDealsAndCancelDoesNot) {
  RunDialog(mainWindow, [](HWND dialog) {
    Click(dialog, IDC_VEGAS);
    Click(dialog, IDCANCEL);
  });
  // The Vegas click lived in the dialog alone; Cancel leaves both the bits and the running game as
  // they were.
  EXPECT_EQ(m_options, kDefaultOptions);
  EXPECT_EQ(game.gameUnderWay, 1);

  RunDialog(mainWindow, [](HWND dialog) {
    Click(dialog, IDC_VEGAS);
    Click(dialog, IDOK);
  });
  EXPECT_EQ(ScoringModeOf(m_options), kScoringVegas);
  EXPECT_EQ(game.gameUnderWay, 0);  // a fresh deal
}

// A first start with no file anywhere: the profile functions report nothing and
// every option takes its default.
TEST(Win32FirstStart, WithoutAnIniFileTheOptionsAre84) {
  TempFolder folder;
  InstallWin32ProfileFunctions();
  const std::u16string saved = IniPath;
  IniPath = folder.File(L"Quenlore.ini");
  // Starts at 0, so that the 84 below must come from LoadSettings.
  m_options = 0;
  LoadSettings();
  EXPECT_EQ(m_options, 84);
  // Loading the defaults must not create the file either.
  EXPECT_EQ(GetFileAttributesW(reinterpret_cast<const wchar_t*>(IniPath.c_str())), INVALID_FILE_ATTRIBUTES);
  IniPath = saved;
  InstallProfileFunctions({});
  ResetTable();
}

// Keeping the game is stored in a section of its own, not in the option bits.
TEST_F(Win32OptionsTest, KeepTheGameShowsItsStoredChoiceAndOkStoresTheBox) {
  MemoryProfile& files = InstallMemoryProfile();
  const std::u16string saved = IniPath;
  IniPath = u"C:\\Games\\Quenlore.ini";
  // One click flips the box, so starting from both values covers storing true and storing false.
  for (bool keep : {false, true}) {
    SetKeepGameOnClose(keep);
    Open(kDefaultOptions);
    EXPECT_EQ(Checked(dialog, IDC_KEEP_GAME), keep);
    Click(dialog, IDC_KEEP_GAME);
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(KeepGameOnClose(), !keep);
    // The option bits stay the same, since this choice has its own key.
    EXPECT_EQ(m_options, kDefaultOptions);
    ASSERT_NE(files.Find(IniPath, u"SavedGame", u"KeepOnClose"), nullptr);
    DestroyWindow(dialog);
    dialog = nullptr;
  }
  IniPath = saved;
  // Takes the in-memory files out of use again, so later tests reach the real profile functions.
  InstallWin32ProfileFunctions();
}

}  // namespace
