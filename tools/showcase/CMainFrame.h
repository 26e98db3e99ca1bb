#pragma once
// CMainFrame: the docking frame. It shows what most programs built on the
// library are made of: a menu bar, two tool bars, panes docked on all four
// sides (two of them tabbed together, one auto-hidden, one floating), a
// status bar with an embedded progress control and, as the view, a grid
// with one column per kind of cell.
//
// The frame mixes in two library layers: CExtNCW draws its caption and
// borders in the Office 2007 looks, and CExtCustomizeSite lets the user
// customize its bars, menus and keys (Tools > Customize, or a right click
// on a bar in customize mode, which offers the button image editor).

#include <map>

#include "classlib/CFrameWnd.h"
#include "tools/showcase/CCellKindsGrid.h"
#include "tools/showcase/CFolderTreeGrid.h"
#include "tools/showcase/CMailReportGrid.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

class CMainFrame : public CExtNCW<CFrameWnd>, public CExtCustomizeSite {
 public:
  // The name of the frame's command profile.
  static const char kProfile[];

  CMainFrame() = default;

  // Makes the frame window with everything in it, shown at the rectangle.
  bool CreateFrame(const RECT& rc);

// Attributes
  CExtMenuControlBar& MenuBar() { return m_wndMenuBar; }
  CExtToolControlBar& FormatBar() { return m_wndFormatBar; }
  CExtControlBar& ReportPane() { return m_paneReport; }
  CExtControlBar& NotesPane() { return m_paneNotes; }
  CExtControlBar& ToolboxPane() { return m_paneToolbox; }
  CCellKindsGrid& Grid() { return m_wndGrid; }
  CExtStatusControlBar& StatusBar() { return m_wndStatusBar; }
  // The colour the Formatting bar's colour button applies.
  COLORREF TextColour() const { return m_clrText; }

  // The window View > Ribbon Frame brings to the front; not owned.
  HWND m_hWndRibbonFrame = NULL;

 protected:
// Building the frame, in the order OnCreate calls them
  bool CreateMenuBar();
  static void AddLookMenu(HMENU hMenu);
  bool CreateToolBars();
  bool CreateStatusBar();
  bool CreatePanes();
  bool CreatePane(CExtControlBar& pane, UINT nID, const char* pszCaption);
  bool CreateTextContent(CExtEdit& wndEdit, CExtControlBar& pane, const char* pszText);
  void DockPanes();
  bool SetUpCustomization();
  bool SetFormatBarPictures();

// CExtCustomizeSite overrides: what the bars' fields and colour button show
  bool InitPopupListBoxContent(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               CListBox& wndListBox) override;
  void PrepareFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                        CString& sFieldText) override;
  void SetFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sFieldText,
                    LPCTSTR lpszNewText) override;
  bool GetColorItemColor(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, COLORREF& clr,
                         int nWhich) override;

// Message handlers
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnShowcaseCommand(UINT nID);
  void OnLook(UINT nID);
  void OnUpdateLook(CCmdUI* pCmdUI, UINT nID);
  void OnToggleBar(UINT nID);
  void OnUpdateToggleBar(CCmdUI* pCmdUI, UINT nID);
  void OnUpdateStatusLook(CCmdUI* pCmdUI);
  void OnUpdateStatusPosition(CCmdUI* pCmdUI);
  void OnCustomize();
  void OnShowRibbonFrame();
  void OnExit();
  LRESULT OnColourChosen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The colour the Formatting bar's colour button shows.
  COLORREF m_clrText = RGB(192, 32, 32);
  // What each tool bar field holds, by the field's command.
  std::map<UINT, CString> m_mapFieldTexts;

  CExtMenuControlBar m_wndMenuBar;
  CExtToolControlBar m_wndStandardBar;
  CExtToolControlBar m_wndFormatBar;
  CExtStatusControlBar m_wndStatusBar;
  CWnd m_wndProgress;
  CCellKindsGrid m_wndGrid;

  // Panes and what they hold.
  CExtControlBar m_paneFolders, m_paneProperties, m_paneReport, m_paneSearch;
  CExtControlBar m_paneOutput, m_paneTasks, m_paneToolbox, m_paneNotes;
  CFolderTreeGrid m_wndFolders;
  CMailReportGrid m_wndReport;
  CExtEdit m_wndProperties, m_wndSearch, m_wndOutput, m_wndTasks, m_wndToolbox, m_wndNotes;

  // Auto-hidden panes slide out of a strip at the frame's side.
  CExtDynAutoHideSlider m_wndAutoHideSlider;
  CExtDynAutoHideArea m_wndAutoHideAreas[4];
};
