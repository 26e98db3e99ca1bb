#pragma once
// The showcase's command and resource ids, shared by its code and its
// resource script.

// Resources
#define IDR_SHOWCASE_MENU 100
#define IDR_SHOWCASE_ACCEL 101
#define IDB_SHOWCASE_ICONS16 110
#define IDB_SHOWCASE_ICONS24 111
#define IDB_SHOWCASE_ICONS32 112
#define IDR_SHOWCASE_DROPDOWN_MENU 120

// File and Edit
#define ID_SC_NEW 0x8100
#define ID_SC_OPEN 0x8101
#define ID_SC_SAVE 0x8102
#define ID_SC_PRINT 0x8103
#define ID_SC_CUT 0x8104
#define ID_SC_COPY 0x8105
#define ID_SC_PASTE 0x8106
#define ID_SC_UNDO 0x8107
#define ID_SC_REDO 0x8108
#define ID_SC_FIND 0x8109
#define ID_SC_EXIT 0x810A

// Format
#define ID_SC_BOLD 0x8110
#define ID_SC_ITALIC 0x8111
#define ID_SC_UNDERLINE 0x8112
#define ID_SC_ALIGN_LEFT 0x8113
#define ID_SC_ALIGN_CENTER 0x8114
#define ID_SC_ALIGN_RIGHT 0x8115
#define ID_SC_ZOOM 0x8116
#define ID_SC_FONT_NAME 0x8117
#define ID_SC_FONT_SIZE 0x8118
#define ID_SC_FIND_TEXT 0x8119
#define ID_SC_TEXT_COLOUR 0x811A
#define ID_SC_INSERT_PICTURE 0x811B
#define ID_SC_INSERT_TABLE 0x811C
#define ID_SC_STYLES 0x811D
#define ID_SC_PARAGRAPH_DIALOG 0x811E
#define ID_SC_FONT_DIALOG 0x811F

// View and Tools
#define ID_SC_CUSTOMIZE 0x8120
#define ID_SC_OPTIONS 0x8121
#define ID_SC_HELP 0x8122
#define ID_SC_SHOW_RIBBON_FRAME 0x8123
#define ID_SC_PANES 0x8124
#define ID_SC_RIBBON_FILE 0x8125
#define ID_SC_NEW_DRAWING 0x8126
#define ID_SC_NEW_TABLE 0x8127

// The looks menu: one command per look, in the order of ShowcaseLooks.
#define ID_SC_LOOK_FIRST 0x8140
#define ID_SC_LOOK_LAST 0x814C

// Bars: the menu bar, tool bars, panes and status bar.
#define ID_SC_BAR_MENU 0xE850
#define ID_SC_BAR_STANDARD 0xE851
#define ID_SC_BAR_FORMAT 0xE852
#define ID_SC_PANE_FOLDERS 0xE853
#define ID_SC_PANE_REPORT 0xE854
#define ID_SC_PANE_PROPERTIES 0xE855
#define ID_SC_PANE_OUTPUT 0xE856
#define ID_SC_PANE_TASKS 0xE857
#define ID_SC_PANE_SEARCH 0xE858
#define ID_SC_PANE_TOOLBOX 0xE859
#define ID_SC_PANE_NOTES 0xE85A
#define ID_SC_RIBBON_BAR 0xE85B

// Status bar panes
#define ID_SC_STATUS_POSITION 0x8150
#define ID_SC_STATUS_LOOK 0x8151
#define ID_SC_STATUS_PROGRESS 0x8152

// Ribbon-only nodes: tabs and groups.
#define ID_SC_TAB_HOME 0x8160
#define ID_SC_TAB_INSERT 0x8161
#define ID_SC_TAB_VIEW 0x8162
#define ID_SC_GROUP_CLIPBOARD 0x8170
#define ID_SC_GROUP_FONT 0x8171
#define ID_SC_GROUP_PARAGRAPH 0x8172
#define ID_SC_GROUP_STYLES 0x8173
#define ID_SC_GROUP_EDITING 0x8174
#define ID_SC_GROUP_ILLUSTRATIONS 0x8175
#define ID_SC_GROUP_TABLES 0x8176
#define ID_SC_GROUP_ZOOM 0x8177
#define ID_SC_GROUP_WINDOW 0x8178
#define ID_SC_GROUP_HOME_INSERT 0x817C
#define ID_SC_GROUP_HOME_WINDOW 0x817D
