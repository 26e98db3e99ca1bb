#pragma once
// Ids of the library's own resources. The resource compiler reads this file
// too, so it holds preprocessor definitions only.
//
// Index:
//   Tab strip button tips (string table)
//   Display names of the looks (string table)
//   Display names of the popup opening effects (string table)
//   The calendar's buttons, the duration literal, the colour menu's buttons
//     and colour names (string table)
//   Popup menus: tips of the window-menu commands, the idle status text, the
//     recent-file and window-list items (string table)
//   Colour control: mode names (string table)
//   Colour dialog: template, icon, range message and control ids
//   Dock-marker images (bitmaps)
//   Cursors
//   Customization: the site's commands menu, the button context menu

// Tips of the tab strip's buttons.
#define IDS_EXT_TABWND_PREVIOUS                 30052
#define IDS_EXT_TABWND_NEXT                     30053
#define IDS_EXT_TABWND_HELP                     30054
#define IDS_EXT_TABWND_CLOSE                    30055
#define IDS_EXT_TABWND_TAB_LIST                 30342
#define IDS_EXT_TABWND_HOME                     30385
#define IDS_EXT_TABWND_END                      30386

// Display names of the looks, one per painter class; a painter answers its id
// from GetThemeNameStringId.
#define IDS_EXT_THEME_OFFICE2000                29901
#define IDS_EXT_THEME_OFFICEXP                  29902
#define IDS_EXT_THEME_OFFICE2003                29903
#define IDS_EXT_THEME_OFFICE2003_NO_THEMES      29904
#define IDS_EXT_THEME_STUDIO2005                29905
#define IDS_EXT_THEME_NATIVE_XP                 29906
#define IDS_EXT_THEME_OFFICE2007_R1             29907
#define IDS_EXT_THEME_OFFICE2007_R2_LUNA_BLUE   29908
#define IDS_EXT_THEME_OFFICE2007_R2_OBSIDIAN    29909
#define IDS_EXT_THEME_OFFICE2007_R2_SILVER      29910
#define IDS_EXT_THEME_OFFICE2007_R3_LUNA_BLUE   29911
#define IDS_EXT_THEME_OFFICE2007_R3_OBSIDIAN    29912
#define IDS_EXT_THEME_OFFICE2007_R3_SILVER      29913

// Display names of the popup opening effects, in the order of their values
// (CExtPopupBaseWnd::AnimationType 0-10).
#define IDS_EXT_ANIMATION_NONE                  30358
#define IDS_EXT_ANIMATION_RANDOM                30359
#define IDS_EXT_ANIMATION_ROLL                  30360
#define IDS_EXT_ANIMATION_SLIDE                 30361
#define IDS_EXT_ANIMATION_FADE                  30362
#define IDS_EXT_ANIMATION_ROLL_AND_STRETCH      30363
#define IDS_EXT_ANIMATION_SLIDE_AND_STRETCH     30364
#define IDS_EXT_ANIMATION_NOISE                 30365
#define IDS_EXT_ANIMATION_BOXES                 30366
#define IDS_EXT_ANIMATION_CIRCLES               30367
#define IDS_EXT_ANIMATION_HOLES                 30368

// The calendar's buttons and the literal after a duration's day field.
#define IDS_EXT_DATEPICKER_NONE                 30369
#define IDS_EXT_DATEPICKER_TODAY                30370
#define IDS_EXT_DURATION_DAYS                   30465

// The colour menu's two buttons and its forty colour names (30302 to 30341,
// one per name, in the order of the string table).
#define IDS_EXT_COLOR_CUSTOM                    30010
#define IDS_EXT_COLOR_DEFAULT                   30011
#define IDS_EXT_COLOR_NAME_FIRST                30302
#define IDS_EXT_COLOR_NAME_LAST                 30341

// Popup menus. The tips of the window-menu commands (a text before its last
// line feed is the tip), the status-bar text shown when a menu closes, and
// the texts of the recent-file items ("%d": the file's number), of the
// window-list items and of the item that manages all document windows.
#define IDS_EXT_SC_SIZE                         0xEF00
#define IDS_EXT_SC_MOVE                         0xEF01
#define IDS_EXT_SC_MINIMIZE                     0xEF02
#define IDS_EXT_SC_MAXIMIZE                     0xEF03
#define IDS_EXT_SC_NEXTWINDOW                   0xEF04
#define IDS_EXT_SC_PREVWINDOW                   0xEF05
#define IDS_EXT_SC_CLOSE                        0xEF06
#define IDS_EXT_SC_RESTORE                      0xEF12
#define IDS_EXT_SC_TASKLIST                     0xEF13
#define IDS_EXT_IDLE_MESSAGE                    0xE001
#define IDS_EXT_CONTEXT_HELP                    0xE145
// The sub-menu of the active document's system menu in overflow menus.
#define IDS_EXT_ACTIVE_DOCUMENT                 30003
#define IDS_EXT_MENU_RECENT_FILE                30004
#define IDS_EXT_MENU_RECENT_FILE_TIP            30005
#define IDS_EXT_MENU_MDI_WINDOW_TIP             30006
#define IDS_EXT_MENU_MORE_WINDOWS               30007
#define IDS_EXT_MENU_MORE_WINDOWS_TIP           30008
#define IDS_EXT_SHOW_HIDE_PANELS                30009
#define IDS_EXT_TOOLBAR_OPTIONS                 30045

// Names of the colour control's modes 0-14, consecutive in mode order.
#define IDS_EXT_COLOR_MODE_BASIC_COLORS         30343
#define IDS_EXT_COLOR_MODE_HSL_MIXER            30344
#define IDS_EXT_COLOR_MODE_HSL_BASIC_HUE        30345
#define IDS_EXT_COLOR_MODE_HSL_ROLLER           30346
#define IDS_EXT_COLOR_MODE_RGB_CUBE             30347
#define IDS_EXT_COLOR_MODE_RGB_MIXER            30348
#define IDS_EXT_COLOR_MODE_GRAYSCALE_MIXER      30349
#define IDS_EXT_COLOR_MODE_CMY_CUBE             30350
#define IDS_EXT_COLOR_MODE_CMY_MIXER            30351
#define IDS_EXT_COLOR_MODE_AXIS_RED             30352
#define IDS_EXT_COLOR_MODE_AXIS_GREEN           30353
#define IDS_EXT_COLOR_MODE_AXIS_BLUE            30354
#define IDS_EXT_COLOR_MODE_AXIS_CYAN            30355
#define IDS_EXT_COLOR_MODE_AXIS_MAGENTA         30356
#define IDS_EXT_COLOR_MODE_AXIS_YELLOW          30357

// The colour dialog: its template and icon, the message for a value out of
// range, and the ids of its controls (label, edit and spin per channel).
#define IDD_EXT_COLOR_DLG                       30001
#define IDI_EXT_COLOR_DLG                       30001
// The icon's images (16 and 32 pixels), numbered apart from a program's own.
#define IDI_EXT_COLOR_DLG_IMAGE_16              30001
#define IDI_EXT_COLOR_DLG_IMAGE_32              30002
#define IDS_EXT_COLOR_RANGE                     30002
#define IDC_EXT_GRID_OUTER_REMOVE               30290
// The cursors of a command dragged in customize mode: copy, move, and no
// drop (or removal).
#define IDC_EXT_CMD_COPY                        30209
#define IDC_EXT_CMD_MOVE                        30211
#define IDC_EXT_CMD_NO_DROP                     30212
// The icon editor: its template and icon, its children, its toolbars (the
// tools toolbar and the images of the family menus' entries), its commands,
// the family drop-down menus and the information panes' icons. The icon
// images are numbered like the groups.
#define IDD_EXT_ICONEDIT                        30058
#define IDI_EXT_ICONEDIT                        30058
#define IDI_EXT_ICONEDIT_IMAGE_16               30058
#define IDI_EXT_ICONEDIT_IMAGE_32               30059
#define IDC_EXT_ICONEDIT_SURFACE                30059
#define IDC_EXT_ICONEDIT_PREVIEW                30060
#define IDC_EXT_ICONEDIT_PALETTE                30061
#define IDR_EXT_ICONEDIT_MENU_IMAGES            30062
#define IDR_EXT_ICONEDIT_TOOLS                  30063
#define IDC_EXT_ICONEDIT_TOOLBAR                30064
#define ID_EXT_ICONEDIT_GRID                    30065
#define ID_EXT_ICONEDIT_TOOL_SELECT             30066
#define ID_EXT_ICONEDIT_TOOL_PICKER             30067
#define ID_EXT_ICONEDIT_TOOL_FILL               30068
#define ID_EXT_ICONEDIT_TOOL_ZOOM               30069
#define ID_EXT_ICONEDIT_TOOL_PENCIL             30070
#define ID_EXT_ICONEDIT_TOOL_BRUSH              30071
#define ID_EXT_ICONEDIT_TOOL_AIRBRUSH           30072
#define ID_EXT_ICONEDIT_TOOL_LINE               30073
#define ID_EXT_ICONEDIT_TOOL_RECT               30074
#define ID_EXT_ICONEDIT_TOOL_RECT_FILLED        30075
#define ID_EXT_ICONEDIT_TOOL_RECT_SOLID         30076
#define ID_EXT_ICONEDIT_TOOL_ROUND_RECT         30077
#define ID_EXT_ICONEDIT_TOOL_ROUND_RECT_FILLED  30078
#define ID_EXT_ICONEDIT_TOOL_ROUND_RECT_SOLID   30079
#define ID_EXT_ICONEDIT_TOOL_ELLIPSE            30080
#define ID_EXT_ICONEDIT_TOOL_ELLIPSE_FILLED     30081
#define ID_EXT_ICONEDIT_TOOL_ELLIPSE_SOLID      30082
#define ID_EXT_ICONEDIT_ZOOM_1                  30083
#define ID_EXT_ICONEDIT_ZOOM_16                 30098
#define ID_EXT_ICONEDIT_BRUSH_FIRST             30099
#define ID_EXT_ICONEDIT_BRUSH_LAST              30110
#define ID_EXT_ICONEDIT_AIRBRUSH_FIRST          30111
#define ID_EXT_ICONEDIT_AIRBRUSH_LAST           30113
#define ID_EXT_ICONEDIT_LINE_FIRST              30114
#define ID_EXT_ICONEDIT_LINE_LAST               30125
#define ID_EXT_ICONEDIT_RECT_FIRST              30126
#define ID_EXT_ICONEDIT_RECT_LAST               30130
#define ID_EXT_ICONEDIT_RECT_FILLED_FIRST       30131
#define ID_EXT_ICONEDIT_RECT_FILLED_LAST        30135
#define ID_EXT_ICONEDIT_ROUND_RECT_FIRST        30136
#define ID_EXT_ICONEDIT_ROUND_RECT_LAST         30140
#define ID_EXT_ICONEDIT_ELLIPSE_FIRST           30141
#define ID_EXT_ICONEDIT_ELLIPSE_LAST            30145
#define ID_EXT_ICONEDIT_ROUND_RECT_FILLED_FIRST 30146
#define ID_EXT_ICONEDIT_ROUND_RECT_FILLED_LAST  30150
#define ID_EXT_ICONEDIT_ELLIPSE_FILLED_FIRST    30151
#define ID_EXT_ICONEDIT_ELLIPSE_FILLED_LAST     30155
#define ID_EXT_ICONEDIT_CLEAR                   30156
#define IDR_EXT_ICONEDIT_MENU_ZOOM              30157
#define IDR_EXT_ICONEDIT_MENU_BRUSH             30158
#define IDR_EXT_ICONEDIT_MENU_AIRBRUSH          30159
#define IDR_EXT_ICONEDIT_MENU_LINE              30160
#define IDR_EXT_ICONEDIT_MENU_RECT              30161
#define IDR_EXT_ICONEDIT_MENU_ROUND_RECT        30162
#define IDR_EXT_ICONEDIT_MENU_RECT_FILLED       30163
#define IDR_EXT_ICONEDIT_MENU_ROUND_RECT_FILLED 30164
#define IDR_EXT_ICONEDIT_MENU_ELLIPSE           30165
#define IDR_EXT_ICONEDIT_MENU_ELLIPSE_FILLED    30166
#define ID_EXT_ICONEDIT_UNDO                    30167
#define ID_EXT_ICONEDIT_REDO                    30168
#define ID_EXT_ICONEDIT_COPY                    30169
#define ID_EXT_ICONEDIT_CUT                     30170
#define ID_EXT_ICONEDIT_PASTE                   30171
#define IDI_EXT_ICONEDIT_SIZE                   30172
#define IDI_EXT_ICONEDIT_POSITION               30173
#define IDC_EXT_ICONEDIT_SIZE_PANE              30174
#define IDC_EXT_ICONEDIT_POSITION_PANE          30175
#define IDS_EXT_ICONEDIT_TRANSPARENT            30187
// The cursors of the image editor's tools.
#define IDC_EXT_IMAGE_EDIT_RECT                 30176
#define IDC_EXT_IMAGE_EDIT_ELLIPSE              30177
#define IDC_EXT_IMAGE_EDIT_FILL                 30178
#define IDC_EXT_IMAGE_EDIT_LINE                 30179
#define IDC_EXT_IMAGE_EDIT_PENCIL               30180
#define IDC_EXT_IMAGE_EDIT_PICKER               30181
#define IDC_EXT_IMAGE_EDIT_ZOOM                 30182
#define IDC_EXT_IMAGE_EDIT_AIRBRUSH             30183
#define IDC_EXT_IMAGE_EDIT_ROUND_RECT           30184
#define IDC_EXT_IMAGE_EDIT_BRUSH                30185
#define IDC_EXT_IMAGE_EDIT_SELECT               30186
// The questions before deleting a user toolbar and resetting a toolbar.
#define IDS_EXT_DELETE_TOOLBAR_ASK              30219
#define IDS_EXT_RESET_TOOLBAR_ASK               30220
// The name of the category that holds every command.
#define IDS_EXT_ALL_COMMANDS                    30235
#define IDC_EXT_COLOR_LABEL_COLORS              30291
#define IDC_EXT_COLOR_COMBO_MODE                30014
#define IDC_EXT_COLOR_PICKER                    30013
#define IDC_EXT_COLOR_LABEL_RED                 30015
#define IDC_EXT_COLOR_EDIT_RED                  30016
#define IDC_EXT_COLOR_SPIN_RED                  30032
#define IDC_EXT_COLOR_LABEL_GREEN               30017
#define IDC_EXT_COLOR_EDIT_GREEN                30018
#define IDC_EXT_COLOR_SPIN_GREEN                30033
#define IDC_EXT_COLOR_LABEL_BLUE                30019
#define IDC_EXT_COLOR_EDIT_BLUE                 30020
#define IDC_EXT_COLOR_SPIN_BLUE                 30034
#define IDC_EXT_COLOR_LABEL_CYAN                30030
#define IDC_EXT_COLOR_EDIT_CYAN                 30031
#define IDC_EXT_COLOR_SPIN_CYAN                 30038
#define IDC_EXT_COLOR_LABEL_MAGENTA             30039
#define IDC_EXT_COLOR_EDIT_MAGENTA              30040
#define IDC_EXT_COLOR_SPIN_MAGENTA              30041
#define IDC_EXT_COLOR_LABEL_YELLOW              30042
#define IDC_EXT_COLOR_EDIT_YELLOW               30043
#define IDC_EXT_COLOR_SPIN_YELLOW               30044
#define IDC_EXT_COLOR_LABEL_HUE                 30021
#define IDC_EXT_COLOR_EDIT_HUE                  30022
#define IDC_EXT_COLOR_SPIN_HUE                  30035
#define IDC_EXT_COLOR_LABEL_SATURATION          30023
#define IDC_EXT_COLOR_EDIT_SATURATION           30024
#define IDC_EXT_COLOR_SPIN_SATURATION           30036
#define IDC_EXT_COLOR_LABEL_LIGHTNESS           30025
#define IDC_EXT_COLOR_EDIT_LIGHTNESS            30026
#define IDC_EXT_COLOR_SPIN_LIGHTNESS            30037
#define IDC_EXT_COLOR_LABEL_NEW                 30028
#define IDC_EXT_COLOR_PREVIEW                   30027
#define IDC_EXT_COLOR_LABEL_CURRENT             30029

// Dock-marker images: 24-bit bitmaps whose pure green RGB(0, 255, 0) is
// transparent. The first look's arrows and compass, then the second look's,
// with the plates its frame arrows sit on. Drawn by tools/dockmarkers.
#define IDB_EXT_DOCKMARKER_BOTTOM               30343
#define IDB_EXT_DOCKMARKER_LEFT                 30344
#define IDB_EXT_DOCKMARKER_RIGHT                30345
#define IDB_EXT_DOCKMARKER_CENTER               30346
#define IDB_EXT_DOCKMARKER_TOP                  30347
#define IDB_EXT_DOCKMARKER_COMPASS              30348
#define IDB_EXT_DOCKMARKER2_LEFT                30390
#define IDB_EXT_DOCKMARKER2_RIGHT               30391
#define IDB_EXT_DOCKMARKER2_TOP                 30392
#define IDB_EXT_DOCKMARKER2_BOTTOM              30393
#define IDB_EXT_DOCKMARKER2_COMPASS             30394
#define IDB_EXT_DOCKMARKER2_CENTER              30395
#define IDB_EXT_DOCKMARKER2_PLATE_LEFT          30396
#define IDB_EXT_DOCKMARKER2_PLATE_RIGHT         30397
#define IDB_EXT_DOCKMARKER2_PLATE_TOP           30398
#define IDB_EXT_DOCKMARKER2_PLATE_BOTTOM        30399

// Cursors. The link cursor is drawn by tools/cursors.
#define IDC_EXT_GRID_RESIZE_ROW                 30260
#define IDC_EXT_GRID_RESIZE_COLUMN              30262
#define IDC_EXT_HYPERLINK                       30264
#define IDC_EXT_GRID_SELECT_FROM_TOP            30275
#define IDC_EXT_GRID_SELECT_FROM_BOTTOM         30276
#define IDC_EXT_GRID_SELECT_FROM_RIGHT          30277
#define IDC_EXT_GRID_SELECT_FROM_LEFT           30278

// Customization. The site's own commands (the bars menu uses them too) and
// the button context menu that customize mode shows for a button or item.
#define IDR_EXT_MENU_CUSTOMIZE_CMDS             30188
#define ID_EXT_CUSTOMIZE                        30189
#define ID_EXT_ADD_REMOVE_BUTTONS               30190
#define ID_EXT_RESET_TOOLBAR                    30213
#define ID_EXT_NEW_MENU                         30236
#define IDR_EXT_MENU_CUSTOMIZE_BUTTON           30221
#define ID_EXT_BTN_RESET                        30222
#define ID_EXT_BTN_DELETE                       30223
#define ID_EXT_BTN_NAME                         30224
#define ID_EXT_BTN_COPY_IMAGE                   30225
#define ID_EXT_BTN_PASTE_IMAGE                  30226
#define ID_EXT_BTN_RESET_IMAGE                  30227
#define ID_EXT_BTN_EDIT_IMAGE                   30228
#define ID_EXT_BTN_STYLE_DEFAULT                30229
#define ID_EXT_BTN_STYLE_TEXT_ONLY_ALWAYS       30230
#define ID_EXT_BTN_STYLE_TEXT_ONLY_IN_MENUS     30231
#define ID_EXT_BTN_STYLE_IMAGE_AND_TEXT         30232
#define ID_EXT_BTN_BEGIN_GROUP                  30233
#define ID_EXT_BTN_CHANGE_IMAGE                 30401
// The caption of the icon editor opened for a button's image, and the stock
// button images (42 cells of 16 x 16 on magenta, six to a menu row).
#define IDS_EXT_BUTTON_EDITOR                   30234
#define IDB_EXT_BUTTON_IMAGE_PALETTE            30400

// The state menu of a dynamic bar and its commands.
#define IDR_EXT_MENU_DYNAMIC_BAR                30378
#define ID_EXT_DYN_BAR_DOCKABLE                 30379
#define ID_EXT_DYN_BAR_FLOATING                 30380
#define ID_EXT_DYN_BAR_TABBED_DOCUMENT          30381
#define ID_EXT_DYN_BAR_MDI_DOCUMENT             30382
#define ID_EXT_DYN_BAR_AUTO_HIDE                30383
#define ID_EXT_DYN_BAR_HIDE                     30384

// The customize form: its caption and Close button, its four pages (template
// and caption each) with their controls, the toolbar name dialogs and the
// questions and messages the pages show.
#define IDS_EXT_CUSTOMIZE_FORM                  30191
#define IDD_EXT_CUSTOMIZE_PAGE_TOOLBARS         30192
#define IDD_EXT_CUSTOMIZE_PAGE_COMMANDS         30193
#define IDD_EXT_CUSTOMIZE_PAGE_KEYBOARD         30194
#define IDD_EXT_CUSTOMIZE_PAGE_OPTIONS          30195
#define IDS_EXT_CUSTOMIZE_PAGE_TOOLBARS         30196
#define IDS_EXT_CUSTOMIZE_PAGE_COMMANDS         30197
#define IDS_EXT_CUSTOMIZE_PAGE_KEYBOARD         30198
#define IDS_EXT_CUSTOMIZE_PAGE_OPTIONS          30199
#define IDS_EXT_CUSTOMIZE_CLOSE                 30200
#define IDC_EXT_TOOLBARS_LIST                   30201
#define IDC_EXT_TOOLBAR_CREATE                  30202
#define IDC_EXT_TOOLBAR_RENAME                  30203
#define IDC_EXT_TOOLBAR_DELETE                  30204
#define IDC_EXT_TOOLBAR_RESET                   30205
#define IDC_EXT_SHOW_MENU_COMBO                 30206
#define IDC_EXT_CATEGORIES_LIST                 30207
#define IDC_EXT_COMMANDS_LIST                   30208
#define IDC_EXT_CURRENT_KEYS_LIST               30210
#define IDC_EXT_SHOW_MENU_LABEL                 30214
#define IDS_EXT_TOOLBAR_NAME_BLANK              30215
#define IDC_EXT_TOOLBAR_NAME                    30216
#define IDD_EXT_TOOLBAR_NAME_NEW                30217
#define IDD_EXT_TOOLBAR_NAME_RENAME             30218
#define IDS_EXT_RESET_KEYS_ASK                  30237
#define IDC_EXT_COMMAND_DESCRIPTION             30238
#define IDC_EXT_CMD_SET_COMBO                   30239
#define IDC_EXT_CATEGORY_COMBO                  30240
#define IDC_EXT_CMD_SET_LABEL                   30241
#define IDC_EXT_HOTKEY_FIELD                    30242
#define IDC_EXT_KEY_ASSIGN                      30243
#define IDC_EXT_KEY_REMOVE                      30244
#define IDC_EXT_KEY_RESET_ALL                   30245
#define IDC_EXT_KEY_USED_BY                     30246
#define IDC_EXT_OPT_FULL_MENUS                  30247
#define IDC_EXT_OPT_FULL_MENUS_DELAY            30248
#define IDC_EXT_OPT_RESET_USAGE                 30249
#define IDC_EXT_OPT_MENU_LARGE_ICONS            30250
#define IDC_EXT_OPT_BAR_LARGE_ICONS             30251
#define IDC_EXT_OPT_MENU_TIPS                   30252
#define IDC_EXT_OPT_BAR_TIPS                    30253
#define IDC_EXT_OPT_BAR_TIPS_SHORTCUTS          30254
#define IDC_EXT_OPT_MENU_ANIMATION              30255
#define IDC_EXT_OPT_HIGHLIGHT_RARELY_USED       30256
#define IDC_EXT_OPT_ANIMATE_EXPANDING           30257
#define IDC_EXT_OPT_MENU_SHADOWS                30258
#define IDS_EXT_RESET_USAGE_ASK                 30259
#define IDS_EXT_COMMAND_SEPARATOR               30546

// The report grid's header menu: its images (five 16 x 16 cells on magenta,
// for the two sort commands, Group By, the group-by box and the field
// chooser), the menu, its commands and the grid's texts.
#define IDB_EXT_REPORT_HEADER_MENU              30450
#define IDR_EXT_MENU_REPORT_HEADER              30451
#define ID_EXT_REPORT_ARRANGE_BY                30452
#define ID_EXT_REPORT_SORT_ASCENDING            30453
#define ID_EXT_REPORT_SORT_DESCENDING           30454
#define ID_EXT_REPORT_GROUP_BY                  30455
#define ID_EXT_REPORT_GROUP_BY_BOX              30456
#define ID_EXT_REPORT_BEST_FIT                  30457
#define ID_EXT_REPORT_COLUMNS                   30458
#define ID_EXT_REPORT_REMOVE_COLUMN             30459
#define ID_EXT_REPORT_FIELD_CHOOSER             30460
#define ID_EXT_REPORT_ALIGN_LEFT                30461
#define ID_EXT_REPORT_ALIGN_CENTER              30462
#define ID_EXT_REPORT_ALIGN_RIGHT               30463
#define ID_EXT_REPORT_ALIGN_BY_TYPE             30464
#define IDS_EXT_REPORT_SORT_BY                  30500
#define IDS_EXT_REPORT_FIELD_CHOOSER            30501
#define IDS_EXT_REPORT_GROUP_AREA_EMPTY         30502
#define IDS_EXT_REPORT_NO_ITEMS                 30503
#define IDS_EXT_REPORT_CANNOT_GROUP             30504
#define IDS_EXT_REPORT_CANNOT_SORT              30505
#define IDS_EXT_REPORT_CANNOT_GROUP_NAMED       30506
#define IDS_EXT_REPORT_CANNOT_SORT_NAMED        30507
#define IDS_EXT_REPORT_NO_FIELDS                30508
#define IDS_EXT_REPORT_GROUP_LIMIT              30509

// The ribbon's options dialog: its template and controls, the header band
// of its pages and the header text control a page may carry.
#define IDB_EXT_RIBBON_OPTIONS_HEADER           29514
#define IDD_EXT_RIBBON_OPTIONS                  30524
#define IDC_EXT_RIBBON_OPTIONS_PAGE_LIST        30526
#define IDC_EXT_RIBBON_OPTIONS_EMPTY            30527
#define IDC_EXT_RIBBON_OPTIONS_HEADER_TEXT      30543

// The ribbon's quick access commands: the menu of the ribbon's buttons, its
// empty areas and the quick access expand button, its commands, the reset
// confirmation and the quick access expand button's menu caption.
#define IDR_EXT_MENU_RIBBON_QATB                30510
#define ID_EXT_RIBBON_QATB_ADD                  30511
#define ID_EXT_RIBBON_QATB_REMOVE               30512
#define ID_EXT_RIBBON_QATB_CUSTOMIZE            30513
#define ID_EXT_RIBBON_QATB_RESET                30514
#define ID_EXT_RIBBON_QATB_PLACE_BELOW          30515
#define ID_EXT_RIBBON_QATB_PLACE_ABOVE          30516
#define IDS_EXT_RIBBON_QATB_RESET_ASK           30517
#define IDS_EXT_RIBBON_QATB_RESET_CAPTION       30518
#define ID_EXT_RIBBON_MINIMIZE                  30522
#define IDS_EXT_RIBBON_QATB_MENU_CAPTION        30523

// The quick access toolbar page of the ribbon's options dialog, its
// controls, its title and the category name format of a tab page.
#define IDD_EXT_RIBBON_PAGE_QATB                30525
#define IDC_EXT_RIBBON_QATB_ADD                 30528
#define IDC_EXT_RIBBON_QATB_REMOVE              30529
#define IDC_EXT_RIBBON_QATB_CHOOSE_LABEL        30530
#define IDC_EXT_RIBBON_QATB_TOOLBAR_LABEL       30531
#define IDC_EXT_RIBBON_QATB_CATEGORIES          30532
#define IDC_EXT_RIBBON_QATB_TOOLBARS            30533
#define IDC_EXT_RIBBON_QATB_COMMANDS            30534
#define IDC_EXT_RIBBON_QATB_TOOLBAR_COMMANDS    30535
#define IDC_EXT_RIBBON_QATB_RESET               30536
#define IDC_EXT_RIBBON_QATB_MODIFY              30537
#define IDC_EXT_RIBBON_QATB_BELOW               30538
#define IDC_EXT_RIBBON_QATB_KEYBOARD_LABEL      30539
#define IDC_EXT_RIBBON_QATB_KEYBOARD            30540
#define IDC_EXT_RIBBON_QATB_MOVE_UP             30541
#define IDC_EXT_RIBBON_QATB_MOVE_DOWN           30542
#define IDS_EXT_RIBBON_QATB_PAGE_TITLE          30544
#define IDS_EXT_RIBBON_TAB_CATEGORY             30545

// The ribbon bar's File button text, and the texts and pictures of the two
// bottom buttons of its File menu (drawn by tools/ribbon/draw_file_menu_buttons.py).
#define IDS_EXT_RIBBON_FILE                     30519
#define IDS_EXT_RIBBON_FILE_EXIT                30520
#define IDS_EXT_RIBBON_FILE_OPTIONS             30521
#define IDB_EXT_RIBBON_FILE_EXIT                30520
#define IDB_EXT_RIBBON_FILE_OPTIONS             30521
