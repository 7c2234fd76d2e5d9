/*
 * Hosts the card table in a window and routes its messages to the painting, mouse and keyboard
 * code. The table's address travels through CreateWindowExW into the window's extra bytes, where
 * the window procedure finds it for each message. Before a mouse press or a new size is handled,
 * cards lifted by keyboard go back to their pile. SetUpTable prepares the card graphics and the
 * palette once.
 */
#include "cards/table_window_win.h"

#include <windowsx.h>

#include "cards/card_table.h"
#include "cards/keyboard/keyboard_cursor.h"
#include "cards/table_hooks.h"
#include "cards/table_mouse.h"
#include "cards/table_paint.h"
#include "platform/win32/first_frame_trace_win.h"
#include "platform/win32/gdi_surface_win.h"

namespace {

constexpr wchar_t kTableClass[] = L"CardWnd32";
bool tableSetUp = false;
HPALETTE tablePalette = nullptr;  // lives for the run

// Moves each channel the given percentage of the way toward the other colour, cutting off
// fractions: 100 toward 255 at 25 percent is 100 + 3875 / 100 = 138.
COLORREF Mix(COLORREF colour, COLORREF toward, int percent) {
  const auto channel = [&](int shift) {
    const int a = (colour >> shift) & 0xFF, b = (toward >> shift) & 0xFF;
    return static_cast<BYTE>(a + (b - a) * percent / 100);
  };
  return RGB(channel(0), channel(8), channel(16));
}

HPALETTE BuildTablePalette(COLORREF colour) {
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  const COLORREF entries[10] = {black,
                                white,
                                colour,
                                Mix(colour, white, 25),
                                Mix(colour, black, 25),
                                Mix(colour, white, 10),
                                Mix(colour, white, 20),
                                Mix(colour, black, 40),
                                Mix(colour, black, 20),
                                colour};
  // LOGPALETTE ends in an array of one entry; the nine entries right behind it make room for the
  // ten that the loop writes.
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[9];
  } palette = {};
  palette.header.palVersion = 0x300;
  palette.header.palNumEntries = 10;
  PALETTEENTRY* out = palette.header.palPalEntry;
  for (int i = 0; i < 10; ++i) out[i] = {GetRValue(entries[i]), GetGValue(entries[i]), GetBValue(entries[i]), 0};
  return CreatePalette(&palette.header);
}

void PaintTable(HWND window, CardTable& table) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  if (auto memory = GdiSurface::CreateMemory(dc, client.right, client.bottom)) {
    if (table.hooks.beforePaint) table.hooks.beforePaint(*memory);
    PaintAll(table, *memory);
    if (table.hooks.afterPaint) table.hooks.afterPaint(*memory);
    // The finished picture reaches the window in a single copy, so no half-painted table is seen.
    BitBlt(dc, 0, 0, client.right, client.bottom, memory->Dc(), 0, 0, SRCCOPY);
    NoteFrameShown();
  }
  // Runs even when no memory surface could be made, because each BeginPaint needs its EndPaint.
  EndPaint(window, &ps);
}

CardTable* TableOf(HWND window) { return reinterpret_cast<CardTable*>(GetWindowLongPtrW(window, 0)); }

// A region's Identity doubles as its timer id. A tick that matches no region gives null and is
// ignored.
CardRegion* RegionOfTimer(CardTable& table, WPARAM id) {
  for (auto& region : table.regions)
    if (region->Identity() == id) return region.get();
  return nullptr;
}

bool RegisterTableClass() {
  // A failed registration leaves this false, so the next call tries again.
  static bool registered = false;
  if (registered) return true;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  // Without CS_DBLCLKS Windows would send a second press instead of WM_LBUTTONDBLCLK. The other
  // two styles repaint the whole window when its size changes.
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = TableWindowProc;
  // Room for the one pointer that TableOf reads at offset 0.
  wc.cbWndExtra = sizeof(CardTable*);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kTableClass;
  registered = RegisterClassExW(&wc) != 0;
  return registered;
}

}  // namespace

LRESULT CALLBACK TableWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before WM_NCCREATE find a null table and get the default handling below.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  CardTable* table = TableOf(window);
  if (!table) return DefWindowProcW(window, message, wParam, lParam);
  // These macros keep the sign: while the mouse is captured, a point left of or above the window
  // is negative.
  const int px = GET_X_LPARAM(lParam), py = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_SIZE:
      PutBackKeyboardLift(*table);  // the hovering image would not survive the new layout
      table->OnSize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_PAINT: PaintTable(window, *table); return 0;
    case WM_TIMER:
      if (CardRegion* region = RegionOfTimer(*table, wParam)) region->FlashTick();
      return 0;
    case WM_MOUSEMOVE: OnTableMouseMove(*table, px, py); return 0;
    case WM_LBUTTONDOWN:
      HideKeyboardCursor(*table);
      OnTableLeftButtonDown(*table, px, py);
      return 0;
    case WM_LBUTTONUP: OnTableLeftButtonUp(*table, px, py); return 0;
    case WM_LBUTTONDBLCLK: OnTableLeftDoubleClick(*table, px, py); return 0;
    case WM_RBUTTONDOWN:
      HideKeyboardCursor(*table);
      // While cards are lifted the piles under them must not change.
      if (!DragInProgress()) SendMessageW(GetParent(window), message, wParam, lParam);
      break;
    case WM_CAPTURECHANGED:
      // lParam is the window gaining the capture; any window but this one, or none at all, ends
      // the drag.
      if (reinterpret_cast<HWND>(lParam) != window) CancelDrag(*table);
      return 0;
    case WM_DESTROY:
      // Clearing the pointer lets CreateTableWindow make a window for the table again.
      if (table->window == window) table->window = nullptr;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void SetUpTable() {
  if (tableSetUp) return;
  // Set before the work starts, so a nested call returns at once.
  tableSetUp = true;
  TableServices().initCardGraphics();
  CardTable& table = TheTable();
  // Palette-relative, so that on displays of 256 colours the green is the palette's own.
  table.colour = PALETTERGB(GetRValue(table.colour), GetGValue(table.colour), GetBValue(table.colour));
  // PALETTERGB sets a flag in the high byte; the mask leaves the plain red, green and blue bytes.
  tablePalette = BuildTablePalette(table.colour & 0xFFFFFF);
  SetSurfacePalette(tablePalette);
}

bool CreateTableWindow(HWND parent, DWORD exStyle, DWORD style, int x, int y, int width, int height) {
  CardTable& table = TheTable();
  if (table.window || !RegisterTableClass()) return false;
  HWND window = CreateWindowExW(exStyle, kTableClass, L"", style, x, y, width, height, parent, nullptr,
                                GetModuleHandleW(nullptr), &table);
  // Stored only after CreateWindowExW returns, so messages handled during creation still see a
  // null table.window.
  table.window = window;
  return window != nullptr;
}
