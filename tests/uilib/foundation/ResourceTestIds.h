#pragma once
// Ids of the resources that the resource-manager tests carry in their own
// executable (ResourceTests.rc). Read by the resource compiler too.

// String table block 3876 (ids 62000-62015) exists in German and English;
// block 3877 (62016-62031) only in English; block 3878 (62032-62047) in none.
// The blocks lie above the library's own strings, which the tests link too:
// two tables with one block do not merge.
#define IDS_RT_ZERO            62000
#define IDS_RT_ONE             62001
#define IDS_RT_TWO             62002
#define IDS_RT_EMPTY           62003
#define IDS_RT_ENGLISH_ONLY    62016
#define IDS_RT_NOWHERE         62040

#define IDR_RT_MENU            30801
#define IDR_RT_ACCEL           30802
#define IDR_RT_MENUEX          30803
#define IDB_RT_FLAG            30804

#define IDD_RT_DIALOG          30810
#define IDD_RT_PROBE           30811
#define IDD_RT_PAGE_ONE        30812
#define IDD_RT_PAGE_TWO        30813
#define IDD_RT_MISSING         30899

#define IDC_RT_COMBO           1001
#define IDC_RT_LIST            1002
#define IDC_RT_PROBE           1003
#define IDC_RT_COMBOEX         1004

#define ID_RT_COMMAND_OPEN     32001
#define ID_RT_COMMAND_SAVE     32002

// The window class of the probe control; the tests register it.
#define RT_PROBE_CLASS         "VantrexResTestProbe"
