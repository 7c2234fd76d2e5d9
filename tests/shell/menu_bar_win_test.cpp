/*
 * Builds real menu bars and compares them, as lists of text lines, with the expected items,
 * captions and states. Further tests send commands and accelerator keys to a small window whose
 * procedure hands them to DispatchCommand, and read the effect from menu checks, a recorder's log
 * or global settings. Theme, sound, translation and hook state is global, so tests put back what
 * they change. Menus are destroyed by hand where no window takes them down.
 */
#include "shell/menu_bar_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "i18n/language_archive.h"
#include "i18n/text_lookup.h"
#include "shell/commands_win.h"
#include "shell/shell_state.h"
#include "tests/shell/command_recorder.h"
#include "themes/table_theme.h"
#include "themes/theme_brushes_win.h"

namespace {

// The cast keeps the low byte of a character, so this suits plain ASCII captions; a tab becomes
// "|" to be visible in a failure message.
std::string Narrow(const wchar_t* text) {
  std::string out;
  for (; *text; ++text) out += *text == L'\t' ? '|' : static_cast<char>(*text);
  return out;
}

// One line per item: "-" separator, ">caption" submenu, "id caption" item,
// with " [grey]" and " [check]" for those states; tabs shown as "|".
std::vector<std::string> Outline(HMENU menu) {
  std::vector<std::string> lines;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t caption[128] = {};
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    item.dwTypeData = caption;
    // One less than the buffer, which leaves room for the terminating null.
    item.cch = 127;
    // TRUE makes i a position, so separators and submenus are reached too, though they have no
    // useful command number.
    GetMenuItemInfoW(menu, i, TRUE, &item);
    std::string line;
    // The separator test comes first, since such an item has no caption to print.
    if (item.fType & MFT_SEPARATOR)
      line = "-";
    else if (item.hSubMenu)
      line = ">" + Narrow(caption);
    else
      line = std::to_string(item.wID) + " " + Narrow(caption);
    if ((item.fState & MFS_GRAYED) && line != "-") line += " [grey]";  // separators always are
    if (item.fState & MFS_CHECKED) line += " [check]";
    lines.push_back(line);
  }
  return lines;
}

HMENU SubmenuAt(HMENU menu, int position) { return GetSubMenu(menu, position); }

class MenuBar : public testing::Test {
 protected:
  void SetUp() override {
    translationOverlay.on = true;  // every caption shows its text number
    // The text holds a backslash and a "t", two characters, which the menu turns into a real tab:
    // "New Game|F2 " in the outline. Texts not listed here show as "str:" with their number and a
    // question mark.
    translationOverlay.texts = {{1001, u"New Game\\tF2"}, {1007, u"&Undo"}};
  }
  void TearDown() override { ResetLanguageState(); }
};

TEST_F(MenuBar, ItemsNumbersCaptionsAndStates) {
  HMENU bar = BuildMenuBar();
  EXPECT_EQ(Outline(bar), (std::vector<std::string>{">str:1000? ", ">str:2000? "}));
  HMENU game = SubmenuAt(bar, 0);
  // Trailing spaces are part of the captions: "1001 New Game|F2 " ends in one and "1002 &Undo"
  // does not, so the strings must match to the last character.
  EXPECT_EQ(Outline(game),
            (std::vector<std::string>{"1001 New Game|F2 ", "4100 str:120000? ", "4101 str:120001? ",
                                      "4102 str:120002? ", "-", ">str:1002? ", "-", "3701 str:1004? ", "-",
                                      "1002 &Undo [grey]", "1003 str:1006?", "1004 str:1005?", "-", ">str:3000?",
                                      ">str:4003?", "-", "3405 str:100202? ", "1005 str:1011? "}));
  std::vector<std::string> themes;
  for (int i = 0; i < kThemeCount; ++i)
    themes.push_back(std::to_string(3501 + i) + " str:" + std::to_string(3001 + i) + "?");
  // Positions count separators as well: in the list above, ">str:3000?" is the fourteenth line and
  // so position 13, with ">str:4003?" after it at 14.
  EXPECT_EQ(Outline(SubmenuAt(game, 13)), themes);
  EXPECT_EQ(Outline(SubmenuAt(game, 14)),
            (std::vector<std::string>{"3001 str:4004?", "3002 str:4005?", "3003 str:4006?"}));
  EXPECT_EQ(Outline(SubmenuAt(bar, 1)),
            (std::vector<std::string>{"4000 str:70005? ", "4001 str:70006? ", "4002 str:70007? ", "4120 str:80000? ",
                                      "-", "3408 str:2004? ", "1006 str:2003? ", "-", "3402 str:100247?",
                                      "3404 str:100244? ", "3401 str:100246? ", "3400 str:100212? "}));

  MENUITEMINFOW uninstall = {};
  uninstall.cbSize = sizeof(uninstall);
  uninstall.fMask = MIIM_CHECKMARKS;
  // FALSE looks the item up by its command number instead of its position.
  ASSERT_TRUE(GetMenuItemInfoW(game, 3405, FALSE, &uninstall));
  // Some systems' shell32 lacks icon 32; the item then simply has no picture.
  HICON shellIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(L"shell32.dll"), MAKEINTRESOURCEW(32), IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  EXPECT_EQ(uninstall.hbmpUnchecked != nullptr, shellIcon != nullptr);
  EXPECT_EQ(uninstall.hbmpChecked, nullptr);
  if (shellIcon) DestroyIcon(shellIcon);
  DestroyMenu(bar);
}

TEST(MenuIconBitmap, KeepsTheIconsTransparencyAtTheSmallIconSize) {
  constexpr int kSide = 16;
  uint32_t colour[kSide * kSide];
  // i % 16 is the column: columns 0 to 7 are fully transparent, 8 to 15 are opaque red.
  for (int i = 0; i < kSide * kSide; ++i) colour[i] = (i % kSide) < kSide / 2 ? 0 : 0xFFFF0000u;  // right half red
  ICONINFO info = {TRUE, 0, 0, CreateBitmap(kSide, kSide, 1, 1, nullptr), CreateBitmap(kSide, kSide, 1, 32, colour)};
  HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  HBITMAP bitmap = MenuIconBitmap(icon);
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION section = {};
  // GetObject fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns the
  // smaller size of a BITMAP, and bmBits could not be read below.
  ASSERT_EQ(GetObjectW(bitmap, sizeof(section), &section), static_cast<int>(sizeof(section)));
  const int width = GetSystemMetrics(SM_CXSMICON), height = GetSystemMetrics(SM_CYSMICON);
  EXPECT_EQ(section.dsBm.bmWidth, width);
  EXPECT_EQ(section.dsBm.bmHeight, height);
  EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
  // Rows of 32-bit pixels need no padding, so width pixels lead from one row to the next. As the
  // picture is the same in every row, it does not matter whether the rows run from the top or the
  // bottom.
  const uint32_t* row = static_cast<const uint32_t*>(section.dsBm.bmBits) + (height / 2) * width;
  EXPECT_EQ(row[0], 0u);
  // The mask drops the alpha byte, so this compares the colour alone.
  EXPECT_EQ(row[width - 1] & 0x00FFFFFF, 0x00FF0000u);
  DeleteObject(bitmap);
  DestroyIcon(icon);
  // CreateIconIndirect copies these two bitmaps, so the originals still have to be deleted here.
  DeleteObject(info.hbmMask);
  DeleteObject(info.hbmColor);
}

TEST_F(MenuBar, UndoFollowsTheLatestBarAndARebuildGreysItAgain) {
  HMENU first = BuildMenuBar();
  SetUndoEnabled(true);
  EXPECT_EQ(GetMenuState(first, 1002, MF_BYCOMMAND) & MF_GRAYED, 0u);
  SetUndoEnabled(false);
  EXPECT_NE(GetMenuState(first, 1002, MF_BYCOMMAND) & MF_GRAYED, 0u);
  SetUndoEnabled(true);
  // Undo is enabled on the first bar at this point, yet the new bar must start with it greyed.
  // From here on SetUndoEnabled has to reach the second bar.
  HMENU second = BuildMenuBar();
  EXPECT_NE(GetMenuState(second, 1002, MF_BYCOMMAND) & MF_GRAYED, 0u);
  SetUndoEnabled(true);
  EXPECT_EQ(GetMenuState(second, 1002, MF_BYCOMMAND) & MF_GRAYED, 0u);
  DestroyMenu(first);
  DestroyMenu(second);
}

LRESULT CALLBACK DispatchingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that DispatchCommand does not take go on to the default procedure, which window
  // creation and destruction rely on.
  if (DispatchCommand(window, message, wParam, lParam)) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND DispatchingWindow() {
  // Runs once per process: a second registration of the same class name would fail, and more than
  // one test asks for this window.
  static const bool registered = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DispatchingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QuenMenuTest";
    return RegisterClassW(&wc) != 0;
  }();
  if (!registered) return nullptr;
  return CreateWindowW(L"QuenMenuTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                       GetModuleHandleW(nullptr), nullptr);
}

TEST_F(MenuBar, ChecksFollowThemeAndSoundAndAThemeCommandMovesThem) {
  HWND window = DispatchingWindow();
  ASSERT_NE(window, nullptr);
  SetMenu(window, BuildMenuBar());
  InstallWin32ShellWindowActions(window);
  // Asks the window for its menu at each call, so it still reads the right bar after the swap
  // further down.
  auto checked = [&](int command) { return (GetMenuState(GetMenu(window), command, MF_BYCOMMAND) & MF_CHECKED) != 0; };

  // Themes count from 0 and their commands from 3501, so theme 2 is checked at 3503 and command
  // 3505 sets theme 4.
  m_theme = 2;
  soundEnabled = 1;
  UpdateMenuChecks(window);
  EXPECT_TRUE(checked(3503));
  EXPECT_TRUE(checked(3701));
  soundEnabled = 0;
  UpdateMenuChecks(window);
  EXPECT_FALSE(checked(3701));

  SendMessageW(window, WM_COMMAND, 3505, 0);  // Dark
  EXPECT_EQ(m_theme, 4);
  EXPECT_FALSE(checked(3503));
  EXPECT_NE(TableBrush(), nullptr);
  UpdateMenuChecks(window);
  EXPECT_TRUE(checked(3505));

  // SetMenu does not destroy the bar it replaces, so the old handle is kept to do that.
  HMENU old = GetMenu(window);
  SetMenu(window, BuildMenuBar());
  DestroyMenu(old);
  // Theme 11 would belong to command 3512, one past the last theme item, so no item may carry a
  // check.
  m_theme = 11;
  UpdateMenuChecks(window);
  for (int command = 3501; command <= 3511; ++command) EXPECT_FALSE(checked(command)) << command;

  InstallShellWindowActions({});
  ReleaseThemeBrushes();
  m_theme = 0;
  DestroyMenu(GetMenu(window));
  DestroyWindow(window);
}

TEST(Accelerators, TableAndKeysReachTheirCommands) {
  HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(103));
  ASSERT_NE(table, nullptr);
  ACCEL entries[10] = {};
  // Room for ten entries, so a table that had grown to nine would be noticed instead of cut off at
  // eight.
  ASSERT_EQ(CopyAcceleratorTableW(table, entries, 10), 8);
  std::vector<std::string> listed;
  for (int i = 0; i < 8; ++i)
    listed.push_back(std::to_string(entries[i].key) + ((entries[i].fVirt & FVIRTKEY) ? "v" : "c") + "=" +
                     std::to_string(entries[i].cmd));
  EXPECT_EQ(listed, (std::vector<std::string>{"27v=40002", "8v=1002", "112v=1006", "113v=1001", "1c=40001", "114v=4100",
                                              "115v=4101", "72v=4102"}));

  CommandRecorder& recorder = InstallCommandRecorder();
  HWND window = DispatchingWindow();
  ASSERT_NE(window, nullptr);
  struct Key {
    UINT message;
    WPARAM key;
    std::string log;
    int view;
  } keys[] = {
      {WM_KEYDOWN, VK_ESCAPE, "layout invalidate", 1},
      {WM_KEYDOWN, VK_F2, "layout deal caption:none", 0},  // hides the board and deals
      {WM_KEYDOWN, VK_BACK, "undo", 0},
      {WM_KEYDOWN, VK_F1, "help", 0},
      {WM_CHAR, 1, "automove", 0},  // Ctrl+A
  };
  for (const Key& k : keys) {
    recorder.log.clear();
    MSG message = {window, k.message, k.key, 0, 0, {0, 0}};
    // The command is sent, not posted, so the log is complete when this returns.
    EXPECT_TRUE(TranslateAcceleratorW(window, table, &message)) << k.key;
    EXPECT_EQ(recorder.log, k.log) << k.key;
    EXPECT_EQ(leaderboardView, k.view) << k.key;
  }
  RemoveCommandRecorder();
  DestroyWindow(window);
  DestroyAcceleratorTable(table);
}

bool PaintsEverything(HWND, UINT, WPARAM, LPARAM) { return true; }

TEST(DispatchCommand, OnlyCommandMessagesRunAndThePainterComesFirst) {
  CommandRecorder& recorder = InstallCommandRecorder();
  // 1002 is a valid command number, but in a WM_PAINT it must not run.
  EXPECT_FALSE(DispatchCommand(nullptr, WM_PAINT, 1002, 0));
  EXPECT_TRUE(DispatchCommand(nullptr, WM_COMMAND, MAKEWPARAM(1002, 1), 0));  // the high word is the source
  EXPECT_EQ(recorder.log, "undo");
  SetMenuBarPainterHook(PaintsEverything);
  EXPECT_TRUE(DispatchCommand(nullptr, WM_COMMAND, 1002, 0));
  // Still a single "undo": the painter took the message, so the second command never ran.
  EXPECT_EQ(recorder.log, "undo");
  SetMenuBarPainterHook(nullptr);
  RemoveCommandRecorder();
}

}  // namespace
