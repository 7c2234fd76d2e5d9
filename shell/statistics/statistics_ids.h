// Resource and control numbers of the statistics dialog. Included by the resource
// script and by C++ code alike, so it holds only #defines.
#pragma once

#define IDD_STATISTICS 5200
#define IDC_STATS_MODE_GROUP 5201
#define IDC_STATS_STANDARD 5202
#define IDC_STATS_VEGAS 5203
#define IDC_STATS_VEGAS_HOLD 5204
#define IDC_STATS_CARDS_GROUP 5205
#define IDC_STATS_DRAW_ONE 5206
#define IDC_STATS_DRAW_THREE 5207
#define IDC_STATS_RESET 5208
// Row k of the figures: its caption at IDC_STATS_FIRST_CAPTION + k, its value at IDC_STATS_FIRST_VALUE + k.
#define IDC_STATS_FIRST_CAPTION 5210
#define IDC_STATS_FIRST_VALUE 5220
