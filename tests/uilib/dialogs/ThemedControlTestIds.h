#pragma once
// Resource ids shared by ThemedControlTests.rc and the themed-control tests
// (ids 3750-3799).

#define IDD_TC_PRINT_BUTTONS 3751  // an edit and two platform push buttons
#define IDD_TC_MNEMONIC_BUTTONS 3752  // push buttons "&Alpha" and "&Beta"

#define IDC_TC_EDIT 3760
#define IDC_TC_BUTTON1 3761
#define IDC_TC_BUTTON2 3762
