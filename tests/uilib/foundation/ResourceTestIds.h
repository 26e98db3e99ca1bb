#pragma once
// Ids of the resources that the resource-manager tests carry in their own
// executable (ResourceTests.rc). Read by the resource compiler too.

// String table block 1876 (ids 30000-30015) exists in German and English;
// block 1877 (30016-30031) only in English; block 1878 (30032-30047) in none.
#define IDS_RT_ZERO            30000
#define IDS_RT_ONE             30001
#define IDS_RT_TWO             30002
#define IDS_RT_EMPTY           30003
#define IDS_RT_ENGLISH_ONLY    30016
#define IDS_RT_NOWHERE         30040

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
