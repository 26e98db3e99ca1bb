#include "tools/showcase/ShowcaseCommands.h"

#include "tools/showcase/ShowcaseIds.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"

namespace showcase {

namespace {

const struct {
  UINT nCmdID;
  Picture nPicture;
} kCommandPictures[] = {
    {ID_SC_NEW, kPictureNew},           {ID_SC_OPEN, kPictureOpen},
    {ID_SC_SAVE, kPictureSave},         {ID_SC_PRINT, kPicturePrint},
    {ID_SC_CUT, kPictureCut},           {ID_SC_COPY, kPictureCopy},
    {ID_SC_PASTE, kPicturePaste},       {ID_SC_UNDO, kPictureUndo},
    {ID_SC_REDO, kPictureRedo},         {ID_SC_FIND, kPictureFind},
    {ID_SC_BOLD, kPictureBold},         {ID_SC_ITALIC, kPictureItalic},
    {ID_SC_UNDERLINE, kPictureUnderline}, {ID_SC_ALIGN_LEFT, kPictureAlignLeft},
    {ID_SC_ALIGN_CENTER, kPictureAlignCenter}, {ID_SC_ALIGN_RIGHT, kPictureAlignRight},
    {ID_SC_ZOOM, kPictureZoom},         {ID_SC_HELP, kPictureHelp},
    {ID_SC_INSERT_PICTURE, kPicturePicture}, {ID_SC_INSERT_TABLE, kPictureTable},
    {ID_SC_TEXT_COLOUR, kPictureColour}, {ID_SC_OPTIONS, kPictureOptions},
    {ID_SC_CUSTOMIZE, kPictureOptions}, {ID_SC_PANES, kPicturePanes},
    {ID_SC_SHOW_RIBBON_FRAME, kPicturePanes}, {ID_SC_NEW_DRAWING, kPicturePicture},
    {ID_SC_NEW_TABLE, kPictureTable},
};

// Commands no menu names: the tool bars' fields and the ribbon's own
// buttons, with the texts their buttons and tips show.
const struct {
  UINT nCmdID;
  const char* pszText;
  const char* pszTip;
} kExtraCommands[] = {
    {ID_SC_FONT_NAME, "Font", "Font name"},
    {ID_SC_FONT_SIZE, "Size", "Font size"},
    {ID_SC_FIND_TEXT, "Find", "Text to find"},
    {ID_SC_TEXT_COLOUR, "Text Colour", "Colour of the selected text"},
    {ID_SC_INSERT_PICTURE, "Picture", "Inserts a picture"},
    {ID_SC_INSERT_TABLE, "Table", "Inserts a table"},
    {ID_SC_STYLES, "Quick Styles", "Formats the selection with a style"},
    {ID_SC_PARAGRAPH_DIALOG, "Paragraph", "Shows the paragraph settings"},
    {ID_SC_FONT_DIALOG, "Font", "Shows the font settings"},
    {ID_SC_PANES, "Panes", "Shows the panes"},
    {ID_SC_NEW_DRAWING, "New Drawing", "Creates a new drawing"},
    {ID_SC_NEW_TABLE, "New Table", "Creates a new table"},
    {ID_SC_BAR_MENU, "Menu Bar", NULL},
    {ID_SC_BAR_STANDARD, "Standard", NULL},
    {ID_SC_BAR_FORMAT, "Formatting", NULL},
    {ID_SC_PANE_FOLDERS, "Folders", NULL},
    {ID_SC_PANE_REPORT, "Mail Report", NULL},
    {ID_SC_PANE_PROPERTIES, "Properties", NULL},
    {ID_SC_PANE_OUTPUT, "Output", NULL},
    {ID_SC_PANE_TASKS, "Tasks", NULL},
    {ID_SC_PANE_SEARCH, "Search Results", NULL},
    {ID_SC_PANE_TOOLBOX, "Toolbox", NULL},
    {ID_SC_PANE_NOTES, "Notes", NULL},
};

UINT StripOfSize(int nSize) {
  switch (nSize) {
    case 16: return IDB_SHOWCASE_ICONS16;
    case 24: return IDB_SHOWCASE_ICONS24;
    case 32: return IDB_SHOWCASE_ICONS32;
  }
  return 0;
}

// The strips are read once: every frame and every ribbon node copies its
// pictures out of them.
const CExtBitmap* Strip(int nSize) {
  static CExtBitmap strips[3];
  const UINT nResource = StripOfSize(nSize);
  if (nResource == 0) return NULL;
  CExtBitmap& strip = strips[nResource - IDB_SHOWCASE_ICONS16];
  // Read as a 32-bit image, so that the pictures keep their alpha.
  if (strip.IsEmpty() &&
      !strip.LoadBmpResource(MAKEINTRESOURCE(nResource), RT_BITMAP, ::GetModuleHandle(NULL), true))
    return NULL;
  return &strip;
}

}  // namespace

bool LoadPicture(Picture nPicture, int nSize, CExtCmdIcon& icon) {
  icon.Empty();
  const CExtBitmap* pStrip = Strip(nSize);
  if (pStrip == NULL || nPicture < 0 || nPicture >= kPictureCount) return false;
  const RECT rc = {nPicture * nSize, 0, (nPicture + 1) * nSize, nSize};
  if (!icon.m_imageNormal.CopyAreaFrom(*pStrip, &rc)) return false;
  icon.OnImagesChanged();
  return true;
}

Picture PictureOfCommand(UINT nCmdID) {
  for (const auto& entry : kCommandPictures)
    if (entry.nCmdID == nCmdID) return entry.nPicture;
  return kNoPicture;
}

bool AssignCommandPicture(const char* pszProfile, UINT nCmdID, int nSize) {
  CExtCmdIcon icon;
  return LoadPicture(PictureOfCommand(nCmdID), nSize, icon) &&
         g_CmdManager->AssignCommandIcon(pszProfile, nCmdID, icon);
}

bool SetUpCommandProfile(const char* pszProfile, HWND hWndFrame) {
  // The profile is the frame's: the menus and bars of the frame find their
  // commands through it.
  if (!g_CmdManager->EnsureProfile(pszProfile, hWndFrame)) return false;
  // Menu texts come from the menu, status texts and tips from the string
  // table entries of the same ids.
  if (!g_CmdManager->LoadCommandsFromMenuResource(pszProfile, IDR_SHOWCASE_MENU)) return false;
  g_CmdManager->LoadCommandsFromMenuResource(pszProfile, IDR_SHOWCASE_DROPDOWN_MENU);
  for (const auto& extra : kExtraCommands) {
    CExtCmdItem* pCmd = g_CmdManager->FindCommand(pszProfile, extra.nCmdID);
    if (pCmd == NULL) pCmd = g_CmdManager->CreateCommand(pszProfile, extra.nCmdID);
    if (pCmd == NULL) return false;
    pCmd->m_sMenuText = extra.pszText;
    pCmd->m_sToolbarText = extra.pszText;
    if (extra.pszTip != NULL) pCmd->m_sTipTool = pCmd->m_sTipStatus = extra.pszTip;
  }
  // The kinds of the tool bars' fields: the buttons made for these commands
  // are fields, also when the customize site makes them again.
  g_CmdManager->FindCommand(pszProfile, ID_SC_FIND_TEXT)->SetTextFieldKind();
  g_CmdManager->FindCommand(pszProfile, ID_SC_FONT_NAME)->SetComboFieldKind();
  g_CmdManager->FindCommand(pszProfile, ID_SC_FONT_SIZE)->SetComboFieldKind();
  // In customize mode the user may widen or narrow each field by its edges.
  for (UINT nCmdID : {ID_SC_FIND_TEXT, ID_SC_FONT_NAME, ID_SC_FONT_SIZE})
    g_CmdManager->FindCommand(pszProfile, nCmdID)->SetStateFlag0x2000();
  // Every command with a picture shows it at 16 pixels, in menus and on
  // tool bar buttons alike.
  for (const auto& entry : kCommandPictures)
    if (!AssignCommandPicture(pszProfile, entry.nCmdID, 16)) return false;
  return true;
}

}  // namespace showcase
