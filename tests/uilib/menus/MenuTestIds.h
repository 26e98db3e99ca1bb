#pragma once
// Ids of the popup menu tests' resources; the resource compiler reads this
// file too.

#define IDR_MENUT_FILE      7001
#define ID_MENUT_NEW        7101
#define ID_MENUT_TEXT       7102
#define ID_MENUT_IMAGE      7103
#define ID_MENUT_EXIT       7104
// The recent-file placeholder of the class library's menus.
#define ID_MENUT_RECENT_FILE 0xE110
