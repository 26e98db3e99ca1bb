#include "tools/showcase/CShowcaseRibbonBar.h"

#include "tools/showcase/CRibbonFrame.h"
#include "tools/showcase/ShowcaseCommands.h"
#include "tools/showcase/ShowcaseIds.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"

namespace {

// The node flags of a command shown with its picture and its text.
const DWORD kPictureAndText = 3;

// A layout rule: the button's size from a visual level on down (2 large,
// 1 small with text, 0 small picture only).
DWORD Rule(INT nLevel, INT nSize) { return DWORD(nLevel) | (DWORD(nSize) << 5); }

const CShowcaseRibbonBar::DocumentStyle kStyles[] = {
    {"Normal", FW_NORMAL, false, 9},    {"Strong", FW_BOLD, false, 9},
    {"Emphasis", FW_NORMAL, true, 9},   {"Quote", FW_NORMAL, true, 11},
    {"Title", FW_BOLD, false, 20},      {"Heading 1", FW_BOLD, false, 16},
    {"Heading 2", FW_BOLD, false, 13},  {"Subtitle", FW_NORMAL, true, 13},
};
// The gallery's groups: four styles each, in the order of the table.
const struct {
  const char* pszGroup;
  showcase::Picture nPicture;
} kStyleGroups[] = {{"Text", showcase::kPictureBold}, {"Headings", showcase::kPictureAlignCenter}};
const int kStylesPerGroup = 4;

const char* const kRecentDocuments[] = {"Quarterly Report.txt", "Meeting Notes.txt", "Budget 2026.txt",
                                        "Travel Plans.txt", "Reading List.txt"};

// A command node with its pictures: 32 pixels for its large form, 16 for
// its small one. Every button keeps its text: a large button turns small
// when its group gives up room, and a group that still does not fit
// collapses into one button. The node's text is the command's text
// wherever the ribbon shows it: the bar registers it in the frame's profile,
// for the File menu's items too.
CExtRibbonNode* Command(UINT nCmdID, const char* pszText, bool bLarge) {
  auto* pNode = new CExtRibbonNode(nCmdID, nCmdID, NULL, kPictureAndText, pszText);
  const showcase::Picture nPicture = showcase::PictureOfCommand(nCmdID);
  showcase::LoadPicture(nPicture, 32, pNode->m_iconLarge);
  showcase::LoadPicture(nPicture, 16, pNode->m_iconSmall);
  CExtRibbonNode::CLayoutRules arrRules;
  if (bLarge) arrRules.Add(Rule(9, 2));
  arrRules.Add(Rule(8, 1));
  pNode->SetLayoutRules(arrRules);
  return pNode;
}

// A group of commands; its own picture is the one its collapsed form shows.
CExtRibbonNodeGroup* Group(CExtRibbonNode* pTab, UINT nGroupID, const char* pszText,
                           showcase::Picture nPicture) {
  auto* pGroup = new CExtRibbonNodeGroup(nGroupID, nGroupID, NULL, kPictureAndText, pszText);
  showcase::LoadPicture(nPicture, 16, pGroup->m_iconSmall);
  showcase::LoadPicture(nPicture, 32, pGroup->m_iconLarge);
  pTab->InsertChild(NULL, pGroup);
  return pGroup;
}

CExtRibbonNodeTabPage* Tab(CExtRibbonNode* pTabs, UINT nTabID, const char* pszText) {
  auto* pTab = new CExtRibbonNodeTabPage(nTabID, nTabID, NULL, 0, pszText);
  pTabs->InsertChild(NULL, pTab);
  return pTab;
}

void AddHomeTab(CExtRibbonNode* pTabs) {
  CExtRibbonNode* pHome = Tab(pTabs, ID_SC_TAB_HOME, "Home");
  CExtRibbonNode* pClipboard = Group(pHome, ID_SC_GROUP_CLIPBOARD, "Clipboard", showcase::kPicturePaste);
  pClipboard->InsertChild(NULL, Command(ID_SC_PASTE, "Paste", true));
  pClipboard->InsertChild(NULL, Command(ID_SC_CUT, "Cut", false));
  pClipboard->InsertChild(NULL, Command(ID_SC_COPY, "Copy", false));

  // Font and Paragraph end in a dialog launcher, the small button at the
  // right of the group's caption.
  CExtRibbonNode* pFont = Group(pHome, ID_SC_GROUP_FONT, "Font", showcase::kPictureBold);
  pFont->InsertChild(NULL, Command(ID_SC_BOLD, "Bold", false));
  pFont->InsertChild(NULL, Command(ID_SC_ITALIC, "Italic", false));
  pFont->InsertChild(NULL, Command(ID_SC_UNDERLINE, "Underline", false));
  pFont->InsertChild(NULL, Command(ID_SC_TEXT_COLOUR, "Colour", true));
  pFont->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(ID_SC_FONT_DIALOG));

  CExtRibbonNode* pParagraph = Group(pHome, ID_SC_GROUP_PARAGRAPH, "Paragraph", showcase::kPictureAlignLeft);
  pParagraph->InsertChild(NULL, Command(ID_SC_ALIGN_LEFT, "Left", false));
  pParagraph->InsertChild(NULL, Command(ID_SC_ALIGN_CENTER, "Center", false));
  pParagraph->InsertChild(NULL, Command(ID_SC_ALIGN_RIGHT, "Right", false));
  pParagraph->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(ID_SC_PARAGRAPH_DIALOG));

  // A gallery shown in place, 180 pixels wide while there is room, a
  // narrower one when there is less.
  CExtRibbonNode* pStyles = Group(pHome, ID_SC_GROUP_STYLES, "Styles", showcase::kPictureColour);
  auto* pGallery = new CExtRibbonNodeGallery(ID_SC_STYLES, ID_SC_STYLES, NULL, kPictureAndText, "Quick Styles");
  showcase::LoadPicture(showcase::kPictureColour, 32, pGallery->m_iconLarge);
  showcase::LoadPicture(showcase::kPictureColour, 16, pGallery->m_iconSmall);
  CExtRibbonNode::CLayoutRules arrRules;
  arrRules.Add(Rule(9, 180));
  arrRules.Add(Rule(8, 120));
  pGallery->SetLayoutRules(arrRules);
  pStyles->InsertChild(NULL, pGallery);

  CExtRibbonNode* pEditing = Group(pHome, ID_SC_GROUP_EDITING, "Editing", showcase::kPictureFind);
  pEditing->InsertChild(NULL, Command(ID_SC_FIND, "Find", true));
  pEditing->InsertChild(NULL, Command(ID_SC_UNDO, "Undo", false));
  pEditing->InsertChild(NULL, Command(ID_SC_REDO, "Redo", false));

  CExtRibbonNode* pInsert = Group(pHome, ID_SC_GROUP_HOME_INSERT, "Insert", showcase::kPicturePicture);
  pInsert->InsertChild(NULL, Command(ID_SC_INSERT_PICTURE, "Picture", true));
  pInsert->InsertChild(NULL, Command(ID_SC_INSERT_TABLE, "Table", true));

  CExtRibbonNode* pWindow = Group(pHome, ID_SC_GROUP_HOME_WINDOW, "Window", showcase::kPicturePanes);
  pWindow->InsertChild(NULL, Command(ID_SC_ZOOM, "Zoom", true));
  pWindow->InsertChild(NULL, Command(ID_SC_PANES, "Panes", true));
  pWindow->InsertChild(NULL, Command(ID_SC_HELP, "Help", true));
}

void AddInsertTab(CExtRibbonNode* pTabs) {
  CExtRibbonNode* pInsert = Tab(pTabs, ID_SC_TAB_INSERT, "Insert");
  CExtRibbonNode* pIllustrations =
      Group(pInsert, ID_SC_GROUP_ILLUSTRATIONS, "Illustrations", showcase::kPicturePicture);
  pIllustrations->InsertChild(NULL, Command(ID_SC_INSERT_PICTURE, "Picture", true));
  CExtRibbonNode* pTables = Group(pInsert, ID_SC_GROUP_TABLES, "Tables", showcase::kPictureTable);
  pTables->InsertChild(NULL, Command(ID_SC_INSERT_TABLE, "Table", true));
}

void AddViewTab(CExtRibbonNode* pTabs) {
  CExtRibbonNode* pView = Tab(pTabs, ID_SC_TAB_VIEW, "View");
  CExtRibbonNode* pZoom = Group(pView, ID_SC_GROUP_ZOOM, "Zoom", showcase::kPictureZoom);
  pZoom->InsertChild(NULL, Command(ID_SC_ZOOM, "Zoom", true));
  CExtRibbonNode* pWindow = Group(pView, ID_SC_GROUP_WINDOW, "Window", showcase::kPicturePanes);
  pWindow->InsertChild(NULL, Command(ID_SC_PANES, "Panes", true));
  pWindow->InsertChild(NULL, Command(ID_SC_HELP, "Help", true));
}

}  // namespace

std::unique_ptr<CExtRibbonNode> CShowcaseRibbonBar::BuildRibbonTree() {
  std::unique_ptr<CExtRibbonNode> pRoot(new CExtRibbonNode);

  // The File button's menu: its commands show their names beside their
  // large pictures; its panel at the right lists the recent documents
  // (OnInitGalleryContent).
  auto* pFile = new CExtRibbonNodeFile(ID_SC_RIBBON_FILE);
  pFile->InsertChild(NULL, Command(ID_SC_NEW, "&New", true));
  pFile->InsertChild(NULL, Command(ID_SC_OPEN, "&Open...", true));
  pFile->InsertChild(NULL, Command(ID_SC_SAVE, "&Save", true));
  pFile->InsertChild(NULL, Command(ID_SC_PRINT, "&Print...", true));
  pRoot->InsertChild(NULL, pFile);

  // The quick access toolbar beside the File button.
  auto* pQuick = new CExtRibbonNodeQuickAccessButtonsCollection;
  pQuick->InsertChild(NULL, Command(ID_SC_SAVE, "&Save", false));
  pQuick->InsertChild(NULL, Command(ID_SC_UNDO, "Undo", false));
  pQuick->InsertChild(NULL, Command(ID_SC_REDO, "Redo", false));
  pRoot->InsertChild(NULL, pQuick);

  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  pRoot->InsertChild(NULL, pTabs);
  AddHomeTab(pTabs);
  AddInsertTab(pTabs);
  AddViewTab(pTabs);
  pTabs->SetSelectedPageIndex(0);
  return pRoot;
}

const CShowcaseRibbonBar::DocumentStyle* CShowcaseRibbonBar::Styles() { return kStyles; }
int CShowcaseRibbonBar::StyleCount() { return int(sizeof kStyles / sizeof kStyles[0]); }
const char* const* CShowcaseRibbonBar::RecentDocuments() { return kRecentDocuments; }
int CShowcaseRibbonBar::RecentDocumentCount() { return int(sizeof kRecentDocuments / sizeof kRecentDocuments[0]); }

namespace {

bool IsFileMenuGallery(const CExtRibbonButtonGallery* pButton) {
  return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonFile));
}

}  // namespace

void CShowcaseRibbonBar::OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd*,
                                              CExtRibbonButtonGallery* pButton) {
  if (IsFileMenuGallery(pButton)) {
    // The File menu's panel: one group of document names, listed one under
    // the other.
    GalleryItem* pGroup = wndGallery.InsertItem(NULL, "Recent Documents");
    for (const char* pszDocument : kRecentDocuments) wndGallery.InsertItem(pGroup, pszDocument);
    wndGallery.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false);
    return;
  }
  // Two groups of styles, each item a picture and a name; the gallery lays
  // them out in rows and scrolls them.
  const DocumentStyle* pStyle = kStyles;
  for (const auto& group : kStyleGroups) {
    GalleryItem* pGroup = wndGallery.InsertItem(NULL, group.pszGroup);
    CExtCmdIcon icon;
    showcase::LoadPicture(group.nPicture, 32, icon);
    for (int i = 0; i < kStylesPerGroup; ++i, ++pStyle) wndGallery.InsertItem(pGroup, pStyle->pszName, &icon);
  }
  wndGallery.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false);
}

void CShowcaseRibbonBar::OnGalleryItemInvoked(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                              CExtRibbonButtonGallery* pButton, GalleryItem* pItem) {
  // What was picked is read first: closing a popup takes its gallery with
  // the gallery's items.
  const CString sItem = pItem != NULL && pItem->GetText() != NULL ? pItem->GetText() : "";
  // A gallery in a popup reports no button: the popup names the button
  // that opened it (the File button for the File menu's panel).
  const bool bFileMenu = IsFileMenuGallery(pButton != NULL ? pButton : pPopup != NULL ? pPopup->m_pGalleryButton : NULL);
  // The bar closes the menus next: the document then takes the focus back
  // from no popup.
  CExtRibbonBar::OnGalleryItemInvoked(pGallery, pPopup, pButton, pItem);
  auto* pFrame = dynamic_cast<CRibbonFrame*>(GetParentFrame());
  if (pFrame == NULL || sItem.IsEmpty()) return;
  if (bFileMenu) {
    pFrame->OpenDocument(sItem);
    return;
  }
  for (const DocumentStyle& style : kStyles)
    if (sItem == style.pszName) pFrame->ApplyStyle(style);
}
