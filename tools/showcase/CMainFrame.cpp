#include "tools/showcase/CMainFrame.h"

#include <commctrl.h>

#include "tools/showcase/ShowcaseCommands.h"
#include "tools/showcase/ShowcaseIds.h"
#include "tools/showcase/ShowcaseLooks.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarColorButton.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"

const char CMainFrame::kProfile[] = "Showcase-docking-frame";

namespace {

// Ids of the panes' content windows: each is the first child of its pane.
enum : UINT { kContentID = 1 };

// The tool bars' fields: their first texts and widths.
const struct {
  UINT nCmdID;
  const char* pszText;
  int cxWidth;
} kFields[] = {{ID_SC_FIND_TEXT, "showcase", 300}, {ID_SC_FONT_NAME, "Tahoma", 150}, {ID_SC_FONT_SIZE, "10", 44}};

int FieldWidth(UINT nCmdID) {
  for (const auto& field : kFields)
    if (field.nCmdID == nCmdID) return field.cxWidth;
  return 100;
}

// The Formatting bar's buttons made from commands; a zero id is a separator.
const UINT kFormatButtons[] = {ID_SC_BOLD,       ID_SC_ITALIC,       ID_SC_UNDERLINE,   0,
                               ID_SC_ALIGN_LEFT, ID_SC_ALIGN_CENTER, ID_SC_ALIGN_RIGHT, 0,
                               ID_SC_ZOOM,       0,                  ID_SC_INSERT_PICTURE, ID_SC_INSERT_TABLE,
                               0,                ID_SC_PANES,        ID_SC_OPTIONS};

// The command a field stands for, by its button or else by its node.
UINT FieldCommand(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode) {
  if (pNode != NULL) return pNode->GetCmdId(false);
  return pButton != NULL ? pButton->CommandId(false) : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CExtNCW<CFrameWnd>)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_COMMAND_RANGE(ID_SC_LOOK_FIRST, ID_SC_LOOK_LAST, OnLook)
  ON_UPDATE_COMMAND_UI_RANGE(ID_SC_LOOK_FIRST, ID_SC_LOOK_LAST, OnUpdateLook)
  ON_COMMAND_RANGE(ID_SC_BAR_MENU, ID_SC_PANE_NOTES, OnToggleBar)
  ON_UPDATE_COMMAND_UI_RANGE(ID_SC_BAR_MENU, ID_SC_PANE_NOTES, OnUpdateToggleBar)
  ON_UPDATE_COMMAND_UI(ID_SC_STATUS_LOOK, OnUpdateStatusLook)
  ON_UPDATE_COMMAND_UI(ID_SC_STATUS_POSITION, OnUpdateStatusPosition)
  ON_COMMAND(ID_SC_CUSTOMIZE, OnCustomize)
  ON_COMMAND(ID_SC_SHOW_RIBBON_FRAME, OnShowRibbonFrame)
  ON_COMMAND(ID_SC_EXIT, OnExit)
  ON_REGISTERED_MESSAGE(CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally, OnColourChosen)
  // Every other command of the showcase only says what it would do.
  ON_COMMAND_RANGE(ID_SC_NEW, ID_SC_NEW_TABLE, OnShowcaseCommand)
END_MESSAGE_MAP()

bool CMainFrame::CreateFrame(const RECT& rc) {
  // The menu resource becomes the frame's menu, which the menu bar takes
  // over when it is created.
  return Create(NULL, "Showcase - Docking Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rc, NULL,
                MAKEINTRESOURCE(IDR_SHOWCASE_MENU)) != FALSE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CExtNCW<CFrameWnd>::OnCreate(lpCreateStruct) == -1) return -1;
  // The profile comes first: bars and menus read their commands from it as
  // they are made.
  if (!showcase::SetUpCommandProfile(kProfile, m_hWnd)) return -1;
  // The library's dock bars replace the class library's, so that panes get
  // docking markers, tabbed containers and auto-hide.
  if (!CExtControlBar::FrameEnableDocking(this)) return -1;
  if (!CreateMenuBar() || !CreateToolBars() || !CreateStatusBar()) return -1;
  // The view fills what the bars leave; the frame's layout finds it by its id.
  if (!m_wndGrid.CreateAsView(this, AFX_IDW_PANE_FIRST)) return -1;
  if (!CreatePanes()) return -1;
  DockPanes();
  if (!SetUpCustomization()) return -1;
  return 0;
}

void CMainFrame::OnDestroy() {
  // The ribbon frame lives as long as this, the program's main window.
  if (m_hWndRibbonFrame != NULL && ::IsWindow(m_hWndRibbonFrame)) ::DestroyWindow(m_hWndRibbonFrame);
  m_hWndRibbonFrame = NULL;
  ReleaseCustomization();
  CExtNCW<CFrameWnd>::OnDestroy();
}

void CMainFrame::AddLookMenu(HMENU hMenu) {
  // View > Look lists the looks the program offers, one command each.
  HMENU hLooks = ::CreatePopupMenu();
  for (int i = 0; i < showcase::kLookCount; ++i)
    ::AppendMenuA(hLooks, MF_STRING, ID_SC_LOOK_FIRST + UINT(i), showcase::Looks()[i].pszName);
  HMENU hView = ::GetSubMenu(hMenu, 3);
  ::InsertMenuA(hView, 0, MF_BYPOSITION | MF_SEPARATOR, 0, NULL);
  ::InsertMenuA(hView, 0, MF_BYPOSITION | MF_POPUP, UINT_PTR(hLooks), "&Look");
}

bool CMainFrame::CreateMenuBar() {
  // The look commands are registered in the profile, which gives menus
  // their texts and the status bar their descriptions.
  for (int i = 0; i < showcase::kLookCount; ++i) {
    const UINT nCmdID = ID_SC_LOOK_FIRST + UINT(i);
    CExtCmdItem* pCmd = g_CmdManager->FindCommand(kProfile, nCmdID);
    if (pCmd == NULL) pCmd = g_CmdManager->CreateCommand(kProfile, nCmdID);
    if (pCmd == NULL) return false;
    pCmd->m_sMenuText = showcase::Looks()[i].pszName;
    pCmd->m_sTipStatus.Format("Shows every window in the %s look", showcase::Looks()[i].pszName);
  }
  if (CMenu* pMenu = GetMenu()) AddLookMenu(pMenu->GetSafeHmenu());
  if (!m_wndMenuBar.Create("Menu Bar", this, ID_SC_BAR_MENU,
                           WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                               CBRS_FLYBY | CBRS_SIZE_DYNAMIC))
    return false;
  m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
  return true;
}

bool CMainFrame::CreateToolBars() {
  const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                        CBRS_SIZE_DYNAMIC;
  // Standard: 16-pixel pictures; a zero id is a separator.
  const UINT kStandard[] = {ID_SC_NEW,  ID_SC_OPEN, ID_SC_SAVE, 0,          ID_SC_PRINT, 0,
                            ID_SC_CUT,  ID_SC_COPY, ID_SC_PASTE, 0,         ID_SC_UNDO,  ID_SC_REDO,
                            0,          ID_SC_FIND, ID_SC_HELP};
  if (!m_wndStandardBar.Create("Standard", this, ID_SC_BAR_STANDARD, dwStyle) ||
      !m_wndStandardBar.InitButtonsFromIds(kStandard, int(sizeof(kStandard) / sizeof(kStandard[0]))))
    return false;
  // New drops down the kinds of document it makes.
  CMenu menuNew;
  if (menuNew.LoadMenu(IDR_SHOWCASE_DROPDOWN_MENU))
    m_wndStandardBar.SetButtonMenuAt(0, menuNew.Detach(), true, true);
  // The frame keeps what the fields hold: the customize site makes the
  // bars' buttons again from its command nodes (when it registers the bars,
  // and on Reset), and every field it makes asks the frame for its text
  // (PrepareFieldText below).
  for (const auto& field : kFields) m_mapFieldTexts[field.nCmdID] = field.pszText;
  // A text field for what Find looks for.
  auto* pFind = new CExtBarTextFieldButton(false, FieldWidth(ID_SC_FIND_TEXT), &m_wndStandardBar, ID_SC_FIND_TEXT);
  m_wndStandardBar.InsertButtonObject(m_wndStandardBar.FindButtonByCommand(ID_SC_FIND), pFind);

  // Formatting: larger pictures (SetUpCustomization gives them), two combo
  // fields and a colour button that drops down a colour menu.
  if (!m_wndFormatBar.Create("Formatting", this, ID_SC_BAR_FORMAT, dwStyle) ||
      !m_wndFormatBar.InitButtonsFromIds(kFormatButtons, int(sizeof(kFormatButtons) / sizeof(kFormatButtons[0]))))
    return false;
  auto* pFont = new CExtBarTextFieldButton(true, FieldWidth(ID_SC_FONT_NAME), &m_wndFormatBar, ID_SC_FONT_NAME);
  auto* pSize = new CExtBarTextFieldButton(true, FieldWidth(ID_SC_FONT_SIZE), &m_wndFormatBar, ID_SC_FONT_SIZE);
  auto* pColour = new CExtBarColorButton(&m_wndFormatBar, ID_SC_TEXT_COLOUR, 0, m_clrText, RGB(0, 0, 0));
  pColour->SetSplitDropDown(true);
  m_wndFormatBar.InsertButtonObject(0, pFont, false);
  m_wndFormatBar.InsertButtonObject(1, pSize, false);
  m_wndFormatBar.AddButtonAt(2, 0, false);
  m_wndFormatBar.InsertButtonObject(m_wndFormatBar.FindButtonByCommand(ID_SC_ZOOM), pColour);

  // The menu bar has a row of its own; both tool bars share the next one,
  // which is too short for both: the second one's last buttons go behind
  // its chevron.
  for (CExtToolControlBar* pBar : {static_cast<CExtToolControlBar*>(&m_wndMenuBar), &m_wndStandardBar, &m_wndFormatBar})
    pBar->EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndMenuBar, AFX_IDW_DOCKBAR_TOP);
  DockControlBar(&m_wndStandardBar, AFX_IDW_DOCKBAR_TOP);
  RecalcLayout();
  CRect rc;
  m_wndStandardBar.GetWindowRect(&rc);
  rc.OffsetRect(rc.Width(), 0);
  DockControlBar(&m_wndFormatBar, m_wndStandardBar.m_pDockBar, &rc);
  return true;
}

bool CMainFrame::CreateStatusBar() {
  // A stretching message pane, the look's name, a progress control and the
  // position in the grid.
  const UINT kPanes[] = {0, ID_SC_STATUS_LOOK, ID_SC_STATUS_PROGRESS, ID_SC_STATUS_POSITION};
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kPanes, 4)) return false;
  m_wndStatusBar.SetPaneInfo(1, ID_SC_STATUS_LOOK, SBPS_NORMAL, 190);
  m_wndStatusBar.SetPaneInfo(2, ID_SC_STATUS_PROGRESS, SBPS_NORMAL, 120);
  m_wndStatusBar.SetPaneInfo(3, ID_SC_STATUS_POSITION, SBPS_NORMAL, 110);
  m_wndStatusBar.SetPaneText(0, "Ready");
  m_wndStatusBar.SetPaneText(3, "Row 1, Column 1");
  // The progress control is a child of the status bar that the bar keeps
  // inside its pane.
  if (!m_wndProgress.CreateEx(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 16),
                              &m_wndStatusBar, ID_SC_STATUS_PROGRESS))
    return false;
  m_wndProgress.SendMessage(PBM_SETPOS, 60, 0);
  return m_wndStatusBar.AddPaneControl(m_wndProgress.m_hWnd, ID_SC_STATUS_PROGRESS, false);
}

bool CMainFrame::CreatePane(CExtControlBar& pane, UINT nID, const char* pszCaption) {
  if (!pane.Create(pszCaption, this, nID)) return false;
  pane.EnableDocking(CBRS_ALIGN_ANY);
  // Sizes the pane starts with: docked on a side, across the top or
  // bottom, and floating.
  pane.m_sizeDockedV = CSize(230, 300);
  pane.m_sizeDockedH = CSize(400, 130);
  pane.m_sizeFloated = CSize(240, 160);
  return true;
}

bool CMainFrame::CreateTextContent(CExtEdit& wndEdit, CExtControlBar& pane, const char* pszText) {
  if (!wndEdit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, CRect(0, 0, 100, 100),
                      &pane, kContentID))
    return false;
  wndEdit.SetFont(CFont::FromHandle(HFONT(::GetStockObject(DEFAULT_GUI_FONT))));
  wndEdit.SetWindowText(pszText);
  return true;
}

bool CMainFrame::CreatePanes() {
  // A pane is a resizable control bar; the first child window fills it.
  return CreatePane(m_paneFolders, ID_SC_PANE_FOLDERS, "Folders") &&
         m_wndFolders.CreateInPane(&m_paneFolders, kContentID) &&
         CreatePane(m_paneProperties, ID_SC_PANE_PROPERTIES, "Properties") &&
         CreateTextContent(m_wndProperties, m_paneProperties,
                           "Name: Showcase\r\nKind: Docking frame\r\nLooks: 13") &&
         CreatePane(m_paneReport, ID_SC_PANE_REPORT, "Mail Report") &&
         m_wndReport.CreateInPane(&m_paneReport, kContentID) &&
         CreatePane(m_paneSearch, ID_SC_PANE_SEARCH, "Search Results") &&
         CreateTextContent(m_wndSearch, m_paneSearch, "3 matches for \"showcase\".") &&
         CreatePane(m_paneOutput, ID_SC_PANE_OUTPUT, "Output") &&
         CreateTextContent(m_wndOutput, m_paneOutput, "Build started...\r\nBuild succeeded.") &&
         CreatePane(m_paneTasks, ID_SC_PANE_TASKS, "Tasks") &&
         CreateTextContent(m_wndTasks, m_paneTasks, "Look at every look.\r\nWrite the report.") &&
         CreatePane(m_paneToolbox, ID_SC_PANE_TOOLBOX, "Toolbox") &&
         CreateTextContent(m_wndToolbox, m_paneToolbox, "Pointer\r\nButton\r\nGrid\r\nRibbon") &&
         CreatePane(m_paneNotes, ID_SC_PANE_NOTES, "Notes") &&
         CreateTextContent(m_wndNotes, m_paneNotes, "A floating pane: drag its caption over the frame "
                                                    "to see the docking markers.");
}

void CMainFrame::DockPanes() {
  // One pane per side; Properties and Folders share a tabbed container,
  // and so do Output and Tasks. Panes dock into the rings inside the tool
  // bars' dock bars, where the docking markers offer them to one another
  // (the centre marker tabs). Each pane docked opens a new outermost ring,
  // so the inner ones come first and Search Results, docked last, spans
  // the frame's width.
  m_paneFolders.DockIntoFrameSide(AFX_IDW_DOCKBAR_LEFT, false, this, false);
  m_paneReport.DockIntoFrameSide(AFX_IDW_DOCKBAR_RIGHT, false, this, false);
  m_paneToolbox.DockIntoFrameSide(AFX_IDW_DOCKBAR_RIGHT, false, this, false);
  m_paneOutput.DockIntoFrameSide(AFX_IDW_DOCKBAR_BOTTOM, false, this, false);
  // Search results is a short strip across the top.
  m_paneSearch.m_sizeDockedH.cy = 70;
  m_paneSearch.DockIntoFrameSide(AFX_IDW_DOCKBAR_TOP, false, this, false);
  RecalcLayout();
  m_paneFolders.DockIntoTabbedContainer(&m_paneProperties, -1, this, false);
  m_paneOutput.DockIntoTabbedContainer(&m_paneTasks, -1, this, false);

  // The strips at the four sides hold the tabs of auto-hidden panes; the
  // slider is the window a pane slides out in.
  m_wndAutoHideSlider.Create(this);
  const UINT kSides[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                          AFX_IDW_DOCKBAR_RIGHT};
  for (int i = 0; i < 4; ++i) m_wndAutoHideAreas[i].Create(this, &m_wndAutoHideSlider, kSides[i]);
  RecalcLayout();
  // The Toolbox starts as a tab in the right strip: slid out at start it
  // would lie over the tool bars' right ends (the chevrons) until the
  // pointer had been away from it for half a second, and a click there in
  // that time would go into the Toolbox and keep it open.
  m_paneToolbox.SetAutoHide(true, 0, true, true);

  // Notes floats over the lower part of the view.
  CRect rcFrame;
  GetWindowRect(&rcFrame);
  m_paneNotes.FloatAt(rcFrame.left + 560, rcFrame.top + 440, CBRS_ALIGN_TOP);
  RecalcLayout();
}

bool CMainFrame::SetUpCustomization() {
  // The customize form's pages, the user's own tool bars and the key map.
  const DWORD dwOptions = OPTION_TOOLBARS_PAGE | OPTION_COMMANDS_PAGE | OPTION_USER_TOOLBARS |
                          OPTION_KEYBOARD_PAGE | OPTION_HOTKEY_FIELD | OPTION_OPTIONS_PAGE;
  // Enabling registers the tool bars, whose buttons then show their
  // command nodes' pictures.
  if (!EnableCustomization(this, dwOptions) || !SetFormatBarPictures()) return false;
  // The default command set: the menu bar's tree and the keys, both made
  // from the resources; the Keyboard page edits the keys, which the site
  // then installs as the frame's accelerators.
  CMenu menu;
  if (!menu.LoadMenu(IDR_SHOWCASE_MENU)) return false;
  AddLookMenu(menu.GetSafeHmenu());
  const bool bSet = AddCmdSet(menu.GetSafeHmenu(), "Default", true);
  // The Commands page lists the commands by the menu's top-level items.
  CategoriesFromMenu(menu.GetSafeHmenu());
  BuildAllCommandsCategory();
  if (!bSet) return false;
  const HACCEL hAccel = ::LoadAccelerators(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDR_SHOWCASE_ACCEL));
  if (hAccel != NULL) {
    GetDefaultCmdSet()->LoadKeysFromAccelTable(hAccel);
    ::DestroyAcceleratorTable(hAccel);
  }
  if (!RegisterBar(&m_wndMenuBar)) return false;
  m_wndMenuBar.RebuildMenuButtons(true);
  InstallAccelerators(false);
  return true;
}

bool CMainFrame::SetFormatBarPictures() {
  // The Formatting bar shows its commands with 24-pixel pictures, larger
  // than those of the rest of the frame. A command has one picture, the
  // 16-pixel one menus show; a button shows its own when its command node
  // has one (the button image editor keeps an edited picture there too).
  // Both trees of the bar get them: Reset builds the bar again from the
  // first.
  CExtCustomizeCmdTreeNode *pCurrent = NULL, *pInitial = NULL;
  if (!GetBarInfo(&m_wndFormatBar, &pCurrent, &pInitial)) return false;
  for (CExtCustomizeCmdTreeNode* pTree : {pInitial, pCurrent}) {
    for (int i = 0; i < pTree->GetChildCount(); ++i) {
      CExtCustomizeCmdTreeNode* pNode = pTree->GetChildAt(i);
      for (UINT nCmdID : kFormatButtons)
        if (nCmdID != 0 && nCmdID == pNode->GetCmdId(false))
          showcase::LoadPicture(showcase::PictureOfCommand(nCmdID), 24, pNode->GetIcon());
    }
  }
  return true;
}

bool CMainFrame::InitPopupListBoxContent(CExtBarButton*, CExtCustomizeCmdTreeNode* pNode, CListBox& wndListBox) {
  // The lists the two combo fields drop down.
  static const char* const kFaces[] = {"Tahoma", "Arial", "Courier New", "Times New Roman", "Verdana"};
  static const char* const kSizes[] = {"8", "9", "10", "11", "12", "14", "18", "24", "36"};
  const UINT nCmdID = pNode != NULL ? pNode->GetCmdId(false) : 0;
  if (nCmdID == ID_SC_FONT_NAME) {
    for (const char* pszFace : kFaces) wndListBox.AddString(pszFace);
    return true;
  }
  if (nCmdID == ID_SC_FONT_SIZE) {
    for (const char* pszSize : kSizes) wndListBox.AddString(pszSize);
    return true;
  }
  return false;
}

void CMainFrame::PrepareFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                  CString& sFieldText) {
  // A field shows the text the frame keeps for its command.
  const auto it = m_mapFieldTexts.find(FieldCommand(pButton, pNode));
  if (it != m_mapFieldTexts.end()) sFieldText = it->second;
}

void CMainFrame::SetFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sFieldText,
                              LPCTSTR lpszNewText) {
  // What the user typed or picked from a field's list is kept for the
  // field's command, so that a field made again shows it too.
  CExtCustomizeSite::SetFieldText(pButton, pNode, sFieldText, lpszNewText);
  const auto it = m_mapFieldTexts.find(FieldCommand(pButton, pNode));
  if (it != m_mapFieldTexts.end()) it->second = sFieldText;
}

bool CMainFrame::GetColorItemColor(CExtBarButton*, CExtCustomizeCmdTreeNode* pNode, COLORREF& clr, int nWhich) {
  if (pNode == NULL || pNode->GetCmdId(false) != ID_SC_TEXT_COLOUR) return false;
  // The current colour, then the one the popup's default button picks.
  clr = nWhich == 0 ? m_clrText : RGB(0, 0, 0);
  return true;
}

LRESULT CMainFrame::OnColourChosen(WPARAM wParam, LPARAM /*lParam*/) {
  // The colour menu and the button's main part report the colour here; the
  // colour button shows what the frame keeps, so the frame stores it and
  // hands it to the button, which makes its picture from it.
  m_clrText = COLORREF(wParam);
  const int nIndex = m_wndFormatBar.FindButtonByCommand(ID_SC_TEXT_COLOUR);
  CExtBarButton* pButton = nIndex >= 0 ? m_wndFormatBar.GetButton(nIndex) : NULL;
  if (pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CExtBarColorButton))) {
    static_cast<CExtBarColorButton*>(pButton)->SetColor(m_clrText);
    m_wndFormatBar.InvalidateButtonArea(nIndex);
  }
  CString strText;
  strText.Format("Text colour: #%02X%02X%02X", GetRValue(m_clrText), GetGValue(m_clrText), GetBValue(m_clrText));
  m_wndStatusBar.SetPaneText(0, strText);
  return 0;
}

void CMainFrame::OnShowcaseCommand(UINT nID) {
  // The commands do nothing but say what they would do.
  CExtCmdItem* pCmd = g_CmdManager->FindCommand(kProfile, nID);
  CString strText = "Ready";
  if (pCmd != NULL && !pCmd->m_sTipStatus.IsEmpty()) strText = pCmd->m_sTipStatus;
  m_wndStatusBar.SetPaneText(0, strText);
}

void CMainFrame::OnLook(UINT nID) {
  showcase::InstallLook(int(nID - ID_SC_LOOK_FIRST));
  RecalcLayout();
}

void CMainFrame::OnUpdateLook(CCmdUI* pCmdUI, UINT nID) {
  pCmdUI->SetRadio(showcase::InstalledLook() == int(nID - ID_SC_LOOK_FIRST));
}

void CMainFrame::OnToggleBar(UINT nID) {
  // The library's toggle, not the class library's show and hide: it hides a
  // shown pane or tool bar, shows a hidden one and slides an auto-hidden
  // pane out of its strip.
  CExtControlBar::ToggleFrameBarById(this, nID);
}

void CMainFrame::OnUpdateToggleBar(CCmdUI* pCmdUI, UINT nID) {
  CControlBar* pBar = GetControlBar(nID);
  pCmdUI->Enable(pBar != NULL);
  pCmdUI->SetCheck(pBar != NULL && pBar->IsVisible());
}

void CMainFrame::OnCustomize() {
  // Deferred: customize mode runs its own loop, which must not start inside
  // the menu that chose it.
  DoCustomize(true);
}

void CMainFrame::OnShowRibbonFrame() {
  if (m_hWndRibbonFrame == NULL || !::IsWindow(m_hWndRibbonFrame)) return;
  ::ShowWindow(m_hWndRibbonFrame, SW_SHOW);
  ::SetForegroundWindow(m_hWndRibbonFrame);
}

void CMainFrame::OnExit() { PostMessage(WM_CLOSE); }

void CMainFrame::OnUpdateStatusLook(CCmdUI* pCmdUI) {
  // The status bar asks its panes' texts at idle time, like a menu item's
  // state: the pane follows the look however it was changed.
  const int nLook = showcase::InstalledLook();
  pCmdUI->SetText(nLook < 0 ? "" : showcase::Looks()[nLook].pszName);
}

void CMainFrame::OnUpdateStatusPosition(CCmdUI* pCmdUI) {
  // The position of the view's focused cell, counted from 1; before any cell
  // has the focus, the first cell, where the arrow keys start.
  const CPoint ptFocus = m_wndGrid.GetFocusedCell();
  CString strText;
  strText.Format("Row %ld, Column %ld", long(ptFocus.y >= 0 ? ptFocus.y + 1 : 1),
                 long(ptFocus.x >= 0 ? ptFocus.x + 1 : 1));
  pCmdUI->SetText(strText);
}
