#pragma once
// Ids of the program's own resources and of the controls in its templates.
// The resource compiler reads this file too, so it holds definitions only.

// Templates
#define IDD_VORLEK_DIALOG        102  // the main dialog
#define IDD_COLOR_PAGE           129  // the grey and the colour pages
#define IDD_RESULTS_PAGE         130
#define IDD_START_PAGE           131
#define IDD_LINK_DIALOG          133

// Images
#define IDR_MAINFRAME            128  // the program's icon
#define IDB_RESULTS_BACKGROUND   140  // tiled behind the results page

// Controls
#define IDC_NEW_TEST             3     // main dialog
#define IDC_PAGE_FRAME           1001  // main dialog: the group box the pages sit in
#define IDC_BROWSER              1014  // results page: placeholder of the browser pane
#define IDC_START_TEST           1015  // start page
#define IDC_TEXT                 1016  // pages' instruction or introduction, link dialog's line
#define IDC_BLOG_LINK            1017  // results page
#define IDC_TITLE                1020  // start page's title, results page's note
#define IDC_ANCHOR               1021  // link dialog's edit
#define IDC_LINK                 1023  // main dialog's forum link, start page's blog link
