// The ribbon's options dialog.

#include "uilib/ribbon/CExtRibbonOptionsDialog.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonOptionsPage.h"

IMPLEMENT_DYNCREATE(CExtRibbonOptionsDialog, CExtResizableDialog)

CExtRibbonOptionsDialog::CExtRibbonOptionsDialog() : CExtRibbonOptionsDialog(0, NULL, NULL) {}

CExtRibbonOptionsDialog::CExtRibbonOptionsDialog(UINT nIdInitialPage, CExtRibbonBar* pRibbonBar,
                                                 CWnd* pParentWnd)
    : CExtNCW<CExtResizableDialog>(IDD, pParentWnd), m_nIdInitialPage(nIdInitialPage),
      m_pRibbonBar(pRibbonBar) {
  // The template's page list is a window of this class.
  CExtToolBoxWnd::RegisterToolBoxWndClass();
}

CExtRibbonOptionsDialog::~CExtRibbonOptionsDialog() {
  for (INT_PTR i = 0; i < m_arrOwnedPages.GetSize(); ++i) delete m_arrOwnedPages[i];
  m_arrOwnedPages.RemoveAll();
}

void CExtRibbonOptionsDialog::DoDataExchange(CDataExchange* pDX) {
  CExtNCW<CExtResizableDialog>::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EMPTY, m_labelEmpty);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_PAGE_LIST, m_wndTabs);
}

void CExtRibbonOptionsDialog::ShowPage(CExtRibbonOptionsPage* pPage) {
  if (GetSafeHwnd() == NULL || pPage == NULL || pPage->GetSafeHwnd() == NULL) return;
  for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
    CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
    if (pPermanent == NULL || pPermanent == pPage ||
        !pPermanent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsPage)))
      continue;
    pPermanent->ShowWindow(SW_HIDE);
  }
  pPage->ShowWindow(SW_SHOW);
}

void CExtRibbonOptionsDialog::SetIconOfAncestor() {
  const HWND hWndAncestor = CExtControlBar::GetNonChildAncestor(m_pRibbonBar->GetSafeHwnd());
  HICON hIcon = NULL;
  if (hWndAncestor != NULL) {
    hIcon = reinterpret_cast<HICON>(::SendMessage(hWndAncestor, WM_GETICON, ICON_BIG, 0));
    if (hIcon == NULL)
      hIcon = reinterpret_cast<HICON>(::SendMessage(hWndAncestor, WM_GETICON, ICON_SMALL, 0));
    if (hIcon == NULL)
      hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWndAncestor, GCLP_HICON));
  }
  if (hIcon == NULL) hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
}

bool CExtRibbonOptionsDialog::StartDialog() {
  if (m_wndTabs.GetSafeHwnd() != NULL) m_wndTabs.RemoveAllPages();
  if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL) return false;
  if (!CExtNCW<CExtResizableDialog>::OnInitDialog()) return false;

  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(m_pRibbonBar->GetSafeHwnd());
  m_strProfileName = strProfile != NULL ? strProfile : "";
  g_CmdManager->BindWindowToProfile(m_strProfileName, GetSafeHwnd());

  SetIconOfAncestor();

  AnchorChildById(IDC_PAGE_LIST, ANCHOR_TOP_LEFT, ANCHOR_BOTTOM_LEFT);
  AnchorChildById(IDC_EMPTY, ANCHOR_TOP_LEFT, ANCHOR_BOTTOM_RIGHT);
  AnchorChildById(IDOK, ANCHOR_BOTTOM_RIGHT, ANCHOR_BOTTOM_RIGHT);
  AnchorChildById(IDCANCEL, ANCHOR_BOTTOM_RIGHT, ANCHOR_BOTTOM_RIGHT);
  RECT rcWnd = {0, 0, 0, 0};
  GetWindowRect(&rcWnd);
  m_sizeMinTrack = CSize(::MulDiv(rcWnd.right - rcWnd.left, 5, 6),
                         ::MulDiv(rcWnd.bottom - rcWnd.top, 7, 8));
  m_nWaFlags |= __EWAF_MIN_TRACK_CAPTURED | __EWAF_APPLY_MIN_TRACK;

  RECT rcPages = {0, 0, 0, 0};
  if (m_labelEmpty.GetSafeHwnd() != NULL) {
    m_labelEmpty.GetWindowRect(&rcPages);
    ScreenToClient(&rcPages);
  }
  m_arrPageRTCs.RemoveAll();
  m_pRibbonBar->RegisterOptionsPages(m_arrPageRTCs);

  CExtRibbonOptionsPage* pPageToShow = NULL;
  HWND hWndAfter = m_wndTabs.GetSafeHwnd();
  for (INT_PTR i = 0; i < m_arrPageRTCs.GetSize(); ++i) {
    CRuntimeClass* pRTC = m_arrPageRTCs[i];
    if (pRTC == NULL || !pRTC->IsDerivedFrom(RUNTIME_CLASS(CExtRibbonOptionsPage))) return false;
    CObject* pObject = pRTC->CreateObject();
    if (pObject == NULL) return false;
    CExtRibbonOptionsPage* pPage = static_cast<CExtRibbonOptionsPage*>(pObject);
    m_arrOwnedPages.Add(pPage);
    if (!pPage->Create(pPage->GetPageDialogId(), this)) return false;
    pPage->ShowWindow(SW_HIDE);
    if (!m_wndTabs.AddPage(pPage, NULL, false)) return false;
    pPage->SetWindowPos(CWnd::FromHandle(hWndAfter), rcPages.left, rcPages.top,
                        rcPages.right - rcPages.left, rcPages.bottom - rcPages.top,
                        SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    hWndAfter = pPage->GetSafeHwnd();
    AnchorChild(pPage->GetSafeHwnd(), 0, 0, 100, 100);
    if (pPageToShow == NULL || pPage->GetPageDialogId() == m_nIdInitialPage) pPageToShow = pPage;
  }

  CExtRibbonOptionsPage* pFirst = NULL;
  CExtRibbonOptionsPage* pInitial = NULL;
  const UINT nIdInitial = m_nIdInitialPage != 0 ? m_nIdInitialPage : UINT(IDD_DEFAULT_PAGE);
  for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
    CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
    if (pPermanent == NULL || !pPermanent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsPage))) continue;
    CExtRibbonOptionsPage* pPage = static_cast<CExtRibbonOptionsPage*>(pPermanent);
    if (!pPage->OnPageInit()) return false;
    if (pFirst == NULL) pFirst = pPage;
    if (pInitial == NULL && pPage->GetPageDialogId() == nIdInitial) pInitial = pPage;
  }
  if (pInitial == NULL) pInitial = pFirst;
  if (pInitial != NULL) m_wndTabs.SelectPage(pInitial);
  m_wndTabs.UpdateScrollBars();

  if (pPageToShow != NULL) {
    m_labelEmpty.ShowWindow(SW_HIDE);
    ShowPage(pPageToShow);
  }
  return true;
}

BOOL CExtRibbonOptionsDialog::OnInitDialog() {
  // No exception leaves the dialog's start: a failure is a false answer.
  try {
    return StartDialog() ? TRUE : FALSE;
  } catch (...) {
    return FALSE;
  }
}

void CExtRibbonOptionsDialog::OnOK() {
  for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
    CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
    if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsPage)))
      static_cast<CExtRibbonOptionsPage*>(pPermanent)->OnApplyPage();
  }
  CExtNCW<CExtResizableDialog>::OnOK();
}

void CExtRibbonOptionsDialog::OnCancel() {
  for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
    CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
    if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsPage)))
      static_cast<CExtRibbonOptionsPage*>(pPermanent)->OnCancelPage();
  }
  CExtNCW<CExtResizableDialog>::OnCancel();
}

LRESULT CExtRibbonOptionsDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  if (message == WM_DESTROY) g_CmdManager->UnbindWindow(GetSafeHwnd(), false);
  return CExtNCW<CExtResizableDialog>::WindowProc(message, wParam, lParam);
}
