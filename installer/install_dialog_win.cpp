/*
 * Runs the install and uninstall dialogs through one dialog procedure, which tells them apart by
 * the DialogContext that RunDialog passes in. Opening fills the language list, labels the controls
 * and sets the starting values; later clicks arrive as WM_COMMAND. Button 1 gathers the controls
 * into an InstallChoice, or takes the context's folder, and the result of RunInstallation or
 * RunUninstallation decides whether the dialog closes. currentLanguage is shared with the text
 * lookup, so a pick in the list changes every later lookup.
 */
#include "installer/install_dialog_win.h"

#include <shlobj.h>

#include <vector>

#include "i18n/text_lookup.h"
#include "installer/dialog_texts.h"
#include "installer/folder_suggestions.h"
#include "installer/installer_ids.h"
#include "installer/installer_system_win.h"
#include "platform/modal_ui.h"
#include "platform/shell_open.h"
#include "platform/win32/wide_text_win.h"
#include "settings/path_text.h"
#include "shell/site_root.h"

namespace {

struct Label {
  int controlId;
  TextId text;
};
// Pairs each control with its text number. The group frame and button 1 share one text, so both
// name the same action.
constexpr Label kInstallLabels[] = {
    {IDC_LANGUAGE_LABEL, 100200}, {IDC_FOLDER_LABEL, 100208},
    {IDC_CHANGE_FOLDER, 100210},  {IDC_DESKTOP_SHORTCUT, 100204},
    {IDC_START_SHORTCUT, 100205}, {IDC_START_WITH_WINDOWS, 100207},
    {IDC_PORTABLE, 100211},       {IDC_FOR_ALL, 100206},
    {IDC_AS_ADMIN, 100220},       {IDC_LICENCE, 100212},
    {IDC_INSTALL_GROUP, 100201},  {IDOK, 100201},
    {IDCANCEL, 100209},
};
constexpr Label kUninstallLabels[] = {
    {IDC_LANGUAGE_LABEL, 100200}, {IDC_FOLDER_LABEL, 100208}, {IDC_INSTALL_GROUP, 100202}, {IDOK, 100202},
    {IDCANCEL, 100209},
};

// Lives on the stack of the Show function. The dialog keeps only a pointer to it, which holds
// because DialogBoxParamW returns after the dialog has ended.
struct DialogContext {
  bool uninstall = false;
  InstallDialogSetup setup;
  std::u16string folder;  // the uninstall dialog's folder
};

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

template <size_t N>
void ApplyLabels(HWND dialog, const Label (&labels)[N]) {
  // A text the archive lacks leaves the template's caption standing.
  for (const Label& label : labels)
    if (const char16_t* text = GetText(label.text)) SetDlgItemTextW(dialog, label.controlId, Wide(text));
}

// Runs at opening and again after each language change, so any control whose text depends on the
// language belongs in the label tables.
void Relabel(HWND dialog, const DialogContext& context) {
  SetWindowTextW(dialog, Wide(InstallerCaption(context.uninstall, HasAdminRights(), kProductName16)));
  if (context.uninstall)
    ApplyLabels(dialog, kUninstallLabels);
  else
    ApplyLabels(dialog, kInstallLabels);
}

void FillLanguageList(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
  for (const LanguageListEntry& entry : LanguageListEntries(TheArchive())) {
    const LRESULT index = SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry.caption)));
    // CB_ADDSTRING reports failure with a negative value; that language is left out and the others
    // still go in.
    if (index < 0) continue;
    // The slot is kept as item data because a list position need not equal the slot number.
    // PickLanguage reads it back.
    SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(index), entry.slot);
    if (entry.slot == currentLanguage) SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

void PickLanguage(HWND dialog, const DialogContext& context) {
  HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
  const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL gives a negative value when nothing is selected, and the language then stays.
  if (index < 0) return;
  currentLanguage = static_cast<int32_t>(SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  Relabel(dialog, context);
}

void FillFolderBox(HWND dialog, bool portable) {
  SuggestionFacts facts;
  facts.appDataFolder = SpecialFolderPath(CSIDL_APPDATA);
  facts.admin = HasAdminRights();
  if (facts.admin) facts.programFilesFolder = SpecialFolderPath(CSIDL_PROGRAM_FILES);
  facts.portable = portable;
  facts.drives = SystemDrives();
  const FolderSuggestions suggestions = SuggestFolders(facts, kProductName16);
  HWND box = GetDlgItem(dialog, IDC_FOLDER_BOX);
  for (const std::u16string& folder : suggestions.folders)
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(folder)));
  // With no suggestion there is nothing to select, and the box stays empty for typing.
  if (!suggestions.folders.empty()) SendMessageW(box, CB_SETCURSEL, suggestions.selected, 0);
}

std::u16string ControlText(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  const int length = GetWindowTextLengthW(control);
  // The length leaves out the terminator, hence one more character here and in the call below. The
  // zero fill makes a failed read give empty text.
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(control, buffer.data(), length + 1);
  return FromWide(buffer.data());
}

// Removes blanks at both ends and keeps those inside, so " C:\My Apps " becomes "C:\My Apps".
std::u16string Trimmed(std::u16string text) {
  while (!text.empty() && text.back() == u' ') text.pop_back();
  while (!text.empty() && text.front() == u' ') text.erase(0, 1);
  return text;
}

// Starting with Windows needs a registered, non-portable installation from the start menu.
void UpdateStartWithWindows(HWND dialog) {
  const bool allowed = Checked(dialog, IDC_START_SHORTCUT) && !Checked(dialog, IDC_PORTABLE);
  EnableWindow(GetDlgItem(dialog, IDC_START_WITH_WINDOWS), allowed);
  // Disabling alone would not do: ReadChoice also takes the tick of a disabled box.
  if (!allowed) Check(dialog, IDC_START_WITH_WINDOWS, false);
}

void ChooseFolder(HWND dialog) {
  BROWSEINFOW browse = {};
  browse.hwndOwner = dialog;
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  PIDLIST_ABSOLUTE chosen;
  {
    ModalUiScope modal;
    chosen = SHBrowseForFolderW(&browse);
  }
  if (!chosen) return;
  wchar_t path[MAX_PATH];
  // The product's own folder is added to the pick, so choosing D:\Tools fills in a folder below
  // it. A pick without a file system path leaves the box unchanged.
  if (SHGetPathFromIDListW(chosen, path))
    SetDlgItemTextW(dialog, IDC_FOLDER_BOX, Wide(JoinPath(FromWide(path), kProductName16)));
  // The shell allocates the item list and the caller owns it, so it is freed whether or not a path
  // was found.
  CoTaskMemFree(chosen);
}

// Without administrator rights the program starts again elevated and this copy ends.
void AskForElevation(HWND dialog) {
  // Unticking the box, or ticking it with the rights already held, starts nothing.
  if (!Checked(dialog, IDC_AS_ADMIN) || HasAdminRights()) return;
  // The for-all tick is the one choice carried in the arguments; the folder and the shortcut ticks
  // are not among them.
  std::u16string arguments = u"-?install";
  if (Checked(dialog, IDC_FOR_ALL)) arguments += u" forall";
  if (StartProgram(RunningExePath(), arguments, true))
    EndDialog(dialog, 0);
  else
    Check(dialog, IDC_AS_ADMIN, false);  // refused: the dialog stays
}

// Takes a snapshot of the controls when button 1 is pressed. The administrator box is left out, as
// it acts at once through AskForElevation.
InstallChoice ReadChoice(HWND dialog) {
  InstallChoice choice;
  choice.folder = Trimmed(ControlText(dialog, IDC_FOLDER_BOX));
  choice.desktopShortcut = Checked(dialog, IDC_DESKTOP_SHORTCUT);
  choice.startShortcut = Checked(dialog, IDC_START_SHORTCUT);
  choice.startWithWindows = Checked(dialog, IDC_START_WITH_WINDOWS);
  choice.portable = Checked(dialog, IDC_PORTABLE);
  choice.forAll = Checked(dialog, IDC_FOR_ALL);
  choice.language = currentLanguage;
  return choice;
}

void InitInstallDialog(HWND dialog, const DialogContext& context) {
  const bool admin = HasAdminRights();
  FillFolderBox(dialog, context.setup.portable);
  Check(dialog, IDC_DESKTOP_SHORTCUT, true);
  Check(dialog, IDC_PORTABLE, context.setup.portable);
  // Ticked with administrator rights even when the command line did not ask for it.
  Check(dialog, IDC_FOR_ALL, admin || context.setup.forAll);
  // Setting a tick from code sends no BN_CLICKED, so this does not set off AskForElevation.
  Check(dialog, IDC_AS_ADMIN, admin);
  // Posted rather than sent, so the press is handled after WM_INITDIALOG has returned and every
  // control has its starting value.
  if (context.setup.silent) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void InitUninstallDialog(HWND dialog, const DialogContext& context) {
  SetDlgItemTextW(dialog, IDC_FOLDER_BOX, Wide(context.folder));
}

INT_PTR CALLBACK InstallerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG stores the pointer. Windows sends some messages before that one,
  // which is why the test for WM_COMMAND also checks the context.
  auto* context = reinterpret_cast<DialogContext*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (message == WM_INITDIALOG) {
    context = reinterpret_cast<DialogContext*>(lParam);
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    FillLanguageList(dialog);
    Relabel(dialog, *context);
    if (context->uninstall)
      InitUninstallDialog(dialog, *context);
    else
      InitInstallDialog(dialog, *context);
    // TRUE lets Windows give the focus to the first suitable control.
    return TRUE;
  }
  if (message != WM_COMMAND || !context) return FALSE;
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  switch (id) {
    case IDC_LANGUAGE_LIST:
      // A combo box also reports opening, closing and focus changes under the same id; only a new
      // selection matters.
      if (code == CBN_SELCHANGE) PickLanguage(dialog, *context);
      return TRUE;
    case IDC_CHANGE_FOLDER: ChooseFolder(dialog); return TRUE;
    case IDC_START_SHORTCUT:
    // Both boxes feed the same rule, so a change to either one works it out anew.
    case IDC_PORTABLE: UpdateStartWithWindows(dialog); return TRUE;
    case IDC_AS_ADMIN:
      if (code == BN_CLICKED) AskForElevation(dialog);
      return TRUE;
    case IDC_LICENCE: ShellOpen(LicencePageAddress()); return TRUE;
    case IDOK: {
      const bool finished = context->uninstall ? RunUninstallation(dialog, context->folder)
                                               : RunInstallation(dialog, ReadChoice(dialog), context->setup.silent);
      // RunDialog drops the dialog's result, so the 1 here and the 0 on cancelling make no
      // difference to the callers.
      if (finished) EndDialog(dialog, 1);
      return TRUE;
    }
    // The Escape key arrives here too, as Windows turns it into IDCANCEL.
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
  }
  return FALSE;
}

// Blocks until EndDialog is called. The dialog has no owner window, and the modal scope covers its
// whole run.
void RunDialog(int templateId, DialogContext& context) {
  ModalUiScope modal;
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), nullptr, InstallerDialogProc,
                  reinterpret_cast<LPARAM>(&context));
}

}  // namespace

void ShowInstallDialog(const InstallDialogSetup& setup) {
  DialogContext context;
  context.setup = setup;
  RunDialog(IDD_INSTALL, context);
}

void ShowUninstallDialog(const std::u16string& folder) {
  DialogContext context;
  context.uninstall = true;
  context.folder = folder;
  RunDialog(IDD_UNINSTALL, context);
}
