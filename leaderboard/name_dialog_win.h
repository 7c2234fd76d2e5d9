// The name dialog (template 222): the proposed name selected in its field, OK
// takes the field's text, Esc and the close box cancel.
#pragma once

#include <windows.h>

#include <string>

INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Modal, owned by owner. True with the field's text in name on OK; false, name
// untouched, when cancelled.
bool RunNameDialog(HWND owner, std::u16string& name);
