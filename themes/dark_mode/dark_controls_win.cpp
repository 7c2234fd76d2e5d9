/*
 * Gives the controls of dialogs a dark look by catching windows as they are created on one thread
 * and exchanging their window procedures. The creation hook sorts a new window by class and style,
 * then sets its theme, its procedure or both. The new procedures paint or answer some messages
 * themselves and pass the rest to the saved original, which is put back when the window is
 * destroyed. The saved procedures, the count and the header colour are plain globals without
 * locks, so this must stay on the thread that installed the hook.
 */
#include "themes/dark_mode/dark_controls_win.h"

#include <commctrl.h>

#include <string>

#include "platform/win32/wide_text_win.h"
#include "shell/shell_state.h"
#include "themes/dark_mode/control_classes.h"
#include "themes/dark_mode/control_geometry.h"
#include "themes/dark_mode/dark_gdi_win.h"
#include "themes/dark_mode/dark_mode_win.h"
#include "themes/dark_mode/dark_palette.h"

namespace {

// Layout formats are handed to DrawTextW unchanged, so the portable constants must equal the
// system's values; a mismatch stops the build instead of misplacing text.
static_assert(text_format::kCenter == DT_CENTER && text_format::kRight == DT_RIGHT &&
              text_format::kVCenter == DT_VCENTER && text_format::kBottom == DT_BOTTOM &&
              text_format::kWordBreak == DT_WORDBREAK && text_format::kSingleLine == DT_SINGLELINE &&
              text_format::kNoClip == DT_NOCLIP && text_format::kNoPrefix == DT_NOPREFIX &&
              text_format::kEndEllipsis == DT_END_ELLIPSIS && text_format::kHidePrefix == DT_HIDEPREFIX);

constexpr int kFrameCorner = 5;
constexpr int kEditCorner = 2;
constexpr int kComboCorner = 4;
constexpr int kMaxStatusParts = 10;
constexpr int kTextColourProperty = 3803, kFillColourProperty = 3802;  // theme colour properties
constexpr int kHeaderItemPart = 1;
// The index under which a status bar keeps its text while it is in simple mode.
constexpr UINT kSimpleStatusPart = 255;

// One saved procedure per kind: every window of a kind shares its class's procedure.
enum Replaced {
  kDialogProc,
  kStaticProc,
  kEditProc,
  kComboProc,
  kCheckProc,
  kGroupProc,
  kListProc,
  kTreeProc,
  kRebarProc,
  kStatusProc,
  kReplacedKinds
};
// Indexed by Replaced, filled at the first replacement of a kind and not cleared afterwards, since
// later windows of that kind use the same entry.
WNDPROC saved[kReplacedKinds] = {};
int replacedCount = 0;
HHOOK hook = nullptr;
// White until a list view's header supplies a theme colour; one value serves the headers of all
// list views.
COLORREF headerTextColour = RGB(255, 255, 255);

void Replace(HWND window, Replaced kind, WNDPROC ours) {
  const auto previous =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ours)));
  // A null result means there is no procedure to forward to, so nothing is saved or counted.
  if (!previous) return;
  // Keeps the first procedure seen. Were a window replaced twice, previous would be our own
  // procedure, and saving that would make Forward call itself without end.
  if (!saved[kind]) saved[kind] = previous;
  ++replacedCount;
}

// Passes a message on to the replaced procedure; on destruction that procedure is given back first.
LRESULT Forward(Replaced kind, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC original = saved[kind];
  // WM_NCDESTROY is the last message a window receives. The dark procedures must let it come
  // through here, or the count would never fall again.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    --replacedCount;
  }
  return CallWindowProcW(original, window, message, wParam, lParam);
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One extra character leaves room for the terminator. The reported length may exceed the real
  // one, so the string is cut to what was actually copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

HFONT ControlFont(HWND window) { return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)); }

// Compares without regard to case. If the class name cannot be read, the buffer stays empty and
// matches no real name.
bool IsClass(HWND window, const wchar_t* name) {
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  return lstrcmpiW(className, name) == 0;
}

// --- dialogs -----------------------------------------------------------------

LRESULT ToolbarCustomDraw(NMTBCUSTOMDRAW* draw) {
  // Custom drawing comes in stages: the toolbar asks about single buttons only if this first
  // answer requests it.
  if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  if (!(draw->nmcd.uItemState & (CDIS_SELECTED | CDIS_HOT))) {
    draw->clrText = dark::kToolbarText;
  } else {
    draw->clrText = dark::kToolbarHotText;
    draw->clrMark = dark::kToolbarMark;
    draw->clrHighlightHotTrack = dark::kToolbarHighlight;
    draw->clrBtnHighlight = dark::kToolbarHighlight;
  }
  // The flags make the toolbar use these colours: hot buttons are filled with
  // clrHighlightHotTrack, and marked ones do not get the usual background.
  return TBCDRF_USECDCOLORS | TBCDRF_NOMARK | TBCDRF_HILITEHOTTRACK;
}

// This replaces the dialog's window procedure and so runs ahead of the program's own dialog
// procedure, which does not see the colour messages and toolbar drawing answered here.
LRESULT CALLBACK DarkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      AllowDarkForWindow(dialog, true);
      RefreshTitleBarTheme(dialog);
      // Goes on to Forward, because the dialog still has to run its own initialisation.
      break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, dark::kDialogText);
      SetBkColor(dc, dark::kBackground);
      // The returned brush fills the control's background, while SetBkColor covers only the cells
      // behind the text; the two must match or the text stands in boxes.
      return reinterpret_cast<LRESULT>(DarkBrush(dark::kBackground));
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // Other controls send NM_CUSTOMDRAW with different structures, so the class is checked
      // before the cast to the toolbar's one.
      if (header && header->code == NM_CUSTOMDRAW && IsClass(header->hwndFrom, TOOLBARCLASSNAMEW))
        return ToolbarCustomDraw(reinterpret_cast<NMTBCUSTOMDRAW*>(lParam));
      break;
    }
  }
  return Forward(kDialogProc, dialog, message, wParam, lParam);
}

// --- check boxes and group boxes ------------------------------------------------

HFONT MarlettFont() {
  // Created at first use and kept for the life of the process, so callers must not delete it. The
  // size is read once: a scroll arrow 17 pixels wide gives a height of 13.
  static HFONT font = CreateFontW(GetSystemMetrics(SM_CXHSCROLL) - 4, 0, 0, 0, 100, FALSE, FALSE, FALSE, SYMBOL_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Marlett");
  return font;
}

// The system silently substitutes another font for a missing one, so the face actually in use is
// asked for. The symbol font must already be selected into dc.
bool MarlettPresent(HDC dc) {
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  return lstrcmpiW(face, L"Marlett") == 0;
}

// The tick is the symbol font's check mark; where that font is missing (Wine
// without its own fonts) a drawn one stands in, never a plain letter "b".
void DrawTick(HDC dc, RECT square) {
  HGDIOBJ old = SelectObject(dc, MarlettFont());
  if (MarlettPresent(dc)) {
    DrawTextW(dc, L"b", 1, &square, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  } else {
    const int w = square.right - square.left, h = square.bottom - square.top;
    // In a 13 x 13 square the tick runs from (3, 6) through (5, 8) to (9, 4), measured from the
    // corner.
    const POINT tick[] = {{square.left + w / 4, square.top + h / 2},
                          {square.left + w * 5 / 12, square.top + h * 3 / 4 - 1},
                          {square.left + w * 3 / 4, square.top + h / 4 + 1}};
    HGDIOBJ oldPen = SelectObject(dc, DarkPen(dark::kBrightText));
    // The second pass, one pixel lower, makes the stroke two pixels high.
    for (int dy = 0; dy < 2; ++dy) {
      const POINT line[] = {{tick[0].x, tick[0].y + dy}, {tick[1].x, tick[1].y + dy}, {tick[2].x, tick[2].y + dy}};
      Polyline(dc, line, 3);
    }
    SelectObject(dc, oldPen);
  }
  SelectObject(dc, old);
}

void PaintCheckBox(HWND button, HDC dc, const RECT& area) {
  FillRect(dc, &area, DarkBrush(dark::kBackground));
  RECT client;
  // The layout uses the whole client rectangle even when only part is repainted, so the pieces
  // keep their places; area limits just the background fill.
  GetClientRect(button, &client);
  const uint32_t style = static_cast<uint32_t>(GetWindowLongW(button, GWL_STYLE));
  const CheckBoxLayout layout = LayOutCheckBox(ToPixel(client), style);
  RECT square = ToRect(layout.square);
  FrameRounded(dc, square, dark::kCheckSquare, kFrameCorner);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, dark::kBrightText);
  // The button keeps its own check state, and the painter asks for it each time instead of holding
  // a copy.
  if (SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) DrawTick(dc, square);
  const std::wstring text = L"  " + WindowText(button) + L" ";
  RECT textRect = ToRect(layout.text);
  // A disabled box must not look like one that takes a click.
  if (!IsWindowEnabled(button)) SetTextColor(dc, dark::kDisabledText);
  HGDIOBJ old = SelectObject(dc, ControlFont(button));
  DrawTextW(dc, text.c_str(), -1, &textRect, layout.textFormat | (AcceleratorsHidden(button) ? DT_HIDEPREFIX : 0));
  SelectObject(dc, old);
  // DrawFocusRect inverts pixels, so a second call over an old rectangle would erase it; the fill
  // at the start gives it a fresh ground.
  if (GetFocus() == button) DrawFocusRect(dc, &client);
}

void PaintGroupBox(HWND box, HDC dc) {
  RECT client;
  GetClientRect(box, &client);
  HGDIOBJ old = SelectObject(dc, ControlFont(box));
  const std::wstring text = WindowText(box);
  const UINT prefix = AcceleratorsHidden(box) ? DT_HIDEPREFIX : 0;
  RECT extent = {0, 0, 0, 0};
  // Measures without drawing. An empty caption is measured as a blank, which keeps the line height
  // and so the position of the frame's top line.
  DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | prefix);
  const uint32_t style = static_cast<uint32_t>(GetWindowLongW(box, GWL_STYLE));
  const GroupBoxLayout layout = LayOutGroupBox(ToPixel(client), style, text.empty() ? 0 : extent.right, extent.bottom);
  // The frame comes first: the caption is then drawn opaque over it and thereby cuts the gap in
  // the top line.
  FrameRounded(dc, ToRect(layout.frame), dark::kGroupFrame, kFrameCorner);
  if (!text.empty()) {
    RECT caption = ToRect(layout.caption);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, dark::kBackground);
    SetTextColor(dc, dark::kBrightText);
    DrawTextW(dc, text.c_str(), -1, &caption, DT_SINGLELINE | DT_LEFT | DT_NOCLIP | prefix);
  }
  SelectObject(dc, old);
}

// The button control also draws outside its paint message (a click, a tick, the
// focus): our picture goes over it again at once.
bool RedrawsButton(HWND button, UINT message) {
  switch (message) {
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_CLICK:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_UPDATEUISTATE:
    case WM_CAPTURECHANGED: return true;
    // Moves matter only while the button holds the mouse during a press, when its look changes as
    // the pointer leaves and returns.
    case WM_MOUSEMOVE: return GetCapture() == button;
  }
  return false;
}

template <void (*Paint)(HWND, HDC)>
void RepaintNow(HWND window) {
  if (!IsWindowVisible(window)) return;
  // Draws directly instead of invalidating, so the original's drawing is covered at once and not
  // at the next WM_PAINT.
  HDC dc = GetDC(window);
  Paint(window, dc);
  ReleaseDC(window, dc);
}

void PaintWholeCheckBox(HWND button, HDC dc) {
  RECT client;
  GetClientRect(button, &client);
  PaintCheckBox(button, dc, client);
}

LRESULT CALLBACK CheckBoxProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint also marks the area as painted; without it the system would keep sending
    // WM_PAINT.
    HDC dc = BeginPaint(button, &ps);
    PaintCheckBox(button, dc, ps.rcPaint);
    EndPaint(button, &ps);
    return 0;
  }
  // Here the caller supplies the device context in wParam, so the whole box is drawn without
  // BeginPaint.
  if (message == WM_PRINTCLIENT) {
    PaintWholeCheckBox(button, reinterpret_cast<HDC>(wParam));
    return 0;
  }
  // The original goes first, because it changes the state the painter reads and may draw its own
  // picture, which ours then has to cover.
  const LRESULT result = Forward(kCheckProc, button, message, wParam, lParam);
  if (message != WM_NCDESTROY && RedrawsButton(button, message)) RepaintNow<PaintWholeCheckBox>(button);
  return result;
}

LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(box, &ps);
    PaintGroupBox(box, dc);
    EndPaint(box, &ps);
    return 0;
  }
  if (message == WM_PRINTCLIENT) {
    PaintGroupBox(box, reinterpret_cast<HDC>(wParam));
    return 0;
  }
  const LRESULT result = Forward(kGroupProc, box, message, wParam, lParam);
  if (message == WM_SETTEXT || message == WM_ENABLE || message == WM_UPDATEUISTATE) RepaintNow<PaintGroupBox>(box);
  return result;
}

// --- frames of edit and static controls ------------------------------------------

// Paints the ring between the window and the client rectangle; a window
// without one keeps its content untouched.
void PaintNonClientFrame(HWND window, COLORREF colour, int corner, bool fillRing) {
  RECT frame, client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  // Both rectangles are brought to screen coordinates and then shifted so that the window's corner
  // is (0, 0), as GetWindowDC expects. A window at (100, 50)-(300, 74) with a 2 pixel border gives
  // the client (2, 2)-(198, 22) in the frame (0, 0)-(200, 24).
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  OffsetRect(&client, -frame.left, -frame.top);
  OffsetRect(&frame, -frame.left, -frame.top);
  if (EqualRect(&client, &frame)) return;
  HDC dc = GetWindowDC(window);
  // Keeps the fill and the frame off the client area, whose content is not repainted here.
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  if (fillRing) FillRect(dc, &frame, DarkBrush(dark::kBackground));
  FrameRounded(dc, frame, colour, corner);  // corner 0: a plain rectangle
  ReleaseDC(window, dc);
}

bool HasScrollBars(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0; }

LRESULT CALLBACK EditFrameProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCPAINT) {
    // Scroll bars live in the non-client area too: the system draws them, the frame goes over.
    const bool scrollBars = HasScrollBars(edit);
    if (scrollBars) Forward(kEditProc, edit, message, wParam, lParam);
    // With scroll bars the ring is not filled, as the fill would cover the bars just drawn.
    PaintNonClientFrame(edit, dark::kEditFrame, kEditCorner, !scrollBars);
    return 0;
  }
  return Forward(kEditProc, edit, message, wParam, lParam);
}

LRESULT CALLBACK StaticFrameProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCPAINT) {
    PaintNonClientFrame(label, dark::kStaticFrame, 0, true);
    return 0;
  }
  return Forward(kStaticProc, label, message, wParam, lParam);
}

// --- combo boxes -------------------------------------------------------------------

bool PointerOver(HWND window) {
  // Worked out anew at each painting; ComboProc therefore has no hover flag to keep and merely
  // asks for a repaint when the pointer moves or leaves.
  POINT pointer;
  if (!GetCursorPos(&pointer)) return false;
  ScreenToClient(window, &pointer);
  RECT client;
  GetClientRect(window, &client);
  return PtInRect(&client, pointer) != 0;
}

void PaintCombo(HWND combo, HDC dc) {
  COMBOBOXINFO info = {};
  // The system checks cbSize and refuses the call if it is not set; on failure nothing is painted.
  info.cbSize = sizeof(info);
  if (!GetComboBoxInfo(combo, &info)) return;
  RECT client;
  GetClientRect(combo, &client);
  const uint32_t style = static_cast<uint32_t>(GetWindowLongW(combo, GWL_STYLE));
  const ComboLayout layout = LayOutCombo(ToPixel(client), ToPixel(info.rcItem), ToPixel(info.rcButton), style);
  HWND focus = GetFocus();
  // In an editable combo box the focus belongs to the edit control inside it, so children count as
  // well.
  const bool focused = focus == combo || (focus && IsChild(combo, focus));
  const bool over = PointerOver(combo);
  const ComboColours colours = ComboColoursFor(over, focused, IsWindowEnabled(combo) != 0);
  HGDIOBJ oldFont = SelectObject(dc, ControlFont(combo));

  // In the other combo types an edit control shows the text itself, and the field is left to it.
  if (layout.dropDownList) {
    RECT field = ToRect(layout.field);
    FillRect(dc, &field, DarkBrush(dark::kBackground));
    const LRESULT selected = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    const LRESULT length = selected >= 0 ? SendMessageW(combo, CB_GETLBTEXTLEN, selected, 0) : CB_ERR;
    if (length >= 0) {
      std::wstring text(static_cast<size_t>(length) + 1, L'\0');
      const LRESULT got = SendMessageW(combo, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(text.data()));
      // An error or a count beyond the buffer's length leaves the text empty.
      text.resize(got > 0 && got <= length ? static_cast<size_t>(got) : 0);
      RECT textRect = ToRect(layout.text);
      SetBkMode(dc, OPAQUE);
      SetBkColor(dc, dark::kBackground);
      SetTextColor(dc, colours.selectionText);
      DrawTextW(dc, text.c_str(), -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (focused && !SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) DrawFocusRect(dc, &info.rcItem);
  }

  RECT button = ToRect(layout.button);
  FillRect(dc, &button, DarkBrush(colours.arrowBackground));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.arrow);
  DrawTextW(dc, L"\u25BC", 1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);

  HGDIOBJ oldPen = SelectObject(dc, DarkPen(colours.border));
  MoveToEx(dc, layout.dividerX, button.top, nullptr);
  LineTo(dc, layout.dividerX, button.bottom);
  // RoundRect fills its inside as well as drawing the border. Cutting the item and the arrow cell
  // out of the clip region keeps what was painted there.
  ExcludeClipRect(dc, info.rcItem.left, info.rcItem.top, info.rcItem.right, info.rcItem.bottom);
  ExcludeClipRect(dc, button.left, button.top, button.right, button.bottom);
  HGDIOBJ oldBrush = SelectObject(dc, DarkBrush(dark::kBackground));
  RoundRect(dc, client.left, client.top, client.right, client.bottom, kComboCorner, kComboCorner);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
}

LRESULT CALLBACK ComboProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(combo, &ps);
      PaintCombo(combo, dc);
      EndPaint(combo, &ps);
      return 0;
    }
    case WM_NCPAINT: PaintNonClientFrame(combo, dark::kStaticFrame, 0, false); return 0;
    case WM_MOUSEMOVE: {
      // A leave request serves once, so it is renewed with the moves; without WM_MOUSELEAVE the
      // highlight would stay after the pointer has gone.
      TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, combo, 0};
      TrackMouseEvent(&track);
      InvalidateRect(combo, nullptr, FALSE);
      break;
    }
    case WM_MOUSELEAVE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    // This only marks the box for painting, so it can come before the original handles the
    // message; WM_PAINT follows later and sees the new state. FALSE avoids an erase and its
    // flicker.
    case WM_ENABLE: InvalidateRect(combo, nullptr, FALSE); break;
  }
  return Forward(kComboProc, combo, message, wParam, lParam);
}

// --- list views, tree views, rebars, status bars ------------------------------------

void StyleListView(HWND list) {
  // Plain black and white come first as a fallback; theme colours replace them below where the
  // theme supplies any.
  SendMessageW(list, LVM_SETBKCOLOR, 0, RGB(0, 0, 0));
  SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, RGB(0, 0, 0));
  SendMessageW(list, LVM_SETTEXTCOLOR, 0, RGB(255, 255, 255));
  const DWORD extended = LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP;
  // The first argument is a mask: just these three bits are set, and other extended styles stay as
  // they were.
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  if (HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0))) {
    AllowDarkForWindow(header, true);
    SetControlTheme(header, L"ItemsView", nullptr);
    COLORREF colour;
    if (ThemeColour(header, L"Header", kHeaderItemPart, 0, kTextColourProperty, &colour)) headerTextColour = colour;
  }
  SetControlTheme(list, L"Explorer", nullptr);
  COLORREF text, fill;
  if (ThemeColour(list, L"ItemsView", 0, 0, kTextColourProperty, &text)) {
    SendMessageW(list, LVM_SETTEXTCOLOR, 0, text);
  }
  if (ThemeColour(list, L"ItemsView", 0, 0, kFillColourProperty, &fill)) {
    SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, fill);
    SendMessageW(list, LVM_SETBKCOLOR, 0, fill);
  }
  // Hides the dotted focus rectangle around list entries.
  SendMessageW(list, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
}

LRESULT CALLBACK ListViewProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  // The header is a child of the list view, so its notifications arrive here and not at the
  // dialog.
  if (message == WM_NOTIFY) {
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(lParam);
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    if (draw && header && draw->hdr.hwndFrom == header && draw->hdr.code == NM_CUSTOMDRAW) {
      if (draw->dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
      if (draw->dwDrawStage == CDDS_ITEMPREPAINT) {
        // The colour is only placed in the device context; the header's default drawing then uses
        // it for the text.
        SetTextColor(draw->hdc, headerTextColour);
        return CDRF_DODEFAULT;
      }
    }
  }
  const LRESULT result = Forward(kListProc, list, message, wParam, lParam);
  // Styling waits until the original has handled WM_CREATE, since the control is not ready for
  // these messages earlier; -1 means that creation failed.
  if (message == WM_CREATE && result != -1) StyleListView(list);
  return result;
}

LRESULT CALLBACK TreeViewProc(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Forward(kTreeProc, tree, message, wParam, lParam);
  // As with the list view, the colours can be set only once the original has created the control.
  if (message == WM_CREATE && result != -1) {
    SendMessageW(tree, TVM_SETBKCOLOR, 0, dark::kBackground);
    SendMessageW(tree, TVM_SETTEXTCOLOR, 0, dark::kTreeText);
  }
  return result;
}

LRESULT CALLBACK RebarProc(HWND rebar, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    RECT area;
    GetClipBox(dc, &area);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Nonzero tells the system that the background is done, so it does not erase it again.
    return 1;
  }
  return Forward(kRebarProc, rebar, message, wParam, lParam);
}

void DrawStatusText(HWND bar, HDC dc, WPARAM part, RECT area, int indent, COLORREF colour) {
  // The low word holds the length and the high word the drawing style. SB_GETTEXTW is given no
  // buffer size, so the buffer must be made from this length plus a terminator.
  const LRESULT length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0));
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  area.left += indent;
  SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

void PaintStatusParts(HWND bar) {
  HDC dc = GetDC(bar);
  HGDIOBJ oldFont = SelectObject(dc, ControlFont(bar));
  SetBkMode(dc, TRANSPARENT);
  const int iconWidth = GetSystemMetrics(SM_CXSMICON);
  if (SendMessageW(bar, SB_ISSIMPLE, 0, 0)) {
    RECT client;
    GetClientRect(bar, &client);
    DrawStatusText(bar, dc, kSimpleStatusPart, client, iconWidth / 2, RGB(255, 255, 255));
  } else {
    const int parts = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    // Parts beyond the tenth keep the look the original gave them.
    for (int part = 0; part < parts && part < kMaxStatusParts; ++part) {
      RECT area;
      if (!SendMessageW(bar, SB_GETRECT, part, reinterpret_cast<LPARAM>(&area))) continue;
      // Covers the text the bar has just drawn itself, which would otherwise show beneath ours.
      FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      const bool icon = SendMessageW(bar, SB_GETICON, part, 0) != 0;
      // With 16 pixel icons the text starts 4 pixels in, or 20 where the part has an icon.
      DrawStatusText(bar, dc, part, area, iconWidth / 4 + (icon ? iconWidth : 0), dark::kStatusText);
    }
  }
  SelectObject(dc, oldFont);
  ReleaseDC(bar, dc);
}

LRESULT CALLBACK StatusBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    HWND parent = GetParent(bar);
    HWND grandparent = parent ? GetParent(parent) : nullptr;
    if (grandparent) {
      // The grandparent's background shows through, lined up with where the bar sits on it.
      HDC dc = reinterpret_cast<HDC>(wParam);
      POINT origin = {0, 0};
      MapWindowPoints(bar, grandparent, &origin, 1);
      POINT previous;
      // If the bar sits at (0, 400) in the grandparent, the origin moves up by 400, so what the
      // grandparent paints at y 400 lands on the bar's top row.
      OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
      SendMessageW(grandparent, WM_ERASEBKGND, wParam, 0);
      // The device context belongs to the sender, which goes on drawing with it, so the old origin
      // must return.
      SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
      return 1;
    }
  }
  const LRESULT result = Forward(kStatusProc, bar, message, wParam, lParam);
  // Runs after the original has finished its own painting, hence with a separate device context.
  if (message == WM_PAINT) PaintStatusParts(bar);
  if (message == WM_CREATE && result != -1) SendMessageW(bar, SB_SETBKCOLOR, 0, dark::kBackground);
  return result;
}

// --- the creation hook ---------------------------------------------------------------

void StyleButton(HWND button, uint32_t style) {
  AllowDarkForWindow(button, true);
  switch (ButtonTreatmentOf(style)) {
    case ButtonTreatment::kGroupBox:
      SetControlTheme(button, L"Explorer", L"Groupbox");
      // The painter needs the original's procedure for everything but painting, such as text
      // changes and destruction.
      Replace(button, kGroupProc, GroupBoxProc);
      break;
    case ButtonTreatment::kCheckBox: Replace(button, kCheckProc, CheckBoxProc); break;
    case ButtonTreatment::kClassicRadio: SetControlTheme(button, L"Explorer", L""); break;
    case ButtonTreatment::kThemedRadio:
    case ButtonTreatment::kPlainTheme: SetControlTheme(button, L"Explorer", nullptr); break;
  }
}

void StyleNewWindow(HWND window, CREATESTRUCTW* create) {
  // Class names have at most 256 characters, and one more place is needed for the terminator.
  wchar_t className[257] = {};
  const int length = GetClassNameW(window, className, 257);
  if (length <= 0) return;
  const uint32_t style = static_cast<uint32_t>(create ? create->style : GetWindowLongW(window, GWL_STYLE));
  switch (ClassifyControl(FromWide(className, static_cast<size_t>(length)))) {
    case ControlKind::kDialog: Replace(window, kDialogProc, DarkDialogProc); break;
    case ControlKind::kStatic:
      Replace(window, kStaticProc, StaticFrameProc);
      AllowDarkForWindow(window, true);
      break;
    case ControlKind::kButton: StyleButton(window, style); break;
    case ControlKind::kHeader:
      AllowDarkForWindow(window, true);
      SetControlTheme(window, L"ItemsView", nullptr);
      break;
    case ControlKind::kListView: Replace(window, kListProc, ListViewProc); break;
    case ControlKind::kEdit:
      Replace(window, kEditProc, EditFrameProc);
      AllowDarkForWindow(window, true);
      break;
    case ControlKind::kComboBox:
      Replace(window, kComboProc, ComboProc);
      AllowDarkForWindow(window, true);
      SetControlTheme(window, L"Explorer", L"Explorer");
      // Cleared both in the pending creation data and in the window, so that the two agree on
      // having no system border; PaintCombo draws its own.
      if (create) create->style &= ~WS_BORDER;
      SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(style & ~WS_BORDER));
      break;
    case ControlKind::kComboBoxEx:
      AllowDarkForWindow(window, true);
      SetControlTheme(window, L"Explorer", nullptr);
      break;
    case ControlKind::kDateTimePicker: AllowDarkForWindow(window, true); break;
    case ControlKind::kTreeView:
      AllowDarkForWindow(window, true);
      SetControlTheme(window, L"Explorer", nullptr);
      Replace(window, kTreeProc, TreeViewProc);
      break;
    case ControlKind::kRebar:
      AllowDarkForWindow(window, true);
      Replace(window, kRebarProc, RebarProc);
      break;
    case ControlKind::kStatusBar:
      AllowDarkForWindow(window, true);
      Replace(window, kStatusProc, StatusBarProc);
      break;
    case ControlKind::kNone: break;
  }
}

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  // The hook runs before a window gets its first message, which is why a procedure replaced here
  // still sees WM_CREATE. Windows made outside dark mode or a modal dialog are left alone.
  if (code == HCBT_CREATEWND && IsDarkModeActive() && modalUiActive) {
    auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
    StyleNewWindow(reinterpret_cast<HWND>(wParam), create ? create->lpcs : nullptr);
  }
  // A nonzero result would cancel the window's creation, so the answer is left to the next hook.
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

void InstallDarkModeHook() {
  // Bound to the calling thread, so windows of other threads are not touched. A second call
  // changes nothing while the hook is in place.
  if (!hook) hook = SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
}

void RemoveDarkModeHook() {
  if (hook) UnhookWindowsHookEx(hook);
  // Clearing the handle lets the hook be installed again; windows already replaced keep their dark
  // procedures until they are destroyed.
  hook = nullptr;
}

// Rises with each replacement and falls at destruction, so it returns to 0 once the replaced
// windows are gone.
int ReplacedProcedureCount() { return replacedCount; }
