// Tab page containers and their strips.
#include "uilib/dialogs/CExtTabPageContainerWnd.h"

#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CWinApp.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynamicBarSite.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CExtTabPageContainerWnd, CWnd)
IMPLEMENT_DYNCREATE(CExtTabPageContainerOneNoteWnd, CExtTabPageContainerWnd)

namespace {

const char kContainerClassName[] = "Vantrex-TabPageContainer";
const COLORREF kNoColor = COLORREF(-1);
// The look's logical colour of a container's background.
const INT kColorContainerBackground = 1000;

bool IsPageSwitch(UINT message, WPARAM wParam) {
  return message == WM_KEYDOWN && (wParam == VK_NEXT || wParam == VK_PRIOR) &&
         (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && (::GetKeyState(VK_SHIFT) & 0x8000) == 0 &&
         (::GetKeyState(VK_MENU) & 0x8000) == 0;
}

}  // namespace

// The strip ------------------------------------------------------------------------------------

template <class TBase>
CExtTWPC<TBase>::CExtTWPC() {}

template <class TBase>
CExtTWPC<TBase>::~CExtTWPC() {}

template <class TBase>
CExtTabPageContainerWnd* CExtTWPC<TBase>::GetContainer() const {
  if (this->m_hWnd == NULL) return NULL;
  CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(this->m_hWnd));
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtTabPageContainerWnd))) return NULL;
  return static_cast<CExtTabPageContainerWnd*>(pParent);
}

template <class TBase>
HWND CExtTWPC<TBase>::GetOwnerFrameHwnd() {
  if (this->m_hWnd == NULL) return NULL;
  CFrameWnd* pFrame = this->GetParentFrame();
  if (pFrame != NULL) {
    if (pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) {
      CFrameWnd* pOuter = pFrame->GetParentFrame();
      return pOuter != NULL ? pOuter->GetSafeHwnd() : NULL;
    }
    return pFrame->GetSafeHwnd();
  }
  HWND hWndParent = ::GetParent(this->m_hWnd);
  if (hWndParent != NULL && (::GetWindowLongPtrA(hWndParent, GWL_STYLE) & WS_CHILD) != 0)
    return ::GetParent(hWndParent);
  return hWndParent;
}

template <class TBase>
bool CExtTWPC<TBase>::NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) {
  if (!TBase::NotifySelectionChange(nOldIndex, nNewIndex, bQuery)) return false;
  CExtTabPageContainerWnd* pContainer = GetContainer();
  if (pContainer == NULL) return true;
  if (!bQuery && nNewIndex >= 0 && this->GetItemCount() > 0) {
    pContainer->RepositionBars(0, 0xFFFF, CExtTabPageContainerWnd::ID_FIRST_PAGE + nNewIndex);
    const HWND hWndNew = pContainer->GetPageHwnd(nNewIndex);
    const HWND hWndOld = nOldIndex != nNewIndex ? pContainer->GetPageHwnd(nOldIndex) : NULL;
    if (hWndNew != NULL) ::ShowWindow(hWndNew, SW_SHOWNA);
    if (hWndOld != NULL) ::ShowWindow(hWndOld, SW_HIDE);
    if (hWndNew != NULL && ::GetFocus() != NULL) ::SetFocus(hWndNew);
  }
  return pContainer->OnStripSelectionChange(nOldIndex, nNewIndex, bQuery);
}

template <class TBase>
bool CExtTWPC<TBase>::HandleButtonClick(INT nHit, bool bPressed, UINT nMouseButton,
                                        UINT nKeyFlags) {
  const HWND hWndOwn = this->m_hWnd;
  const bool bResult = TBase::HandleButtonClick(nHit, bPressed, nMouseButton, nKeyFlags);
  // The tab-list menu runs a loop of its own: the strip may be gone.
  if (!::IsWindow(hWndOwn) || CWnd::FromHandlePermanent(hWndOwn) != this) return bResult;
  if (CExtTabPageContainerWnd* pContainer = GetContainer())
    pContainer->OnTabWndClickedButton(nHit, bPressed, nMouseButton, nKeyFlags);
  return bResult;
}

template <class TBase>
void CExtTWPC<TBase>::AdjustEffectiveItemStyle(const TAB_ITEM_INFO* pTii,
                                               DWORD& dwStyle) const {
  TBase::AdjustEffectiveItemStyle(pTii, dwStyle);
  if (this->m_hWnd == NULL) return;
  const HWND hWndPage = reinterpret_cast<HWND>(pTii->GetLParam());
  if (hWndPage == NULL || !::IsWindow(hWndPage)) return;
  if ((::GetWindowLongPtrA(hWndPage, GWL_STYLE) & WS_DISABLED) != 0)
    dwStyle |= CExtTabWnd::ITEM_DISABLED;
  else
    dwStyle &= ~DWORD(CExtTabWnd::ITEM_DISABLED);
}

template <class TBase>
void CExtTWPC<TBase>::ShowOrHideStrip() {
  if (this->m_hWnd == NULL) return;
  const bool bVisible = (this->GetStyle() & WS_VISIBLE) != 0;
  const bool bItems = this->GetItemCount() > 0;
  const UINT kFlags = SWP_NOOWNERZORDER | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
  if (bVisible && !bItems)
    this->SetWindowPos(NULL, 0, 0, 0, 0, kFlags | SWP_HIDEWINDOW);
  else if (!bVisible && bItems)
    this->SetWindowPos(NULL, 0, 0, 0, 0, kFlags | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

template <class TBase>
void CExtTWPC<TBase>::OnItemReordered(INT nFrom, INT nTo) {
  TBase::OnItemReordered(nFrom, nTo);
  if (CExtTabPageContainerWnd* pContainer = GetContainer())
    pContainer->OnStripItemsChanged(nFrom, nTo);
}

template <class TBase>
LRESULT CExtTWPC<TBase>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU) {
    const HWND hWndFrame = GetOwnerFrameHwnd();
    if (hWndFrame != NULL) {
      if (!this->IsInCustomizeMode(this->m_hWnd) && !this->IsInContextHelpMode(this->m_hWnd)) {
        CPoint ptScreen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        this->TrackFrameContextMenu(
            hWndFrame, ptScreen,
            CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_TAB_PAGE_CONTAINER);
      }
      return 0;
    }
  }
  return TBase::WindowProc(message, wParam, lParam);
}

template <class TBase>
void CExtTWPC<TBase>::PostNcDestroy() {
  TBase::PostNcDestroy();
  delete this;
}

template class CExtTWPC<CExtTabWnd>;
template class CExtTWPC<CExtTabOneNoteWnd>;

// The container: creation -------------------------------------------------------------------

CExtTabPageContainerWnd::CExtTabPageContainerWnd()
    : CExtHookSink(true),
      m_pWndTab(NULL),
      m_nFlags(0),
      m_clrInsertLight(kNoColor),
      m_clrInsertDark(kNoColor) {
  RegisterTabPageContainerClass();
  RegisterBridge();
}

CExtTabPageContainerWnd::~CExtTabPageContainerWnd() {
  UnregisterBridge();
  UnhookAllWindows();
}

bool CExtTabPageContainerWnd::RegisterTabPageContainerClass() {
  return ExtRegisterWndClass(kContainerClassName, CS_DBLCLKS | CS_GLOBALCLASS);
}

BOOL CExtTabPageContainerWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterTabPageContainerClass() || !CWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = kContainerClassName;
  return TRUE;
}

BOOL CExtTabPageContainerWnd::Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID,
                                     DWORD dwWindowStyle, CCreateContext* pContext) {
  if (!RegisterTabPageContainerClass()) return FALSE;
  m_nFlags |= FLAG_CREATED;
  if (!CWnd::Create(kContainerClassName, "", dwWindowStyle, rcWnd, pParentWnd, nDlgCtrlID,
                    pContext))
    return FALSE;
  if (m_pWndTab == NULL) {
    DestroyWindow();
    return FALSE;
  }
  ShowSelectedPage();
  return TRUE;
}

void CExtTabPageContainerWnd::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if ((m_nFlags & FLAG_CREATED) == 0) CreateStripOnce();
}

CExtTabWnd* CExtTabPageContainerWnd::CreateTabStrip() { return new CExtTWPC<CExtTabWnd>; }

bool CExtTabPageContainerWnd::CreateStripOnce() {
  if (m_pWndTab != NULL) return true;
  CExtTabWnd* pStrip = CreateTabStrip();
  if (pStrip == NULL) return false;
  if (!AfxCreateOrDelete(pStrip, [&] {
        return pStrip->Create(this, CRect(0, 0, 0, 0), ID_TAB_STRIP,
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP, CExtTabWnd::ORIENT_BOTTOM);
      }))
    return false;
  m_pWndTab = pStrip;
  m_pWndTab->ShowOrHideStrip();
  return true;
}

// Painter bridge ---------------------------------------------------------------------------

void CExtTabPageContainerWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtTabPageContainerWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtTabPageContainerWnd::GetBridgeHwnd() { return m_hWnd; }
CExtPaintManager* CExtTabPageContainerWnd::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

// Pages ----------------------------------------------------------------------------------------

HWND CExtTabPageContainerWnd::GetPageHwnd(INT nIndex) const {
  if (m_pWndTab == NULL || nIndex < 0 || nIndex >= m_pWndTab->GetItemCount()) return NULL;
  const HWND hWnd = reinterpret_cast<HWND>(m_pWndTab->GetItemLParam(nIndex));
  return hWnd != NULL && ::IsWindow(hWnd) ? hWnd : NULL;
}

INT CExtTabPageContainerWnd::GetPageCount() const {
  return m_pWndTab != NULL ? m_pWndTab->GetItemCount() : 0;
}

INT CExtTabPageContainerWnd::GetSelectedPageIndex() const {
  return m_pWndTab != NULL ? m_pWndTab->GetSelectedIndex() : -1;
}

bool CExtTabPageContainerWnd::HasCloseButton() const {
  return m_pWndTab != NULL && (m_pWndTab->GetStripStyle() & CExtTabWnd::STYLE_SHOW_CLOSE) != 0;
}

void CExtTabPageContainerWnd::EnableCloseButtonCommand(bool bEnable) {
  if (m_pWndTab == NULL) return;
  m_pWndTab->ModifyStripStyle(bEnable ? 0 : DWORD(CExtTabWnd::STYLE_ENABLED_CLOSE),
                              bEnable ? DWORD(CExtTabWnd::STYLE_ENABLED_CLOSE) : 0, true);
  ShowSelectedPage();
}

bool CExtTabPageContainerWnd::PageInsert(HWND hWndPage, const CExtCmdIcon* pIcon,
                                         LPCTSTR lpszText, INT nPos, bool bSelect) {
  return PageInsertImpl(hWndPage, pIcon, lpszText, nPos, bSelect, kNoColor, kNoColor);
}

bool CExtTabPageContainerWnd::PageInsert(CWnd* pWndPage, const CExtCmdIcon* pIcon,
                                         LPCTSTR lpszText, INT nPos, bool bSelect) {
  return PageInsert(pWndPage != NULL ? pWndPage->GetSafeHwnd() : NULL, pIcon, lpszText, nPos,
                    bSelect);
}

bool CExtTabPageContainerWnd::InsertPageItem(HWND hWndPage, const CExtCmdIcon* pIcon,
                                             LPCTSTR lpszText, INT nPos) {
  return m_pWndTab->InsertItem(lpszText, pIcon, 0, nPos, reinterpret_cast<LPARAM>(hWndPage),
                               false) != NULL;
}

bool CExtTabPageContainerWnd::PageInsertImpl(HWND hWndPage, const CExtCmdIcon* pIcon,
                                             LPCTSTR lpszText, INT nPos, bool bSelect,
                                             COLORREF clrLight, COLORREF clrDark) {
  if (hWndPage == NULL || !::IsWindow(hWndPage) || m_hWnd == NULL || m_pWndTab == NULL)
    return false;
  const INT nCount = GetPageCount();
  if (nPos < 0 || nPos > nCount) nPos = nCount;
  // The first page is selected whatever the caller asks.
  if (nCount == 0) bSelect = true;
  if (::GetParent(hWndPage) != m_hWnd) ::SetParent(hWndPage, m_hWnd);
  const bool bPageVisible = (::GetWindowLongPtrA(hWndPage, GWL_STYLE) & WS_VISIBLE) != 0;
  if (bSelect) {
    if (HWND hWndSelected = GetPageHwnd(GetSelectedPageIndex()))
      ::ShowWindow(hWndSelected, SW_HIDE);
    if (!bPageVisible) ::ShowWindow(hWndPage, SW_SHOWNA);
  } else if (bPageVisible) {
    ::ShowWindow(hWndPage, SW_HIDE);
  }
  m_clrInsertLight = clrLight;
  m_clrInsertDark = clrDark;
  const bool bInserted = InsertPageItem(hWndPage, pIcon, lpszText, nPos);
  m_clrInsertLight = m_clrInsertDark = kNoColor;
  if (!bInserted) return false;
  for (INT i = nPos; i < GetPageCount(); ++i)
    if (HWND hWnd = GetPageHwnd(i)) ::SetWindowLongPtrA(hWnd, GWLP_ID, ID_FIRST_PAGE + i);
  if (bSelect)
    m_pWndTab->SelectItem(nPos, true, true);
  else
    m_pWndTab->RefreshStrip(true);
  ShowSelectedPage();
  return true;
}

INT CExtTabPageContainerWnd::RemovePages(INT nIndex, INT nCount, bool bDestroyWindow) {
  const INT nPages = GetPageCount();
  if (m_pWndTab == NULL || nIndex < 0 || nIndex >= nPages || nCount <= 0) return 0;
  if (nCount > nPages - nIndex) nCount = nPages - nIndex;
  // Every removed page goes: a page left visible, or left alive when the
  // caller asked for it to be destroyed, would stay behind in the
  // container with no tab to reach it.
  for (INT i = nIndex; i < nIndex + nCount; ++i) {
    const HWND hWndPage = GetPageHwnd(i);
    if (hWndPage == NULL) continue;
    ::ShowWindow(hWndPage, SW_HIDE);
    if (bDestroyWindow) {
      CWnd* pPage = CWnd::FromHandlePermanent(hWndPage);
      if (pPage != NULL)
        pPage->DestroyWindow();
      else
        ::DestroyWindow(hWndPage);
    }
  }
  const INT nRemoved = m_pWndTab->RemoveItems(nIndex, nCount, true);
  // The hooks of the removed pages go; the selection below hooks the
  // pages of the new selection.
  UnhookAllWindows();
  if (GetPageCount() > 0) {
    RenumberPages();
    m_pWndTab->SelectItem(nIndex > 0 ? nIndex - 1 : 0, true, true);
  }
  ShowSelectedPage();
  return nRemoved;
}

void CExtTabPageContainerWnd::RenumberPages() {
  for (INT i = 0; i < GetPageCount(); ++i)
    if (HWND hWnd = GetPageHwnd(i)) ::SetWindowLongPtrA(hWnd, GWLP_ID, ID_FIRST_PAGE + i);
}

void CExtTabPageContainerWnd::OnStripItemsChanged(INT /*nFrom*/, INT /*nTo*/) { RenumberPages(); }

void CExtTabPageContainerWnd::ShowSelectedPage() {
  if (m_hWnd == NULL) return;
  const INT nSel = GetSelectedPageIndex();
  RepositionBars(0, 0xFFFF, ID_FIRST_PAGE + (nSel >= 0 ? UINT(nSel) : 0));
  const HWND hWndPage = GetPageHwnd(nSel);
  if (hWndPage != NULL && (::GetWindowLongPtrA(hWndPage, GWL_STYLE) & WS_VISIBLE) == 0)
    ::ShowWindow(hWndPage, SW_SHOWNA);
}

void CExtTabPageContainerWnd::RecalcLayout() {
  const INT nSel = GetSelectedPageIndex();
  if (m_hWnd == NULL || GetPageCount() == 0 || nSel < 0) return;
  ShowSelectedPage();
  const HWND hWndSelected = GetPageHwnd(nSel);
  if (hWndSelected == NULL) return;
  CRect rcPage;
  ::GetWindowRect(hWndSelected, &rcPage);
  ScreenToClient(&rcPage);
  for (INT i = 0; i < GetPageCount(); ++i) {
    const HWND hWndPage = GetPageHwnd(i);
    if (i == nSel || hWndPage == NULL) continue;
    CRect rc;
    ::GetWindowRect(hWndPage, &rc);
    ScreenToClient(&rc);
    if (rc != rcPage)
      ::SetWindowPos(hWndPage, NULL, rcPage.left, rcPage.top, rcPage.Width(), rcPage.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

bool CExtTabPageContainerWnd::OnStripSelectionChange(INT /*nOldIndex*/, INT nNewIndex,
                                                     bool bQuery) {
  if (bQuery) return true;
  RecalcLayout();
  UnhookAllWindows();
  if (HWND hWndPage = GetPageHwnd(nNewIndex)) HookPageDescendants(hWndPage);
  return true;
}

void CExtTabPageContainerWnd::HookPageDescendants(HWND hWndParent) {
  for (HWND hWnd = ::GetWindow(hWndParent, GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    // A nested container switches its own pages.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtTabPageContainerWnd))) continue;
    HookWindow(hWnd);
    HookPageDescendants(hWnd);
  }
  if (hWndParent != m_hWnd) HookWindow(hWndParent);
}

// Buttons and keys ------------------------------------------------------------------------------

bool CExtTabPageContainerWnd::OnTabWndClickedButton(INT nHit, bool bPressed, UINT nMouseButton,
                                                    UINT nKeyFlags) {
  // A container that is a frame's main pane passes the click to the frame's
  // dynamic bar site, when that site keeps its documents here.
  if (m_hWnd == NULL || !::IsWindowVisible(m_hWnd) || GetDlgCtrlID() != AFX_IDW_PANE_FIRST)
    return true;
  CWnd* pParent = GetParent();
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ||
      pParent->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ||
      pParent->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)))
    return true;
  CExtDynamicBarSite* pSite = CExtDynamicBarSite::FindForTabPageContainer(this);
  if (pSite == NULL || pSite->GetTabPageContainer() != this) return true;
  return pSite->OnTabPageContainerClickedButton(nHit, bPressed, nMouseButton, nKeyFlags);
}

bool CExtTabPageContainerWnd::SelectNextPage(bool bForward) {
  if (m_pWndTab == NULL || m_hWnd == NULL) return false;
  const INT nCount = GetPageCount();
  if (nCount < 2) return false;
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus == NULL || (hWndFocus != m_hWnd && !::IsChild(m_hWnd, hWndFocus))) return false;
  const INT nStart = std::max<INT>(GetSelectedPageIndex(), 0);
  INT nIndex = nStart;
  do {
    nIndex = (nIndex + (bForward ? 1 : nCount - 1)) % nCount;
    const CExtTabWnd::TAB_ITEM_INFO* pTii = m_pWndTab->GetItem(nIndex);
    if (pTii->IsVisible() && pTii->IsEnabled()) break;
  } while (nIndex != nStart);
  m_pWndTab->SelectItem(nIndex, true, true);
  return true;
}

bool CExtTabPageContainerWnd::HandlePageSwitchKey(UINT message, WPARAM wParam) {
  if (!IsPageSwitch(message, wParam)) return false;
  SelectNextPage(wParam == VK_NEXT);
  return true;
}

BOOL CExtTabPageContainerWnd::PreTranslateMessage(MSG* pMsg) {
  if (HandlePageSwitchKey(pMsg->message, pMsg->wParam)) return TRUE;
  return CWnd::PreTranslateMessage(pMsg);
}

bool CExtTabPageContainerWnd::OnHookedMessage(LRESULT& lResult, HWND hWndHooked,
                                              UINT nMessage, WPARAM& wParam, LPARAM& lParam) {
  if (m_hWnd != NULL && HandlePageSwitchKey(nMessage, wParam)) {
    lResult = 0;
    return true;
  }
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}

// Painting and messages --------------------------------------------------------------------------

void CExtTabPageContainerWnd::PaintBackground(CDC& dc) {
  CRect rcClient;
  GetClientRect(&rcClient);
  CExtPaintManager::ExcludeChildrenFromClip(dc.GetSafeHdc(), m_hWnd);
  CExtMemoryDC dcMem(&dc, &rcClient);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM->IsWindowBackgroundThemed(this) && pPM->DrawWindowBackground(true, dcMem, this)) return;
  dcMem.FillSolidRect(&rcClient, pPM->ColorByIndex(kColorContainerBackground, this));
}

void CExtTabPageContainerWnd::PrintContainer(HDC hDC, LPARAM lParamFlags) {
  CDC* pDC = CDC::FromHandle(hDC);
  if (pDC == NULL) return;
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWnd.TopLeft());
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  const bool bNonClient = (lParamFlags & PRF_NONCLIENT) != 0;
  if (bNonClient && rcWnd != rcClient) {
    const int nSaved = pDC->SaveDC();
    pDC->ExcludeClipRect(&rcClient);
    g_PaintManager->DrawContainerBorder(*pDC, rcWnd, this);
    pDC->RestoreDC(nSaved);
  }
  if ((lParamFlags & (PRF_CLIENT | PRF_ERASEBKGND)) != 0) {
    const int nSaved = pDC->SaveDC();
    if (bNonClient) pDC->OffsetViewportOrg(rcClient.left, rcClient.top);
    PaintBackground(*pDC);
    pDC->RestoreDC(nSaved);
  }
  if ((lParamFlags & PRF_CHILDREN) != 0)
    CExtPaintManager::RenderWindowToDc(m_hWnd, WM_PRINT, hDC, lParamFlags, true);
}

LRESULT CExtTabPageContainerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      if (!CreateStripOnce()) return -1;
      break;
    case WM_DESTROY:
      m_pWndTab = NULL;
      break;
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
      ShowSelectedPage();
      break;
    case WM_PAINT: {
      CPaintDC dc(this);
      PaintBackground(dc);
      return 1;
    }
    case WM_ERASEBKGND:
      return 0;
    case WM_CLOSE:
      if ((GetStyle() & WS_CHILD) != 0) return 0;
      break;
    case WM_SETFOCUS:
      if (HWND hWndPage = GetPageHwnd(GetSelectedPageIndex())) {
        ::SetFocus(hWndPage);
        return 0;
      }
      break;
    case WM_PRINT:
    case WM_PRINTCLIENT:
      PrintContainer(reinterpret_cast<HDC>(wParam), lParam);
      return 1;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// The notebook container --------------------------------------------------------------------------

CExtTabPageContainerOneNoteWnd::CExtTabPageContainerOneNoteWnd() : m_nOptions(0) {}

CExtTabPageContainerOneNoteWnd::~CExtTabPageContainerOneNoteWnd() {}

CExtTabWnd* CExtTabPageContainerOneNoteWnd::CreateTabStrip() {
  return new CExtTWPC<CExtTabOneNoteWnd>;
}

bool CExtTabPageContainerOneNoteWnd::PageInsert(HWND hWndPage, const CExtCmdIcon* pIcon,
                                                LPCTSTR lpszText, INT nPos, bool bSelect,
                                                COLORREF clrLight, COLORREF clrDark) {
  return PageInsertImpl(hWndPage, pIcon, lpszText, nPos, bSelect, clrLight, clrDark);
}

bool CExtTabPageContainerOneNoteWnd::PageInsert(CWnd* pWndPage, const CExtCmdIcon* pIcon,
                                                LPCTSTR lpszText, INT nPos, bool bSelect,
                                                COLORREF clrLight, COLORREF clrDark) {
  return PageInsert(pWndPage != NULL ? pWndPage->GetSafeHwnd() : NULL, pIcon, lpszText, nPos,
                    bSelect, clrLight, clrDark);
}

bool CExtTabPageContainerOneNoteWnd::InsertPageItem(HWND hWndPage, const CExtCmdIcon* pIcon,
                                                    LPCTSTR lpszText, INT nPos) {
  CExtTabOneNoteWnd* pStrip = static_cast<CExtTabOneNoteWnd*>(m_pWndTab);
  return pStrip->InsertItem(lpszText, pIcon, 0, nPos, reinterpret_cast<LPARAM>(hWndPage),
                            m_clrInsertLight, m_clrInsertDark, false) != NULL;
}

bool CExtTabPageContainerOneNoteWnd::PaintPageBackground(LPARAM lParamRequest) {
  auto* pRequest =
      reinterpret_cast<CExtPaintManager::INHERITED_BACKGROUND_REQUEST*>(lParamRequest);
  if ((m_nOptions & OPTION_PAGE_BACKGROUND) == 0 || pRequest == NULL || m_pWndTab == NULL)
    return false;
  const INT nSel = GetSelectedPageIndex();
  if (GetPageCount() == 0 || nSel < 0 || pRequest->m_pWnd == NULL || pRequest->m_pDC == NULL)
    return false;
  const HWND hWndAsking = pRequest->m_pWnd->GetSafeHwnd();
  if (hWndAsking == m_hWnd || hWndAsking == m_pWndTab->GetSafeHwnd()) return false;
  CExtTabOneNoteWnd* pStrip = static_cast<CExtTabOneNoteWnd*>(m_pWndTab);
  const bool bEnabled = pStrip->GetItem(nSel)->IsEnabled();
  COLORREF clrLight, clrDark;
  pStrip->GetItemColors(nSel, true, false, bEnabled, NULL, NULL, &clrLight, &clrDark, NULL);
  pRequest->m_bPainted = true;
  CDC& dc = *pRequest->m_pDC;
  if ((m_nOptions & OPTION_PAGE_GRADIENT) == 0) {
    dc.FillSolidRect(pRequest->GetTargetRect(), clrDark);
    return true;
  }
  // The gradient spans the page area, whichever window asks.
  const DWORD dwOrientation = pStrip->GetOrientation();
  CRect rcArea;
  GetClientRect(&rcArea);
  if (dwOrientation == CExtTabWnd::ORIENT_TOP || dwOrientation == CExtTabWnd::ORIENT_LEFT)
    RepositionBars(0, 0xFFFF, ID_FIRST_PAGE, reposQuery, &rcArea, &rcArea, TRUE);
  ::MapWindowPoints(m_hWnd, hWndAsking, reinterpret_cast<POINT*>(&rcArea), 2);
  if (!pRequest->m_bClientArea) {
    // The whole window's rectangle starts at (0, 0).
    CRect rcWnd, rcClient;
    ::GetWindowRect(hWndAsking, &rcWnd);
    CPoint ptClient(0, 0);
    ::ClientToScreen(hWndAsking, &ptClient);
    rcArea.OffsetRect(ptClient - rcWnd.TopLeft());
  }
  const bool bHorzStrip = dwOrientation <= CExtTabWnd::ORIENT_BOTTOM;
  COLORREF clrA = clrLight, clrB = clrDark;
  if (dwOrientation == CExtTabWnd::ORIENT_TOP || dwOrientation == CExtTabWnd::ORIENT_RIGHT)
    std::swap(clrA, clrB);
  CExtPaintManager::FillGradientRect(dc, rcArea, clrA, clrB, bHorzStrip);
  return true;
}

LRESULT CExtTabPageContainerOneNoteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtPaintManager::g_nMsgPaintInheritedBackground) {
    if (PaintPageBackground(LPARAM(wParam))) return 0;
  }
  return CExtTabPageContainerWnd::WindowProc(message, wParam, lParam);
}
