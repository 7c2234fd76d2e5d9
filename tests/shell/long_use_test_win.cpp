// Long use of the main window: what a long evening repeats (drags, resizes to new
// card sizes, theme changes, menu bars rebuilt for a language, the card-back and
// Options dialogs, the leaderboard view) must leave no GDI object and no heap block behind once each has run once.
#include <gtest/gtest.h>
#include <windows.h>

#include "cards/card_table.h"
#include "cards/table_hooks.h"
#include "graphics/pictures/card_back_dialog_win.h"
#include "graphics/pictures/card_graphics_win.h"
#include "graphics/pictures/card_pictures.h"
#include "shell/command_hooks.h"
#include "shell/command_ids.h"
#include "shell/commands_win.h"
#include "shell/main_window_win.h"
#include "shell/options/options_dialog_win.h"
#include "shell/program_wiring_win.h"
#include "shell/shell_state.h"
#include "tests/leaderboard/modal_driver_win.h"
#include "tests/shell/main_window_fixture_win.h"
#include "tests/support/gdi_objects_win.h"
#include "themes/table_theme.h"
#include "themes/theme_brushes_win.h"

namespace {

TEST(LiveGdiObjects, CountsWhatIsMadeAndForgetsWhatIsDeleted) {
  const int before = LiveGdiObjects();
  HBRUSH brushes[5];
  for (HBRUSH& brush : brushes) brush = CreateSolidBrush(RGB(1, 2, 3));
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(LiveGdiObjects(), before + 6);
  for (HBRUSH brush : brushes) DeleteObject(brush);
  DeleteDC(dc);
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(LiveMenus, CountsAMenuUntilItIsDestroyed) {
  const int before = LiveMenus();
  HMENU bar = CreateMenu(), popup = CreatePopupMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"x");
  EXPECT_EQ(LiveMenus(), before + 2);
  DestroyMenu(bar);  // and its popup with it
  EXPECT_EQ(LiveMenus(), before);
}

TEST(LiveHeapBytes, CountsABlockUntilItIsFreed) {
  const size_t before = LiveHeapBytes();
  void* block = HeapAlloc(GetProcessHeap(), 0, 100000);
  EXPECT_GE(LiveHeapBytes(), before + 100000);
  HeapFree(GetProcessHeap(), 0, block);
  EXPECT_LT(LiveHeapBytes(), before + 100000);
}

void HandOnTheme(HBRUSH tableBrush, HBRUSH) { TheTable().SetBackgroundBrush(tableBrush); }

INT_PTR CALLBACK DoNothing(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// What the system itself keeps of each dialog made from the card-back template
// (Wine keeps twelve bytes of every static control that a dialog gives its
// font); the program's own code may add nothing to it.
size_t SystemBytesPerCardBackDialog() {
  auto openAndClose = [] {
    DestroyWindow(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1250), nullptr, DoNothing, 0));
  };
  openAndClose();
  const size_t before = LiveHeapBytes();
  constexpr int kDialogs = 8;
  for (int i = 0; i < kDialogs; ++i) openAndClose();
  return (LiveHeapBytes() - before) / kDialogs;
}

class LongUseTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    InstallTableHooks(
        {.drawCardPicture = DrawCardPicture, .initCardGraphics = InitCardGraphics, .preparePictures = PreparePictures});
    SetThemeChangedHook(HandOnTheme);
    MainWindowFixture::SetUp();
    InstallWin32ShellWindowActions(window);
    CommandHooks hooks = {};
    hooks.layOutMainWindow = LayOutMainWindow;
    InstallCommandHooks(hooks);
  }
  void TearDown() override {
    ResetCommandHooks();
    if (HMENU bar = GetMenu(window)) {
      SetMenu(window, nullptr);
      DestroyMenu(bar);
    }
    MainWindowFixture::TearDown();
    SetThemeChangedHook(nullptr);
    ReleaseThemeBrushes();
    m_theme = 0;
    InstallTableHooks({});
    ResetCardPictures();
  }
  void Press(HWND dialog, int control) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
  }
  // One of everything the soak repeats, the round-th time: drags, a size, a
  // theme, a menu bar, a card back, Options, the view there and back, then the
  // starting size and theme again.
  void Round(int round) {
    HWND table = static_cast<HWND>(TheTable().window);
    for (int drag = 0; drag < 3; ++drag) {
      const int x = 60 + 130 * ((round + drag) % 7), toX = 60 + 130 * ((round + 3 * drag) % 7);
      SendMessageW(table, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 260));
      SendMessageW(table, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((x + toX) / 2, 300));
      SendMessageW(table, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, 280));
      SendMessageW(table, WM_LBUTTONUP, 0, MAKELPARAM(toX, 280));
    }
    const int back = round % kBackPreviews;
    DriveModal([&] { RunCardBackDialog(window); },
               [&](HWND dialog) {
                 SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFirstPreviewId + back, STN_CLICKED),
                              reinterpret_cast<LPARAM>(GetDlgItem(dialog, kFirstPreviewId + back)));
                 Press(dialog, IDOK);
               });
    TheTable().SetBackImage(53 + back);
    DriveModal([&] { ShowOptionsDialog(window); }, [&](HWND dialog) { Press(dialog, IDCANCEL); });
    SetWindowPos(window, nullptr, 0, 0, 640 + (round % 5) * 170, 480 + (round % 4) * 130, SWP_NOMOVE | SWP_NOZORDER);
    UpdateWindow(static_cast<HWND>(TheTable().window));
    m_theme = round % kThemeCount;
    BuildThemeBrushes();
    RebuildMenuBar();
    SendMessageW(window, WM_COMMAND, kCmdToggleLeaderboard, 0);
    UpdateWindow(window);
    SendMessageW(window, WM_COMMAND, kCmdToggleLeaderboard, 0);
    SetWindowPos(window, nullptr, 0, 0, 1000, 700, SWP_NOMOVE | SWP_NOZORDER);
    UpdateWindow(static_cast<HWND>(TheTable().window));
    m_theme = 0;
    BuildThemeBrushes();
  }
};

TEST_F(LongUseTest, RepeatedRoundsLeaveNoGdiObjectsMenusOrHeapBehindAndTheHeapsDoNotGrow) {
  // Every size (5 x 4) and every theme once, then each once more.
  constexpr int kWarmUp = 22, kRounds = 22;
  for (int round = 0; round < kWarmUp; ++round) Round(round);
  const size_t systemBytes = SystemBytesPerCardBackDialog();
  const int objects = LiveGdiObjects(), menus = LiveMenus();
  const size_t heap = LiveHeapBytes(), committed = CommittedHeapBytes();
  for (int round = 0; round < kRounds; ++round) Round(round);
  EXPECT_EQ(LiveGdiObjects(), objects);
  EXPECT_EQ(LiveMenus(), menus);
  EXPECT_LE(LiveHeapBytes(), heap + kRounds * systemBytes);
  // Nor do the heaps grow around holes: pictures of new sizes do not come from them.
  EXPECT_LE(CommittedHeapBytes(), committed + 64 * 1024);
}

}  // namespace
