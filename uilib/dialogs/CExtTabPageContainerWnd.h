#pragma once
// Tab page containers: one of several page windows at a time, with a tab
// strip along one side.
//   CExtTWPC<>                       a tab strip that reports its events to
//                                    the container it lives in; made for
//                                    CExtTabWnd and CExtTabOneNoteWnd
//   CExtTabPageContainerWnd          the container
//   CExtTabPageContainerOneNoteWnd   the container with notebook tabs and,
//                                    optionally, pages in the selected
//                                    tab's colours
//
// Every page is an ordinary child window and the strip has one item per
// page (the page's handle is the item's user data). Selecting an item shows
// its page and hides the one before; Ctrl+PageDown and Ctrl+PageUp switch
// pages, also from inside pages that keep their keys to themselves. Pages
// belong to the caller: the container parents, shows, hides, moves and
// renumbers them (page n has the control id 257 + n, the strip 256) and
// destroys them only when RemovePages is told to.

#include "uilib/dialogs/CExtTabOneNoteWnd.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/foundation/CExtHookSink.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtTabPageContainerWnd;

template <class TBase>
class CExtTWPC : public TBase {
 public:
  typedef typename TBase::TAB_ITEM_INFO TAB_ITEM_INFO;

  CExtTWPC();
  ~CExtTWPC() override;

// Overrideables
  // The frame that fills the strip's context menu: the strip's parent
  // frame (the one above a floating mini frame); without a frame, the
  // parent window, or its parent when the parent is a child window.
  virtual HWND GetOwnerFrameHwnd();

// CExtTabWnd overrides
  bool NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) override;
  bool HandleButtonClick(INT nHit, bool bPressed, UINT nMouseButton, UINT nKeyFlags) override;
  // A disabled page disables its tab.
  void AdjustEffectiveItemStyle(const TAB_ITEM_INFO* pTii, DWORD& dwStyle) const override;
  // Hidden without items.
  void ShowOrHideStrip() override;
  void OnItemReordered(INT nFrom, INT nTo) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The strip object goes with its window.
  void PostNcDestroy() override;

 protected:
  CExtTabPageContainerWnd* GetContainer() const;
};

extern template class CExtTWPC<CExtTabWnd>;
extern template class CExtTWPC<CExtTabOneNoteWnd>;

class CExtTabPageContainerWnd : public CWnd, public CExtHookSink, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtTabPageContainerWnd)

 public:
  enum : UINT { ID_TAB_STRIP = 256, ID_FIRST_PAGE = 257 };
  enum : BYTE { FLAG_CREATED = 0x01 };

  CExtTabPageContainerWnd();
  ~CExtTabPageContainerWnd() override;

  // Registers "Vantrex-TabPageContainer" once; false when that fails.
  static bool RegisterTabPageContainerClass();

  virtual BOOL Create(CWnd* pParentWnd, const RECT& rcWnd = CRect(0, 0, 0, 0),
                      UINT nDlgCtrlID = UINT(-1),
                      DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN |
                                            WS_CLIPSIBLINGS,
                      CCreateContext* pContext = NULL);
  // Fills the client area where no child window covers it.
  virtual void PaintBackground(CDC& dc);
  // Page ids become 257 + their item index.
  virtual void RenumberPages();
  // Lays the strip and the selected page out and shows the page.
  virtual void ShowSelectedPage();
  // As ShowSelectedPage, and every other page takes the selected page's
  // place.
  virtual void RecalcLayout();
  virtual CExtTabWnd* CreateTabStrip();
  // The strip's buttons; the frame's main pane passes them to the frame.
  virtual bool OnTabWndClickedButton(INT nHit, bool bPressed, UINT nMouseButton,
                                     UINT nKeyFlags);
  // After the strip's items were reordered by dragging.
  virtual void OnStripItemsChanged(INT nFrom, INT nTo);
  // Asked before (bQuery) and told after a selection change.
  virtual bool OnStripSelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery);

// Operations
  // Adds a page at nPos (out of range appends) with its tab; the first page
  // is always selected. False when the page or the container is not a
  // window.
  bool PageInsert(HWND hWndPage, const CExtCmdIcon* pIcon = NULL, LPCTSTR lpszText = NULL,
                  INT nPos = -1, bool bSelect = false);
  bool PageInsert(CWnd* pWndPage, const CExtCmdIcon* pIcon = NULL, LPCTSTR lpszText = NULL,
                  INT nPos = -1, bool bSelect = false);
  // Removes nCount pages from nIndex, hiding them and, with bDestroyWindow,
  // destroying them; the page before the first removed one (or page 0) is
  // selected. The number of pages removed.
  INT RemovePages(INT nIndex, INT nCount = 1, bool bDestroyWindow = true);
  // Steps to the next (previous) visible and enabled page, round the end;
  // only while the focus is inside the container and there are two pages.
  bool SelectNextPage(bool bForward);
  // Close button of the strip (shown, and enabled as a command).
  bool HasCloseButton() const;
  void EnableCloseButtonCommand(bool bEnable);

// Attributes
  CExtTabWnd* GetTabStrip() const { return m_pWndTab; }
  // NULL when the page is not a window (any more).
  HWND GetPageHwnd(INT nIndex) const;
  INT GetPageCount() const;
  INT GetSelectedPageIndex() const;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// CExtHookSink overrides
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The strip, made once; false when it cannot be.
  bool CreateStripOnce();
  // The item of a new page; the notebook container gives it colours.
  virtual bool InsertPageItem(HWND hWndPage, const CExtCmdIcon* pIcon, LPCTSTR lpszText,
                              INT nPos);
  bool PageInsertImpl(HWND hWndPage, const CExtCmdIcon* pIcon, LPCTSTR lpszText, INT nPos,
                      bool bSelect, COLORREF clrLight, COLORREF clrDark);
  // Ctrl+PageDown or Ctrl+PageUp; switches pages and answers true.
  bool HandlePageSwitchKey(UINT message, WPARAM wParam);
  // Hooks every window inside the page, leaving nested containers alone.
  void HookPageDescendants(HWND hWndParent);
  void PrintContainer(HDC hDC, LPARAM lParamFlags);

  CExtTabWnd* m_pWndTab;
  BYTE m_nFlags;
  // Colours of the page being inserted by the notebook container.
  COLORREF m_clrInsertLight, m_clrInsertDark;
};

class CExtTabPageContainerOneNoteWnd : public CExtTabPageContainerWnd {
  DECLARE_DYNCREATE(CExtTabPageContainerOneNoteWnd)

 public:
  enum : BYTE {
    OPTION_PAGE_BACKGROUND = 0x01,  // pages asking for it get the tab's colour
    OPTION_PAGE_GRADIENT = 0x02,    // as a gradient of the tab's two colours
  };

  CExtTabPageContainerOneNoteWnd();
  ~CExtTabPageContainerOneNoteWnd() override;

  // As the base, with the tab's colours (COLORREF(-1): from the table).
  bool PageInsert(HWND hWndPage, const CExtCmdIcon* pIcon = NULL, LPCTSTR lpszText = NULL,
                  INT nPos = -1, bool bSelect = false, COLORREF clrLight = COLORREF(-1),
                  COLORREF clrDark = COLORREF(-1));
  bool PageInsert(CWnd* pWndPage, const CExtCmdIcon* pIcon = NULL, LPCTSTR lpszText = NULL,
                  INT nPos = -1, bool bSelect = false, COLORREF clrLight = COLORREF(-1),
                  COLORREF clrDark = COLORREF(-1));

  BYTE m_nOptions;

  CExtTabWnd* CreateTabStrip() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  bool InsertPageItem(HWND hWndPage, const CExtCmdIcon* pIcon, LPCTSTR lpszText,
                      INT nPos) override;
  // Paints a page's inherited background; false when it is not ours to.
  bool PaintPageBackground(LPARAM lParamRequest);
};
