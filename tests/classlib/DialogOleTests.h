#pragma once
// Resource ids and values shared by DialogOleTests.rc and its tests
// (ids 3500-3549).

#define IDD_OLE_DIALOGEX 3501      // extended template: label, control, OK
#define IDD_OLE_DIALOG 3502        // classic template, same items
#define IDD_OLE_UNKNOWN_CLASS 3503  // a class id nobody registered
#define IDD_OLE_BAD_CLASS 3504      // braces around no class id
#define IDD_OLE_PROGID 3505         // the control named by its program id

#define IDC_OLE_LABEL 3510
#define IDC_OLE_PROBE 3511

// The probe control's persisted state: a little-endian long after a tag.
#define OLE_PROBE_TAG 0x5250      // "PR"
#define OLE_PROBE_STATE_EX 0x1234ABCDL
#define OLE_PROBE_STATE 0x0BADF00DL

// Where the control sits, in dialog units.
#define OLE_PROBE_X 12
#define OLE_PROBE_Y 26
#define OLE_PROBE_CX 120
#define OLE_PROBE_CY 40
