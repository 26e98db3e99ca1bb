#pragma once
// CExtRibbonPage: the ribbon page bar. It holds the ribbon buttons (groups
// and their children are buttons of the one flat list) and answers the
// metrics every ribbon button asks of its page: body height, group margins,
// spacing and captions, display flags. A popup copy of a page shows one
// collapsed group, or a whole tab page, in a ribbon popup.
//
// Layout (CExtRibbonPageLayout.cpp): every placement starts with all groups
// at visual level 10 and expanded, lowers whole groups one at a time,
// rightmost first, level by level, then collapses groups into single
// buttons until the row fits; the tab row above narrows its tabs when they
// do not fit and fades the separators between them.
//
// Behaviour (CExtRibbonPage.cpp, CExtRibbonPageSite.cpp): the page builds
// its buttons from a ribbon node tree and enters the top-level ones into
// four lists (groups, tabs, right-end buttons, quick access buttons). A
// main page is its own customize site: a default command set, a category
// per tab page, and a state word (quick access placement, expanded) after
// the site's saved state. A popup copy answers every field and popup hook
// and gallery notification through its main page and closes its chain of
// popups when one of its commands runs.
//
// Painting and input (CExtRibbonPagePaint.cpp, CExtRibbonPageInput.cpp):
// the page paints its group area, tab row and quick access row through the
// painter and then its listed buttons; a popup copy hooks no window, keeps
// its hover while its menus are closed and hands the File menu's bottom
// buttons to the page's options dialog and frame closing.

#include "classlib/CArray.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"
#include "uilib/ribbon/CExtToolBoxWnd.h"

#include <vector>

class CExtRibbonButtonGroup;
class CExtRibbonButtonTabPage;
class CExtRibbonButtonQuickAccessContentExpand;
class CExtRibbonButtonFile;
class CExtRibbonButtonGallery;
class CExtRibbonGalleryPopupMenuWnd;
class CExtRibbonGalleryWnd;
class CExtRibbonNode;
class CExtRibbonPopupMenuWnd;

// The page is a menu bar: the button whose popup (a collapsed group's page,
// the file menu) is open is its pending-track button.
class CExtRibbonPage : public CExtMenuControlBar, public CExtCustomizeSite {
  DECLARE_DYNCREATE(CExtRibbonPage)

 public:
  enum : BYTE {
    // The page is a popup copy of the ribbon's page.
    FLAG_POPUP_COPY = 0x01,
    // The popup copy shows a whole tab page (else one collapsed group).
    FLAG_POPUP_FULL_LAYOUT = 0x02,
  };

  // Ribbon state bits.
  enum : BYTE {
    STATE_EXPANDED = 0x01,
    STATE_QATB_ABOVE = 0x02,
  };

  CExtRibbonPage();
  ~CExtRibbonPage() override;

// Attributes
  BYTE m_nRibbonPageFlags;
  // For a popup copy: the page whose button opened the popup, and the page
  // its chain leads back to; NULL on a main page.
  HWND m_hWndOwnerPage;
  HWND m_hWndParentPage;
  // The popup of a collapsed group while it exists; the popup clears the
  // link when it goes.
  CExtRibbonPopupMenuWnd* m_pGroupPopup;
  // The popup of a whole tab page while the ribbon is collapsed, or null.
  CExtRibbonPopupMenuWnd* m_pPagePopup;

  // A popup copy showing one collapsed group.
  bool IsGroupPopupCopy() const {
    return (m_nRibbonPageFlags & (FLAG_POPUP_COPY | FLAG_POPUP_FULL_LAYOUT)) == FLAG_POPUP_COPY;
  }
  CExtRibbonNode* GetRibbonRoot() const { return m_pRibbonRoot; }
  // The range of visual levels the last ComputeVisualLevelRange found.
  INT GetUpperVisualLevel() const { return m_nVisualLevelUpper; }
  INT GetLowerVisualLevel() const { return m_nVisualLevelLower; }
  // The quick access toolbar sits below the ribbon.
  bool IsQatbBelowRibbon() const { return !IsQatbAboveRibbon(); }
  CExtRibbonButtonQuickAccessContentExpand* GetQatbExpandButton() const { return m_pQatbExpandButton; }

  // The main page of a popup copy: up the owner links to the first page
  // that is not a popup copy; a page with an owner link that is no popup
  // copy answers itself; null without a live owner link (a main page) and
  // for a dead or foreign link on the way.
  CExtRibbonPage* GetMainRibbonPage() const;
  // The page behind the parent link, or null.
  CExtRibbonPage* GetParentRibbonPage() const;
  // From a popup copy up the parent links: WM_CLOSE is posted to each
  // popup copy's popup window.
  void ClosePopupChain();
  // The page popup link goes. A popup the menu tracking holds is left to
  // it (it deletes the popup as it closes); one released from the
  // tracking (its group popup was opened over it) is the page's own: its
  // window is closed and the object deleted. True when a popup the
  // tracking holds still had its window.
  bool LetGoOfPagePopup();
  // A menu closed (g_nMsgNotifyMenuClosed, or called with (0xFFFF, 0)):
  // the hover goes; with wParam a popup copy closes its chain; open group
  // and page popups are told too. 0.
  LRESULT OnMenuClosedNotify(WPARAM wParam, LPARAM lParam);

// Overrideables
  // A category per tab page (and per group straight under the root) named
  // by string 30545 ("%s Tab"), holding the customizable commands below.
  virtual void BuildCategoriesFromRibbonTree(CExtCustomizeCmdTreeNode* pNode, LPCTSTR lpszCategory);
  // The category name of a tab page (or group) node: string 30545 ("%s Tab",
  // English when missing) filled with the node's toolbar text, else its
  // menu text.
  static CString FormatTabCategory(const CExtCustomizeCmdTreeNode* pNode);
  // Places the buttons, relayouts the frame around the page and redraws.
  virtual void RecalcRibbonLayout();
  // The four button lists: the index of a button or -1; the button at an
  // index or null out of range; the count.
  virtual int FindRightButton(const CExtBarButton* pTBB) const;
  virtual CExtBarButton* GetRightButtonAt(int nIndex) const;
  virtual int GetRightButtonCount() const;
  virtual bool IsRibbonExpanded() const;
  // Collapsed, the groups are hidden and only the tab row is placed.
  virtual void SetRibbonExpanded(bool bExpanded, bool bRecalc);
  // SetRibbonExpanded with a relayout (the bar adds its own steps).
  virtual void SetRibbonExpandedRecalc(bool bExpanded) { SetRibbonExpanded(bExpanded, true); }
  virtual bool IsQatbAboveRibbon() const;
  virtual void SetQatbAboveRibbon(bool bAbove, bool bRecalc);
  // The height of a quick access toolbar row: the painter's.
  virtual INT GetQatbHeight() const;
  // Where the quick access buttons lie in their row below the ribbon: 0
  // centred, 1 at the right, other values at the left (the painter's).
  virtual INT GetQatbAlignment() const;
  virtual int FindQatbButton(const CExtBarButton* pTBB) const;
  virtual CExtBarButton* GetQatbButtonAt(int nIndex) const;
  virtual int GetQatbButtonCount() const;
  virtual int FindTabPageButton(const CExtBarButton* pTBB) const;
  virtual CExtRibbonButtonTabPage* GetTabPageButtonAt(int nIndex) const;
  virtual int GetTabPageButtonCount() const;
  virtual int FindGroupButton(const CExtBarButton* pTBB) const;
  virtual CExtRibbonButtonGroup* GetGroupButtonAt(int nIndex) const;
  virtual int GetGroupButtonCount() const;
  // Margins inside a group (or around a button): the painter's.
  virtual CRect GetGroupMargins(CExtBarButton* pTBB);
  // The gap beside a top-level group: the painter's group spacing.
  virtual INT GetGroupSpacing(CExtRibbonButtonGroup* pGroup, INT nSide);
  // The gap of a ribbon button: 2.
  virtual INT GetButtonSpacing(CExtBarButton* pTBB, INT nSide);
  // A whole-page popup shows every caption; otherwise only groups without
  // a parent button have one.
  virtual bool HasGroupCaption(CExtBarButton* pGroup);
  // 0 for null or a group inside a group; else the painter's text height.
  virtual INT GetGroupCaptionHeight(CExtBarButton* pGroup);
  virtual bool IsGroupCaptionAtTop(CExtBarButton* pGroup);
  // The caption strip of the group's paint rectangle; empty without one.
  virtual CRect GetGroupCaptionRect(CExtBarButton* pGroup);
  // The group's paint rectangle without its caption strip, less margins.
  virtual CRect GetGroupContentRect(CExtBarButton* pGroup);
  // Node flag bits 21 (centre), 22 (spread) and 23 (centre in rows) of the
  // button's active node; all false without a node.
  virtual void GetButtonDisplayFlags(CExtBarButton* pTBB, bool* pbCenter, bool* pbSpread,
                                     bool* pbCenterInRows = NULL);
  // Sets a visual level on the children of the parent (the page's groups
  // for null), skipping hidden ones with their subtrees; under a parent
  // bShow shows and bHide hides; at the top bUncollapse expands groups.
  virtual void ApplyVisualLevel(CExtBarButton* pParent, INT nLevel, bool bShow, bool bHide,
                                bool bUncollapse);
  // One reduction step over the children of the parent (the groups for
  // null), last to first: the level pass lowers buttons above the level to
  // it (a whole group at the top), the collapse pass collapses groups whose
  // collapse level is above it. Returns how many buttons changed, stopping
  // at nCount. With bRaise the comparison is reversed.
  virtual INT ReduceGroups(CExtBarButton* pParent, INT nLevel, INT nCount, bool bRaise,
                           bool bCollapsePass);
  // Margins between the page body and its groups: the painter's.
  virtual CRect GetPageContentMargins();
  // The range of levels at which the groups change: every level where a
  // group's or a descendant's size changes, and the groups' collapse levels.
  virtual void ComputeVisualLevelRange();
  // The size of the row of visible groups from (x, y), placing them with
  // bPlace; the number of groups measured goes to pnCount. A collapsed page
  // measures nothing.
  virtual CSize MeasureGroupRow(CDC& dc, INT x, INT y, bool bPlace, INT* pnCount = NULL);
  // Stretches every visible group over the group area and lets it lay out
  // its buttons; a collapsed page hides its groups.
  virtual void PlaceGroups(CDC& dc, const RECT& rcGroupArea);
  // Right buttons from the right end, tabs from the left; tabs that do not
  // fit are narrowed (not below 20 pixels) and the separator opacity set.
  virtual void PlaceTabRow(CDC& dc, const RECT& rcTabRow);
  // The opacity of the separators between the tabs after the last
  // placement of the tab row: 0 while the tabs lost at most about a quarter
  // of their width, up to 255 when no width was left.
  virtual BYTE GetTabSeparatorOpacity(const CExtBarButton* pTabButton) const;
  // The page is drawn into the frame's caption: false on a page.
  virtual bool IsInFrameCaption() const { return false; }
  // Adjusts the tab-row rectangle before it is used: nothing on a page.
  virtual void AdjustTabRowRect(RECT* /*pRect*/) {}
  // How far the tabs reach below the tab row, the tab row's height and the
  // caption band's: 0 on a page.
  virtual INT GetTabExtraHeight() const { return 0; }
  virtual INT GetTabRowHeight() const { return 0; }
  virtual INT GetCaptionHeight() const { return 0; }
  // The quick access row below the ribbon: 0 while it sits above.
  virtual INT GetQatbBelowHeight() const;
  // Expanded: the painter's page body height for the button (or the page);
  // collapsed: the painter's strip left under the tabs while the quick
  // access toolbar is above, else 0.
  virtual INT GetPageBodyHeight(CExtBarButton* pTBB);

// CExtToolControlBar overrides
  // A ribbon button.
  CExtBarButton* CreateBarButton(UINT nCmdID, UINT nStyle) override;
  // The ids are ignored: no buttons (SetButtonsFromNode (null)).
  bool InitButtonsFromIds(const UINT* pIDs, int nCount) override;
  // No chevron.
  CExtBarContentExpandButton* CreateChevronButton() override { return NULL; }
  // A popup copy closes its chain of popups; false: the command runs.
  bool OnButtonCommand(CExtBarButton* pTBB) override;
  // The main page's site for a popup copy, else the toolbar's.
  CExtCustomizeSite* GetOwnerCustomizeSite() const override;
  // No gripper and no borders.
  bool QueryGripperMetrics() override;
  // The toolbar's insertion; a top-level button also enters its list.
  bool InsertButtonObject(int nIndex, CExtBarButton* pTBB, bool bRecalc = true) override;
  // Rebuilds the buttons from a ribbon node tree (null: no buttons); false
  // for a node that is no ribbon node. A popup copy owns its root.
  bool SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode) override;
  // Fits the row of groups into the client width (a group popup copy keeps
  // its group at level 10), then places the galleries, the groups and the
  // tab row.
  void PlaceButtons() override;
  // The length wide (the parent's client width for a negative length), as
  // high as the page body, tab row, caption and quick access row below.
  CSize CalcLayoutByMode(DWORD dwMode, int nLength) override;
  // The frame's layout: the buttons are placed unless the key is current.
  DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout) override;
  // A popup copy: the menus it opens close without fading.
  bool ClosesMenusWithoutFading() const override {
    return (m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0;
  }

// Gallery hooks: gallery buttons and gallery popups report here (the
// button is null for a gallery of a popup without one). A popup copy passes
// them to its main page; a main page does nothing (an application fills
// its galleries in OnInitGalleryContent). An invoked item closes the menus.
  typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA GalleryItem;
  virtual void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                    CExtRibbonButtonGallery* pButton);
  virtual void OnGalleryItemInvoked(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                    CExtRibbonButtonGallery* pButton, GalleryItem* pItem);
  virtual void OnGalleryItemInserted(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                     CExtRibbonButtonGallery* pButton, GalleryItem* pItem);
  virtual void OnGalleryItemRemoved(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                    CExtRibbonButtonGallery* pButton, GalleryItem* pItem);
  virtual void OnGalleryItemExpanded(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                     CExtRibbonButtonGallery* pButton, GalleryItem* pOld, GalleryItem* pNew);
  virtual void OnGalleryItemSelected(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                     CExtRibbonButtonGallery* pButton, GalleryItem* pOld, GalleryItem* pNew);
  virtual void OnGalleryItemHovered(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                    CExtRibbonButtonGallery* pButton, GalleryItem* pOld, GalleryItem* pNew);

// CExtCustomizeSite overrides
  // The ribbon always uses its default command set.
  CCmdSet* GetDefaultCmdSet() const override;
  CCmdSet* FindCmdSetForActiveView() override;
  CCmdSet* GetForcedCmdSet() const override;
  // Nothing is forced: null.
  CCmdSet* SetForcedCmdSet(CCmdSet* pCmdSet) override;
  // The main page's for a popup copy; else the page while it has a window.
  CWnd* GetCustomizedWnd() const override;
  // Commands are not dragged out of the ribbon: false.
  bool DoDragCommand(CExtCustomizeSite::ICustomizeDropSource* pSource, CExtCustomizeCmdTreeNode* pNodeBasic,
                     CExtCustomizeCmdTreeNode* pNode, const RECT& rcItem) override;
  // The page registers as a bar of its own site.
  void OnCustomizationEnabled() override;
  // The site's state, then the page's state word: bit 0 quick access
  // toolbar above, bit 1 expanded. A load reads and checks both before it
  // applies either: a refused state changes nothing.
  bool ArchiveCustomizationState(CArchive& ar, bool bRethrow = false) override;
  // Field and popup hooks: a popup copy answers through its main page;
  // after an accepted or cancelled list and a set field text it closes its
  // chain of popups. The field-resizing hooks are the site's.
  bool VerifyFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                       const CString& sTextBefore, const CString& sTextAfter) override;
  void PrepareFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                        CString& sFieldText) override;
  void SetFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sFieldText,
                    LPCTSTR lpszNewText) override;
  bool HookFieldEditorMessage(LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam,
                              CWnd* pEditor, CExtCustomizeCmdTreeNode* pNode,
                              CExtBarButton* pButton) override;
  CExtPopupMenuWnd* CreateFieldDropDown(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                        HWND hWndCmdReceiver) override;
  bool AdjustPopupListBoxStyle(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               DWORD& dwListBoxStyle) override;
  void GetPopupListBoxSize(CSize& sizeListBox, CExtBarButton* pButton,
                           CExtCustomizeCmdTreeNode* pNode) override;
  bool InitPopupListBoxContent(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               CListBox& wndListBox) override;
  bool OnPopupListBoxSelChange(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               CListBox& wndListBox) override;
  bool OnPopupListBoxSelAccept(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               CListBox& wndListBox) override;
  bool OnPopupListBoxSelCancel(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               CListBox& wndListBox) override;
  bool OnPopupListBoxClosed(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                            CListBox& wndListBox) override;
  bool DrawPopupListBoxItem(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                            CListBox& wndListBox, LPDRAWITEMSTRUCT pDIS) override;
  bool MeasurePopupListBoxItem(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               CListBox& wndListBox, LPMEASUREITEMSTRUCT pMIS) override;
  CSize GetListItemTextMargins(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode) override;
  bool GetDatePickerPopupLayout(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                CSize& sizeCalendarGrid, DWORD& dwDatePickerStyle) override;
  bool InitDatePickerPopup(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                           CExtDatePickerWnd* pDatePicker) override;
  bool OnDatePickerSelection(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                             const CExtDatePickerWnd::SELECTION_NOTIFICATION* pSelection) override;
  bool QueryFieldHook(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sText,
                      CObject* pSource) override;
  bool GetColorItemColor(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, COLORREF& clr,
                         int nWhich) override;
  bool GetColorDefaultButtonText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                 CString& sText) override;
  bool GetColorCustomButtonText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                CString& sText) override;
  void MakeColorItemIcon(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, COLORREF clr,
                         CExtCmdIcon& icon) override;
  bool OnColorItemChanged(CExtCustomizeCmdTreeNode* pNode, COLORREF clr) override;
  bool NotifyColorItemChanged(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, bool bNotify,
                              COLORREF clr, LPARAM lParam) override;
  bool QueryColorItemHook(CExtCustomizeCmdTreeNode* pNode) override;

// CExtHookSink overrides (of the menu bar's and the site's sinks)
  // The site query at the page's own window is answered with this page;
  // the popup chain messages are left alone; the rest to the menu bar's.
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;

// Tab row wheel and the File menu's bottom buttons
  // The wheel over the tab row moves the tab selection: a page declines
  // (false). x and y are the screen point of WM_MOUSEWHEEL.
  virtual bool HandleTabMouseWheel(UINT nKeys, INT nDelta, INT x, INT y);
  typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY FileMenuQuery;
  typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_INVOCATION FileMenuInvocation;
  // Measures or paints a bottom button of the File menu: nothing on a page.
  virtual void PrepareFileMenuItem(FileMenuQuery& /*query*/, CExtCmdIcon& /*icon*/, CString& /*sText*/) {}
  // Options opens the options dialog, Exit closes the frame; true (and the
  // record marked handled) when the button was one of the two.
  virtual bool OnFileMenuCommand(FileMenuInvocation& invocation);
  // SC_CLOSE to the parent window unless that is a child window.
  virtual void CloseFrame();
  // Runs the options dialog on the page with the id: nothing on a page.
  virtual void ShowOptionsDialog(UINT /*nPageId*/) {}
  // The page classes of the options dialog, appended in their order; a page
  // registers none.
  virtual void RegisterOptionsPages(CArray<CRuntimeClass*, CRuntimeClass*>& /*arrPageRTCs*/) {}

// CExtToolControlBar overrides (painting and input)
  // Closing a tracked menu closes an open group popup, and the page popup
  // unless its own group popup is open.
  void OnTrackingMenuClosed() override;
  // A page inside a popup keeps its hover while none of its menus is open.
  bool KeepsHoverWhileMenuOpen() const override;
  // The painter's standard font, whatever the orientation.
  CFont* GetBarFont(bool bVert = false, bool bCreate = true) override;
  // Keys also move onto small and medium ribbon buttons and into tool groups.
  bool QueryKeyNavOptionB(CExtBarButton* pTBB, UINT nKey) override;

// CExtMenuControlBar overrides
  // No menu buttons: the ribbon keeps its buttons; with bRecalc the page is
  // redrawn and its frame relayouts. True.
  bool RebuildMenuButtons(bool bRecalc = true) override;
  // The wheel over the page goes to HandleTabMouseWheel; the rest to the
  // menu bar's.
  bool FilterFrameKeyboard(MSG* pMsg) override;

// CExtControlBar overrides
  // A move while a menu track is pending is swallowed.
  bool DispatchMouseMove(UINT nFlags, CPoint point) override;
  // Only a main page gives the focus back.
  void RestoreFocus() override;
  // The bar's fill, the group area, the tab row and the quick access row
  // below the ribbon.
  void PaintClientBackground(CDC& dc) override;

// CControlBar overrides
  // The background, then the groups (while expanded), tabs, right buttons and
  // quick access buttons (unless drawn in the frame caption).
  void DoPaint(CDC* pDC) override;

// CWnd overrides
  // In a whole-page popup keys go to the open group popup's page first.
  BOOL PreTranslateMessage(MSG* pMsg) override;

// CExtHookSink overrides (of both sinks)
  // A popup copy hooks nothing (its main page hooks the frame); a main page
  // hooks like the menu bar.
  bool HookWindow(HWND hWnd, bool bUnhook = false, bool bAddFirst = false) override;
  // A group's content button's ribbon size: while a placement places a
  // group measured before in the same state, the size it was measured at.
  CSize MeasureContentButton(CExtBarButton* pTBB, CDC& dc);

// Scrolling the row of groups (CExtRibbonPageScroll.cpp). A row that is
// still too wide once every group that can collapse has collapsed scrolls:
// each end beyond which groups lie gets a scroll button, and a click on it
// brings the next group on that side into view whole.
  enum : INT {
    // The width of a scroll button at an end of the group area.
    GROUP_SCROLL_BUTTON_WIDTH = 13,
  };
  // How far the row is scrolled to the left, in pixels, and how far it can
  // scroll (0 while the row fits).
  INT GetGroupScrollPos() const { return m_nGroupScrollPos; }
  INT GetGroupScrollRange() const { return m_nGroupScrollRange; }
  // The scroll button at the left or the right end; empty while that end
  // has nothing beyond it.
  CRect GetGroupScrollButtonRect(bool bRight) const { return bRight ? m_rcGroupScrollRight : m_rcGroupScrollLeft; }
  // Scrolls the row so that the first group cut by, or lying beyond, that
  // end's scroll button shows whole, and places the buttons again; false
  // when the row cannot scroll that way.
  bool ScrollGroups(bool bRight);
  // The narrowest client width at which every group can be scrolled into
  // view whole: the widest collapsed group between the two scroll buttons;
  // 0 without a group.
  INT CalcGroupReachWidth();

 protected:
  // A main page binds itself to its frame's command profile and enables
  // customization on itself.
  void PreSubclassWindow() override;
  // The menu-closed notification, the accelerator sync of a main page, no
  // activation of a popup copy, and the parent page repainted when a popup
  // copy goes.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Enters a top-level button into its list: groups, tabs, right buttons,
  // or quick access buttons (which get the expand button, kept last).
  void ClassifyButton(CExtBarButton* pTBB);
  // Empties the four lists (the buttons stay with the toolbar).
  void ForgetButtonLists();
  // The page's word of the saved state: bit 0 quick access toolbar above,
  // bit 1 expanded; other bits are left alone when it is applied.
  DWORD GetPageStateWord() const;
  void ApplyPageStateWord(DWORD dwState);
  // Group measures (CExtRibbonPageMeasures.cpp). While a placement steps
  // through the levels and collapses, a group is measured once per state
  // (its buttons with their levels, sizes, visibility and captions) for as
  // long as the look, its font and the page body height stay; its buttons
  // are placed once, before the groups take their final rectangles.
  struct GroupMeasures;
  // A placement starts: from here to its end every caption is asked once
  // per button and levels.
  void BeginPlacement();
  void BeginGroupMeasures();
  void EndGroupMeasures();
  // The page's buttons changed: nothing measured is kept.
  void ForgetGroupMeasures();
  void ReleaseGroupMeasures();
  // The group's size from the origin; with bPlace it is placed there.
  void MeasureGroup(CExtRibbonButtonGroup* pGroup, CDC& dc, const CPoint& pt, bool bPlace, CSize& size);
  // Places the buttons of the groups whose last measure came from the memo.
  void PlacePendingGroups(CDC& dc);
  // The placement key: the page's size and rows, the look, and every button
  // with its place, level, visibility, caption, icon and rules.
  void AppendPlacementKey(std::vector<INT_PTR>& key);
  bool IsPlacementCurrent();
  void RememberPlacement();

  // The page's own messages (CExtRibbonPageInput.cpp): true when handled,
  // with the result.
  bool HandlePageMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
  // A right press in a popup copy opens the ribbon bar's context menus.
  void OnPageRButtonDown(UINT nFlags, CPoint point);
  // The row of groups after the reduction: nRange is how much wider than
  // the page it is (0 or less: it fits). The scroll position is kept within
  // the range and the groups are measured again from it.
  void ScrollGroupRow(CDC& dc, INT nRange);
  // The scroll buttons' rectangles for the group area.
  void PlaceGroupScrollButtons(const RECT& rcGroupArea);
  // A main page's frame (the window that holds it) is not narrowed below
  // the page's reach width (CalcGroupReachWidth).
  virtual void RaiseFrameMinTrackWidth(HWND hWndFrame, MINMAXINFO& mmi);
  // Paints the scroll buttons that show, over the groups.
  void PaintGroupScrollButtons(CDC& dc);
  // Which scroll button lies under the client point: 1 right, -1 left, 0 none.
  INT GroupScrollButtonAt(CPoint point) const;
  // A press, move or release over a scroll button; true when it took it.
  bool HandleGroupScrollMouse(UINT message, CPoint point);

  CExtRibbonNode* m_pRibbonRoot;
  CArray<CExtRibbonButtonGroup*, CExtRibbonButtonGroup*> m_arrGroups;
  CArray<CExtRibbonButtonTabPage*, CExtRibbonButtonTabPage*> m_arrTabPages;
  CArray<CExtBarButton*, CExtBarButton*> m_arrRightButtons;
  CArray<CExtBarButton*, CExtBarButton*> m_arrQatbButtons;
  CExtRibbonButtonQuickAccessContentExpand* m_pQatbExpandButton;
  INT m_nVisualLevelUpper;
  INT m_nVisualLevelLower;
  BYTE m_nRibbonState;
  BYTE m_nTabSeparatorOpacity;
  // Set while the site hooks its windows, which stay with the site's sink.
  bool m_bSiteHooking;
  GroupMeasures* m_pGroupMeasures;
  // Above 0 while the page's size and move messages or the frame's layout
  // ask for a placement: those skip it when the key is what the last
  // placement left (a frame resize asks several times at one size). A
  // direct call of PlaceButtons always places.
  INT m_nSizeDrivenPlacing;
  // While the page paints, whether a popup holds it (1) or not (0), asked
  // once per paint for all its buttons; -1 outside a paint.
  signed char m_nPaintHeldByPopup;
  // The row of groups' scroll state (see ScrollGroups); the hot scroll
  // button is 1 right, -1 left, 0 none.
  INT m_nGroupScrollPos;
  INT m_nGroupScrollRange;
  CRect m_rcGroupScrollLeft;
  CRect m_rcGroupScrollRight;
  INT m_nGroupScrollHot;
  bool IsHeldByPopup() const;
};
