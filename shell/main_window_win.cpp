/*
 * Owns the main window: its class, its message handling, the surface behind the table and the
 * placing of table and status bar. Messages reach MainWindowProc, which first puts lifted cards
 * back, then offers the message to DispatchCommand, and handles what is left itself. Creation runs
 * in stages: the window, then mainWindow is set, then CreateStatusBar builds the bar, the table
 * and the deal, and LayOutMainWindow gives them their real sizes. A nonzero leaderboardView
 * shrinks the table to nothing, so that the leaderboard painted on the surface shows.
 */
#include "shell/main_window_win.h"

#include "cards/card_table.h"
#include "cards/keyboard/keyboard_keys_win.h"
#include "cards/playfield.h"
#include "cards/table_mouse.h"
#include "cards/table_window_win.h"
#include "game/automatic_move.h"
#include "game/game_clock.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/saved_game/kept_game.h"
#include "game/statistics/statistics_record.h"
#include "i18n/text_lookup.h"
#include "leaderboard/leaderboard_view_win.h"
#include "platform/win32/wide_text_win.h"
#include "resources/resource_ids.h"
#include "shell/accessibility/table_accessible_win.h"
#include "shell/command_ids.h"
#include "shell/commands_win.h"
#include "shell/deals/select_deal_dialog_win.h"
#include "shell/menu_bar_win.h"
#include "shell/placement/window_placement_win.h"
#include "shell/shared_texts.h"
#include "shell/shell_state.h"
#include "shell/status_bar/status_bar_win.h"
#include "themes/dark_mode/menu_bar_paint_win.h"
#include "themes/theme_brushes_win.h"
#include "themes/theme_paint_win.h"

// Null while CreateMainWindow runs, since start-up sets it from the result; MainWindowProc uses
// that to hold back commands and layout until then.
HWND mainWindow = nullptr;
HINSTANCE appInstance = nullptr;

namespace {

// BeginPaint and EndPaint only mark the window as painted, which stops further WM_PAINT messages.
// The drawing goes through GetDC and so covers the whole client area, not just the part that was
// invalid.
void PaintSurface(HWND window) {
  PAINTSTRUCT ps;
  BeginPaint(window, &ps);
  EndPaint(window, &ps);
  HDC dc = GetDC(window);
  RECT client;
  GetClientRect(window, &client);
  // Without a usable theme brush the table's plain colour fills the surface.
  if (!FillAligned(dc, client, TableBrush(), POINT{0, 0})) {
    HBRUSH brush = CreateSolidBrush(TheTable().colour);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  }
  // leaderboardView is 0 for the table and otherwise one more than the board's index: view 1
  // paints board 0.
  if (leaderboardView) PaintLeaderboard(dc, client, leaderboardView - 1);
  ReleaseDC(window, dc);
}

// Each way out that destroys the window without keeping the game calls NoteGameAbandoned first;
// answering No leaves both the game and the window as they were.
void AskToClose(HWND window) {
  // A player who keeps the game is not asked to end it: it waits for the next start.
  if (KeepGameOnClose()) {
    // A game that could not be kept counts as abandoned, and the window closes all the same.
    if (!KeepGameForLater()) NoteGameAbandoned();
    DestroyWindow(window);
    return;
  }
  if (!game.gameUnderWay) {
    NoteGameAbandoned();
    DestroyWindow(window);
    return;
  }
  int answer;
  {
    // The braces end the modal scope as soon as the box is answered, before the window is
    // destroyed.
    ModalUiScope modal;
    answer = MessageBoxW(window, Wide(sharedTexts.endGameQuestion), kProductName, MB_YESNO | MB_ICONQUESTION);
  }
  // A box that fails to open returns 0, which also keeps the window.
  if (answer != IDYES) return;
  NoteGameAbandoned();
  DestroyWindow(window);
}

}  // namespace

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A command (New Game, Undo, the automatic move ...) changes the piles: lifted cards go home first.
  if (message == WM_COMMAND && DragInProgress()) CancelDrag(TheTable());
  if (message == WM_COMMAND && KeyboardLiftInProgress()) {
    PutBackKeyboardLift(TheTable());
    TheTable().Repaint();
    // Esc, while cards are picked up from the keyboard, only puts them back.
    if (LOWORD(wParam) == kCmdToggleLeaderboard) return 0;
  }
  // A message that DispatchCommand takes goes no further, so the cases below see only what it
  // declined.
  if (mainWindow == window && DispatchCommand(window, message, wParam, lParam)) return 1;
  switch (message) {
    case WM_CREATE: return 1;
    case WM_DESTROY:
      // The window still exists during WM_DESTROY, so its placement can be read here and no later.
      SaveWindowPlacement(window);
      PostQuitMessage(0);
      return 0;
    case WM_TIMER:
      if (wParam == kClockTimerId) ClockTick();
      return 0;
    case WM_INITMENUPOPUP: UpdateMenuChecks(window); break;
    case WM_MENUCHAR: {
      LRESULT opens;
      if (MenuBarMenuChar(window, wParam, lParam, &opens)) return opens;
      break;
    }
    case WM_SIZE:
      // Creating the window already sends WM_SIZE, when there is no table or status bar to lay
      // out.
      if (mainWindow) LayOutMainWindow();
      return 0;
    case WM_PAINT: PaintSurface(window); return 0;
    case WM_CLOSE: AskToClose(window); return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize = {kMinimumWidth, kMinimumHeight};
      return 0;
    }
    case WM_KEYDOWN:
      // Keys reach the table only while it is in view and the mouse holds no cards; a key it does
      // not use goes on to DefWindowProcW.
      if (!leaderboardView && !DragInProgress() && OnTableKeyDown(wParam)) return 0;
      break;
    case WM_RBUTTONDOWN:
      if (!DragInProgress()) AutoMoveToFoundations();
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A class that is already registered counts as success. No background brush is set, so Windows
// erases nothing and PaintSurface must cover the whole client area.
bool RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QUENLORE));
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kProductName;
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Made without WS_VISIBLE: the window stays hidden until start-up has restored its placement or
// called ShowMainWindowFirstTime.
HWND CreateMainWindow(HINSTANCE instance) {
  // Clipping the children keeps the surface painting off the table and the status bar.
  return CreateWindowExW(0, kProductName, kProductName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                         CW_USEDEFAULT, 1024, 600, nullptr, nullptr, instance, nullptr);
}

void CreateTableAndDeal(HWND window) {
  SetUpTable();
  // The size of 100 by 100 is a placeholder until LayOutMainWindow runs.
  CreateTableWindow(window, 0, WS_CHILD | WS_VISIBLE, 0, 0, 100, 100);
  InstallTableAccessibility(static_cast<HWND>(TheTable().window));
  CreatePiles();
  if (leaderboardView == 0) {
    NewDeal();
    BringBackKeptGame();  // the game kept at the last close, if any, takes the deal's place
  }
}

void CreateStatusBar(HWND window) {
  CreateStatusBarControl(window);
  // Comes before the first deal, so that a stored "winnable only" choice already applies to it.
  ConnectDealCommands(window);
  CreateTableAndDeal(window);
  // Without a header text the title stays kProductName.
  if (const char16_t* caption = GetHeaderText(19)) SetWindowTextW(window, reinterpret_cast<const wchar_t*>(caption));
}

// Sizes follow from the client area in order: the bar's height comes off first, the playfield is
// fitted into the rest, and the cards are sized from that before the piles are placed. With a
// client height of 600 and a bar of 20, the table gets 580 and the bar starts at y = 580; with the
// bar off, the table gets all 600.
void LayOutMainWindow() {
  RECT client;
  GetClientRect(mainWindow, &client);
  const int width = client.right;
  HWND bar = StatusBarWindow();
  const bool barShown = bar && OptionSet(kOptionStatusBar);
  const int height = barShown ? client.bottom - StatusBarHeight() : client.bottom;
  const PixelRect field = FitPlayfield(width, height, kPlayfieldAspect);
  CardTable& table = TheTable();
  table.SetCardSizeFromPlayfield(field.Width(), field.Height());
  LayOutPiles();
  HWND tableWindow = static_cast<HWND>(table.window);
  if (tableWindow) {
    const int tableWidth = leaderboardView ? 0 : width, tableHeight = leaderboardView ? 0 : height;
    MoveWindow(tableWindow, 0, 0, tableWidth, tableHeight, TRUE);
    // A move to the same size sends no size message, and the piles would keep the
    // uncentred places the pile layout just gave them.
    table.OnSize(tableWidth, tableHeight);
    table.Repaint();
  }
  if (barShown) {
    MoveWindow(bar, 0, height, width, StatusBarHeight(), TRUE);
    InvalidateRect(bar, nullptr, TRUE);  // its text and grip are painted anew at the new width
  }
}

void ShowMainWindowFirstTime(HWND window) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  GetWindowPlacement(window, &placement);
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  // SWP_NOSIZE makes the two zeros count for nothing, so the window keeps its size.
  SetWindowPos(window, nullptr, placement.rcNormalPosition.left, placement.rcNormalPosition.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  SetForegroundWindow(window);
}
