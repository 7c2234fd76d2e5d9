// Identifiers of the Options dialog, shared by its template and its code.
#pragma once

#define IDD_OPTIONS 1200
#define IDC_DRAW_ONE 1201
#define IDC_DRAW_THREE 1202
#define IDC_SHOW_TIME 1203
#define IDC_STATUS_BAR 1204
#define IDC_STANDARD 1205
#define IDC_VEGAS 1206
#define IDC_NO_SCORING 1207
#define IDC_KEEP_SCORE 1208
// The group boxes carry ids only so that their captions can be set from the texts.
#define IDC_CARDS_GROUP 1210
#define IDC_SCORE_GROUP 1211
// Beside the dialog's own controls, in a row of its own at the bottom.
#define IDC_WINNABLE_ONLY 5150
// Keeping the game when the program closes; stored apart from the option bits.
#define IDC_KEEP_GAME 5250
