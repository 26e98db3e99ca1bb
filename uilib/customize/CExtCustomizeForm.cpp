#include "uilib/customize/CExtCustomizeForm.h"

#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"

IMPLEMENT_DYNCREATE(CExtCustomizeForm, CExtResPS)

CExtCustomizeForm::CExtCustomizeForm()
    : CExtResPS(IDS_EXT_CUSTOMIZE_FORM, NULL, 0), m_nFormFlags(FORM_AUTO_DELETE) {
  m_arrFormPages.SetSize(0, 10);
  // Pages from records, no Apply button, modeless.
  m_psh.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_MODELESS;
}

CExtCustomizeForm::~CExtCustomizeForm() {
  for (INT_PTR i = 0; i < m_arrFormPages.GetSize(); ++i) delete m_arrFormPages[i];
  m_arrFormPages.RemoveAll();
  m_pages.clear();
}

void CExtCustomizeForm::AddFormPage(CPropertyPage* pPage) {
  if (pPage == NULL) return;
  AddPage(pPage);
  m_arrFormPages.Add(pPage);
}

void CExtCustomizeForm::RefreshToolbarsPage() {
  for (INT_PTR i = 0; i < m_arrFormPages.GetSize(); ++i) {
    CPropertyPage* pPage = m_arrFormPages[i];
    if (!pPage->IsKindOf(RUNTIME_CLASS(CExtCustomizePageToolbars))) continue;
    const HWND hWndList = static_cast<CExtCustomizePageToolbars*>(pPage)->m_wndList.GetSafeHwnd();
    if (hWndList != NULL && ::IsWindow(hWndList)) ::PostMessageA(hWndList, WM_USER + 100, 0, 0);
    return;
  }
}

bool CExtCustomizeForm::QueryClose() { return true; }

BOOL CExtCustomizeForm::OnInitDialog() {
  CExtResPS::OnInitDialog();
  CWnd* pClose = GetDlgItem(IDCANCEL);
  if (pClose == NULL) return TRUE;
  const HWND hWndClose = pClose->GetSafeHwnd();
  // Close is the form's only button: OK (which would only apply nothing) and
  // Help go, and Close becomes the default button.
  static const int kHidden[] = {IDOK, 0x0009 /* IDHELP */, 0x3021 /* apply */};
  for (int nID : kHidden)
    if (HWND hWnd = ::GetDlgItem(m_hWnd, nID)) ::ShowWindow(hWnd, SW_HIDE);
  ::SetWindowLongA(hWndClose, GWL_STYLE,
                   ::GetWindowLongA(hWndClose, GWL_STYLE) & ~LONG(BS_DEFPUSHBUTTON));
  ::ShowWindow(hWndClose, SW_HIDE);
  ::ShowWindow(hWndClose, SW_SHOW);
  ::SetWindowLongA(hWndClose, GWL_STYLE, ::GetWindowLongA(hWndClose, GWL_STYLE) | BS_DEFPUSHBUTTON);
  ::EnableWindow(hWndClose, TRUE);
  ::SendMessageA(m_hWnd, DM_SETDEFID, IDCANCEL, 0);

  // The form grows by one and a half button heights; Close sits 10 pixels
  // inside its lower right corner.
  CRect rcButton, rcWindow;
  ::GetWindowRect(hWndClose, &rcButton);
  GetWindowRect(&rcWindow);
  const int nNewBottom = rcWindow.bottom + ::MulDiv(rcButton.Height(), 3, 2);
  SetWindowPos(NULL, 0, 0, rcWindow.Width(), nNewBottom - rcWindow.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  // A mirrored form ends its reading at the left: Close sits in the lower
  // left corner there.
  const bool bRtl = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  rcButton.OffsetRect(bRtl ? rcWindow.left + 10 - rcButton.left : rcWindow.right - rcButton.right - 10,
                      nNewBottom - rcButton.bottom - 10);
  // Screen to client by the mapping call: it also mirrors a right-to-left
  // form's rectangle.
  ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<POINT*>(&rcButton), 2);
  ::SetWindowPos(hWndClose, NULL, rcButton.left, rcButton.top, rcButton.Width(), rcButton.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);

  CString strClose;
  {
    CExtScopedResourceHandle scope;
    if (!g_ResourceManager->LoadStringById(strClose, IDS_EXT_CUSTOMIZE_CLOSE)) strClose = "Close";
  }
  ::SetWindowTextA(hWndClose, strClose);
  // The form opens centred on the frame it customizes (within the work area
  // of the frame's monitor): not over the frame's menu and tool bars, where
  // commands are dropped, as at the screen's corner.
  CenterWindow();
  return TRUE;
}

LRESULT CExtCustomizeForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtCustomizeSite::g_nMsgSyncContent) {
    for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
      ::SendMessageA(hWnd, message, wParam, lParam);
    return 1;
  }
  // A modeless sheet only hides its pages when closed: the form goes.
  if (message == WM_CLOSE) {
    DestroyWindow();
    return 0;
  }
  // The hidden OK button closes like Close: Enter in a control that is no
  // button would otherwise apply the sheet and leave it without pages.
  const bool bClose = (message == WM_COMMAND && (wParam == IDCANCEL || wParam == IDOK)) ||
                      (message == WM_SYSCOMMAND && wParam == SC_CLOSE);
  if (!bClose) return CExtResPS::WindowProc(message, wParam, lParam);
  if (!QueryClose()) return 0;
  if (CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd))
    pSite->EndCustomize();
  ::PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
  return 0;
}

void CExtCustomizeForm::PostNcDestroy() {
  CExtResPS::PostNcDestroy();
  if ((m_nFormFlags & FORM_AUTO_DELETE) != 0) delete this;
}
