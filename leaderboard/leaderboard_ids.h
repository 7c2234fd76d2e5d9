// Resource and control numbers of the name dialog. Included by the resource
// script and by C++ code alike, so it holds only #defines.
#pragma once

#define IDD_NAME_ENTRY 222
#define IDC_NAME_PROMPT 40049
#define IDC_NAME_FIELD 1021
