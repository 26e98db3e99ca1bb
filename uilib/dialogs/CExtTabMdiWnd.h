#pragma once
// The document tab strip of an MDI frame:
//   CExtTMWI<>     turns a tab strip into the tab bar of the frame's MDI
//                  children; made for CExtTabWnd
//   CExtTabMdiWnd  the class applications place in their MDI frame
//
// The strip hooks the frame's MDI client and keeps one item per MDI child
// (the child's handle is the item's user data). Items mirror the children's
// titles, icons, visibility and enabled state; selecting an item activates
// its child, activating a child selects its item; Close and Help go to the
// active child as system commands. The MDI client gets a thin border that
// opens toward the strip, and the frame is asked for the strip's context
// menu. The strip shows only while it has items.
//
// Timer 3 (10 ms) synchronises the items with the children after creation
// and after every MDI create, destroy, activation and menu refresh.

#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/foundation/CExtHookSink.h"

template <class TBase>
class CExtTMWI : public TBase, public CExtHookSink {
 public:
  typedef typename TBase::TAB_ITEM_INFO TAB_ITEM_INFO;
  enum : UINT { TIMER_SYNC = 3, kSyncElapse = 10 };
  enum : BYTE { SYNC_RUNNING = 0x01 };

  CExtTMWI();
  ~CExtTMWI() override;

// Overrideables
  // The frame: the strip's parent window.
  virtual HWND GetMdiFrameHwnd() const;
  // The frame's MDI client, NULL when it has none.
  virtual HWND GetMdiClientHwnd() const;
  virtual void SyncWithMdiChildren();
  // Shows or hides the strip by its items and, when that changed, has the
  // frame lay out again at idle time.
  virtual void UpdateStripState();
  virtual INT FindItemForChild(HWND hWndChild, INT nStartAfter = -1, bool bFilterA = true,
                               bool bFilterB = true) const;
  // Hooks for MDI clients with extra non-client space; nothing here.
  virtual void OnMdiClientNcCalcSize();
  virtual void OnMdiClientNcAreaPaint(CDC& dc, const CRect& rcBackground, const CRect& rcClient,
                                      const CRect& rcInner);

// CExtTabWnd overrides
  bool IsMdiTabStrip() const override;
  void AdjustEffectiveItemStyle(const TAB_ITEM_INFO* pTii, DWORD& dwStyle) const override;
  // Hooks the frame's MDI client; failing that, creation fails.
  BOOL Create(CWnd* pParentWnd, const RECT& rcWnd = CRect(0, 0, 0, 0),
              UINT nDlgCtrlID = UINT(-1),
              DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
              DWORD dwTabStyle = CExtTabWnd::ORIENT_TOP,
              CCreateContext* pContext = NULL) override;
  void ShowOrHideStrip() override;
  bool StartPushTracking(UINT nMouseButton, INT nHit) override;
  bool UpdateHoverHit(INT nHit) override;
  bool HandleButtonClick(INT nHit, bool bPressed, UINT nMouseButton, UINT nKeyFlags) override;
  bool HandleItemClick(INT nIndex, bool bPressed, UINT nMouseButton, UINT nKeyFlags) override;
  bool NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) override;
  CExtCmdIcon* GetItemIcon(const TAB_ITEM_INFO* pTii) override;
  LPCTSTR GetItemText(const TAB_ITEM_INFO* pTii) override;
  void OnItemInserted(INT nIndex, TAB_ITEM_INFO* pTii) override;
  void OnItemsRemoving(INT nIndex, INT nCount, bool bBefore) override;
  void OnAllItemsRemoving(bool bBefore) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// CExtHookSink overrides
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;

// Implementation
 protected:
  bool IsSyncOrDragRunning() const;
  bool IsCustomizeMode() const;
  // The child of an item when it is a live window, else NULL.
  HWND ChildOfItem(const TAB_ITEM_INFO* pTii) const;
  // The side of the MDI client that faces the strip: 0 top, 1 bottom,
  // 2 left, 3 right; -1 while the strip is hidden.
  INT ClientSideFacingStrip() const;
  void ReframeMdiClient() const;
  void PaintNcFrame();
  void PaintMdiClientNcArea(HWND hWndClient);

  CExtCmdIcon m_iconItem;  // the icon of the last child asked
  BYTE m_nSyncFlags;
  CRect m_rcClientMarginsA;  // extra non-client space of the client
  CRect m_rcClientMarginsB;  // further space inside margins A
};

extern template class CExtTMWI<CExtTabWnd>;

class CExtTabMdiWnd : public CExtTMWI<CExtTabWnd> {
  DECLARE_DYNCREATE(CExtTabMdiWnd)

 public:
  CExtTabMdiWnd();
  ~CExtTabMdiWnd() override;
};
