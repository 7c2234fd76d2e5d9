/*
 * Runs the Options dialog, modal or modeless, through one dialog procedure. On opening, the global
 * m_options is split into an OptionsChoice that sets the controls; OK reads the controls back,
 * merges them into m_options and stores two further switches kept outside those bits. After a
 * modal run that ended with OK, ShowOptionsDialog compares the bits from before and after to
 * decide on a new deal and a new window layout. A modeless dialog changes the same state on OK but
 * does not run these follow-up steps.
 */
#include "shell/options/options_dialog_win.h"

#include "cards/card_table.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/saved_game/kept_game.h"
#include "i18n/text_lookup.h"
#include "platform/win32/wide_text_win.h"
#include "shell/deals/deal_commands.h"
#include "shell/deals/winnable_option.h"
#include "shell/options/options_ids.h"
#include "shell/options/options_rules.h"
#include "shell/shell_state.h"
#include "shell/status_bar/status_bar_win.h"

namespace {

constexpr int kMainCaptionHeader = 19;

void (*layOutHook)() = nullptr;

struct Caption {
  int controlId;  // 0: the dialog itself
  TextId text;
};
constexpr Caption kCaptions[] = {
    {0, 51001},
    {IDC_CARDS_GROUP, 51002},
    {IDC_DRAW_ONE, 51003},
    {IDC_DRAW_THREE, 51004},
    {IDC_SCORE_GROUP, 51005},
    {IDC_STANDARD, 51006},
    {IDC_VEGAS, 51007},
    {IDC_NO_SCORING, 51008},
    {IDC_SHOW_TIME, 51009},
    {IDC_STATUS_BAR, 51010},
    {IDC_KEEP_SCORE, 51011},
    {IDOK, 51012},
    {IDCANCEL, 51013},
    {IDC_KEEP_GAME, 120300},
    {IDC_WINNABLE_ONLY, kWinnableOnlyText},
};

// A mode that is neither standard nor Vegas selects the no-scoring button.
int ScoringRadio(ScoringMode scoring) {
  return scoring == kScoringStandard ? IDC_STANDARD : scoring == kScoringVegas ? IDC_VEGAS : IDC_NO_SCORING;
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void ShowChoice(HWND dialog, const OptionsChoice& choice) {
  // CheckRadioButton clears every button in the id range before it checks one. The ids of a group
  // must therefore stay consecutive, with no other control's id between them.
  CheckRadioButton(dialog, IDC_DRAW_ONE, IDC_DRAW_THREE, choice.drawThree ? IDC_DRAW_THREE : IDC_DRAW_ONE);
  CheckDlgButton(dialog, IDC_STATUS_BAR, choice.statusBar ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_SHOW_TIME, choice.showTime ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_KEEP_SCORE, choice.keepScore ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, IDC_STANDARD, IDC_NO_SCORING, ScoringRadio(choice.scoring));
  // Sets the starting state only; the dialog procedure keeps it in step with later clicks on the
  // scoring buttons.
  EnableWindow(GetDlgItem(dialog, IDC_KEEP_SCORE), KeepScoreEnabledFor(choice.scoring));
  // Texts the archive lacks leave the template's captions standing.
  for (const Caption& caption : kCaptions)
    if (const char16_t* text = GetText(caption.text))
      SetWindowTextW(caption.controlId ? GetDlgItem(dialog, caption.controlId) : dialog,
                     reinterpret_cast<const wchar_t*>(text));
}

OptionsChoice ReadChoice(HWND dialog) {
  OptionsChoice choice;
  choice.drawThree = Checked(dialog, IDC_DRAW_THREE);
  choice.statusBar = Checked(dialog, IDC_STATUS_BAR);
  choice.showTime = Checked(dialog, IDC_SHOW_TIME);
  choice.keepScore = Checked(dialog, IDC_KEEP_SCORE);  // taken even while disabled
  // With neither of the first two buttons checked the result is no scoring, so that button is not
  // asked itself.
  choice.scoring = Checked(dialog, IDC_STANDARD) ? kScoringStandard
                   : Checked(dialog, IDC_VEGAS)  ? kScoringVegas
                                                 : kScoringNone;
  return choice;
}

INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    ShowChoice(dialog, ChoiceOf(m_options));
    CheckDlgButton(dialog, IDC_KEEP_GAME, KeepGameOnClose() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_WINNABLE_ONLY, WinnableOnly() ? BST_CHECKED : BST_UNCHECKED);
    // TRUE lets the system place the keyboard focus; FALSE would say that it was set here.
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  switch (id) {
    case IDC_STANDARD:
    case IDC_VEGAS:
    case IDC_NO_SCORING:
      // Disabling the box leaves its check mark alone, so going from Vegas to standard and back
      // keeps the user's choice.
      if (HIWORD(wParam) == BN_CLICKED) EnableWindow(GetDlgItem(dialog, IDC_KEEP_SCORE), id == IDC_VEGAS);
      return TRUE;
    case IDOK:
      // The bits are replaced before the dialog ends, so that ShowOptionsDialog finds the new ones
      // on return. Cancel writes nothing.
      m_options = OptionsAfter(m_options, ReadChoice(dialog));
      SetKeepGameOnClose(Checked(dialog, IDC_KEEP_GAME));
      SetWinnableOnly(Checked(dialog, IDC_WINNABLE_ONLY));
      UpdateStatusText();
      EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
  }
  return FALSE;
}

// Shows or hides the bar and gives the table window the rest of the client area.
void ApplyStatusBarOption(HWND mainWindow) {
  HWND bar = StatusBarWindow();
  HWND table = static_cast<HWND>(TheTable().window);
  RECT client;
  GetClientRect(mainWindow, &client);
  if (OptionSet(kOptionStatusBar)) {
    if (bar) ShowWindow(bar, SW_SHOW);
    // Without a bar the height is 0 and the table gets the whole client area. With a client height
    // of 500 and a bar of 22, the table is 478 high and the bar starts at y = 478.
    const int barHeight = bar ? StatusBarHeight() : 0;
    if (table) MoveWindow(table, 0, 0, client.right, client.bottom - barHeight, TRUE);
    if (bar) MoveWindow(bar, 0, client.bottom - barHeight, client.right, barHeight, TRUE);
    RECT frame;
    GetWindowRect(mainWindow, &frame);
    SetWindowPos(mainWindow, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  } else {
    if (bar) ShowWindow(bar, SW_HIDE);
    // A shown leaderboard is painted by the main window: the table must not cover it.
    if (table) MoveWindow(table, 0, 0, leaderboardView ? 0 : client.right, leaderboardView ? 0 : client.bottom, TRUE);
  }
  // Runs last, so the installed layout can override the sizes set above.
  if (layOutHook) layOutHook();
}

}  // namespace

void SetOptionsLayoutHook(void (*layOut)()) { layOutHook = layOut; }

HWND CreateOptionsDialog(HWND owner) {
  return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_OPTIONS), owner, OptionsDialogProc, 0);
}

void ShowOptionsDialog(HWND mainWindow) {
  // OK overwrites m_options inside the dialog procedure, so the old bits are kept here for both
  // comparisons below.
  const int32_t before = m_options;
  INT_PTR result = 0;
  {
    ModalUiScope modal;
    result =
        DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_OPTIONS), mainWindow, OptionsDialogProc, 0);
  }
  // Only OK ends the dialog with 1. Cancel gives 0, and a dialog that could not be created gives 0
  // or -1, so these all stop here.
  if (result != 1) return;
  if (NeedsNewDeal(before, m_options)) {
    NewDeal();
    if (const char16_t* caption = GetHeaderText(kMainCaptionHeader))
      SetWindowTextW(mainWindow, reinterpret_cast<const wchar_t*>(caption));
  }
  // The exclusive or leaves just the bits that differ, so the windows are laid out again only if
  // the status bar was switched.
  if ((before ^ m_options) & kOptionStatusBar) ApplyStatusBarOption(mainWindow);
}
