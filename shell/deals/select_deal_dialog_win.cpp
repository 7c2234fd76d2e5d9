/*
 * Runs the modal box in which the player types a deal number, and plugs it and the status bar's
 * note into the deal commands as hooks. RunSelectDealDialog keeps a DialogState on its stack and
 * hands its address to SelectDealProc, which shows the current number and writes the parsed one
 * back. The caller's number changes only after OK with text that ParseDealNumber accepts.
 * ConnectDealCommands must run before a deal can be asked for by number.
 */
#include "shell/deals/select_deal_dialog_win.h"

#include <string>

#include "i18n/text_lookup.h"
#include "platform/win32/wide_text_win.h"
#include "shell/deals/deal_commands.h"
#include "shell/deals/select_deal_ids.h"
#include "shell/deals/winnable_option.h"
#include "shell/status_bar/status_bar_win.h"

namespace {

constexpr TextId kOkText = 51012, kCancelText = 51013;

// Shared by RunSelectDealDialog and the dialog procedure; it outlives the box because
// DialogBoxParamW returns only once the box is closed.
struct DialogState {
  uint32_t current;
  uint32_t chosen;
};

// The askDealNumber hook has no window parameter, so the owner is kept here.
HWND owningWindow = nullptr;

void SetTextFromArchive(HWND window, TextId id) {
  if (const char16_t* text = GetText(id)) SetWindowTextW(window, reinterpret_cast<const wchar_t*>(text));
}

std::u16string FieldText(HWND dialog) {
  HWND field = GetDlgItem(dialog, IDC_DEAL_NUMBER);
  // One more than the length, because GetWindowTextW counts the closing NUL in the buffer size. An
  // empty field gives a buffer of 1 and an empty result.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
  const int length = GetWindowTextW(field, text.data(), static_cast<int>(text.size()));
  return std::u16string(reinterpret_cast<const char16_t*>(text.data()), static_cast<size_t>(length > 0 ? length : 0));
}

INT_PTR CALLBACK SelectDealProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null for messages that arrive before WM_INITDIALOG, so it is used only there, once set, and
  // for OK.
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      state = reinterpret_cast<DialogState*>(lParam);
      SetTextFromArchive(dialog, kSelectDealCaption);
      SetTextFromArchive(GetDlgItem(dialog, IDC_DEAL_PROMPT), kDealNumberPrompt);
      SetTextFromArchive(GetDlgItem(dialog, IDOK), kOkText);
      SetTextFromArchive(GetDlgItem(dialog, IDCANCEL), kCancelText);
      HWND field = GetDlgItem(dialog, IDC_DEAL_NUMBER);
      // 4294967295 has ten digits. Ten digits can still be too large, as 9999999999 is, so OK
      // parses the text as well.
      SendMessageW(field, EM_LIMITTEXT, 10, 0);
      SetWindowTextW(field, std::to_wstring(state->current).c_str());
      SendMessageW(field, EM_SETSEL, 0, -1);
      SetFocus(field);
      // FALSE keeps the focus just set; TRUE would let the dialog manager choose the control.
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        // A number out of range keeps the dialog open, with the field selected for a new try.
        const std::u16string text = FieldText(dialog);
        if (!ParseDealNumber(text.c_str(), &state->chosen)) {
          MessageBeep(MB_ICONWARNING);
          SendDlgItemMessageW(dialog, IDC_DEAL_NUMBER, EM_SETSEL, 0, -1);
          SetFocus(GetDlgItem(dialog, IDC_DEAL_NUMBER));
          return TRUE;
        }
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

bool AskDealNumber(uint32_t current, uint32_t* chosen) { return RunSelectDealDialog(owningWindow, current, chosen); }

void SetNote(const char16_t* text) { SetStatusNoteText(text ? text : u""); }

}  // namespace

bool RunSelectDealDialog(HWND owner, uint32_t current, uint32_t* chosen) {
  DialogState state{current, 0};
  const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_SELECT_DEAL), owner,
                                         SelectDealProc, reinterpret_cast<LPARAM>(&state));
  // Cancel and a box that could not be created both end here, with *chosen untouched.
  if (result != IDOK) return false;
  *chosen = state.chosen;
  return true;
}

void ConnectDealCommands(HWND mainWindow) {
  owningWindow = mainWindow;
  InstallDealCommandHooks({AskDealNumber, SetNote});
  LoadWinnableOnly();
}
