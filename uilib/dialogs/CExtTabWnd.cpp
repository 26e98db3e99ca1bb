// CExtTabWnd: the item model (items, styles, groups, selection, moving),
// creation, the painter bridge and the window procedure's dispatch.
#include "uilib/dialogs/CExtTabWnd.h"

#include "classlib/CWinApp.h"

#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtTabWnd, CWnd)

namespace {

const char kTabWndClassName[] = "Vantrex-TabWindow";

}  // namespace

BYTE CExtTabWnd::g_bIdleDuringTracking = 0;

// TAB_ITEM_INFO ------------------------------------------------------------------

CExtTabWnd::TAB_ITEM_INFO::TAB_ITEM_INFO(CExtTabWnd* pWndTab, TAB_ITEM_INFO* pPrev,
                                         TAB_ITEM_INFO* pNext, LPCTSTR lpszText,
                                         const CExtCmdIcon* pIcon, DWORD dwStyle, LPARAM lParam)
    : m_pWndTab(pWndTab),
      m_dwItemStyle(dwStyle),
      m_sText(lpszText != NULL ? lpszText : ""),
      m_sizeMeasured(kMinItemLength, kMinItemThickness),
      m_sizeText(0, 0),
      m_sizeIcon(0, 0),
      m_rcItem(0, 0, kMinItemLength, kMinItemThickness),
      m_lParam(lParam),
      m_nLayoutFlags(0),
      m_pPrev(pPrev),
      m_pNext(pNext) {
  if (pIcon != NULL && !pIcon->IsEmpty()) m_icon = *pIcon;
  if (m_pPrev != NULL) m_pPrev->m_pNext = this;
  if (m_pNext != NULL) m_pNext->m_pPrev = this;
}

CExtTabWnd::TAB_ITEM_INFO::~TAB_ITEM_INFO() {}

DWORD CExtTabWnd::TAB_ITEM_INFO::GetItemStyle() const {
  DWORD dwStyle = m_dwItemStyle;
  m_pWndTab->AdjustEffectiveItemStyle(this, dwStyle);
  return dwStyle;
}

DWORD CExtTabWnd::TAB_ITEM_INFO::ModifyItemStyle(DWORD dwRemove, DWORD dwAdd) {
  const DWORD dwOld = m_dwItemStyle;
  m_pWndTab->BeforeItemStyleChange(this, dwOld, dwRemove, dwAdd);
  DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
  if (((dwOld ^ dwNew) & ITEM_HIDDEN) != 0)
    m_pWndTab->m_nVisibleItemCount += (dwNew & ITEM_HIDDEN) != 0 ? -1 : 1;
  // The selected item is the active item of its group.
  if ((dwNew & ITEM_SELECTED) != 0) dwNew |= ITEM_IN_GROUP_ACTIVE;
  m_dwItemStyle = dwNew;

  // One active item per group: the item that had the mark before loses it.
  // The walks read and change the neighbours' stored styles directly.
  const bool bBecameActive = ((dwOld ^ dwNew) & ITEM_IN_GROUP_ACTIVE) != 0 &&
                             (dwNew & ITEM_IN_GROUP_ACTIVE) != 0;
  if (!bBecameActive || (m_pPrev == NULL && m_pNext == NULL)) return dwOld;
  if ((dwNew & ITEM_GROUP_START) == 0) {
    for (TAB_ITEM_INFO* p = m_pPrev; p != NULL; p = p->m_pPrev) {
      if ((p->m_dwItemStyle & ITEM_IN_GROUP_ACTIVE) != 0) {
        p->m_dwItemStyle &= ~DWORD(ITEM_IN_GROUP_ACTIVE);
        return dwOld;
      }
      if ((p->m_dwItemStyle & ITEM_GROUP_START) != 0) break;
    }
  }
  for (TAB_ITEM_INFO* p = m_pNext; p != NULL; p = p->m_pNext) {
    if ((p->m_dwItemStyle & ITEM_GROUP_START) != 0) break;
    if ((p->m_dwItemStyle & ITEM_IN_GROUP_ACTIVE) != 0) {
      p->m_dwItemStyle &= ~DWORD(ITEM_IN_GROUP_ACTIVE);
      break;
    }
  }
  return dwOld;
}

bool CExtTabWnd::TAB_ITEM_INFO::VisibleSet(bool bShow) {
  const bool bWasVisible = IsVisible();
  if (bShow)
    ModifyItemStyle(ITEM_HIDDEN, 0);
  else
    ModifyItemStyle(0, ITEM_HIDDEN);
  return bWasVisible;
}

const CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::TAB_ITEM_INFO::GetFirstInGroup() const {
  const TAB_ITEM_INFO* p = this;
  while (!p->IsGroupStart() && p->m_pPrev != NULL) p = p->m_pPrev;
  return p;
}

const CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::TAB_ITEM_INFO::GetLastInGroup() const {
  const TAB_ITEM_INFO* p = this;
  while (p->m_pNext != NULL && !p->m_pNext->IsGroupStart()) p = p->m_pNext;
  return p;
}

INT CExtTabWnd::TAB_ITEM_INFO::GetIndex() const { return m_pWndTab->FindItemIndex(this); }

LPCTSTR CExtTabWnd::TAB_ITEM_INFO::GetText() const {
  LPCTSTR lpszText = m_pWndTab->GetItemText(this);
  return lpszText != NULL ? lpszText : LPCTSTR(m_sText);
}

void CExtTabWnd::TAB_ITEM_INFO::SetText(LPCTSTR lpszText) {
  m_sText = lpszText != NULL ? lpszText : "";
}

LPCTSTR CExtTabWnd::TAB_ITEM_INFO::GetTipText() const {
  LPCTSTR lpszTip = m_pWndTab->GetItemTipText(this);
  return lpszTip != NULL && *lpszTip != '\0' ? lpszTip : LPCTSTR(m_sTip);
}

void CExtTabWnd::TAB_ITEM_INFO::SetTipText(LPCTSTR lpszTip) {
  m_sTip = lpszTip != NULL ? lpszTip : "";
}

CSize CExtTabWnd::TAB_ITEM_INFO::GetIconSize() const {
  const CExtCmdIcon* pIcon = m_pWndTab->GetItemIcon(this);
  if (pIcon == NULL || pIcon->IsEmpty()) pIcon = &m_icon;
  return pIcon->IsEmpty() ? CSize(0, 0) : pIcon->GetSize();
}

// Construction and creation --------------------------------------------------------

CExtTabWnd::CExtTabWnd()
    : m_pPaintManagerClass(NULL),
      m_nFrameFlags(0),
      m_dwTabWndStyle(0),
      m_nSelIndex(-1),
      m_nIndexVisFirst(0),
      m_nIndexVisLast(0),
      m_nDelayedSelIndex(-1),
      m_nLastHoverHit(-1),
      m_nVisibleItemCount(0),
      m_nItemsExtent(0),
      m_nScrollPos(0),
      m_nScrollMaxPos(0),
      m_nSmoothScrollDistance(0),
      m_rcTabItemsArea(0, 0, 0, 0),
      m_rcTabNearBorderArea(0, 0, 0, 0),
      m_rcBtnPrev(0, 0, 0, 0),
      m_rcBtnNext(0, 0, 0, 0),
      m_rcBtnHome(0, 0, 0, 0),
      m_rcBtnEnd(0, 0, 0, 0),
      m_rcBtnHelp(0, 0, 0, 0),
      m_rcBtnClose(0, 0, 0, 0),
      m_rcBtnTabList(0, 0, 0, 0),
      m_nStateFlags(STATE_FRAME_LAYOUT | STATE_LAYOUT_DIRTY),
      m_nPushedButtons(0),
      m_nPushedHit(-1),
      m_nPushedMouseButton(-1),
      m_nHoverHit(-1),
      m_rcForcedLayout(0, 0, 0, 0),
      m_ptPressed(-1, -1),
      m_rcLastSwap(0, 0, 0, 0),
      m_nTrackingFlags(0) {
  RegisterTabWndClass();
  RegisterBridge();
}

CExtTabWnd::~CExtTabWnd() {
  UnregisterBridge();
  RemoveAllItems();
}

bool CExtTabWnd::RegisterTabWndClass() {
  return ExtRegisterWndClass(kTabWndClassName, CS_DBLCLKS | CS_GLOBALCLASS);
}

BOOL CExtTabWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterTabWndClass() || !CWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = kTabWndClassName;
  return TRUE;
}

BOOL CExtTabWnd::Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID,
                        DWORD dwWindowStyle, DWORD dwTabStyle, CCreateContext* pContext) {
  if (!RegisterTabWndClass()) return FALSE;
  m_nStateFlags |= STATE_CREATED;
  m_dwTabWndStyle = dwTabStyle;
  if (!CWnd::Create(kTabWndClassName, "", dwWindowStyle, rcWnd, pParentWnd, nDlgCtrlID,
                    pContext))
    return FALSE;
  if (!InitAfterCreate()) AfxThrowMemoryException();
  return TRUE;
}

void CExtTabWnd::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if ((m_nStateFlags & STATE_CREATED) != 0) return;
  // A subclassed control keeps its strip style in the low word of its
  // window style, which the window itself must not keep.
  const DWORD dwStyle = GetStyle();
  m_dwTabWndStyle = dwStyle & 0x0000FFFF;
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, LONG_PTR(dwStyle & ~DWORD(0x0000FFFF)));
  if (!InitAfterCreate()) AfxThrowMemoryException();
}

bool CExtTabWnd::InitAfterCreate() {
  EnableToolTips(TRUE);
  if (AreToolTipsEnabled()) {
    if (m_wndToolTip.GetSafeHwnd() == NULL && !m_wndToolTip.Create(this)) return false;
    m_wndToolTip.Activate(TRUE);
  }
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
  return true;
}

// Painter bridge ---------------------------------------------------------------------

void CExtTabWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtTabWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtTabWnd::GetBridgeHwnd() { return m_hWnd; }
CExtPaintManager* CExtTabWnd::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

void CExtTabWnd::RefreshForPaintManager(CExtPaintManager* pPM) {
  // Icons keep state images made for the old look.
  for (INT i = 0; i < GetItemCount(); ++i) {
    TAB_ITEM_INFO* pTii = m_arrItems[i];
    CExtCmdIcon* pIcon = GetItemIcon(pTii);
    if (pIcon == NULL) pIcon = &pTii->m_icon;
    pIcon->DiscardGeneratedImages();
  }
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
  CExtPmBridge::RefreshForPaintManager(pPM);
}

// Styles ------------------------------------------------------------------------------

DWORD CExtTabWnd::ModifyStripStyle(DWORD dwRemove, DWORD dwAdd, bool bUpdate) {
  const DWORD dwOld = m_dwTabWndStyle;
  m_dwTabWndStyle = (dwOld & ~dwRemove) | dwAdd;
  if ((m_dwTabWndStyle & STYLE_EQUAL_LENGTHS) != 0) m_nScrollPos = 0;
  RefreshStrip(bUpdate);
  return dwOld;
}

DWORD CExtTabWnd::SetOrientation(DWORD dwOrientation, bool bUpdate) {
  const DWORD dwOld = GetOrientation();
  m_dwTabWndStyle = (m_dwTabWndStyle & ~DWORD(STYLE_ORIENT_MASK)) |
                    (dwOrientation & STYLE_ORIENT_MASK);
  if ((m_dwTabWndStyle & STYLE_EQUAL_LENGTHS) != 0) m_nScrollPos = 0;
  RefreshStrip(bUpdate);
  return dwOld;
}

void CExtTabWnd::RefreshStrip(bool bImmediate) {
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
  if (!bImmediate || m_hWnd == NULL || (GetStyle() & WS_VISIBLE) == 0) return;
  UpdateLayout();
  Invalidate(TRUE);
  UpdateWindow();
}

// Items -------------------------------------------------------------------------------

CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::GetItem(INT nIndex) const {
  if (nIndex < 0 || nIndex >= GetItemCount()) return NULL;
  return m_arrItems[nIndex];
}

LPARAM CExtTabWnd::GetItemLParam(INT nIndex) const {
  const TAB_ITEM_INFO* pTii = GetItem(nIndex);
  ASSERT(pTii != NULL);
  return pTii != NULL ? pTii->m_lParam : 0;
}

INT CExtTabWnd::FindItemIndex(const TAB_ITEM_INFO* pTii) const {
  for (INT i = 0; i < GetItemCount(); ++i)
    if (m_arrItems[i] == pTii) return i;
  return -1;
}

INT CExtTabWnd::FindItemByLParam(LPARAM lParam, INT nStartAfter, bool bFilterA,
                                 bool bFilterB) const {
  const bool bVisibleOnly = bFilterA && !bFilterB;
  const bool bHiddenOnly = !bFilterA && bFilterB;
  for (INT i = nStartAfter < 0 ? 0 : nStartAfter + 1; i < GetItemCount(); ++i) {
    const TAB_ITEM_INFO* pTii = m_arrItems[i];
    if (pTii->m_lParam != lParam) continue;
    const bool bVisible = pTii->IsVisible();
    if ((bVisibleOnly && !bVisible) || (bHiddenOnly && bVisible)) continue;
    return i;
  }
  return -1;
}

INT CExtTabWnd::FindItemByStyle(DWORD dwAnyOf, DWORD dwNoneOf, INT nStartAfter) const {
  for (INT i = nStartAfter < 0 ? 0 : nStartAfter + 1; i < GetItemCount(); ++i) {
    const DWORD dwStyle = m_arrItems[i]->GetItemStyle();
    if (dwAnyOf != 0 && (dwStyle & dwAnyOf) == 0) continue;
    if (dwNoneOf != 0 && (dwStyle & dwNoneOf) != 0) continue;
    return i;
  }
  return -1;
}

CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::InsertItem(LPCTSTR lpszText, const CExtCmdIcon* pIcon,
                                                  DWORD dwItemStyle, INT nIndex, LPARAM lParam,
                                                  bool bUpdate) {
  return AddItem(NewItem(lpszText, pIcon, dwItemStyle, lParam), nIndex, bUpdate);
}

CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::NewItem(LPCTSTR lpszText, const CExtCmdIcon* pIcon,
                                               DWORD dwItemStyle, LPARAM lParam) {
  return new TAB_ITEM_INFO(this, NULL, NULL, lpszText, pIcon, dwItemStyle, lParam);
}

CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::AddItem(TAB_ITEM_INFO* pTii, INT nIndex, bool bUpdate) {
  const INT nCount = GetItemCount();
  if (nIndex < 0 || nIndex > nCount) nIndex = nCount;
  pTii->m_pPrev = nIndex > 0 ? m_arrItems[nIndex - 1] : NULL;
  pTii->m_pNext = nIndex < nCount ? m_arrItems[nIndex] : NULL;
  if (pTii->m_pPrev != NULL) pTii->m_pPrev->m_pNext = pTii;
  if (pTii->m_pNext != NULL) pTii->m_pNext->m_pPrev = pTii;
  m_arrItems.InsertAt(nIndex, pTii);
  if (m_nSelIndex >= nIndex) ++m_nSelIndex;
  if (pTii->IsVisible()) ++m_nVisibleItemCount;
  OnItemInserted(nIndex, pTii);
  RefreshStrip(bUpdate);
  return pTii;
}

CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::InsertItemWithIconHandle(LPCTSTR lpszText, HICON hIcon,
                                                                bool bCopyIcon,
                                                                DWORD dwItemStyle, INT nIndex,
                                                                LPARAM lParam, bool bUpdate) {
  CExtCmdIcon icon;
  if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, bCopyIcon);
  return InsertItem(lpszText, &icon, dwItemStyle, nIndex, lParam, bUpdate);
}

INT CExtTabWnd::RemoveItems(INT nIndex, INT nCount, bool bUpdate) {
  const INT nItemCount = GetItemCount();
  if (nCount <= 0) {
    RefreshStrip(bUpdate);
    return nCount;
  }
  ASSERT(nIndex >= 0 && nIndex <= nItemCount);
  if (nIndex < 0 || nIndex > nItemCount) nCount = 0;
  else if (nCount > nItemCount - nIndex) nCount = nItemCount - nIndex;
  if (nCount == 0) {
    RefreshStrip(bUpdate);
    return 0;
  }
  if (m_nSelIndex >= nIndex + nCount) m_nSelIndex -= nCount;

  // Derived classes hear of the removal while the items still exist.
  OnItemsRemoving(nIndex, nCount, true);
  TAB_ITEM_INFO* pBefore = m_arrItems[nIndex]->m_pPrev;
  TAB_ITEM_INFO* pAfter = m_arrItems[nIndex + nCount - 1]->m_pNext;
  for (INT i = nIndex; i < nIndex + nCount; ++i) {
    TAB_ITEM_INFO* pTii = m_arrItems[i];
    const DWORD dwStyle = pTii->GetItemStyle();
    if ((dwStyle & ITEM_HIDDEN) == 0) --m_nVisibleItemCount;
    if ((dwStyle & ITEM_SELECTED) != 0) m_nSelIndex = -1;
    delete pTii;
  }
  m_arrItems.RemoveAt(nIndex, nCount);
  if (pBefore != NULL) pBefore->m_pNext = pAfter;
  if (pAfter != NULL) pAfter->m_pPrev = pBefore;
  // A hover-select waiting for a removed or shifted item would pick another.
  if (m_nDelayedSelIndex >= nIndex) StartDelayedSelect(-1);
  OnItemsRemoving(nIndex, nCount, false);
  RefreshStrip(bUpdate);
  return nCount;
}

void CExtTabWnd::RemoveAllItems() {
  if (GetItemCount() == 0) return;
  OnAllItemsRemoving(true);
  for (INT i = 0; i < GetItemCount(); ++i) delete m_arrItems[i];
  m_arrItems.RemoveAll();
  m_nVisibleItemCount = 0;
  m_nSelIndex = -1;
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
  if (m_nDelayedSelIndex >= 0) StartDelayedSelect(-1);
  OnAllItemsRemoving(false);
}

// Selection ----------------------------------------------------------------------------

INT CExtTabWnd::SelectItem(INT nIndex, bool bEnsureVisible, bool bUpdate) {
  ASSERT(nIndex < GetItemCount());
  const INT nOld = m_nSelIndex;
  if (!NotifySelectionChange(nOld, nIndex, true)) return nOld;
  m_nSelIndex = nIndex < 0 || nIndex >= GetItemCount() ? -1 : nIndex;
  if (TAB_ITEM_INFO* pOld = GetItem(nOld)) pOld->ModifyItemStyle(ITEM_SELECTED, 0);
  if (TAB_ITEM_INFO* pNew = GetItem(m_nSelIndex)) pNew->ModifyItemStyle(0, ITEM_SELECTED);
  if (!NotifySelectionChange(nOld, m_nSelIndex, false)) return m_nSelIndex;
  if (bEnsureVisible && m_nSelIndex >= 0 && GetItemCount() > 0)
    EnsureVisible(m_nSelIndex, bUpdate);
  else
    RefreshStrip(bUpdate);
  return nOld;
}

bool CExtTabWnd::StartDelayedSelect(INT nIndex, UINT nElapse) {
  const bool bPending = m_nDelayedSelIndex >= 0;
  m_nDelayedSelIndex = -1;
  if (bPending && m_hWnd != NULL) KillTimer(TIMER_DELAYED_SELECT);
  if (nIndex < 0) return true;
  const TAB_ITEM_INFO* pTii = GetItem(nIndex);
  if (m_nVisibleItemCount == 0 || pTii == NULL || !pTii->IsVisible()) return false;
  m_nDelayedSelIndex = nIndex;
  if (m_hWnd != NULL) SetTimer(TIMER_DELAYED_SELECT, nElapse);
  return true;
}

// Moving and reordering ------------------------------------------------------------------

bool CExtTabWnd::MoveItem(INT nFrom, INT nTo) {
  const INT nCount = GetItemCount();
  if (nFrom < 0 || nFrom >= nCount || nTo < 0 || nTo >= nCount) return false;
  EnsureVisible(nTo, false);
  if (nFrom != nTo) {
    // The item object itself moves, so that its text, tip, own icon, stored
    // style and whatever a derived item adds all stay with it.
    TAB_ITEM_INFO* pSelected = GetSelectedItem();
    TAB_ITEM_INFO* pTii = m_arrItems[nFrom];
    if (pTii->m_pPrev != NULL) pTii->m_pPrev->m_pNext = pTii->m_pNext;
    if (pTii->m_pNext != NULL) pTii->m_pNext->m_pPrev = pTii->m_pPrev;
    m_arrItems.RemoveAt(nFrom);
    m_arrItems.InsertAt(nTo, pTii);
    pTii->m_pPrev = nTo > 0 ? m_arrItems[nTo - 1] : NULL;
    pTii->m_pNext = nTo + 1 < nCount ? m_arrItems[nTo + 1] : NULL;
    if (pTii->m_pPrev != NULL) pTii->m_pPrev->m_pNext = pTii;
    if (pTii->m_pNext != NULL) pTii->m_pNext->m_pPrev = pTii;
    m_nSelIndex = FindItemIndex(pSelected);
    m_nStateFlags |= STATE_LAYOUT_DIRTY;
  }
  SelectItem(nTo, false, false);
  return true;
}

bool CExtTabWnd::ReorderItem(INT nFrom, INT nTo, bool bUpdate) {
  const INT nCount = GetItemCount();
  if (nCount == 0 || nFrom < 0 || nFrom >= nCount || nTo < 0 || nTo >= nCount || nFrom == nTo)
    return false;
  if (!CanReorderItem(nFrom, nTo) || !MoveItem(nFrom, nTo)) return false;
  RefreshStrip(bUpdate);
  OnItemReordered(nFrom, nTo);
  return true;
}

// Overrideables: item model --------------------------------------------------------------

bool CExtTabWnd::IsMdiTabStrip() const { return false; }
bool CExtTabWnd::IsOneNoteTabStrip() const { return false; }

void CExtTabWnd::AdjustEffectiveItemStyle(const TAB_ITEM_INFO* /*pTii*/,
                                          DWORD& /*dwStyle*/) const {}

void CExtTabWnd::BeforeItemStyleChange(TAB_ITEM_INFO* /*pTii*/, DWORD /*dwOldStyle*/,
                                       DWORD& /*dwRemove*/, DWORD& /*dwAdd*/) {}

bool CExtTabWnd::NotifySelectionChange(INT /*nOldIndex*/, INT nNewIndex, bool bQuery) {
  if (!bQuery) return true;
  const TAB_ITEM_INFO* pTii = GetItem(nNewIndex);
  return pTii == NULL || pTii->IsEnabled();
}

CExtCmdIcon* CExtTabWnd::GetItemIcon(const TAB_ITEM_INFO* pTii) {
  return &const_cast<TAB_ITEM_INFO*>(pTii)->m_icon;
}

LPCTSTR CExtTabWnd::GetItemText(const TAB_ITEM_INFO* pTii) { return pTii->m_sText; }

LPCTSTR CExtTabWnd::GetItemTipText(const TAB_ITEM_INFO* pTii) { return pTii->m_sTip; }

void CExtTabWnd::OnItemInserted(INT /*nIndex*/, TAB_ITEM_INFO* /*pTii*/) {}
void CExtTabWnd::OnItemsRemoving(INT /*nIndex*/, INT /*nCount*/, bool /*bBefore*/) {}
void CExtTabWnd::OnAllItemsRemoving(bool /*bBefore*/) {}
bool CExtTabWnd::CanReorderItem(INT /*nFrom*/, INT /*nTo*/) { return true; }
void CExtTabWnd::OnItemReordered(INT /*nFrom*/, INT /*nTo*/) {}
void CExtTabWnd::ShowOrHideStrip() {}
INT CExtTabWnd::GetHoverHit() const { return m_nHoverHit; }
INT CExtTabWnd::GetPushedHit() const { return m_nPushedHit; }

// Window procedure -----------------------------------------------------------------------

LRESULT CExtTabWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (HandleLayoutMessage(message, wParam, lParam, lResult)) return lResult;
  if (HandleInputMessage(message, wParam, lParam, lResult)) return lResult;
  return CWnd::WindowProc(message, wParam, lParam);
}
