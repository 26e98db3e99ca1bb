#pragma once
// Ids of the resources the command tests carry in their own executable
// (CmdTests.rc). Read by the resource compiler too.

// Commands with string resources: "status\ntooltip" forms.
#define ID_CMDT_OPEN          27201
#define ID_CMDT_SAVE          27202
#define ID_CMDT_BLANK_HINT    27203
#define ID_CMDT_TWO_LF        27204
#define ID_CMDT_NO_LF         27205
#define ID_CMDT_NO_STRING     27206
#define ID_CMDT_SUB_ITEM      27207
#define ID_CMDT_TWO_TABS      27208

#define IDR_CMDT_MENU         27290
// Tool-bar resource (type 241) and its bitmap share this id: buttons 100, a
// separator, 101; 16 x 15 pixels each.
#define IDR_CMDT_TOOLBAR      27291
// A tool-bar resource whose header announces more ids than it holds.
#define IDR_CMDT_TOOLBAR_SHORT 27292

#define ID_CMDT_TB_FIRST      100
#define ID_CMDT_TB_SECOND     101
