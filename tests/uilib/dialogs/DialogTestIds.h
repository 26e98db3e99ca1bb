#pragma once
// Resource ids shared by DialogTests.rc and the dialog tests (ids 3700-3749).

#define IDD_DT_RESIZABLE 3701  // top-level, resizable, every box
#define IDD_DT_PAGE 3702       // a child page with an edit
#define IDD_DT_NO_MAXIMIZE 3703  // top-level without a maximize box
#define IDD_DT_HOST 3704       // a top-level dialog that hosts a page
#define IDD_DT_NO_CAPTION 3705  // a popup without a caption
#define IDD_DT_PRINT 3706      // one edit, nothing that asks for its parent's background

#define IDC_DT_EDIT 3710
#define IDC_DT_TEXT 3711
#define IDC_DT_CHECK 3712
#define IDC_DT_GROUP 3713
#define IDC_DT_PAGE_EDIT 3714
#define IDC_DT_LIST 3715
