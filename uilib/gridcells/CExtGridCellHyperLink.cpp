#include "uilib/gridcells/CExtGridCellHyperLink.h"

#include "resources/ResourceIds.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManager.h"

#include <mbstring.h>

#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellHyperLink, CExtGridCellString, VERSIONABLE_SCHEMA | 1)

namespace {

// Start results above this value are successes.
const UINT kStarted = 32;

// The default string value of a key under HKEY_CLASSES_ROOT, at most 260
// bytes; false when the key or the value is missing.
bool ReadClassesRootDefault(LPCSTR sSubKey, CString& strValue) {
  HKEY hKey = NULL;
  if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, sSubKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS) return false;
  char sz[261];
  DWORD dwType = 0, cb = 260;
  const bool bRead = ::RegQueryValueExA(hKey, NULL, NULL, &dwType, reinterpret_cast<LPBYTE>(sz), &cb) ==
                         ERROR_SUCCESS &&
                     (dwType == REG_SZ || dwType == REG_EXPAND_SZ);
  ::RegCloseKey(hKey);
  if (!bRead) return false;
  // The stored value need not end with a terminator.
  sz[cb <= 260 ? cb : 260] = '\0';
  strValue = sz;
  return true;
}

// Begins with the prefix, by multibyte characters and without regard to
// case.
bool BeginsWith(const CString& strText, LPCSTR sPrefix) {
  const int nLength = int(std::strlen(sPrefix));
  return strText.GetLength() >= nLength && _mbsnbicmp(reinterpret_cast<const unsigned char*>(LPCSTR(strText)),
                                                      reinterpret_cast<const unsigned char*>(sPrefix),
                                                      size_t(nLength)) == 0;
}

}  // namespace

CExtGridCellHyperLink::CExtGridCellHyperLink(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider),
      m_clrVisited(RGB(128, 0, 128)),
      m_nUnderlineOnHover(1),
      m_nUseVisitedColor(1),
      m_nStateFlags(0) {
  SetTextColor(3, RGB(0, 0, 255));
  ModifyStyle(__EGCS_NO_INPLACE_CONTROL);
  const LPCSTR sName = MAKEINTRESOURCEA(IDC_EXT_HYPERLINK);
  HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
      reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), sName);
  if (hInst == NULL) hInst = AfxGetResourceHandle();
  HCURSOR hCursor =
      static_cast<HCURSOR>(::LoadImageA(hInst, sName, IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR | LR_DEFAULTSIZE));
  if (hCursor == NULL)
    hCursor = static_cast<HCURSOR>(
        ::LoadImageA(NULL, sName, IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR | LR_DEFAULTSIZE | LR_SHARED));
  SetCellCursor(hCursor);
}

CExtGridCellHyperLink::~CExtGridCellHyperLink() {}

CString CExtGridCellHyperLink::GetLinkTarget() const {
  CString strTarget(m_strURL);
  strTarget.Trim();
  if (!strTarget.IsEmpty()) return strTarget;
  GetText(strTarget);
  strTarget.Trim();
  return strTarget;
}

// Opening ------------------------------------------------------------------------------------------

bool CExtGridCellHyperLink::OpenHyperLink(LPCSTR sTarget, int nVerb, bool bShowErrors) {
  const CString strTarget(sTarget != NULL ? sTarget : "");
  bool bOpened;
  if (BeginsWith(strTarget, "http://") || BeginsWith(strTarget, "file://") || BeginsWith(strTarget, "www.") ||
      BeginsWith(strTarget, "web.")) {
    bOpened = OpenUrlViaBrowserCommand(strTarget, nVerb, bShowErrors) ||
              OpenUrlViaShortcut(strTarget, nVerb, bShowErrors) ||
              OpenUrlViaShellExecute(strTarget, nVerb, bShowErrors);
  } else {
    bOpened = OpenUrlViaShortcut(strTarget, nVerb, false) || OpenUrlViaShellExecute(strTarget, nVerb, false) ||
              OpenUrlViaBrowserCommand(strTarget, nVerb, false);
  }
  if (bOpened) m_nStateFlags |= STATE_VISITED;
  return bOpened;
}

bool CExtGridCellHyperLink::OpenUrlViaShortcut(LPCSTR sTarget, int nVerb, bool) {
  return CExtHyperLinkButton::InvokeInternetShortcut(sTarget, nVerb);
}

bool CExtGridCellHyperLink::OpenUrlViaShellExecute(LPCSTR sTarget, int nVerb, bool bShowErrors) {
  const UINT nResult = CExtHyperLinkButton::ShellExecuteVerb(sTarget, nVerb);
  if (nResult > kStarted) return true;
  if (bShowErrors) ShowOpenError(nResult);
  return false;
}

bool CExtGridCellHyperLink::QueryBrowserCommand(int nVerb, CString& strCommand) {
  CString strType;
  if (!ReadClassesRootDefault(".htm", strType) || strType.IsEmpty()) return false;
  LPCSTR sKey = nVerb == VERB_EDIT ? "\\shell\\edit\\command"
                                   : (nVerb == VERB_PRINT ? "\\shell\\print\\command" : "\\shell\\open\\command");
  return ReadClassesRootDefault(strType + sKey, strCommand) && !strCommand.IsEmpty();
}

bool CExtGridCellHyperLink::BuildBrowserCommandLine(const CString& strRegistered, LPCSTR sTarget,
                                                    CString& strCommandLine) {
  // The target is one argument whatever it holds: in quotes, with the
  // characters that could end them or the line percent-encoded (the
  // registered line would otherwise take the cell's text as more
  // arguments).
  const CString strQuoted = CExtHyperLinkButton::QuoteForCommandLine(sTarget);
  int nCut = -1;
  for (int n = strRegistered.Find("%1"); n >= 0; n = strRegistered.Find("%1", n + 1)) {
    if (n > 0 && n + 2 < strRegistered.GetLength() && strRegistered[n - 1] == '"' && strRegistered[n + 2] == '"') {
      nCut = n - 1;
      break;
    }
  }
  if (nCut < 0) nCut = strRegistered.Find("%1");
  const CString strLine = (nCut >= 0 ? strRegistered.Left(nCut) : strRegistered) + " " + strQuoted;
  // A line the buffer cannot hold is refused, not cut.
  if (strLine.GetLength() + 1 > COMMAND_LINE_BUFFER) return false;
  strCommandLine = strLine;
  return true;
}

UINT CExtGridCellHyperLink::StartCommandLine(LPCSTR sCommandLine) { return ::WinExec(sCommandLine, SW_SHOW); }

bool CExtGridCellHyperLink::OpenUrlViaBrowserCommand(LPCSTR sTarget, int nVerb, bool bShowErrors) {
  CString strRegistered, strCommandLine;
  if (!QueryBrowserCommand(nVerb, strRegistered)) return false;
  if (!BuildBrowserCommandLine(strRegistered, sTarget, strCommandLine)) return false;
  const UINT nResult = StartCommandLine(strCommandLine);
  if (nResult > kStarted) return true;
  if (bShowErrors) ShowOpenError(nResult);
  return false;
}

CString CExtGridCellHyperLink::FormatOpenError(UINT nCode) {
  // The same fixed English texts as the link button.
  return CExtHyperLinkButton::FormatOpenError(nCode);
}

void CExtGridCellHyperLink::ShowOpenError(UINT nCode) {
  UINT nType = MB_ICONERROR;
  if (CExtResourceManagerHolder::GetManager()->IsRightToLeft()) nType |= MB_RTLREADING;
  AfxMessageBox(FormatOpenError(nCode), nType);
}

// Input ---------------------------------------------------------------------------------------------

bool CExtGridCellHyperLink::OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton,
                                    UINT nClickCount, UINT nKeyFlags) {
  const bool bResult = CExtGridCellString::OnClick(wndGrid, htInfo, nMouseButton, nClickCount, nKeyFlags);
  if ((GetStyle() & __EGCS_READ_ONLY) != 0 || nMouseButton != 1 || (nClickCount != 1 && nClickCount != 2) ||
      (htInfo.m_dwAreaFlags & (CExtGridHitTestInfo::PART_CHECK | CExtGridHitTestInfo::PART_BUTTON)) != 0)
    return bResult;
  const CString strTarget = GetLinkTarget();
  if (!strTarget.IsEmpty()) OpenHyperLink(strTarget, VERB_OPEN, false);
  return bResult;
}

bool CExtGridCellHyperLink::OnKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT nRepCnt,
                                  UINT nFlags) {
  if (!bKeyDownEvent &&
      (nChar == ' ' || (nChar == '\r' && (GetStyle() & __EGCS_NO_INPLACE_CONTROL) != 0))) {
    const CString strTarget = GetLinkTarget();
    if (!strTarget.IsEmpty()) OpenHyperLink(strTarget, VERB_OPEN, false);
    return true;
  }
  return CExtGridCellString::OnKey(wndGrid, bKeyDownEvent, nChar, nRepCnt, nFlags);
}

bool CExtGridCellHyperLink::OnSetCursor(CExtGridWnd&, const CExtGridHitTestInfo&) {
  if (GetLinkTarget().IsEmpty() || GetCellCursor() == NULL) return false;
  ::SetCursor(GetCellCursor());
  return true;
}

HWND CExtGridCellHyperLink::CreateInplaceEditor(CExtGridWnd&, LONG, LONG, LONG, LONG, INT, INT, const RECT&,
                                                const RECT&, const RECT&, LONG, LONG) {
  return NULL;
}

// Painting -----------------------------------------------------------------------------------------

COLORREF CExtGridCellHyperLink::QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                               LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                               INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  COLORREF clr = wndGrid.OnQueryCellTextColorHook(*this, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                                  nRowType, dwAreaFlags, dwHelperPaintFlags);
  if (clr != COLORREF(-1)) return clr;
  clr = GetTextColor(0);
  if (clr != COLORREF(-1)) return clr;
  if (m_nUseVisitedColor != 0 && IsVisited() && m_clrVisited != COLORREF(-1)) return m_clrVisited;
  return CExtGridCellString::QueryTextColor(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                            nRowType, dwAreaFlags, dwHelperPaintFlags);
}

HFONT CExtGridCellHyperLink::QueryCellFont(const CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                                           LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                           bool& bFontMustBeDestroyed, DWORD dwHelperPaintFlags) const {
  HFONT hFont = CExtGridCellString::QueryCellFont(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                                  nRowType, dwAreaFlags, bFontMustBeDestroyed, dwHelperPaintFlags);
  const DWORD dwHover = CExtGridHitTestInfo::BG_HOVER_COLUMN | CExtGridHitTestInfo::BG_HOVER_ROW;
  if ((dwHelperPaintFlags & dwHover) != dwHover || m_nUnderlineOnHover == 0) return hFont;
  LOGFONTA lf = {};
  HFONT hSource = hFont != NULL ? hFont : static_cast<HFONT>(g_PaintManager->m_FontNormal.GetSafeHandle());
  if (hSource == NULL || ::GetObjectA(hSource, sizeof lf, &lf) != sizeof lf) return hFont;
  if (hFont != NULL && bFontMustBeDestroyed) ::DeleteObject(hFont);
  lf.lfUnderline = TRUE;
  HFONT hUnderlined = ::CreateFontIndirectA(&lf);
  bFontMustBeDestroyed = hUnderlined != NULL;
  return hUnderlined;
}

// Copies and archives ------------------------------------------------------------------------------

void CExtGridCellHyperLink::Assign(const CExtGridCell& other) {
  CExtGridCellString::Assign(other);
  if (&other == this) return;
  if (const CExtGridCellHyperLink* pLink = dynamic_cast<const CExtGridCellHyperLink*>(&other)) {
    m_clrVisited = pLink->m_clrVisited;
    m_nUnderlineOnHover = pLink->m_nUnderlineOnHover;
    m_nUseVisitedColor = pLink->m_nUseVisitedColor;
    m_strURL = pLink->m_strURL;
    return;
  }
  // From another type underline-on-hover is off, unlike the constructor's
  // default: kept as stored data and callers expect it.
  m_clrVisited = RGB(128, 0, 128);
  m_nUnderlineOnHover = 0;
  m_nUseVisitedColor = 1;
  m_strURL.Empty();
}

CExtGridCell* CExtGridCellHyperLink::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellHyperLink::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strText << DWORD(m_clrVisited) << BYTE(m_nUnderlineOnHover != 0 ? 1 : 0)
       << BYTE(m_nUseVisitedColor != 0 ? 1 : 0) << m_strURL;
    return;
  }
  // Everything is read before anything changes.
  CString strText, strURL;
  DWORD dwVisited = 0;
  BYTE nUnderline = 0, nUseVisited = 0;
  ar >> strText >> dwVisited >> nUnderline >> nUseVisited >> strURL;
  m_strText = strText;
  m_clrVisited = COLORREF(dwVisited);
  m_nUnderlineOnHover = nUnderline != 0 ? 1 : 0;
  m_nUseVisitedColor = nUseVisited != 0 ? 1 : 0;
  m_strURL = strURL;
  m_nStateFlags &= BYTE(~STATE_VISITED);
}
