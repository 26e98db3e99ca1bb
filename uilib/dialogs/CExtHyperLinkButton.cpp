#include "uilib/dialogs/CExtHyperLinkButton.h"

#include <intshcut.h>
#include <objbase.h>
#include <shellapi.h>
#include <stdio.h>

#include <algorithm>

#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// The shell's Internet shortcut object and its narrow interface.
const CLSID kClsidInternetShortcut = {
    0xFBF23B40, 0xE3F0, 0x101B, {0x84, 0x88, 0x00, 0xAA, 0x00, 0x3E, 0x56, 0xF8}};
const IID kIidUniformResourceLocatorA = {
    0xFBF23B80, 0xE3F0, 0x101B, {0x84, 0x88, 0x00, 0xAA, 0x00, 0x3E, 0x56, 0xF8}};

// Launch results above this value are successes.
const UINT kLaunchSucceeded = 32;

LPCSTR VerbName(int nVerb) {
  switch (nVerb) {
    case CExtHyperLinkButton::VERB_EDIT:
      return "edit";
    case CExtHyperLinkButton::VERB_PRINT:
      return "print";
    default:
      return "open";
  }
}

LPCSTR VerbKeyName(int nVerb) {
  switch (nVerb) {
    case CExtHyperLinkButton::VERB_EDIT:
      return "\\shell\\edit\\command";
    case CExtHyperLinkButton::VERB_PRINT:
      return "\\shell\\print\\command";
    default:
      return "\\shell\\open\\command";
  }
}

// The default string value of a key under HKEY_CLASSES_ROOT, read at its
// real size; false when the key or a string value is missing.
bool ReadClassesRootDefault(LPCSTR lpszSubKey, CString& strValue) {
  HKEY hKey = NULL;
  if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, lpszSubKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
    return false;
  DWORD dwType = 0, cbData = 0;
  bool bRead = ::RegQueryValueExA(hKey, NULL, NULL, &dwType, NULL, &cbData) == ERROR_SUCCESS &&
               (dwType == REG_SZ || dwType == REG_EXPAND_SZ);
  if (bRead) {
    // The stored value need not end with a terminator.
    LPSTR pBuffer = strValue.GetBufferSetLength(int(cbData));
    DWORD cbRead = cbData;
    bRead = ::RegQueryValueExA(hKey, NULL, NULL, &dwType, reinterpret_cast<LPBYTE>(pBuffer),
                               &cbRead) == ERROR_SUCCESS;
    pBuffer[bRead && cbRead <= cbData ? cbRead : 0] = '\0';
    strValue.ReleaseBuffer();
  }
  ::RegCloseKey(hKey);
  return bRead;
}

bool StartsWithNoCase(const CString& strText, LPCSTR lpszPrefix) {
  const int nLength = int(strlen(lpszPrefix));
  return strText.GetLength() >= nLength && strText.Left(nLength).CompareNoCase(lpszPrefix) == 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CExtHyperLinkButton, CExtButton)

CExtHyperLinkButton::CExtHyperLinkButton()
    : m_dwLinkOptions(LINK_OPTION_SHOW_VISITED),
      m_nTextAlignment(DT_LEFT),
      m_clrTextVisited(RGB(128, 0, 128)),
      m_dwUnderlineOptions(0),
      m_bOwnCursor(false) {
  m_clrTextNormal = RGB(0, 0, 255);
  m_clrTextHover = RGB(255, 0, 0);
  m_dwButtonOptions &= BYTE(~OPTION_MNEMONIC);
  if (m_hCursor != NULL) ::DestroyCursor(m_hCursor);
  m_hCursor = NULL;
  LPCSTR lpszName = MAKEINTRESOURCEA(IDC_EXT_HYPERLINK);
  HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
      reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), lpszName);
  if (hInst == NULL) hInst = AfxGetResourceHandle();
  m_hCursor = static_cast<HCURSOR>(::LoadImageA(hInst, lpszName, IMAGE_CURSOR, 0, 0,
                                                LR_DEFAULTCOLOR | LR_DEFAULTSIZE));
  m_bOwnCursor = m_hCursor != NULL;
}

CExtHyperLinkButton::~CExtHyperLinkButton() {
  if (m_bOwnCursor && m_hCursor != NULL) ::DestroyCursor(m_hCursor);
  m_hCursor = NULL;
}

// Opening ---------------------------------------------------------------------------

void CExtHyperLinkButton::MarkVisited() {
  m_dwLinkOptions |= LINK_OPTION_VISITED;
  if (::IsWindow(GetSafeHwnd())) Invalidate();
}

bool CExtHyperLinkButton::OpenUrl(LPCTSTR lpszUrl, int nVerb, bool bShowErrors) {
  const CString strUrl(lpszUrl != NULL ? lpszUrl : "");
  bool bOpened;
  if (StartsWithNoCase(strUrl, "http://") || StartsWithNoCase(strUrl, "file://") ||
      StartsWithNoCase(strUrl, "www.") || StartsWithNoCase(strUrl, "web.")) {
    bOpened = OpenUrlViaBrowserCommand(strUrl, nVerb, bShowErrors) ||
              OpenUrlViaShortcut(strUrl, nVerb, bShowErrors) ||
              OpenUrlViaShell(strUrl, nVerb, bShowErrors);
  } else {
    bOpened = OpenUrlViaShortcut(strUrl, nVerb, false) || OpenUrlViaShell(strUrl, nVerb, false) ||
              OpenUrlViaBrowserCommand(strUrl, nVerb, false);
  }
  if (bOpened) MarkVisited();
  return bOpened;
}

bool CExtHyperLinkButton::InvokeInternetShortcut(LPCTSTR lpszUrl, int nVerb) {
  IUniformResourceLocatorA* pUrl = NULL;
  if (FAILED(::CoCreateInstance(kClsidInternetShortcut, NULL, CLSCTX_INPROC_SERVER,
                                kIidUniformResourceLocatorA, reinterpret_cast<void**>(&pUrl))) ||
      pUrl == NULL)
    return false;
  bool bOpened = false;
  if (SUCCEEDED(pUrl->SetURL(lpszUrl, IURL_SETURL_FL_GUESS_PROTOCOL))) {
    URLINVOKECOMMANDINFOA info = {};
    info.dwcbSize = sizeof(info);
    info.dwFlags = IURL_INVOKECOMMAND_FL_ALLOW_UI;
    info.hwndParent = ::GetDesktopWindow();
    info.pcszVerb = VerbName(nVerb);
    bOpened = SUCCEEDED(pUrl->InvokeCommand(&info));
  }
  pUrl->Release();
  return bOpened;
}

UINT CExtHyperLinkButton::ShellExecuteVerb(LPCTSTR lpszUrl, int nVerb) {
  return UINT(reinterpret_cast<UINT_PTR>(
      ::ShellExecuteA(::GetDesktopWindow(), VerbName(nVerb), lpszUrl, NULL, NULL, SW_SHOW)));
}

bool CExtHyperLinkButton::OpenUrlViaShortcut(LPCTSTR lpszUrl, int nVerb, bool) {
  return InvokeInternetShortcut(lpszUrl, nVerb);
}

bool CExtHyperLinkButton::OpenUrlViaShell(LPCTSTR lpszUrl, int nVerb, bool bShowErrors) {
  const UINT nResult = ShellExecuteVerb(lpszUrl, nVerb);
  if (nResult > kLaunchSucceeded) return true;
  if (bShowErrors) ShowOpenError(nResult);
  return false;
}

bool CExtHyperLinkButton::QueryBrowserCommand(int nVerb, CString& strCommand) {
  CString strClass;
  if (!ReadClassesRootDefault(".htm", strClass) || strClass.IsEmpty()) return false;
  return ReadClassesRootDefault(strClass + VerbKeyName(nVerb), strCommand);
}

CString CExtHyperLinkButton::QuoteForCommandLine(LPCTSTR lpszUrl) {
  CString strQuoted("\"");
  int nTrailingBackslashes = 0;
  for (LPCSTR p = lpszUrl != NULL ? lpszUrl : ""; *p != '\0'; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (::IsDBCSLeadByte(ch) && p[1] != '\0') {
      strQuoted += char(ch);
      strQuoted += *++p;
      nTrailingBackslashes = 0;
      continue;
    }
    // A quote would end the argument and a line break the command: both
    // are percent-encoded, as a link may carry them.
    if (ch == '"' || ch < 0x20 || ch == 0x7F) {
      CString strEncoded;
      strEncoded.Format("%%%02X", unsigned(ch));
      strQuoted += strEncoded;
      nTrailingBackslashes = 0;
      continue;
    }
    strQuoted += char(ch);
    nTrailingBackslashes = ch == '\\' ? nTrailingBackslashes + 1 : 0;
  }
  // Backslashes before the closing quote would escape it.
  for (int i = 0; i < nTrailingBackslashes; ++i) strQuoted += '\\';
  strQuoted += '"';
  return strQuoted;
}

CString CExtHyperLinkButton::BuildBrowserCommandLine(const CString& strRegistered,
                                                     LPCTSTR lpszUrl) {
  const CString strQuoted = QuoteForCommandLine(lpszUrl);
  int nStart = strRegistered.Find("%1");
  if (nStart < 0) return strRegistered + " " + strQuoted;
  int nEnd = nStart + 2;
  if (nStart > 0 && strRegistered[nStart - 1] == '"' && nEnd < strRegistered.GetLength() &&
      strRegistered[nEnd] == '"') {
    --nStart;
    ++nEnd;
  }
  return strRegistered.Left(nStart) + strQuoted + strRegistered.Mid(nEnd);
}

bool CExtHyperLinkButton::OpenUrlViaBrowserCommand(LPCTSTR lpszUrl, int nVerb,
                                                   bool bShowErrors) {
  CString strCommand;
  if (!QueryBrowserCommand(nVerb, strCommand)) return false;
  const CString strCommandLine = BuildBrowserCommandLine(strCommand, lpszUrl);
  const UINT nResult = ::WinExec(strCommandLine, SW_SHOW);
  if (nResult > kLaunchSucceeded) return true;
  if (bShowErrors) ShowOpenError(nResult);
  return false;
}

CString CExtHyperLinkButton::FormatOpenError(UINT nCode) {
  CString strReason;
  switch (nCode) {
    case 0:
      strReason = "OS is out of memory or resources.";
      break;
    case ERROR_FILE_NOT_FOUND:
      strReason = "File was not found.";
      break;
    case ERROR_PATH_NOT_FOUND:
      strReason = "Path was not found.";
      break;
    case SE_ERR_ACCESSDENIED:
      strReason = "OS denied access to the file.";
      break;
    case SE_ERR_OOM:
      strReason = "Not enough memory.";
      break;
    case ERROR_BAD_FORMAT:
      strReason = "EXE file is invalid (must run on other platform or error in its image).";
      break;
    case SE_ERR_SHARE:
      strReason = "A sharing violation occurred.";
      break;
    case SE_ERR_ASSOCINCOMPLETE:
      strReason = "The filename association is incomplete or invalid.";
      break;
    case SE_ERR_DDETIMEOUT:
      strReason = "DDE transaction could not be completed due to request timed out.";
      break;
    case SE_ERR_DDEFAIL:
      strReason = "DDE transaction failed.";
      break;
    case SE_ERR_DDEBUSY:
      strReason = "DDE transaction was not completed due to other DDE transactions.";
      break;
    case SE_ERR_NOASSOC:
      strReason = "There is no application associated with the given filename extension.";
      break;
    case SE_ERR_DLLNOTFOUND:
      strReason = "DLL was not found.";
      break;
    default:
      strReason.Format("Unknown Error (%d=0x%X) occurred.", int(nCode), nCode);
      break;
  }
  CString strMessage;
  strMessage.Format("Unable to open hyper link:\n%s", (LPCSTR)strReason);
  return strMessage;
}

void CExtHyperLinkButton::ShowOpenError(UINT nCode) {
  UINT nType = MB_ICONERROR;
  if (CExtResourceManagerHolder::GetManager()->IsRightToLeft()) nType |= MB_RTLREADING;
  AfxMessageBox(FormatOpenError(nCode), nType);
}

void CExtHyperLinkButton::HandleClick(bool bByKeyboard, bool bDropDownPart) {
  if ((m_dwLinkOptions & LINK_OPTION_PUSH_BUTTON) != 0) {
    const HWND hWnd = m_hWnd;
    CExtButton::HandleClick(bByKeyboard, bDropDownPart);
    if (::IsWindow(hWnd)) MarkVisited();
    return;
  }
  if (!m_strURL.IsEmpty()) {
    OpenUrl(m_strURL, VERB_OPEN, false);
    return;
  }
  CString strText;
  GetButtonText(strText);
  strText.Trim();
  OpenUrl(strText, VERB_OPEN, false);
}

// Painting --------------------------------------------------------------------------

void CExtHyperLinkButton::GetLinkText(CString& strText, bool) { GetButtonText(strText); }

COLORREF CExtHyperLinkButton::GetLinkTextColor(bool bVisited, bool bEnabled, bool,
                                               bool bFocus, bool bHover, bool bPushed) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM != NULL) {
    CClientDC dcScreen(NULL);
    const COLORREF clr = pPM->QueryStaticTextColor(dcScreen, bEnabled, bFocus, bHover, bPushed,
                                                   static_cast<CButton*>(this));
    if (clr != COLORREF(-1)) return clr;
  }
  auto color = [&](INT nIndex) {
    return pPM != NULL ? pPM->ColorByIndex(nIndex, static_cast<CButton*>(this))
                       : ::GetSysColor(nIndex);
  };
  if (!bEnabled)
    return m_clrTextDisabled != COLORREF(-1) ? m_clrTextDisabled : color(COLOR_BTNSHADOW);
  const COLORREF clr = (bHover || bPushed || bFocus) ? m_clrTextHover
                       : bVisited                     ? m_clrTextVisited
                                                      : m_clrTextNormal;
  return clr != COLORREF(-1) ? clr : color(COLOR_BTNTEXT);
}

void CExtHyperLinkButton::PaintLinkText(CDC& dc, RECT rcClient, bool bVisited, bool bEnabled,
                                        bool bDrawFocusRect, bool bFocus, bool bHover,
                                        bool bPushed) {
  CString strText;
  GetLinkText(strText, true);
  if (strText.IsEmpty()) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const HDC hDC = dc.GetSafeHdc();

  HFONT hFont = GetButtonFont();
  HFONT hOwnedFont = NULL;
  if (pPM != NULL && pPM->QueryButtonTextFont(&hFont, static_cast<CButton*>(this))) {
    hOwnedFont = hFont;
  } else {
    const bool bUnderline = (bHover || bPushed) && (m_dwUnderlineOptions & UNDERLINE_HOVER) != 0;
    hOwnedFont = CExtControlPaint::CreateDerivedFont(
        hFont, m_nButtonType == BS_DEFPUSHBUTTON ? FW_BOLD : 0, -1, bUnderline ? 1 : -1);
    if (hOwnedFont != NULL) hFont = hOwnedFont;
  }

  CRect rcText(rcClient);
  rcText.DeflateRect(2, 2);
  const UINT nAlign = UINT(m_nTextAlignment) & (DT_CENTER | DT_RIGHT);
  CRect rcFocus(0, 0, 0, 0);
  {
    CExtDcSelectScope font(hDC, hFont);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CExtDcTextColorScope color(
        hDC, GetLinkTextColor(bVisited, bEnabled, bDrawFocusRect, bFocus, bHover, bPushed));
    if (bDrawFocusRect) {
      const CRect rcMeasured =
          CExtPaintManager::MeasureTextRect(dc, hFont, strText, DT_CALCRECT | DT_SINGLELINE);
      const int nClientWidth = rcClient.right - rcClient.left;
      const int nClientHeight = rcClient.bottom - rcClient.top;
      rcFocus.SetRect(rcText.left, rcText.top,
                      rcText.left + std::min(rcMeasured.Width(), rcText.Width()),
                      rcText.top + std::min(rcMeasured.Height(), rcText.Height()));
      rcFocus.OffsetRect(0, (nClientHeight - rcFocus.Height()) / 2);
      const int nShift = nClientWidth - rcMeasured.Width() - 4;
      if (nAlign == DT_RIGHT)
        rcFocus.OffsetRect(nShift, 0);
      else if (nAlign == DT_CENTER)
        rcFocus.OffsetRect(nShift / 2, 0);
      rcFocus.InflateRect(2, 2, 2, 1);
    }
    ::DrawText(hDC, strText, -1, &rcText, nAlign | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
  }
  if (hOwnedFont != NULL) ::DeleteObject(hOwnedFont);
  if (bDrawFocusRect && bFocus) dc.DrawFocusRect(&rcFocus);
}

void CExtHyperLinkButton::PaintButton(CDC& dc, bool bTransparentBackground, bool) {
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!bTransparentBackground)
    CExtControlPaint::PaintBackground(g_PaintManager.GetManager(), dc, this, rcClient,
                                      m_clrBackground);
  const bool bFocus = ::GetFocus() == m_hWnd;
  const bool bPushed = (m_dwButtonState & STATE_PUSHED) != 0;
  const bool bHover = (m_dwButtonState & STATE_HOVER) != 0 && !CExtPopupMenuWnd::IsMenuTracking();
  const bool bVisited = (m_dwLinkOptions & (LINK_OPTION_VISITED | LINK_OPTION_SHOW_VISITED)) ==
                        (LINK_OPTION_VISITED | LINK_OPTION_SHOW_VISITED);
  PaintLinkText(dc, rcClient, bVisited, IsEffectivelyEnabled(),
                (m_dwButtonState & STATE_FOCUS_RECT) != 0, bFocus, bHover, bPushed);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM != NULL) pPM->OnPaintSessionComplete(static_cast<CButton*>(this));
}
