#include "uilib/dialogs/CExtLabel.h"

#include <string.h>

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtLabel, CStatic)

BEGIN_MESSAGE_MAP(CExtLabel, CStatic)
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CExtLabel::CExtLabel()
    : m_nFontStyle(0),
      m_clrTextEnabled(COLORREF(-1)),
      m_clrTextDisabled(COLORREF(-1)),
      m_clrBackground(COLORREF(-1)),
      m_nTextHeld(0) {}

CExtLabel::~CExtLabel() {}

bool CExtLabel::IsTextType(DWORD dwStyle) {
  const DWORD dwType = dwStyle & SS_TYPEMASK;
  return dwType == SS_LEFT || dwType == SS_CENTER || dwType == SS_RIGHT || dwType == SS_SIMPLE ||
         dwType == SS_LEFTNOWORDWRAP || dwType >= 19;
}

bool CExtLabel::IsPaintedType(DWORD dwStyle) {
  return IsTextType(dwStyle) || (dwStyle & SS_TYPEMASK) == SS_ICON;
}

void CExtLabel::Repaint() {
  if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

void CExtLabel::SetTextColor(bool bEnabledState, COLORREF clr) {
  (bEnabledState ? m_clrTextEnabled : m_clrTextDisabled) = clr;
  Repaint();
}

void CExtLabel::SetBkColor(COLORREF clr) {
  m_clrBackground = clr;
  Repaint();
}

void CExtLabel::SetFontStyle(BYTE nFontStyle) {
  m_nFontStyle = nFontStyle;
  Repaint();
}

COLORREF CExtLabel::GetTextColor(bool bEnabled) {
  const COLORREF clrStored = bEnabled ? m_clrTextEnabled : m_clrTextDisabled;
  if (clrStored != COLORREF(-1)) return clrStored;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
  COLORREF clr = COLORREF(-1);
  {
    CClientDC dcScreen(NULL);
    clr = pPM->QueryStaticTextColor(dcScreen, bEnabled, false, false, false, this);
  }
  if (clr != COLORREF(-1)) return clr;
  return pPM->ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, this);
}

UINT CExtLabel::CalcTextFormat(DWORD dwStyle, const CString& strText) {
  UINT nFormat;
  switch (dwStyle & SS_TYPEMASK) {
    case SS_CENTER:
      nFormat = DT_CENTER | DT_WORDBREAK;
      break;
    case SS_RIGHT:
      nFormat = DT_RIGHT | DT_WORDBREAK;
      break;
    case SS_LEFTNOWORDWRAP:
      nFormat = DT_LEFT;
      break;
    default:
      nFormat = DT_LEFT | DT_WORDBREAK;
      break;
  }
  if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
  // A text of several lines is never forced onto one; a lone line feed does
  // not make a line break of the platform's static control.
  if ((dwStyle & SS_CENTERIMAGE) != 0 && strText.Find("\r\n") < 0)
    nFormat |= DT_SINGLELINE | DT_VCENTER;
  if ((dwStyle & SS_NOPREFIX) != 0) nFormat |= DT_NOPREFIX;
  return nFormat | DT_END_ELLIPSIS | DT_VCENTER;
}

void CExtLabel::PaintBackground(CDC& dc, const RECT& rc) {
  CExtControlPaint::PaintBackground(g_PaintManager.GetManager(), dc, this, rc, m_clrBackground);
}

void CExtLabel::PaintLabelText(CDC& dc, RECT& rc, LPCTSTR lpszText, UINT nDtFlags,
                               bool bEnabled) {
  const HDC hDC = dc.GetSafeHdc();
  HFONT hFont = CExtControlPaint::GetWindowFont(m_hWnd);
  HFONT hDerived = CExtControlPaint::CreateDerivedFont(
      hFont, (m_nFontStyle & FONT_BOLD) != 0 ? FW_BOLD : 0, (m_nFontStyle & FONT_ITALIC) != 0,
      (m_nFontStyle & FONT_UNDERLINE) != 0, (m_nFontStyle & FONT_STRIKEOUT) != 0);
  {
    CExtDcSelectScope font(hDC, hDerived != NULL ? hDerived : hFont);
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CExtDcTextColorScope color(hDC, GetTextColor(bEnabled));
    RECT rcText = rc;
    ::DrawText(hDC, lpszText, -1, &rcText, nDtFlags);
  }
  if (hDerived != NULL) ::DeleteObject(hDerived);
}

void CExtLabel::PaintLabel(CDC& dc, const RECT& rc) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CExtMemoryDC surface(&dc, &rc,
                       CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
  {
    // A surface that could not be buffered is the caller's context itself.
    CExtDcClipScope clip(surface.GetSafeHdc());
    surface.IntersectClipRect(&rc);
    PaintBackground(surface, rc);
    const DWORD dwStyle = GetStyle();
    if ((dwStyle & SS_TYPEMASK) == SS_ICON) {
      HICON hIcon = reinterpret_cast<HICON>(SendMessage(STM_GETICON, 0, 0));
      if (hIcon != NULL) {
        CExtCmdIcon icon;
        icon.AssignFromIconHandle(hIcon, true);
        const CSize size = icon.GetSize();
        int x = rc.left, y = rc.top;
        if ((dwStyle & SS_CENTERIMAGE) != 0) {
          x += (rc.right - rc.left - size.cx) / 2;
          y += (rc.bottom - rc.top - size.cy) / 2;
        }
        icon.PaintState(pPM, surface.GetSafeHdc(), x, y, size.cx, size.cy,
                        CExtCmdIcon::__PAINT_NORMAL);
      }
    } else if (IsTextType(dwStyle)) {
      CString strText;
      GetWindowText(strText);
      if (!strText.IsEmpty()) {
        RECT rcText = rc;
        PaintLabelText(surface, rcText, strText, CalcTextFormat(dwStyle, strText),
                       IsWindowEnabled() != FALSE);
      }
    }
  }
  if (pPM != NULL) pPM->OnPaintSessionComplete(this);
}

void CExtLabel::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  m_nTextHeld &= BYTE(~1);
}

LRESULT CExtLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_UPDATEUISTATE:
      return 0;
    case WM_ENABLE: {
      const LRESULT lResult = CStatic::WindowProc(message, wParam, lParam);
      Invalidate(TRUE);
      UpdateWindow();
      return lResult;
    }
    case WM_PRINTCLIENT: {
      // The types left to the platform print as the platform draws them.
      if (!IsPaintedType(GetStyle())) break;
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC == NULL) return 1;
      RECT rc;
      GetClientRect(&rc);
      PaintLabel(*pDC, rc);
      return 1;
    }
    case WM_SETTEXT:
      if (!IsTextType(GetStyle())) break;
      m_strText = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
      m_nTextHeld |= 1;
      RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW);
      return TRUE;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      if (!IsTextType(GetStyle())) break;
      if ((m_nTextHeld & 1) == 0) {
        // The template's text becomes the object's at the first request.
        const LRESULT lResult = CStatic::WindowProc(message, wParam, lParam);
        const int nLength = int(CStatic::WindowProc(WM_GETTEXTLENGTH, 0, 0));
        CString strText;
        if (nLength > 0) {
          LPTSTR pBuffer = strText.GetBufferSetLength(nLength);
          const int nCopied = int(CStatic::WindowProc(WM_GETTEXT, WPARAM(nLength + 1),
                                                      reinterpret_cast<LPARAM>(pBuffer)));
          strText.ReleaseBuffer(nCopied >= 0 && nCopied <= nLength ? nCopied : 0);
        }
        m_strText = strText;
        m_nTextHeld |= 1;
        return lResult;
      }
      if (message == WM_GETTEXTLENGTH) return m_strText.GetLength();
      LPTSTR pBuffer = reinterpret_cast<LPTSTR>(lParam);
      const size_t nSize = size_t(wParam);
      if (nSize == 0 || pBuffer == NULL) return 0;
      memset(pBuffer, 0, nSize);
      size_t nCopy = size_t(m_strText.GetLength());
      if (nCopy > nSize - 1) nCopy = nSize - 1;
      memcpy(pBuffer, (LPCTSTR)m_strText, nCopy);
      return LRESULT(nCopy);
    }
    default:
      break;
  }
  return CStatic::WindowProc(message, wParam, lParam);
}

BOOL CExtLabel::OnEraseBkgnd(CDC*) { return TRUE; }

void CExtLabel::OnPaint() {
  if (!IsPaintedType(GetStyle())) {
    Default();
    return;
  }
  CPaintDC dc(this);
  RECT rc;
  GetClientRect(&rc);
  if (!::IsRectEmpty(&rc)) PaintLabel(dc, rc);
}
