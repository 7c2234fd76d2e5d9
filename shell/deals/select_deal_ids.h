// The deal-number dialog's template and controls.
#pragma once

#define IDD_SELECT_DEAL 5100
#define IDC_DEAL_PROMPT 5101
#define IDC_DEAL_NUMBER 5102
