#pragma once
// CExtRibbonBar: the ribbon bar, the page that also holds the tab row, the
// quick access toolbar and the File button. An application docks it at the
// top of its frame; the File button stands first in the tab row.
//
// The quick access commands, the context menus and the bar's saved state
// are CExtRibbonBarQatb.cpp's; the tab pages, the collapsed ribbon and the
// keyboard CExtRibbonBarTabs.cpp's.
//
// Caption (CExtRibbonBar.cpp, CExtRibbonBarCaption.cpp): the File button
// and, above the ribbon, the quick access buttons lead the tab row; below
// the ribbon they get a row of their own. In a skinned frame whose look
// draws the ribbon into the caption, the bar joins the frame
// (CExtNcFrameImpl::IExtNcFrameImplBridge): the frame's client area
// reaches up by the caption height, the bar paints that strip with the
// frame's caption, the File button and the quick access buttons in it, and
// relays the strip's mouse messages to the frame as non-client ones.

#include <functional>

#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/painters/CExtWindowCover.h"

class CExtRibbonNode;
class CArchive;

class CExtRibbonBar : public CExtRibbonPage, public CExtNcFrameImpl::IExtNcFrameImplBridge {
  DECLARE_DYNCREATE(CExtRibbonBar)

 public:
  // Bar flag bits.
  enum : BYTE {
    // Painting on behalf of the frame's non-client painting.
    BAR_FLAG_NC_PAINTING = 0x01,
    // A tab of a collapsed ribbon shows its page in a popup.
    BAR_FLAG_TAB_POPUP_MODE = 0x02,
  };

  CExtRibbonBar();
  ~CExtRibbonBar() override;

// Attributes
  // Cached height of the caption strip; -1 until computed.
  mutable INT m_nCaptionHeightCache;
  // The skinned frame the bar joined; null without one.
  CExtNcFrameImpl* m_pNcFrameImpl;
  // Passed to the painter with the caption text.
  CString m_sCaptionSeparator;
  // The button whose context menu opened last; -1 none.
  INT m_nContextButtonIndex;
  BYTE m_nBarFlags;
  // Where the quick access buttons lie; empty when none.
  CRect m_rcQatb;
  // The frame caption's text rectangle once the quick access toolbar has
  // taken its place.
  CRect m_rcCaptionText;
  // Not owned (the toolbar deletes its buttons); null without a File button.
  CExtRibbonButtonFile* m_pFileButton;
  // Where the frame's title was drawn last, in the frame's window
  // coordinates; empty while it has no room.
  CRect m_rcCaptionTitle;

  // The first child of the ribbon root of each kind; null without a root or
  // without such a child.
  CExtRibbonNode* FindFileNode() const;
  CExtRibbonNode* FindQatbCollectionNode() const;
  CExtRibbonNode* FindTabPageCollectionNode() const;

// Operations
  // Changes the bar's geometry so that the frame lays itself out again:
  // fnChange runs, the buttons are placed and the parent frame recalculates
  // its layout (or the parent repositions its bars). While the bar is in the
  // caption of a visible frame that is no child window, a cover window hides
  // the intermediate states; the queued paint messages are dispatched after
  // it goes.
  void RecalcUnderCover(const std::function<void()>& fnChange);

  // A disabled "Static" popup shown without activation exactly over the
  // frame that holds the bar in its caption, owned by it, for the scope's
  // lifetime (CExtWindowCover); nothing outside the caption or for a hidden
  // or child frame, and nothing of its own while a painter switch covers
  // the frame. The queued paint messages are dispatched when it goes.
  class CoverScope {
   public:
    explicit CoverScope(CExtRibbonBar& bar);
    ~CoverScope();
    CoverScope(const CoverScope&) = delete;
    CoverScope& operator=(const CoverScope&) = delete;
    HWND GetCoverHwnd() const { return m_cover.GetCoverHwnd(m_hWndFrame); }
    // A painter switch covers the frame: its paint waits for the switch's end.
    bool IsSwitchCovered() const { return m_bSwitchCovered; }

   private:
    CExtWindowCover m_cover;
    HWND m_hWndFrame = NULL;  // covered
    bool m_bSwitchCovered;
  };

// Overrideables
  // A mouse message of the caption strip goes to the frame as its non-client
  // counterpart with the frame's own hit code; always false, so that the
  // bar's own handling follows.
  virtual bool RelayCaptionMouseMessage(UINT message, WPARAM wParam, INT x, INT y);
  virtual bool IsTabPopupMode() const { return (m_nBarFlags & BAR_FLAG_TAB_POPUP_MODE) != 0; }
  // Returns the old mode.
  virtual bool SetTabPopupMode(bool bTabPopupMode);
  // Creates the File button at toolbar index 0 (no relayout); false, with
  // no button, when it cannot be inserted.
  virtual bool CreateFileButton();
  // The quick access expand button's size and look, from the painter; false
  // without the button.
  virtual bool MeasureQatbExpandButton(CDC& dc);
  virtual bool PaintQatbExpandButton(CDC& dc);
  virtual CExtRibbonButtonFile* GetFileButton() const { return m_pFileButton; }
  // Lays the File button out in the frame caption and, when the quick
  // access toolbar is above, its buttons right of it; false without a File
  // button, outside the caption or when the look places no File button there.
  virtual bool LayoutFileButtonArea(CDC& dc);
  // The File button drawn by the look in the caption; false without a File
  // button, outside the caption or when the look draws none.
  virtual bool PaintFileButtonArea(CDC& dc);
  // The frame the bar joined, found again while it has none.
  virtual CExtNcFrameImpl* GetNcFrameImpl() const { return m_pNcFrameImpl; }

// Quick access toolbar commands, context menus and the bar's saved state
// (CExtRibbonBarQatb.cpp). The menus send their commands to the bar window.
  enum : DWORD {
    // Node flag of a quick access command the user added.
    NODE_FLAG_QATB_USER_ADDED = 0x01000000,
  };
  enum : UINT {
    // The track flags of the context menus.
    QATB_MENU_TRACK_FLAGS = 0x108900,
  };
  // The menu of a ribbon button (x, y in client coordinates): none for the
  // File button, the quick access expand button, tabs and right buttons; a
  // launcher stands for its group, a group for its top-level group, and a
  // button with children that is no group gets none. True when shown.
  virtual bool TrackButtonContextMenu(CExtBarButton* pTBB, UINT nFlags, int x, int y);
  // The menu of an empty ribbon area: not over the caption text, and only
  // where the parent window's hit test answers client. True when shown.
  virtual bool TrackRibbonContextMenu(UINT nFlags, int x, int y);
  // A right press after the caption relay: the button menu of the button
  // under the point, else the area menu. True when a menu opened.
  virtual bool OnRibbonRButtonDown(UINT nFlags, CPoint point);
  // The button menu of a ribbon button pressed in another window (a
  // gallery, its scroll bar): the button's ribbon bar, or for a button of a
  // popup page the main bar's button of the same command, tracks it at the
  // point (in that window's client coordinates). True when shown.
  static bool TrackButtonContextMenuFrom(CExtBarButton* pTBB, HWND hWndFrom, UINT nFlags, CPoint point);
  // A quick access button whose command node the user added.
  bool IsUserAddedQatbButton(const CExtBarButton* pTBB) const;
  // A new quick access button for the node (which becomes a user-added
  // command of the quick access collection), placed at the end of the
  // toolbar and before the expand button; false, with nothing changed, on
  // failure (the node stays the caller's).
  bool AppendUserQatbButton(CExtRibbonNode* pNode);
  // Takes a user-added quick access button off the list and the toolbar
  // and deletes its node.
  void DeleteUserQatbButton(CExtBarButton* pTBB);
  // User-added buttons go, built-in ones are shown again.
  void ResetQatbButtons();
  // Asks whether the quick access toolbar goes back to its default contents
  // (strings 30517 and 30518, English when missing: a missing text must not
  // skip the question); true for Yes. The top-level parent of pWndAsking
  // owns the question.
  static bool ConfirmQatbReset(CWnd* pWndAsking);
  // Keeps the items of menu 30510 for a button menu (bButtonMenu; Add or
  // Remove by bQatbTarget, each followed by a separator) or for the area
  // menu and the quick access expand button: Customize, Reset, the
  // placement away from the current one (not for a button off the toolbar)
  // and Minimize (unbound, enabled, checked while collapsed, after a
  // separator); removes the rest.
  void FilterQatbMenu(CExtPopupMenuWnd& popup, bool bButtonMenu, bool bQatbTarget) const;
  // The relayout after a quick access change, with the caption repainted
  // when the toolbar lies in it.
  void RecalcAfterQatbChange();
  // The commands (the menus' receiver is the bar window).
  virtual void OnQatbAddCommand();
  virtual void OnQatbRemoveCommand();
  virtual void OnQatbCustomize();
  virtual void OnQatbReset();
  virtual void OnQatbPlacement(bool bAbove);
  virtual void OnRibbonMinimize();
  // Runs the options dialog for this bar with the page of the dialog id
  // (0: the quick access toolbar page).
  void ShowOptionsDialog(UINT nPageId) override;
  // The bar's commands and their update (enabled; Minimize checked while
  // collapsed), then the bar's usual routing.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The page's state, then the quick access toolbar: the count of built-in
  // entries, the (command id, kind) pairs in toolbar order (kind 0
  // user-added, 1 built-in, 3 hidden built-in), the user-added nodes. A
  // loaded archive is read and checked whole, the site's and the page's
  // parts with the toolbar's, before any of it is applied: a bad one
  // answers false and leaves menus, bars, options, the page state and the
  // toolbar as they were.
  bool ArchiveCustomizationState(CArchive& ar, bool bRethrow = false) override;

// CExtRibbonPage overrides
  // A bottom button of the File menu runs at the File button when it takes
  // it, else as on the page (Options, Exit); either way the record is
  // marked handled.
  bool OnFileMenuCommand(FileMenuInvocation& invocation) override;
  // A bottom button of the File menu asks for its picture and text and is
  // measured or painted: Options gets bitmap 30521 and, without a text,
  // string 30521 ("Options"); Exit bitmap and string 30520 ("Exit"); the
  // File button may take it over, else the look measures or paints it.
  void PrepareFileMenuItem(FileMenuQuery& query, CExtCmdIcon& icon, CString& sText) override;
  // Appends the quick access toolbar page's class (CExtRibbonBarQatb.cpp).
  void RegisterOptionsPages(CArray<CRuntimeClass*, CRuntimeClass*>& arr) override;
  // In the caption of a skinned frame that is active now.
  bool IsInFrameCaption() const override;
  // 0 outside the frame caption; the look's caption height, cached.
  INT GetCaptionHeight() const override;
  INT GetTabExtraHeight() const override;
  // The File button, then the quick access buttons (above, in the tab row,
  // unless the caption takes them; below, in their row, aligned by the
  // look), then the page's tabs and right buttons in the rest of the row.
  void PlaceTabRow(CDC& dc, const RECT& rcTabRow) override;

// CExtMenuControlBar overrides
  // In the frame caption the menu keeps clear of the square of the caption
  // height at the bar's top-left corner (when opened without a point or
  // from a point in it).
  bool OpenSystemMenu(CWnd* pWnd, const POINT* pPoint, bool bByKeyboard, const RECT* prcExclude,
                      DWORD dwTrackFlags, bool bAttached) override;

// CExtToolControlBar overrides
  // Both forget the File button when it goes.
  void ClearButtons() override;
  bool DeleteButtonAt(int nIndex, bool bRecalc = true) override;
  // Offered to the caption relay first.
  bool DispatchMouseMove(UINT nFlags, CPoint point) override;
  // Outside the caption the File button paints over the page; a collapsed
  // ribbon with the quick access toolbar above gets the bar's bottom edge.
  void DoPaint(CDC* pDC) override;

// CExtControlBar overrides
  // In the caption (and not for the frame's own painting) the page's
  // background, then the frame's caption under the strip with the ribbon's
  // part of it, the File button and the quick access buttons.
  void PaintClientBackground(CDC& dc) override;
  // The caption's cache and rectangles are dropped and the frame found
  // again; the frame then recalculates under a cover window.
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// CExtNcFrameImpl::IExtNcFrameImplBridge
  HWND GetBridgeHostHwnd() const override { return GetSafeHwnd(); }
  bool IsBridgeEnabled() const override { return IsInFrameCaption(); }
  void PaintCaptionBackground(CDC& dc, CRect rcWnd, CRect rcClient) override;
  void PaintCaptionText(CDC& dc, LPCTSTR lpszText, CRect rcText) override;
  HRGN AdjustWindowRegion() override;
  HRGN GetTopLeftSizingRegion() override;
  bool GetCaptionButtonRect(UINT nSC, RECT* pRect) override;
  bool GetNcPartRect(RECT* pRect, int nHitTest, bool bScreen, bool bSizableH, bool bSizableV,
                     MINMAXINFO* pMmi) override;
  bool IsCaptionIconVisible(RECT* pRectIcon) override;
  bool LayoutCaption(RECT* pRectText, UINT* pnTextFormat) override;

// Tab pages, collapsed ribbon and keyboard (CExtRibbonBarTabs.cpp)
 public:
  // Shows the page of the collection's index: only the selected page's
  // groups exist as buttons. True with nothing done for the page shown;
  // false without pages, for an index past the last page, or when
  // OnTabPageSelecting refuses. With bAnimate the two tabs fade.
  virtual bool SelectTabPage(INT nIndex, bool bAnimate);
  // Hooks around a page change: the first may refuse (true when the root
  // has a tab page collection) and may turn the fade off.
  virtual bool OnTabPageSelecting(INT nOldIndex, INT nNewIndex, bool* pbAnimate);
  virtual void OnTabPageSelected(INT nOldIndex, INT nNewIndex);
  // A collapsed ribbon in tab popup mode shows the tab's page in a popup
  // under the tab row; false otherwise or when tracking fails. From the
  // keyboard the popup's first button is selected.
  virtual bool ShowPageInPopup(CExtRibbonButtonTabPage* pTab, bool bFromKeyboard);

// CExtRibbonPage overrides (tab pages)
  // The wheel over an expanded bar selects the next (negative delta) or
  // previous tab, without wrapping; false when declined.
  bool HandleTabMouseWheel(UINT nKeys, INT nDelta, INT x, INT y) override;
  // The tab row: the painter's tab height for the bar.
  INT GetTabRowHeight() const override;
  // Nothing while the state stays; else the page's change and the frame's
  // relayout.
  void SetRibbonExpandedRecalc(bool bExpanded) override;

// CExtToolControlBar overrides (tab pages and keyboard)
  // Closes the ribbon popups, then the page's building, then the File
  // button.
  bool SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode) override;
  // A tab selects its page and, collapsed in tab popup mode, shows it in a
  // popup; false: the button's own command still runs.
  bool OnButtonCommand(CExtBarButton* pTBB) override;
  // Alt and the arrows across the File button, quick access buttons, tabs
  // and right buttons; Tab and the rest through the toolbar.
  int OnKeyNavigate(UINT nKey, int nCurrent) override;
  // Left and Right from a button inside a group never reach a tab.
  bool QueryKeyNavOptionA(UINT nKey, int nPass, CExtBarButton* pFrom, CExtBarButton* pTo) override;
  // File button, quick access buttons (above), selected tab, right
  // buttons, the page's buttons, quick access buttons (below).
  bool CollectLeafButtons(CPtrArray& arr) override;

 private:
  // The quick access toolbar lies in the frame caption the bar paints.
  bool IsQatbInCaption() const;
  // Appends the selectable buttons of the shown page's groups, in bar
  // order.
  void AddPageLeafButtons(CPtrArray& arr);
  // Closes an open group popup and the page popup.
  void CloseRibbonPopups();
  // Deletes the button and every button below it (no relayout).
  void DeleteButtonTree(CExtBarButton* pTBB);

 protected:
  // The page's subclassing, then the frame is looked up.
  void PreSubclassWindow() override;
  void PostNcDestroy() override;
  // Mouse buttons of the caption strip go through the relay first; then a
  // right press goes to OnRibbonRButtonDown, and the right release and
  // double click are swallowed.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Quick access toolbar internals (CExtRibbonBarQatb.cpp)
  // Loads menu 30510, filters it (FilterQatbMenu) and tracks it at the
  // client point.
  bool TrackQatbMenu(bool bButtonMenu, bool bQatbTarget, int x, int y);

// Caption internals
  // The quick access buttons that take part in a layout: shown and not
  // hidden, in list order.
  void CollectPlacedQatbButtons(CArray<CExtBarButton*, CExtBarButton*>& arr) const;
  // How far the frame's caption buttons reach in from the frame window's
  // right edge; 0 without a skinned frame or caption buttons.
  LONG CaptionButtonsReach() const;
  // The bar's client x left of which the quick access buttons in the
  // caption stay: the caption buttons, and a strip of caption to grab the
  // frame by, keep their room. LONG_MAX without caption buttons.
  LONG CaptionQatbLimit() const;
  // The frame keeps room in its caption for the File button, a strip to
  // grab it by and its caption buttons.
  void RaiseFrameMinTrackWidth(HWND hWndFrame, MINMAXINFO& mmi) override;
  // Narrows the title's rectangle (frame window coordinates) to the room
  // between the File button and the quick access toolbar on its left and
  // the frame's caption buttons on its right.
  void ClampCaptionTitle(CRect& rcTitle) const;
};
