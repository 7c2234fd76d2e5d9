// Dialog and control numbers of the installer's two dialogs; shared by the
// resource script and the code, so only #defines.
#pragma once

#define IDD_INSTALL 22193
#define IDD_UNINSTALL 22194

#define IDC_INSTALL_GROUP 1202
#define IDC_LANGUAGE_LABEL 1203
#define IDC_LANGUAGE_LIST 1027
#define IDC_FOLDER_LABEL 1204
#define IDC_FOLDER_BOX 1018
#define IDC_CHANGE_FOLDER 1008
#define IDC_DESKTOP_SHORTCUT 1004
#define IDC_START_SHORTCUT 1016
#define IDC_START_WITH_WINDOWS 1015
#define IDC_PORTABLE 1019
#define IDC_FOR_ALL 1017
#define IDC_AS_ADMIN 1020
#define IDC_LICENCE 1029
