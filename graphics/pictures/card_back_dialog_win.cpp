/*
 * Lets the user pick a card back from twelve previews in a modal dialog. RunCardBackDialog owns
 * the state; InitDialog ties it to the dialog window and puts PreviewProc in front of each preview
 * control's own window procedure to paint the back. WM_COMMAND from a preview moves the selection,
 * while OK and Cancel go through Finish, which restores the old procedures before the dialog
 * closes.
 */
#include "graphics/pictures/card_back_dialog_win.h"

#include "graphics/pictures/card_pictures.h"
#include "i18n/window_text_win.h"
#include "platform/win32/gdi_surface_win.h"

namespace {

CardBackDialogState* StateOf(HWND dialog) {
  return reinterpret_cast<CardBackDialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

void PaintPreview(HWND control, const BackPreview& preview) {
  auto surface = GdiSurface::ForWindow(control);
  if (!surface) return;
  HDC dc = surface->Dc();
  RECT client;
  GetClientRect(control, &client);
  // An unselected preview gets its frame in the dialog's face colour, so it does not stand out.
  HPEN pen = CreatePen(PS_SOLID, 2, preview.selected ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, client.left + 1, client.top + 1, client.right, client.bottom);
  // The old objects go back first, since a pen must not be deleted while it is selected into a
  // device context.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DrawCardPicture(*surface, 10, 10, client.right - 20, client.bottom - 20, preview.pictureIndex);
}

LRESULT CALLBACK PreviewProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* preview = reinterpret_cast<BackPreview*>(GetWindowLongPtrW(control, GWLP_USERDATA));
  if (!preview) return DefWindowProcW(control, message, wParam, lParam);
  if (message == WM_LBUTTONDOWN) preview->selected = !preview->selected;
  const LRESULT result = CallWindowProcW(preview->previousProcedure, control, message, wParam, lParam);
  // The control paints its own background first; the frame and the back go on top.
  if (message == WM_PAINT) PaintPreview(control, *preview);
  return result;
}

void InitDialog(HWND dialog, CardBackDialogState& state) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
  for (int i = 0; i < kBackPreviews; ++i) {
    BackPreview& preview = state.previews[i];
    const int id = kFirstPreviewId + i;
    preview = BackPreview();
    preview.control = GetDlgItem(dialog, id);
    // Id 1251 gives picture index 53 and back number 1; id 1262 gives 64 and 12.
    preview.pictureIndex = id - 1198;
    preview.backNumber = id - 1250;
    if (!preview.control) continue;
    // The record is stored before the procedure is replaced, because PreviewProc looks it up there
    // for every message.
    SetWindowLongPtrW(preview.control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&preview));
    preview.previousProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(preview.control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PreviewProc)));
  }
  // The template's caption is German; the title follows the current language.
  SetWindowTextFromArchive(dialog, 50013);
  SetWindowTextFromArchive(GetDlgItem(dialog, IDOK), 51012);
  SetWindowTextFromArchive(GetDlgItem(dialog, IDCANCEL), 51013);
}

// With nothing selected this gives 0, which the caller reads as no change.
int ChosenBack(const CardBackDialogState& state) {
  int chosen = 0;
  for (const BackPreview& preview : state.previews)
    if (preview.selected) chosen = preview.backNumber;
  return chosen;
}

void Finish(HWND dialog, CardBackDialogState& state, int result) {
  state.result = result;
  for (BackPreview& preview : state.previews)
    if (preview.control && preview.previousProcedure) {
      // The procedure goes back before the pointer that PreviewProc depends on is cleared.
      SetWindowLongPtrW(preview.control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(preview.previousProcedure));
      SetWindowLongPtrW(preview.control, GWLP_USERDATA, 0);
    }
  EndDialog(dialog, result);
}

}  // namespace

INT_PTR CALLBACK CardBackDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    InitDialog(dialog, *reinterpret_cast<CardBackDialogState*>(lParam));
    return TRUE;
  }
  CardBackDialogState* state = StateOf(dialog);
  // Windows sends messages such as WM_SETFONT before WM_INITDIALOG, when no state is attached yet.
  if (!state || message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  if (id == IDOK || id == IDCANCEL) {
    Finish(dialog, *state, id == IDOK ? ChosenBack(*state) : 0);
    return TRUE;
  }
  if (HIWORD(wParam) != 0) return TRUE;  // only a plain click selects
  for (BackPreview& preview : state->previews) preview.selected = preview.control == reinterpret_cast<HWND>(lParam);
  // The preview that lost the selection has to be repainted as well as the new one.
  for (BackPreview& preview : state->previews) InvalidateRect(preview.control, nullptr, TRUE);
  return TRUE;
}

int RunCardBackDialog(HWND owner) {
  CardBackDialogState state;
  // The window keeps a pointer to this local state, which works because the call returns only
  // after the dialog has closed. If the dialog cannot be created, result stays 0.
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1250), owner, CardBackDialogProc,
                  reinterpret_cast<LPARAM>(&state));
  return state.result;
}
