#pragma once
// The tab strips of the docking engine:
//   CExtDynTabWnd        the strip of a tabbed bar container: one tab per
//                        page (its user data is the page bar), preview tabs
//                        while a drag hovers, OLE drags select tabs after a
//                        delay, Ctrl+PgUp/PgDn step through the pages and a
//                        tab drag drags its page out
//   CExtDynAutoHideArea  the strip of auto-hidden bars along a frame side
//                        (CExtDynAutoHideArea.h)

#include "classlib/COleDropTarget.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtDynAutoHideArea.h"

class CExtControlBar;
class CExtDynTabControlBar;

class CExtDynTabWnd : public CExtTabWnd {
  DECLARE_DYNCREATE(CExtDynTabWnd)

 public:
  // Item style bits of a container's tabs.
  enum : DWORD {
    ITEM_TEMPORARY = 0x10,  // a preview of a bar a drop would insert; no page
    // No "no icon" bit: 0x40 is the base strip's centred text; GetItemIcon
    // answers NULL for a command without an icon instead.
  };

  // The strip's OLE drop target: hovering a tab selects its page.
  class CDynDropTarget : public COleDropTarget {
   public:
    explicit CDynDropTarget(CExtDynTabWnd* pStrip) : m_pStrip(pStrip) {}
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                           CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                          CPoint point) override;

   private:
    CExtDynTabWnd* m_pStrip;
  };

  CExtDynTabWnd();
  ~CExtDynTabWnd() override;

  CExtDynTabControlBar* GetContainer() const;
  // The index of the bar's tab, hidden tabs included; -1 when none.
  int GetBarTabIndex(CExtControlBar* pBar) const;
  // After a cancelled page drag: the bar's tab goes back to the remembered
  // index.
  void RestoreDraggedTab(CExtControlBar* pBar);
  COleDropTarget& GetDropTarget() { return m_dropTarget; }
  int GetDraggedTabIndex() const { return m_nDraggedTabIndex; }
  void SetDraggedTabIndex(int nIndex) { m_nDraggedTabIndex = nIndex; }
  bool IsTemporaryTab(int nIndex) const;
  bool HasTemporaryTabs() const;
  // An OLE drag over a client point: selects the tab there now or after the
  // page's delay. Never accepts the drop.
  DROPEFFECT HandleOleDragOver(CPoint ptClient);
  // Ctrl+PgUp (backward) / Ctrl+PgDn: the next tab with a shown page,
  // wrapping. False when the strip cannot step (no visible tab, no
  // selection).
  bool StepSelection(bool bForward);

// CExtTabWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  bool CanDragItem(INT nIndex) const override;
  bool TrackMouse(INT nIndex) override;
  bool HandleItemClick(INT nIndex, bool bPressed, UINT nMouseButton, UINT nKeyFlags) override;
  bool NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) override;
  CExtCmdIcon* GetItemIcon(const TAB_ITEM_INFO* pTii) override;
  LPCTSTR GetItemText(const TAB_ITEM_INFO* pTii) override;
  void PaintItem(CDC& dc, const CRect& rcTabItemsArea, INT nIndex, TAB_ITEM_INFO* pTii,
                 bool bTopLeft, bool bHorizontal, bool bSelected, bool bCenteredText,
                 bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
                 const CRect& rcItem, const CSize& sizeText, CFont* pFont, LPCTSTR lpszText,
                 CExtCmdIcon* pIcon) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnContextMenu(CPoint ptScreen);
  // Drags the page of the tab out of the container from the cursor.
  bool DragPageOut(INT nIndex);

  CDynDropTarget m_dropTarget;
  int m_nDraggedTabIndex;
};
