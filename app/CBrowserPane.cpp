#include "app/CBrowserPane.h"

#include <cstring>
#include <memory>

namespace {

// {8856F961-340A-11D0-A96B-00C04FD705A2}
const CLSID kClsidWebBrowser = {
    0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
// {D30C1661-CDAF-11D0-8A3E-00C04FC9E26E}
const IID kIidWebBrowser2 = {
    0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};
// {332C4425-26CB-11D0-B483-00C04FD90119}
const IID kIidHtmlDocument2 = {
    0x332C4425, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};

// The text of a string variant in the system code page; empty otherwise.
CString StringOf(const VARIANT* pVar) {
  if (pVar == NULL || V_VT(pVar) != VT_BSTR || V_BSTR(pVar) == NULL) return CString();
  const BSTR bstr = V_BSTR(pVar);
  const int nWide = int(::SysStringLen(bstr));
  if (nWide == 0) return CString();
  const int nBytes = ::WideCharToMultiByte(CP_ACP, 0, bstr, nWide, NULL, 0, NULL, NULL);
  if (nBytes <= 0) return CString();
  CString strText;
  LPSTR psz = strText.GetBuffer(nBytes);
  ::WideCharToMultiByte(CP_ACP, 0, bstr, nWide, psz, nBytes, NULL, NULL);
  strText.ReleaseBuffer(nBytes);
  return strText;
}

BSTR WideOf(LPCTSTR lpszText, int nLength) {
  const int nWide = nLength > 0 ? ::MultiByteToWideChar(CP_ACP, 0, lpszText, nLength, NULL, 0) : 0;
  BSTR bstr = ::SysAllocStringLen(NULL, UINT(nWide > 0 ? nWide : 0));
  if (bstr != NULL && nWide > 0) ::MultiByteToWideChar(CP_ACP, 0, lpszText, nLength, bstr, nWide);
  return bstr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CBrowserPane, CWnd)
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CBrowserPane, CWnd)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 250, EventBeforeNavigate2,
           VTS_DISPATCH VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT
               VTS_PBOOL)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 259, EventDocumentComplete,
           VTS_DISPATCH VTS_PVARIANT)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 106, EventDownloadBegin, VTS_NONE)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 108, EventProgressChange,
           VTS_I4 VTS_I4)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 104, EventDownloadComplete, VTS_NONE)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 252, EventNavigateComplete2,
           VTS_DISPATCH VTS_PVARIANT)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 102, EventStatusTextChange, VTS_BSTR)
  ON_EVENT(CBrowserPane, CBrowserPane::ID_BROWSER_HOST, 113, EventTitleChange, VTS_BSTR)
END_EVENTSINK_MAP()

CBrowserPane::CBrowserPane() : m_pBrowser(NULL), m_pBrowserDisp(NULL) {}

CBrowserPane::~CBrowserPane() { ReleaseBrowser(); }

void CBrowserPane::ReleaseBrowser() {
  if (m_pBrowser != NULL) m_pBrowser->Release();
  if (m_pBrowserDisp != NULL) m_pBrowserDisp->Release();
  m_pBrowser = NULL;
  m_pBrowserDisp = NULL;
}

// Creation -------------------------------------------------------------------------

BOOL CBrowserPane::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) {
  m_pBrowser = NULL;
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, 0, 0, 0);
  if (!CWnd::Create(lpszClass, NULL, dwStyle, rect, pParent, nID)) return FALSE;
  const CRect rcHost(0, 0, rect.right - rect.left, rect.bottom - rect.top);
  // Without a browser control the pane stays, with the fallback view only.
  if (!m_wndBrowser.CreateControl(kClsidWebBrowser, NULL, WS_VISIBLE | WS_TABSTOP, rcHost, this,
                                  ID_BROWSER_HOST))
    return TRUE;
  IUnknown* pUnknown = m_wndBrowser.GetControlUnknown();
  if (pUnknown == NULL ||
      FAILED(pUnknown->QueryInterface(kIidWebBrowser2, reinterpret_cast<void**>(&m_pBrowser))) ||
      FAILED(pUnknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_pBrowserDisp)))) {
    ReleaseBrowser();
    m_wndBrowser.DestroyWindow();
    DestroyWindow();
    return FALSE;
  }
  if (m_pBrowser == NULL) return TRUE;
  Navigate("about:blank");
  WaitForDocument();
  return TRUE;
}

BOOL CBrowserPane::CreateFromControl(CWnd* pParent, UINT nID) {
  if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return FALSE;
  HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), int(nID));
  if (hWndControl == NULL) return FALSE;
  CRect rc;
  ::GetWindowRect(hWndControl, &rc);
  pParent->ScreenToClient(&rc);
  ::DestroyWindow(hWndControl);
  return Create(WS_CHILD | WS_VISIBLE, rc, pParent, nID);
}

void CBrowserPane::WaitForDocument() {
  const DWORD dwStart = ::GetTickCount();
  while (m_pBrowser != NULL) {
    IDispatch* pDisp = NULL;
    if (m_pBrowser->get_Document(&pDisp) != S_OK) return;
    if (pDisp != NULL) {
      IHTMLDocument2* pDocument = NULL;
      const HRESULT hr = pDisp->QueryInterface(kIidHtmlDocument2,
                                               reinterpret_cast<void**>(&pDocument));
      pDisp->Release();
      if (pDocument != NULL) pDocument->Release();
      if (hr != S_OK || pDocument != NULL) return;
    }
    if (::GetTickCount() - dwStart >= DWORD(kDocumentWaitMs)) return;
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0,
                          PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE | PM_QS_PAINT)) {
      if (msg.message == WM_QUIT) {
        ::PostQuitMessage(int(msg.wParam));
        return;
      }
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10,
                                QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT | QS_TIMER);
  }
}

void CBrowserPane::PostNcDestroy() { ReleaseBrowser(); }

// Operations -------------------------------------------------------------------------

void CBrowserPane::Navigate(LPCTSTR lpszURL) {
  if (m_pBrowser == NULL || lpszURL == NULL) return;
  BSTR bstrURL = WideOf(lpszURL, lstrlenA(lpszURL));
  if (bstrURL == NULL) return;
  VARIANT varFlags, varFrame, varPostData, varHeaders;
  ::VariantInit(&varFlags);
  V_VT(&varFlags) = VT_I4;
  V_I4(&varFlags) = 0;
  VARIANT* const pEmpty[] = {&varFrame, &varPostData, &varHeaders};
  for (VARIANT* pVar : pEmpty) {
    ::VariantInit(pVar);
    V_VT(pVar) = VT_BSTR;
    V_BSTR(pVar) = ::SysAllocString(L"");
  }
  m_pBrowser->Navigate(bstrURL, &varFlags, &varFrame, &varPostData, &varHeaders);
  ::VariantClear(&varFlags);
  for (VARIANT* pVar : pEmpty) ::VariantClear(pVar);
  ::SysFreeString(bstrURL);
}

IHTMLDocument2* CBrowserPane::GetHtmlDocument() {
  if (m_pBrowser == NULL) return NULL;
  IDispatch* pDisp = NULL;
  if (FAILED(m_pBrowser->get_Document(&pDisp)) || pDisp == NULL) return NULL;
  IHTMLDocument2* pDocument = NULL;
  if (FAILED(pDisp->QueryInterface(kIidHtmlDocument2, reinterpret_cast<void**>(&pDocument))))
    pDocument = NULL;
  pDisp->Release();
  return pDocument;
}

void CBrowserPane::WriteHtml(const CString& strHtml) {
  if (GetSafeHwnd() == NULL) return;
  if (IHTMLDocument2* pDocument = GetHtmlDocument()) {
    SAFEARRAY* psa = ::SafeArrayCreateVector(VT_VARIANT, 0, 1);
    VARIANT* pElement = NULL;
    if (psa != NULL && SUCCEEDED(::SafeArrayAccessData(psa, reinterpret_cast<void**>(&pElement)))) {
      V_VT(pElement) = VT_BSTR;
      V_BSTR(pElement) = WideOf(strHtml, strHtml.GetLength());
      ::SafeArrayUnaccessData(psa);
      pDocument->write(psa);
    }
    if (psa != NULL) ::SafeArrayDestroy(psa);  // frees the string with the element
    pDocument->Release();
    return;
  }
  // No document: the pane shows the text itself.
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_wndFallback.GetSafeHwnd() == NULL &&
      !m_wndFallback.Create(WS_CHILD | WS_VSCROLL, rcClient, this, 1))
    return;
  m_wndFallback.SetHtml(strHtml);
  if (m_wndBrowser.GetSafeHwnd() != NULL) m_wndBrowser.ShowWindow(SW_HIDE);
  m_wndFallback.ShowWindow(SW_SHOW);
}

bool CBrowserPane::IsShowingFallback() const {
  return m_wndFallback.GetSafeHwnd() != NULL && m_wndFallback.IsWindowVisible();
}

void CBrowserPane::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (m_pBrowser != NULL && m_wndBrowser.GetSafeHwnd() != NULL)
    m_wndBrowser.MoveWindow(0, 0, cx, cy, TRUE);
  if (m_wndFallback.GetSafeHwnd() != NULL) m_wndFallback.MoveWindow(0, 0, cx, cy, TRUE);
}

void CBrowserPane::OnSetFocus(CWnd* /*pOldWnd*/) {
  if (IsShowingFallback())
    m_wndFallback.SetFocus();
  else if (m_wndBrowser.GetSafeHwnd() != NULL && m_wndBrowser.IsWindowVisible())
    m_wndBrowser.SetFocus();
}

// Notifications ------------------------------------------------------------------------

LRESULT CBrowserPane::Notify(UINT nCode, NMBROWSEREVENT& event) {
  CWnd* pParent = GetParent();
  if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return 0;
  event.hdr.hwndFrom = m_hWnd;
  event.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
  event.hdr.code = nCode;
  return pParent->SendMessage(WM_NOTIFY, WPARAM(event.hdr.idFrom),
                              reinterpret_cast<LPARAM>(&event));
}

LRESULT CBrowserPane::OnBeforeNavigate2(LPCTSTR lpszURL, LPCTSTR lpszTargetFrame,
                                        const BYTE* pPostData, DWORD dwPostDataSize,
                                        LPCTSTR lpszHeaders) {
  NMBROWSEREVENT event;
  event.strURL = lpszURL;
  event.strTargetFrame = lpszTargetFrame;
  event.pPostData = const_cast<BYTE*>(pPostData);
  event.dwPostDataSize = dwPostDataSize;
  event.strHeaders = lpszHeaders;
  return Notify(BRN_BEFORE_NAVIGATE2, event);
}

void CBrowserPane::OnDocumentComplete(LPCTSTR lpszURL) {
  NMBROWSEREVENT event;
  event.strURL = lpszURL;
  Notify(BRN_DOCUMENT_COMPLETE, event);
}

void CBrowserPane::OnDownloadBegin() {
  NMBROWSEREVENT event;
  Notify(BRN_DOWNLOAD_BEGIN, event);
}

void CBrowserPane::OnProgressChange(long nProgress, long nProgressMax) {
  NMBROWSEREVENT event;
  event.nProgress = nProgress;
  event.nProgressMax = nProgressMax;
  Notify(BRN_PROGRESS_CHANGE, event);
}

void CBrowserPane::OnDownloadComplete() {
  NMBROWSEREVENT event;
  Notify(BRN_DOWNLOAD_COMPLETE, event);
}

void CBrowserPane::OnNavigateComplete2(LPCTSTR lpszURL) {
  NMBROWSEREVENT event;
  event.strURL = lpszURL;
  Notify(BRN_NAVIGATE_COMPLETE2, event);
}

void CBrowserPane::OnStatusTextChange(LPCTSTR lpszText) {
  NMBROWSEREVENT event;
  event.strText = lpszText;
  Notify(BRN_STATUS_TEXT_CHANGE, event);
}

void CBrowserPane::OnTitleChange(LPCTSTR lpszText) {
  NMBROWSEREVENT event;
  event.strText = lpszText;
  Notify(BRN_TITLE_CHANGE, event);
}

// Events ---------------------------------------------------------------------------------

void CBrowserPane::EventBeforeNavigate2(LPDISPATCH pDisp, VARIANT* pURL, VARIANT* /*pFlags*/,
                                        VARIANT* pTargetFrame, VARIANT* pPostData,
                                        VARIANT* pHeaders, BOOL* pbCancel) {
  if (pDisp != m_pBrowserDisp) return;  // a sub-frame's
  // The data to post: a variant by reference whose inner variant holds an
  // array; its first dimension gives the size in bytes.
  std::unique_ptr<BYTE[]> pData;
  DWORD dwSize = 0;
  if (pPostData != NULL && V_VT(pPostData) == (VT_BYREF | VT_VARIANT)) {
    VARIANT* pInner = V_VARIANTREF(pPostData);
    if (pInner != NULL && V_VT(pInner) != VT_EMPTY && (V_VT(pInner) & VT_ARRAY) != 0 &&
        ((V_VT(pInner) & VT_BYREF) != 0 ? V_ARRAYREF(pInner) != NULL && *V_ARRAYREF(pInner) != NULL
                                        : V_ARRAY(pInner) != NULL)) {
      SAFEARRAY* psa = (V_VT(pInner) & VT_BYREF) != 0 ? *V_ARRAYREF(pInner) : V_ARRAY(pInner);
      LONG nLower = 0, nUpper = -1;
      void* pBytes = NULL;
      if (SUCCEEDED(::SafeArrayGetLBound(psa, 1, &nLower)) &&
          SUCCEEDED(::SafeArrayGetUBound(psa, 1, &nUpper)) && nUpper >= nLower &&
          SUCCEEDED(::SafeArrayAccessData(psa, &pBytes))) {
        // One byte per element: never more than the array holds.
        const ULONGLONG nBytes = ULONGLONG(LONGLONG(nUpper) - LONGLONG(nLower) + 1);
        if (nBytes < 0x7FFFFFFF) {
          pData.reset(new BYTE[size_t(nBytes)]);
          std::memcpy(pData.get(), pBytes, size_t(nBytes));
          dwSize = DWORD(nBytes);
        }
        ::SafeArrayUnaccessData(psa);
      }
    }
  }
  const LRESULT lResult = OnBeforeNavigate2(StringOf(pURL), StringOf(pTargetFrame), pData.get(),
                                            dwSize, StringOf(pHeaders));
  if (pbCancel != NULL) *pbCancel = lResult != 0 ? TRUE : FALSE;
}

void CBrowserPane::EventDocumentComplete(LPDISPATCH pDisp, VARIANT* pURL) {
  if (pDisp == m_pBrowserDisp) OnDocumentComplete(StringOf(pURL));
}

void CBrowserPane::EventDownloadBegin() { OnDownloadBegin(); }

void CBrowserPane::EventProgressChange(long nProgress, long nProgressMax) {
  OnProgressChange(nProgress, nProgressMax);
}

void CBrowserPane::EventDownloadComplete() { OnDownloadComplete(); }

void CBrowserPane::EventNavigateComplete2(LPDISPATCH pDisp, VARIANT* pURL) {
  if (pDisp == m_pBrowserDisp) OnNavigateComplete2(StringOf(pURL));
}

void CBrowserPane::EventStatusTextChange(LPCTSTR lpszText) {
  OnStatusTextChange(lpszText != NULL ? lpszText : "");
}

void CBrowserPane::EventTitleChange(LPCTSTR lpszText) {
  OnTitleChange(lpszText != NULL ? lpszText : "");
}
