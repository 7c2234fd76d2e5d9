/*
 * Runs the modal name dialog on a copy of the caller's string. The copy's address travels through
 * the creation parameter into DWLP_USER, where the OK command finds it again. The caller's own
 * string is assigned only after the dialog has ended with IDOK, so cancelling leaves it as it was.
 */
#include "leaderboard/name_dialog_win.h"

#include "i18n/text_lookup.h"
#include "i18n/window_text_win.h"
#include "leaderboard/leaderboard_ids.h"
#include "platform/win32/wide_text_win.h"

namespace {

constexpr TextId kCaption = 50006, kPrompt = 50007, kOk = 51012;

void InitDialog(HWND dialog, std::u16string& name) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&name));
  SetWindowTextFromArchive(dialog, kCaption);
  SetWindowTextFromArchive(GetDlgItem(dialog, IDC_NAME_PROMPT), kPrompt);
  SetWindowTextFromArchive(GetDlgItem(dialog, IDOK), kOk);
  HWND field = GetDlgItem(dialog, IDC_NAME_FIELD);
  SetWindowTextW(field, Wide(name));
  // Selected, so that typing replaces the proposal.
  SetFocus(field);
  SendMessageW(field, EM_SETSEL, 0, -1);
}

std::u16string FieldText(HWND dialog) {
  HWND field = GetDlgItem(dialog, IDC_NAME_FIELD);
  // One unit more than the text, because the size given to GetWindowTextW includes the terminating
  // zero: "Ann" needs a buffer of 4 and returns 3.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
  const int length = GetWindowTextW(field, text.data(), static_cast<int>(text.size()));
  return FromWide(text.data(), static_cast<size_t>(length > 0 ? length : 0));
}

}  // namespace

INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    InitDialog(dialog, *reinterpret_cast<std::u16string*>(lParam));
    return FALSE;  // the focus is set
  }
  if (message != WM_COMMAND) return FALSE;
  // Null for a command that arrives before WM_INITDIALOG has stored the pointer.
  auto* name = reinterpret_cast<std::u16string*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (LOWORD(wParam)) {
    case IDOK:
      if (name) *name = FieldText(dialog);
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
  }
  return FALSE;
}

bool RunNameDialog(HWND owner, std::u16string& name) {
  std::u16string edited = name;
  const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NAME_ENTRY), owner,
                                         NameDialogProc, reinterpret_cast<LPARAM>(&edited));
  // A dialog that cannot be created returns 0 or -1, so failure counts as cancelling.
  if (result != IDOK) return false;
  name = edited;
  return true;
}
