/*
 * Opens real dialogs, controls and a message box and reads their pixels, colours and window
 * procedures back to see whether they were treated as dark. A table of fake system functions, with
 * its settings and call records in one shared object, stands in for the dark-mode calls, so each
 * test can choose the version, the missing function or high contrast. The order matters: settings
 * first, then the double and its initialisation, then a modal scope, and only then the window.
 * Destroying a window must bring the count of replaced procedures back to zero.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>

#include "game/options.h"
#include "shell/options/options_dialog_win.h"
#include "shell/options/options_ids.h"
#include "shell/shell_state.h"
#include "themes/dark_mode/control_classes.h"
#include "themes/dark_mode/control_geometry.h"
#include "themes/dark_mode/dark_controls_win.h"
#include "themes/dark_mode/dark_mode_win.h"
#include "themes/dark_mode/dark_palette.h"

namespace {

// Stands in for the dark-mode functions, which Wine does not have.
struct FakeDarkFunctions {
  // The defaults describe a system where dark mode works, so a test only changes what it wants to
  // break, and assigning {} restores them all.
  DWORD major = 10, build = 19045;
  int missingOrdinal = 0;  // this one is not found
  bool appsDark = true, highContrast = false;
  // A mode of -1 means the setter was never called.
  int appMode = -1, refreshes = 0, allowCalls = 0;
  DWORD compositionAttribute = 0;
  // -1 is neither TRUE nor FALSE, so a call that never came cannot pass for either.
  BOOL compositionValue = -1;
} fake;

// The fake casts nothing and reads the caller's record through this type, so the order and sizes
// of the fields must match what the calling code passes.
struct CompositionData {
  DWORD attribute;
  void* data;
  SIZE_T size;
};

// High bits are set on top of the build number, so a caller that forgets to mask them would see a
// huge number instead of 19045.
void WINAPI FakeVersion(DWORD* major, DWORD* minor, DWORD* build) {
  *major = fake.major;
  *minor = 0;
  *build = 0xF0000000u | fake.build;
}
HANDLE WINAPI FakeOpenNonClientTheme(HWND, const wchar_t*) { return nullptr; }
void WINAPI FakeRefreshColourPolicy() { ++fake.refreshes; }
BOOLEAN WINAPI FakeShouldAppsUseDark() { return fake.appsDark; }
BOOLEAN WINAPI FakeAllowDarkForWindow(HWND, BOOLEAN) {
  ++fake.allowCalls;
  return TRUE;
}
int WINAPI FakeSetAppMode(int mode) {
  fake.appMode = mode;
  return 0;
}
BOOLEAN WINAPI FakeIsDarkAllowedForWindow(HWND) { return TRUE; }
// Takes the value out during the call, because the data pointer refers to the caller's memory,
// which may be gone afterwards.
BOOL WINAPI FakeSetComposition(HWND, CompositionData* data) {
  fake.compositionAttribute = data->attribute;
  fake.compositionValue = *static_cast<BOOL*>(data->data);
  return TRUE;
}

// With no procedure name the module handle itself is the answer, so one function serves both for
// finding a library and for finding something in it. A module already loaded is used before a load
// is tried.
void* RealLookup(const wchar_t* library, const char* procedure) {
  HMODULE module = GetModuleHandleW(library);
  if (!module) module = LoadLibraryW(library);
  if (!module || !procedure) return module;
  return reinterpret_cast<void*>(GetProcAddress(module, procedure));
}

// Answers from the fakes where there is one and passes the rest to the real system. A procedure
// may be an ordinal packed into the pointer, so that is tested before any string comparison;
// reading such a pointer as text would crash.
void* FakeLookup(const wchar_t* library, const char* procedure) {
  if (procedure && IS_INTRESOURCE(procedure) && lstrcmpiW(library, L"UxTheme.dll") == 0) {
    const int ordinal = LOWORD(reinterpret_cast<ULONG_PTR>(procedure));
    // Comes before the switch, so any of the faked ordinals can be made to look absent.
    if (ordinal == fake.missingOrdinal) return nullptr;
    switch (ordinal) {
      case 49: return reinterpret_cast<void*>(FakeOpenNonClientTheme);
      case 104: return reinterpret_cast<void*>(FakeRefreshColourPolicy);
      case 132: return reinterpret_cast<void*>(FakeShouldAppsUseDark);
      case 133: return reinterpret_cast<void*>(FakeAllowDarkForWindow);
      case 135: return reinterpret_cast<void*>(FakeSetAppMode);
      case 137: return reinterpret_cast<void*>(FakeIsDarkAllowedForWindow);
    }
    // An ordinal without a fake is reported as not found rather than looked up for real, so the
    // result does not depend on the machine's own theme library.
    return nullptr;
  }
  // Names are matched whatever library is asked for. Ordinals of other libraries skip this block
  // and go to the real lookup.
  if (procedure && !IS_INTRESOURCE(procedure)) {
    if (std::strcmp(procedure, "RtlGetNtVersionNumbers") == 0) return reinterpret_cast<void*>(FakeVersion);
    if (std::strcmp(procedure, "SetWindowCompositionAttribute") == 0)
      return reinterpret_cast<void*>(FakeSetComposition);
  }
  return RealLookup(library, procedure);
}
bool FakeHighContrast() { return fake.highContrast; }

class DarkDialogs : public testing::Test {
 protected:
  void SetUp() override {
    // Cleared before the hook goes in, so the counters hold only what this test causes.
    fake = {};
    InstallDarkModeHook();
  }
  void TearDown() override {
    RemoveDarkModeHook();
    // Takes the doubles out again, so a test that does not call UseDouble is not answered by
    // FakeLookup.
    SetDarkModeSystem({});
  }
  // The double has to be in place before initialisation, which does the looking up. Tests that
  // change the fake afterwards must initialise again for the change to count.
  static void UseDouble() {
    SetDarkModeSystem({FakeLookup, FakeHighContrast});
    InitDarkMode();
  }
  // Creates the dialog without running a modal loop, so the test keeps control while it is open.
  // The caller must check for null and destroy the window.
  static HWND OpenOptions() {
    m_options = kDefaultOptions;  // Standard scoring: Keep Score is disabled
    HWND dialog = CreateOptionsDialog(nullptr);
    if (!dialog) return nullptr;
    SetWindowPos(dialog, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    // Paints everything at once, frames and children included; without it the pixel reads could
    // come before the first paint, as no message loop runs here.
    RedrawWindow(dialog, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    return dialog;
  }
};

// Reads in client coordinates. A point outside the visible client area gives CLR_INVALID, which
// matches no expected colour.
COLORREF PixelOf(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return colour;
}

// Counts exact matches only, so smoothed text edges that blend two colours are left out. That is
// why the tests ask for a modest minimum rather than a precise number. Right and bottom are
// exclusive.
int CountColour(HWND window, RECT area, COLORREF colour) {
  HDC dc = GetDC(window);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += GetPixel(dc, x, y) == colour;
  ReleaseDC(window, dc);
  return count;
}

TEST_F(DarkDialogs, WineLacksTheDarkFunctionsSoNothingIsStyled) {
  InitDarkMode();
  EXPECT_FALSE(IsDarkModeActive());
  EXPECT_FALSE(DarkModeFunctionsPresent());
  AllowDarkForWindow(nullptr, true);  // does nothing, crashes nothing
  // Entered on purpose: with the scope active, only the absent functions can explain why the
  // dialog stays light.
  ModalUiScope modal;
  HWND dialog = OpenOptions();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ReplacedProcedureCount(), 0);
  EXPECT_EQ(PixelOf(dialog, 2, 2), GetSysColor(COLOR_BTNFACE));
  DestroyWindow(dialog);
}

TEST_F(DarkDialogs, TheDoubleMakesDarkModeActiveAndAllowsItForTheApplication) {
  UseDouble();
  EXPECT_TRUE(IsDarkModeActive());
  EXPECT_EQ(fake.appMode, 1);
  EXPECT_EQ(fake.refreshes, 1);

  HWND window = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  RefreshTitleBarTheme(window);  // from build 18362 on: the composition attribute
  EXPECT_EQ(fake.compositionAttribute, 26u);
  EXPECT_EQ(fake.compositionValue, TRUE);
  // The build is read during initialisation, so changing it has no effect until InitDarkMode runs
  // again.
  fake.build = 17763;  // earlier builds: the window property
  InitDarkMode();
  RefreshTitleBarTheme(window);
  EXPECT_EQ(GetPropW(window, L"UseImmersiveDarkModeColors"), reinterpret_cast<HANDLE>(1));
  // Properties should be taken off a window before it is destroyed.
  RemovePropW(window, L"UseImmersiveDarkModeColors");
  DestroyWindow(window);
}

TEST_F(DarkDialogs, EachMissingFunctionHighContrastOrAnOldSystemKeepDialogsLight) {
  // Every round starts from a fully working fake with one function taken away. The mode staying at
  // -1 shows that the application is not switched to dark before all required functions are known
  // to exist.
  for (int ordinal : {49, 104, 132, 133, 135, 137}) {
    fake = {};
    fake.missingOrdinal = ordinal;
    UseDouble();
    EXPECT_FALSE(IsDarkModeActive()) << ordinal;
    EXPECT_EQ(fake.appMode, -1) << ordinal;
  }
  fake = {};
  fake.missingOrdinal = 106;  // looked up, not needed
  UseDouble();
  EXPECT_TRUE(IsDarkModeActive());
  fake = {};
  fake.highContrast = true;
  UseDouble();
  EXPECT_FALSE(IsDarkModeActive());
  // Having the functions and being active are separate answers: high contrast turns off the second
  // and leaves the first.
  EXPECT_TRUE(DarkModeFunctionsPresent());
  fake = {};
  fake.major = 6;  // Windows 8.1
  UseDouble();
  EXPECT_FALSE(IsDarkModeActive());
  EXPECT_FALSE(DarkModeFunctionsPresent());
}

TEST_F(DarkDialogs, OptionsOpenedInsideModalUiAreDarkAndGiveTheirProceduresBack) {
  UseDouble();
  HWND dialog;
  {
    // The scope closes before anything is checked, so the dialog must keep the look it got at
    // creation.
    ModalUiScope modal;
    dialog = OpenOptions();
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_GT(ReplacedProcedureCount(), 0);
  EXPECT_GT(fake.allowCalls, 0);
  EXPECT_EQ(PixelOf(dialog, 2, 2), dark::kBackground);

  // The check box: its square at the left edge, vertically centred, ticked in white.
  HWND box = GetDlgItem(dialog, IDC_SHOW_TIME);
  // No repaint is forced between changing the check and reading the pixels, so the control has to
  // show its new state at once by itself.
  CheckDlgButton(dialog, IDC_SHOW_TIME, BST_CHECKED);
  RECT client;
  GetClientRect(box, &client);
  // Computed from the live size and style, so the test holds whatever size the dialog gives the
  // control.
  const CheckBoxLayout layout =
      LayOutCheckBox({client.left, client.top, client.right, client.bottom}, GetWindowLongW(box, GWL_STYLE));
  // The middle column meets the top and bottom edges of the square away from its corners. The last
  // row inside is bottom - 1, as bottom is exclusive.
  const int middleX = (layout.square.left + layout.square.right) / 2;
  EXPECT_EQ(layout.square.left, 1);
  EXPECT_EQ(PixelOf(box, middleX, layout.square.top), dark::kCheckSquare);
  EXPECT_EQ(PixelOf(box, middleX, layout.square.bottom - 1), dark::kCheckSquare);
  EXPECT_EQ(PixelOf(box, layout.square.left - 1, layout.square.top + 5), dark::kBackground);
  // One pixel is taken off each side to leave out the outline, so that only the tick can add white
  // pixels.
  const RECT inside = {layout.square.left + 1, layout.square.top + 1, layout.square.right - 1,
                       layout.square.bottom - 1};
  EXPECT_GT(CountColour(box, inside, dark::kBrightText), 4);  // the tick
  // The counterpart to the count above: with the tick gone no white may remain, which proves that
  // those pixels were the tick.
  CheckDlgButton(dialog, IDC_SHOW_TIME, BST_UNCHECKED);
  EXPECT_EQ(CountColour(box, inside, dark::kBrightText), 0);
  // Its text is white, right of the square.
  const RECT text = {layout.text.left, client.top, client.right, client.bottom};
  EXPECT_GT(CountColour(box, text, dark::kBrightText), 10);

  // A disabled check box (Keep Score without Vegas) shows its text greyed.
  HWND keep = GetDlgItem(dialog, IDC_KEEP_SCORE);
  // A precondition from the default options; were the box enabled, the colour counts below would
  // test the wrong state.
  ASSERT_FALSE(IsWindowEnabled(keep));
  RECT keepClient;
  GetClientRect(keep, &keepClient);
  EXPECT_EQ(CountColour(keep, keepClient, dark::kBrightText), 0);
  EXPECT_GT(CountColour(keep, keepClient, dark::kDisabledText), 10);

  // The group box: its frame in the frame colour along the bottom edge.
  HWND group = GetDlgItem(dialog, IDC_CARDS_GROUP);
  RECT groupClient;
  GetClientRect(group, &groupClient);
  EXPECT_EQ(PixelOf(group, groupClient.right / 2, groupClient.bottom - 1), dark::kGroupFrame);

  // No procedure is put back by hand here; destruction alone has to return them all.
  DestroyWindow(dialog);
  EXPECT_EQ(ReplacedProcedureCount(), 0);
}

// Uses the window's own device context, where (0, 0) is the outer corner, so frames and borders
// can be read. PixelOf starts at the client area and cannot reach them.
COLORREF WindowPixel(HWND window, int x, int y) {
  HDC dc = GetWindowDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return colour;
}

TEST_F(DarkDialogs, EveryKindOfControlGetsItsTreatmentAndGivesItsProcedureBack) {
  INITCOMMONCONTROLSEX classes = {sizeof(classes),
                                  ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_COOL_CLASSES};
  // Registers the common control classes; creating a window of an unregistered class fails.
  InitCommonControlsEx(&classes);
  UseDouble();
  // Stays open for the whole test, because more controls are created after the dialog itself.
  ModalUiScope modal;
  HWND dialog = OpenOptions();
  ASSERT_NE(dialog, nullptr);
  // The dialog and its own controls are already counted here, so the difference below covers just
  // the ones added next.
  const int before = ReplacedProcedureCount();
  // Uses EXPECT rather than ASSERT, since ASSERT returns without a value and this lambda has to
  // return the window.
  auto child = [&](const wchar_t* name, DWORD style, int x, int y, int w, int h, DWORD extended = 0) {
    HWND control = CreateWindowExW(extended, name, L"", WS_CHILD | WS_VISIBLE | style, x, y, w, h, dialog, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(control, nullptr) << name;
    return control;
  };
  HWND list = child(WC_LISTVIEWW, LVS_REPORT, 0, 0, 60, 40);
  HWND tree = child(WC_TREEVIEWW, 0, 60, 0, 60, 40);
  // Created with a border so that its removal can be seen in the style below.
  HWND combo = child(L"ComboBox", CBS_DROPDOWNLIST | WS_BORDER, 0, 50, 100, 200);
  HWND edit = child(L"Edit", 0, 0, 80, 100, 22, WS_EX_CLIENTEDGE);  // how dialogs frame their edit fields
  HWND label = child(L"Static", WS_BORDER, 0, 110, 100, 22);
  child(REBARCLASSNAMEW, 0, 0, 140, 100, 20);
  child(STATUSCLASSNAMEW, 0, 0, 0, 0, 0);
  child(WC_TABCONTROLW, 0, 120, 50, 60, 40);  // receives nothing
  // Eight controls are added and the tab control is left alone, so 8 - 1 = 7.
  EXPECT_EQ(ReplacedProcedureCount() - before, 7);

  // The colours are asked from the controls themselves rather than read as pixels, so painting
  // plays no part in these checks.
  EXPECT_EQ(SendMessageW(list, LVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(0, 0, 0)));
  EXPECT_EQ(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  EXPECT_EQ(SendMessageW(tree, TVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(dark::kBackground));
  EXPECT_EQ(SendMessageW(tree, TVM_GETTEXTCOLOR, 0, 0), static_cast<LRESULT>(dark::kTreeText));
  EXPECT_EQ(GetWindowLongW(combo, GWL_STYLE) & WS_BORDER, 0);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  // Row 0 of the window is the top frame line, and x 50 is its middle in a control 100 wide.
  EXPECT_EQ(WindowPixel(edit, 50, 0), dark::kEditFrame);
  EXPECT_EQ(WindowPixel(label, 50, 0), dark::kStaticFrame);
  RECT field;
  GetClientRect(combo, &field);
  // A third of the way across lies within the field, well away from the arrow at the right.
  EXPECT_EQ(PixelOf(combo, field.right / 3, field.bottom / 2), dark::kBackground);

  DestroyWindow(dialog);
  EXPECT_EQ(ReplacedProcedureCount(), 0);
}

TEST_F(DarkDialogs, OptionsOpenedOutsideModalUiKeepTheLightStyle) {
  UseDouble();
  // An open scope left over from elsewhere would make the dialog dark and the failure hard to
  // explain, so this is asserted first.
  ASSERT_EQ(modalUiActive, 0);
  HWND dialog = OpenOptions();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ReplacedProcedureCount(), 0);
  EXPECT_EQ(PixelOf(dialog, 2, 2), GetSysColor(COLOR_BTNFACE));
  DestroyWindow(dialog);
}

// Reads the open message box's colours from a timer and closes it.
struct BoxProbe {
  // The defaults are values no successful probe leaves behind, so a box that was never found fails
  // the test's checks. The record is global because a timer callback receives no pointer of the
  // test's own.
  COLORREF background = CLR_INVALID;
  int textPixels = 0;
  int replacedWhileOpen = -1;
  int ticks = 0;
} probe;

// MessageBoxW blocks the test, but its message loop still delivers timer messages, so this runs
// while the box is open. The distinctive title picks out the right dialog.
void CALLBACK ProbeMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", L"QuenDarkBox");
  // Keeps the timer going until the box appears, for at most 200 ticks; at 50 milliseconds each
  // that is about 10 seconds.
  if (!box && ++probe.ticks < 200) return;
  KillTimer(nullptr, timer);
  if (!box) return;
  RedrawWindow(box, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  probe.background = PixelOf(box, 2, 2);
  RECT client;
  GetClientRect(box, &client);
  probe.textPixels = CountColour(box, client, dark::kDialogText);
  // Has to be read now: once the box closes, the count drops to zero.
  probe.replacedWhileOpen = ReplacedProcedureCount();
  // Posted rather than sent, so the box closes after this callback has returned and not in the
  // middle of it.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(DarkDialogs, AMessageBoxInsideModalUiIsDark) {
  UseDouble();
  probe = {};
  // Must start before the blocking call. Without a window the given id 0 is ignored; the system
  // picks one and hands it to the callback, which uses it to stop the timer.
  SetTimer(nullptr, 0, 50, ProbeMessageBox);
  {
    ModalUiScope modal;
    MessageBoxW(nullptr, L"Dark or light?", L"QuenDarkBox", MB_OK);
  }
  EXPECT_EQ(probe.background, dark::kBackground);
  EXPECT_GT(probe.textPixels, 10);  // the message in the dialog text colour
  EXPECT_GT(probe.replacedWhileOpen, 0);
  EXPECT_EQ(ReplacedProcedureCount(), 0);
}

}  // namespace
