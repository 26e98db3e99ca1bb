#pragma once
// Ids of the library's own resources. The resource compiler reads this file
// too, so it holds preprocessor definitions only.
//
// Index:
//   Display names of the looks (string table)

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
