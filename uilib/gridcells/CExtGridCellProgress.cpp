#include "uilib/gridcells/CExtGridCellProgress.h"

#include "classlib/CDC.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <vssym32.h>

#include <cmath>
#include <cstdio>
#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellProgress, CExtGridCellString, VERSIONABLE_SCHEMA | 1)

CExtGridCellProgress::CExtGridCellProgress(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider) {
  ResetProgress();
  ModifyStyle(__EGCS_NO_INPLACE_CONTROL);
}

CExtGridCellProgress::~CExtGridCellProgress() {}

void CExtGridCellProgress::ResetProgress() {
  m_nOrientationFlags = 0;
  m_nMin = 0;
  m_nMax = 100;
  m_nPos = 0;
  m_nStep = 10;
  m_clrBar1 = m_clrBar2 = m_clrText = m_clrTextOverBar = COLORREF(-1);
  m_bGradientAcross = false;
  m_nTextInBarFlags = 0;
  m_nTextMode = TEXT_NONE;
}

double CExtGridCellProgress::GetFillRatio() const {
  if (m_nMax == m_nMin) return 0.0;
  return std::fabs((double(m_nPos) - double(m_nMin)) / (double(m_nMax) - double(m_nMin)));
}

CRect CExtGridCellProgress::CalcBarRect(const RECT& rc) const {
  CRect rcBar(rc);
  const double lfRatio = GetFillRatio();
  const bool bReversed = (m_nOrientationFlags & PROGRESS_REVERSED) != 0;
  if ((m_nOrientationFlags & PROGRESS_VERTICAL) == 0) {
    const LONG nLength = LONG(lfRatio * double(rcBar.Width()));
    if (bReversed)
      rcBar.left = rcBar.right - nLength;
    else
      rcBar.right = rcBar.left + nLength;
  } else {
    const LONG nLength = LONG(lfRatio * double(rcBar.Height()));
    if (bReversed)
      rcBar.bottom = rcBar.top + nLength;
    else
      rcBar.top = rcBar.bottom - nLength;
  }
  return rcBar;
}

CString CExtGridCellProgress::ComposeText(LPCSTR sSource) const {
  const CString strSource(sSource != NULL ? sSource : "");
  const int nPercent = int(GetFillRatio() * 100.0);
  char sz[32];
  CString strText;
  switch (m_nTextMode) {
    case TEXT_CELL:
      strText = strSource;
      break;
    case TEXT_PERCENT:
      std::snprintf(sz, sizeof sz, "%d%%", nPercent);
      strText = sz;
      break;
    case TEXT_POSITION:
      std::snprintf(sz, sizeof sz, "%d", m_nPos);
      strText = sz;
      break;
    case TEXT_CELL_AND_PERCENT:
      std::snprintf(sz, sizeof sz, " %d%%", nPercent);
      strText = strSource + sz;
      break;
    case TEXT_CELL_AND_POSITION:
      std::snprintf(sz, sizeof sz, " %d", m_nPos);
      strText = strSource + sz;
      break;
    default:
      break;
  }
  strText.TrimLeft();
  return strText;
}

// Copy and storage -------------------------------------------------------------------------------

void CExtGridCellProgress::Assign(const CExtGridCell& other) {
  CExtGridCellString::Assign(other);
  if (&other == this) return;
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellProgress))) {
    ResetProgress();
    return;
  }
  const CExtGridCellProgress& o = static_cast<const CExtGridCellProgress&>(other);
  m_nOrientationFlags = o.m_nOrientationFlags;
  m_nMin = o.m_nMin;
  m_nMax = o.m_nMax;
  m_nPos = o.m_nPos;
  m_nStep = o.m_nStep;
  m_clrBar1 = o.m_clrBar1;
  m_clrBar2 = o.m_clrBar2;
  m_clrText = o.m_clrText;
  m_clrTextOverBar = o.m_clrTextOverBar;
  m_bGradientAcross = o.m_bGradientAcross;
  m_nTextInBarFlags = o.m_nTextInBarFlags;
  m_nTextMode = o.m_nTextMode;
}

void CExtGridCellProgress::Serialize(CArchive& ar) {
  // The text comes first, as the string cell writes it.
  CExtGridCellString::Serialize(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_nTextMode) << BYTE((m_nOrientationFlags & PROGRESS_VERTICAL) != 0 ? 1 : 0)
       << BYTE((m_nOrientationFlags & PROGRESS_REVERSED) != 0 ? 1 : 0) << DWORD(m_nMin) << DWORD(m_nMax)
       << DWORD(m_nPos) << DWORD(m_nStep) << DWORD(m_clrBar1) << DWORD(m_clrBar2) << DWORD(m_clrText)
       << DWORD(m_clrTextOverBar) << BYTE(m_bGradientAcross ? 1 : 0) << BYTE(m_nTextInBarFlags & PROGRESS_TEXT_IN_BAR);
    return;
  }
  DWORD nMode = 0, nMin = 0, nMax = 0, nPos = 0, nStep = 0, clr1 = 0, clr2 = 0, clrText = 0, clrOver = 0;
  BYTE nVertical = 0, nReversed = 0, nAcross = 0, nInBar = 0;
  ar >> nMode >> nVertical >> nReversed >> nMin >> nMax >> nPos >> nStep >> clr1 >> clr2 >> clrText >> clrOver >>
      nAcross >> nInBar;
  m_nTextMode = INT(nMode);
  m_nOrientationFlags = BYTE((nVertical != 0 ? PROGRESS_VERTICAL : 0) | (nReversed != 0 ? PROGRESS_REVERSED : 0));
  m_nMin = INT(nMin);
  m_nMax = INT(nMax);
  m_nPos = INT(nPos);
  m_nStep = INT(nStep);
  m_clrBar1 = COLORREF(clr1);
  m_clrBar2 = COLORREF(clr2);
  m_clrText = COLORREF(clrText);
  m_clrTextOverBar = COLORREF(clrOver);
  m_bGradientAcross = nAcross != 0;
  m_nTextInBarFlags = BYTE(nInBar != 0 ? PROGRESS_TEXT_IN_BAR : 0);
}

int CExtGridCellProgress::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellProgress))) {
    const double a = GetFillRatio(), b = static_cast<const CExtGridCellProgress&>(other).GetFillRatio();
    if (a < b) return -1;
    if (a > b) return 1;
  }
  return CExtGridCellString::Compare(other, dwStyleMask, dwStyleExMask);
}

CExtGridCell* CExtGridCellProgress::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

HWND CExtGridCellProgress::CreateInplaceEditor(CExtGridWnd&, LONG, LONG, LONG, LONG, INT, INT, const RECT&,
                                               const RECT&, const RECT&, LONG, LONG) {
  return NULL;
}

// Painting ---------------------------------------------------------------------------------------

bool CExtGridCellProgress::PaintThemedBar(const CExtGridWnd& wndGrid, CDC& dc, const CRect& rc,
                                          const CRect& rcBar) const {
  if (m_clrBar1 != COLORREF(-1) || m_clrBar2 != COLORREF(-1)) return false;
  CExtThemeApiTable& theme = g_PaintManagerHolder.m_UxTheme;
  if (!theme.IsThemingUsable()) return false;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  if (theme.OpenThemeCached(hWndGrid, L"PROGRESS") == NULL) return false;
  const bool bVertical = (m_nOrientationFlags & PROGRESS_VERTICAL) != 0;
  const bool bReversed = (m_nOrientationFlags & PROGRESS_REVERSED) != 0;
  bool bDone = false;
  if (theme.CallDrawThemeBackgroundClipped(hWndGrid, dc.GetSafeHdc(), bVertical ? PP_BARVERT : PP_BAR, 0, &rc,
                                           &rc) == S_OK) {
    const bool bBar = bVertical ? rcBar.Height() > 0 : rcBar.Width() > 0;
    if (!bBar) {
      bDone = true;
    } else if (theme.m_pfnGetThemeInt != nullptr) {
      const int nPart = bVertical ? PP_CHUNKVERT : PP_CHUNK;
      int nChunk = 0, nSpace = 0;
      if (theme.m_pfnGetThemeInt(theme.m_hThemeCached, nPart, 0, TMT_PROGRESSCHUNKSIZE, &nChunk) == S_OK &&
          theme.m_pfnGetThemeInt(theme.m_hThemeCached, nPart, 0, TMT_PROGRESSSPACESIZE, &nSpace) == S_OK) {
        CRect rcInner(rcBar), rcClip(rc);
        rcInner.DeflateRect(3, 3);
        rcClip.DeflateRect(3, 3);
        // A chunk size below 1 would never reach the bar's end.
        const int nChunkLength = nChunk > 0 ? nChunk : 1, nStep = nChunkLength + (nSpace > 0 ? nSpace : 0);
        CRect rcChunk(rcInner);
        if (!bVertical) {
          if (!bReversed) rcChunk.right = rcChunk.left + nChunkLength;
          else rcChunk.left = rcChunk.right - nChunkLength;
        } else {
          if (!bReversed) rcChunk.top = rcChunk.bottom - nChunkLength;
          else rcChunk.bottom = rcChunk.top + nChunkLength;
        }
        for (;;) {
          if (theme.CallDrawThemeBackgroundClipped(hWndGrid, dc.GetSafeHdc(), nPart, 0, &rcChunk, &rcClip) != S_OK)
            break;
          const bool bPast = !bVertical ? (!bReversed ? rcChunk.right >= rcInner.right : rcChunk.left <= rcInner.left)
                                        : (!bReversed ? rcChunk.top <= rcInner.top : rcChunk.bottom >= rcInner.bottom);
          if (bPast) break;
          if (!bVertical)
            rcChunk.OffsetRect(!bReversed ? nStep : -nStep, 0);
          else
            rcChunk.OffsetRect(0, !bReversed ? -nStep : nStep);
        }
        bDone = true;
      }
    }
  }
  // The handle stays in the table's cache for the next cell.
  theme.CloseCurrentTheme(true);
  return bDone;
}

void CExtGridCellProgress::PaintClassicBar(const CExtGridWnd& wndGrid, CDC& dc, CRect rcBar) const {
  const bool bVertical = (m_nOrientationFlags & PROGRESS_VERTICAL) != 0;
  const bool bReversed = (m_nOrientationFlags & PROGRESS_REVERSED) != 0;
  if (bVertical ? rcBar.Height() <= 0 : rcBar.Width() <= 0) return;
  if ((bVertical ? rcBar.Height() : rcBar.Width()) > 2) {
    dc.Draw3dRect(&rcBar, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    rcBar.DeflateRect(1, 1);
  }
  CExtGridWnd& grid = const_cast<CExtGridWnd&>(wndGrid);
  const COLORREF clr1 = m_clrBar1 != COLORREF(-1) ? m_clrBar1 : grid.GetItemColor(COLOR_HIGHLIGHT);
  const COLORREF clr2 = m_clrBar2 != COLORREF(-1) ? m_clrBar2 : grid.GetItemColor(COLOR_HIGHLIGHT);
  if (clr1 == clr2) {
    dc.FillSolidRect(&rcBar, clr1);
    return;
  }
  const bool bGradientVertical = bVertical != m_bGradientAcross;
  const bool bInOrder = !bReversed && !m_bGradientAcross;
  CExtPaintManager::FillGradientRect(dc, rcBar, bInOrder ? clr1 : clr2, bInOrder ? clr2 : clr1, bGradientVertical,
                                     256);
}

void CExtGridCellProgress::PaintText(const RECT& rcCellText, const CExtGridWnd& wndGrid, CDC& dc,
                                     LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                     INT nColType, INT nRowType, const RECT&, const RECT&, const RECT&,
                                     DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  const CRect rc(rcCellText);
  if (!dc.RectVisible(&rc)) return;
  const CRect rcBar = CalcBarRect(rc);
  const bool bThemed = PaintThemedBar(wndGrid, dc, rc, rcBar);
  if (!bThemed) PaintClassicBar(wndGrid, dc, rcBar);
  if (m_nTextMode == TEXT_NONE) return;
  CString strSource = m_strText;
  if (strSource.IsEmpty()) GetText(strSource);
  if (m_nTextMode == TEXT_CELL && strSource.IsEmpty()) return;
  const CString strText = ComposeText(strSource);
  if (strText.IsEmpty()) return;

  bool bDeleteFont = false;
  const HFONT hCellFont = QueryCellFont(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                        dwAreaFlags, bDeleteFont, dwHelperPaintFlags);
  CExtGridWnd& grid = const_cast<CExtGridWnd&>(wndGrid);
  CFont* pDefaultFont = grid.GetDefaultFont();
  const HFONT hFont = hCellFont != NULL ? hCellFont
                      : pDefaultFont != NULL ? HFONT(pDefaultFont->GetSafeHandle())
                                             : HFONT(::GetStockObject(DEFAULT_GUI_FONT));
  const HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), hFont);
  const COLORREF clrOld = dc.GetTextColor();
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  UINT nMeasure = DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX;
  if (strText.Find('\t') >= 0) nMeasure |= DT_EXPANDTABS;
  CRect rcMeasure(0, 0, 0, 0);
  dc.DrawText(strText, &rcMeasure, nMeasure);
  const bool bVertical = (m_nOrientationFlags & PROGRESS_VERTICAL) != 0;
  CRect rcText = (m_nTextInBarFlags & PROGRESS_TEXT_IN_BAR) != 0 ? rcBar : rc;
  if (!bVertical)
    rcText.DeflateRect(2, 0);
  else
    rcText.DeflateRect(0, 2);
  if (rcText.Width() >= rcMeasure.Width() && rcText.Height() >= rcMeasure.Height()) {
    // The themed trough hides the selection, on which the highlight's text colour would vanish: an unselected cell's.
    const DWORD dwTextFlags = bThemed ? dwHelperPaintFlags & ~DWORD(CExtGridHitTestInfo::BG_HAS_FOCUS)
                                      : dwHelperPaintFlags;
    COLORREF clrCell = QueryTextColor(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                      dwAreaFlags, dwTextFlags);
    if (clrCell == COLORREF(-1)) clrCell = clrOld;
    const COLORREF clrText = m_clrText != COLORREF(-1) ? m_clrText : clrCell;
    const COLORREF clrOver = m_clrTextOverBar != COLORREF(-1) ? m_clrTextOverBar : clrCell;
    UINT nFormat = QueryDrawTextFlags(nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, dwAreaFlags);
    if (strText.Find('\t') >= 0) nFormat |= DT_EXPANDTABS;
    if ((m_nTextInBarFlags & PROGRESS_TEXT_IN_BAR) == 0) {
      dc.SetTextColor(clrText);
      CRect rcDraw(rcText);
      dc.DrawText(strText, &rcDraw, nFormat);
    }
    // Again in the over-bar colour, only where the bar is: drawn into a copy
    // of the text rectangle clipped to the bar, then copied back.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = rcText.Width();
    bmi.bmiHeader.biHeight = -rcText.Height();
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    HBITMAP hBitmap =
        rcText.Width() > 0 && rcText.Height() > 0
            ? ::CreateDIBSection(dc.GetSafeHdc(), &bmi, DIB_RGB_COLORS, &pBits, NULL, 0)
            : NULL;
    HDC hMemDC = hBitmap != NULL ? ::CreateCompatibleDC(dc.GetSafeHdc()) : NULL;
    if (hMemDC != NULL) {
      const HGDIOBJ hOldBitmap = ::SelectObject(hMemDC, hBitmap);
      ::BitBlt(hMemDC, 0, 0, rcText.Width(), rcText.Height(), dc.GetSafeHdc(), rcText.left, rcText.top, SRCCOPY);
      const HGDIOBJ hOldMemFont = ::SelectObject(hMemDC, hFont);
      ::SetBkMode(hMemDC, TRANSPARENT);
      ::SetTextColor(hMemDC, clrOver);
      CRect rcClip(rcBar);
      rcClip.OffsetRect(-rcText.left, -rcText.top);
      HRGN hRgn = ::CreateRectRgnIndirect(&rcClip);
      ::SelectClipRgn(hMemDC, hRgn);
      CRect rcDraw(0, 0, rcText.Width(), rcText.Height());
      ::DrawTextA(hMemDC, strText, strText.GetLength(), &rcDraw, nFormat);
      ::SelectClipRgn(hMemDC, NULL);
      if (hRgn != NULL) ::DeleteObject(hRgn);
      ::BitBlt(dc.GetSafeHdc(), rcText.left, rcText.top, rcText.Width(), rcText.Height(), hMemDC, 0, 0, SRCCOPY);
      ::SelectObject(hMemDC, hOldMemFont);
      ::SelectObject(hMemDC, hOldBitmap);
      ::DeleteDC(hMemDC);
    }
    if (hBitmap != NULL) ::DeleteObject(hBitmap);
  }
  dc.SetBkMode(nOldMode);
  dc.SetTextColor(clrOld);
  ::SelectObject(dc.GetSafeHdc(), hOldFont);
  if (bDeleteFont && hCellFont != NULL) ::DeleteObject(hCellFont);
}
