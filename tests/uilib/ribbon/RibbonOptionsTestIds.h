#pragma once
// The test pages of the options dialog tests.
#define IDD_OPTT_PAGE_ALPHA   31801
#define IDD_OPTT_PAGE_BETA    31802
#define IDD_OPTT_PAGE_BLANK   31803
#define IDC_OPTT_HEADER       30543
