/*
 * Drives the dialog with one procedure that serves both the modal and the modeless window. Setup
 * fills in the captions and checks one button in each radio group; after that the checked buttons
 * are the sole record of which figures are shown. ShowFigures reads them back and rewrites the
 * rows, so it runs after setup, after a click on a radio button and after a confirmed reset.
 */
#include "shell/statistics/statistics_dialog_win.h"

#include "game/options.h"
#include "game/scoring.h"
#include "game/statistics/statistics_record.h"
#include "i18n/text_lookup.h"
#include "platform/win32/wide_text_win.h"
#include "shell/shell_state.h"
#include "shell/statistics/statistics_ids.h"
#include "shell/statistics/statistics_view.h"

namespace {

constexpr TextId kCaption = 80000, kResetButton = 80007, kOk = 51012, kModeGroup = 70010, kCardsGroup = 51002;
constexpr TextId kDrawOne = 51003, kDrawThree = 51004, kResetQuestion = 120306;
// Indexed by board mode, as is kModeNames below; both must keep the order that StatisticsOf and
// BoardModeOf use.
constexpr int kModeRadios[kStatisticsBoardModes] = {IDC_STATS_STANDARD, IDC_STATS_VEGAS, IDC_STATS_VEGAS_HOLD};
constexpr TextId kModeNames[kStatisticsBoardModes] = {70021, 70022, 70023};

// Id 0 stands for the dialog window itself, which lets its title take the same path as the
// controls.
void SetControlText(HWND dialog, int id, const std::u16string& text) {
  SetWindowTextW(id ? GetDlgItem(dialog, id) : dialog, Wide(text));
}

// Texts the archive lacks leave the template's captions standing.
void SetFromArchive(HWND dialog, int id, TextId text) {
  if (GetText(text)) SetControlText(dialog, id, TrimmedText(text));
}

// Falls back to mode 0 when no button is checked, so the result is a valid index in every case.
int ShownBoardMode(HWND dialog) {
  for (int mode = 0; mode < kStatisticsBoardModes; ++mode)
    if (IsDlgButtonChecked(dialog, kModeRadios[mode]) == BST_CHECKED) return mode;
  return 0;
}

bool ShowsDrawThree(HWND dialog) { return IsDlgButtonChecked(dialog, IDC_STATS_DRAW_THREE) == BST_CHECKED; }

void ShowFigures(HWND dialog) {
  const auto rows = StatisticsRows(StatisticsOf(ShownBoardMode(dialog), ShowsDrawThree(dialog)));
  // The rows rely on consecutive control ids: row 7 has its caption at 5217 and its value at 5227.
  // An eleventh row would run its caption into 5220, the first value.
  for (int k = 0; k < kStatisticsRows; ++k) {
    SetControlText(dialog, IDC_STATS_FIRST_CAPTION + k, TextOf(rows[k].caption));
    SetControlText(dialog, IDC_STATS_FIRST_VALUE + k, rows[k].value);
  }
}

void InitDialog(HWND dialog) {
  SetFromArchive(dialog, 0, kCaption);
  SetFromArchive(dialog, IDC_STATS_MODE_GROUP, kModeGroup);
  SetFromArchive(dialog, IDC_STATS_CARDS_GROUP, kCardsGroup);
  for (int mode = 0; mode < kStatisticsBoardModes; ++mode) SetFromArchive(dialog, kModeRadios[mode], kModeNames[mode]);
  SetFromArchive(dialog, IDC_STATS_DRAW_ONE, kDrawOne);
  SetFromArchive(dialog, IDC_STATS_DRAW_THREE, kDrawThree);
  SetFromArchive(dialog, IDC_STATS_RESET, kResetButton);
  SetFromArchive(dialog, IDOK, kOk);
  // The figures of the game being played come first; without scoring, Standard's.
  const int mode = BoardModeOf(m_options);
  // Clears every id from the first to the last named, so each group's ids must stay consecutive.
  // Both groups have to be set before ShowFigures reads them.
  CheckRadioButton(dialog, IDC_STATS_STANDARD, IDC_STATS_VEGAS_HOLD, kModeRadios[mode >= 0 ? mode : 0]);
  CheckRadioButton(dialog, IDC_STATS_DRAW_ONE, IDC_STATS_DRAW_THREE,
                   OptionSet(kOptionDrawThree) ? IDC_STATS_DRAW_THREE : IDC_STATS_DRAW_ONE);
  ShowFigures(dialog);
}

// Title for the question box: the owner's own title, cut to 255 characters, or the fixed name when
// there is no owner or its title is empty.
std::wstring OwnerCaption(HWND dialog) {
  wchar_t caption[256] = L"";
  if (HWND owner = GetWindow(dialog, GW_OWNER)) GetWindowTextW(owner, caption, 256);
  return caption[0] ? caption : L"Quenlore";
}

void AskToReset(HWND dialog) {
  ModalUiScope modal;
  if (MessageBoxW(dialog, Wide(TextOf(kResetQuestion)), OwnerCaption(dialog).c_str(), MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  ResetStatistics();
  // The buttons have not changed, so this redraws the same mode and draw with the figures after
  // the reset.
  ShowFigures(dialog);
}

INT_PTR CALLBACK StatisticsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    InitDialog(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  switch (id) {
    case IDC_STATS_STANDARD:
    case IDC_STATS_VEGAS:
    case IDC_STATS_VEGAS_HOLD:
    case IDC_STATS_DRAW_ONE:
    case IDC_STATS_DRAW_THREE:
      // Other notifications from these buttons count as handled but do not reload the figures.
      if (HIWORD(wParam) == BN_CLICKED) ShowFigures(dialog);
      return TRUE;
    case IDC_STATS_RESET: AskToReset(dialog); return TRUE;
    case IDOK:
    case IDCANCEL: EndDialog(dialog, id); return TRUE;
  }
  return FALSE;
}

}  // namespace

void RunStatisticsDialog(HWND owner) {
  ModalUiScope modal;
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_STATISTICS), owner, StatisticsDialogProc, 0);
}

HWND CreateStatisticsDialog(HWND owner) {
  return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_STATISTICS), owner, StatisticsDialogProc,
                            0);
}
