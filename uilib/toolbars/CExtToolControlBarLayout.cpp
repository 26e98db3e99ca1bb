// Sizing by docking mode, wrapping, overflow into the chevron and the final
// placement of the buttons.
#include "uilib/toolbars/CExtToolControlBar.h"

#include "classlib/CDC.h"
#include "classlib/CDockBar.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"

#include <algorithm>
#include <vector>

namespace {

const int kUnbounded = 0x7FFF;

bool IsSeparatorRun(const CExtBarButton* pTBB) { return pTBB != NULL && pTBB->IsSeparatorItem(); }

}  // namespace

// A screen DC (or one of the bar's window) with the bar's measuring font.
class CExtToolControlBar::MeasureScope {
 public:
  MeasureScope(CExtToolControlBar* pBar, bool bVertical) : m_hWnd(pBar->GetSafeHwnd()) {
    m_hDC = ::GetDC(m_hWnd);
    m_dc.Attach(m_hDC);
    CFont* pFont = pBar->GetBarFont(bVertical, true);
    CExtPaintManager* pPM = g_PaintManager.GetManager();
    HFONT hFont = pFont != NULL ? HFONT(pFont->GetSafeHandle()) : NULL;
    if (hFont == NULL && pPM != NULL)
      hFont = HFONT((bVertical ? pPM->m_FontNormalVert : pPM->m_FontNormal).GetSafeHandle());
    m_hOldFont = hFont != NULL ? HFONT(::SelectObject(m_hDC, hFont)) : NULL;
  }
  ~MeasureScope() {
    if (m_hOldFont != NULL) ::SelectObject(m_hDC, m_hOldFont);
    m_dc.Detach();
    ::ReleaseDC(m_hWnd, m_hDC);
  }
  CDC& dc() { return m_dc; }

 private:
  HWND m_hWnd;
  HDC m_hDC;
  CDC m_dc;
  HFONT m_hOldFont;
};

CSize CExtToolControlBar::MeasureAt(CDC& dc, int nIndex, bool bHorizontal) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  return pTBB != NULL ? pTBB->MeasureButton(dc, GetDefaultButtonSize(), bHorizontal) : CSize(0, 0);
}

CFont* CExtToolControlBar::GetBarFont(bool bVert, bool bCreate) {
  if (!bCreate) return NULL;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return NULL;
  HFONT hFont = pPM->GetToolBarFontHandle(bVert, this);
  if (hFont != NULL) return CFont::FromHandle(hFont);
  return bVert ? &pPM->m_FontNormalVert : &pPM->m_FontNormal;
}

int CExtToolControlBar::GapSize() {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  return pPM != NULL ? pPM->GetToolBarButtonGap(this) : 0;
}

CRect CExtToolControlBar::AvailableRect() const {
  CRect rc(0, 0, 0, 0);
  if (m_pDockBar != NULL) {
    rc = m_pDockBar->m_rectLayout;
    if (rc.IsRectEmpty() && m_pDockBar->GetSafeHwnd() != NULL) m_pDockBar->GetClientRect(&rc);
  } else if (GetSafeHwnd() != NULL && GetParent() != NULL) {
    GetParent()->GetClientRect(&rc);
  }
  return rc;
}

bool CExtToolControlBar::IsDockedWrapAllowed() const {
  if (IsFixedMode() || m_pDockSite == NULL || IsPanelLayout() || IsInFloatingFrame()) return false;
  return IsCustomizeModeActive();
}

bool CExtToolControlBar::QueryGripperMetrics() {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CRect rcMargins(0, 0, 0, 0);
  if (GetSafeHwnd() != NULL && pPM != NULL &&
      pPM->CalcToolBarMargins(rcMargins, this, IsHorizontalStyle(), this)) {
    int nSide = m_nSideCaptionWidth, nTop = m_nTopCaptionHeight;
    if ((m_dwStyle & CBRS_GRIPPER) == 0) nSide = nTop = 0;
    m_nSideCaptionWidth = nSide;
    m_nTopCaptionHeight = nTop;
    m_cxLeftBorder = rcMargins.left;
    m_cyTopBorder = rcMargins.top;
    m_cxRightBorder = rcMargins.right;
    m_cyBottomBorder = rcMargins.bottom;
    if (!IsInFloatingFrame()) {
      CRect rcWnd;
      GetWindowRect(&rcWnd);
      rcWnd.OffsetRect(-rcWnd.left, -rcWnd.top);
      rcWnd.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
      CRect rcCaption = IsHorizontalStyle()
                            ? CRect(rcWnd.left - nSide, rcWnd.top, rcWnd.left, rcWnd.bottom)
                            : CRect(rcWnd.left, rcWnd.top - nTop, rcWnd.right, rcWnd.top);
      SetCaptionRect(rcCaption);
    }
    return true;
  }
  m_cxLeftBorder = m_cxRightBorder = 1;
  m_cyTopBorder = m_cyBottomBorder = 0;
  m_nSideCaptionWidth = 8;
  m_nTopCaptionHeight = 10;
  return false;
}

void CExtToolControlBar::AdjustInsideRect(CRect& rc, bool bHorz) {
  if (!QueryGripperMetrics()) {
    CalcInsideRect(rc, bHorz);
    return;
  }
  const int cx = ::GetSystemMetrics(SM_CXBORDER) * 2, cy = ::GetSystemMetrics(SM_CYBORDER) * 2;
  if ((m_dwStyle & CBRS_BORDER_LEFT) != 0) rc.left += cx;
  if ((m_dwStyle & CBRS_BORDER_TOP) != 0) rc.top += cy;
  if ((m_dwStyle & CBRS_BORDER_RIGHT) != 0) rc.right -= cx;
  if ((m_dwStyle & CBRS_BORDER_BOTTOM) != 0) rc.bottom -= cy;
  rc.left += m_cxLeftBorder;
  rc.top += m_cyTopBorder;
  rc.right -= m_cxRightBorder;
  rc.bottom -= m_cyBottomBorder;
}

CSize CExtToolControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  return CalcLayoutByMode((bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ : 0), -1);
}

CSize CExtToolControlBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  if (nLength == -1 && (dwMode & (LM_MRUWIDTH | LM_COMMIT)) == 0 &&
      (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZDOCK) != 0);
  return CalcLayoutByMode(dwMode, nLength);
}

LPCTSTR CExtToolControlBar::GetCmdProfileName() const {
  if (m_nProfileScopes > 0 && m_bProfileCached) return m_strProfileCached;
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(GetSafeHwnd());
  if (m_nProfileScopes > 0) {
    m_strProfileCached = strProfile;
    m_bProfileCached = true;
  }
  return strProfile;
}

CExtToolControlBar::ProfileScope::ProfileScope(const CExtToolControlBar* pBar) : m_pBar(pBar) {
  if (m_pBar != NULL) ++m_pBar->m_nProfileScopes;
}

CExtToolControlBar::ProfileScope::~ProfileScope() {
  if (m_pBar != NULL && --m_pBar->m_nProfileScopes == 0) {
    m_pBar->m_bProfileCached = false;
    m_pBar->m_strProfileCached = NULL;
  }
}

CSize CExtToolControlBar::CalcLayoutByMode(DWORD dwMode, int nLength) {
  ProfileScope profileScope(this);
  if ((m_nLayoutState & LAYOUT_NESTED_PASS) == 0) m_nLayoutState &= BYTE(~LAYOUT_FILLS_ROW);
  const CSize sizeDefault = GetDefaultButtonSize();
  const bool bHorzMode = (dwMode & LM_HORZ) != 0;
  CSize size = sizeDefault;
  if (CountButtons() > 0) {
    int nWidth = bHorzMode ? kUnbounded : 0;
    bool bVertFit = false;
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) != 0) {
      if ((dwMode & LM_MRUWIDTH) != 0) {
        nWidth = int(m_nMRUWidth);
      } else if ((dwMode & LM_HORZDOCK) != 0) {
        nWidth = kUnbounded;
      } else if ((dwMode & LM_VERTDOCK) != 0) {
        nWidth = 0;
      } else if (nLength != -1) {
        CRect rcInside(0, 0, 0, 0);
        AdjustInsideRect(rcInside, bHorzMode);
        bVertFit = (dwMode & LM_LENGTHY) != 0;
        nWidth = nLength + (bVertFit ? rcInside.Height() : rcInside.Width());
      } else if ((m_dwStyle & CBRS_FLOATING) != 0) {
        nWidth = int(m_nMRUWidth);
      }
    }
    const bool bDockedWrap = IsDockedWrapAllowed();
    if (bDockedWrap && !bHorzMode && !IsPanelLayout()) {
      nWidth = AvailableRect().Height();
      bVertFit = true;
    }
    FitToLength(nWidth, bVertFit);
    size = CalcButtonsSize(!bHorzMode);
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 && bDockedWrap && !IsPanelLayout()) {
      CSize sizeReserve(6, 6);
      if (m_pChevron != NULL && m_pChevron->HasVisibleBit()) {
        if (bHorzMode)
          sizeReserve.cx += m_pChevron->GetCustomSize().cx;
        else
          sizeReserve.cy += m_pChevron->GetCustomSize().cy;
      }
      const CRect rcAvail = AvailableRect();
      int nNewLength = nWidth;
      if (!bHorzMode && size.cy + sizeReserve.cy > rcAvail.Height())
        nNewLength = rcAvail.Height() - sizeReserve.cy;
      else if (bHorzMode && size.cx + sizeReserve.cx > rcAvail.Width())
        nNewLength = rcAvail.Width() - sizeReserve.cx;
      nNewLength = std::max(nNewLength, 1);
      if (nNewLength != nWidth && (m_nLayoutState & LAYOUT_NESTED_PASS) == 0) {
        m_nLayoutState |= LAYOUT_FILLS_ROW | LAYOUT_NESTED_PASS;
        const CSize sizeNested = CalcLayoutByMode(dwMode, nNewLength);
        if (nWidth != kUnbounded) PlaceButtons();
        m_nLayoutState &= BYTE(~LAYOUT_NESTED_PASS);
        return sizeNested;
      }
      if (nWidth != kUnbounded) PlaceButtons();
    }
    if (m_pChevron != NULL && m_pChevron->HiddenButtons().GetSize() == 0)
      size = CalcButtonsSize(!bHorzMode);
    if ((dwMode & LM_COMMIT) != 0 && (m_dwStyle & (CBRS_FLOATING | CBRS_SIZE_DYNAMIC)) != 0 &&
        bHorzMode)
      m_nMRUWidth = UINT(size.cx);
    CRect rcInside(0, 0, 0, 0);
    AdjustInsideRect(rcInside, bHorzMode);
    size.cx -= rcInside.Width();
    size.cy -= rcInside.Height();
    const CSize sizeBase = CControlBar::CalcFixedLayout((dwMode & LM_STRETCH) != 0, bHorzMode);
    size.cx = std::max(size.cx, sizeBase.cx);
    size.cy = std::max(size.cy, sizeBase.cy);
    if (IsInFloatingFrame() && QueryGripper()) {
      const CRect rcCaption = GetCaptionRect();
      size.cy += std::min(rcCaption.Width(), rcCaption.Height());
    }
  }
  // Remember the size. The minimum extents are not set from it: the layout's
  // thickness is no minimum length along the row, so the row code keeps the
  // non-client minimum every bar shares (GetMinWidth, GetMinHeight).
  if (IsFixedMode() || m_pDockSite == NULL) {
    // The platform's horizontal test answers from the style in fixed mode.
    if (IsHorizontalStyle())
      size.cy += 4;
    else
      size.cx += 4;
  } else if (IsInFloatingFrame()) {
    size.cx = std::max<LONG>(size.cx, 2 * sizeDefault.cx);
    // Wide enough for the frame's caption to show the whole title beside its
    // buttons, which a bar of few buttons would otherwise cut to a wrong word.
    CExtMiniDockFrameWnd* pMiniFrame = CExtMiniDockFrameWnd::FindFrameShowingButtonsOf(this);
    int nShortfall = 0;
    if (pMiniFrame != NULL && pMiniFrame->CalcCaptionTextShortfall(nShortfall)) {
      CRect rcWnd;
      GetWindowRect(&rcWnd);
      size.cx = std::max<LONG>(size.cx, rcWnd.Width() + nShortfall);
    }
    m_sizeFloated = size;
  } else if (IsHorzDocked()) {
    m_sizeDockedH = size;
  } else if (IsVertDocked()) {
    m_sizeDockedV = size;
  }
  return size;
}

void CExtToolControlBar::FitToLength(int nLength, bool bVertical) {
  if (IsPanelLayout() || CountButtons() == 0) return;
  const bool bFloating = IsInFloatingFrame();
  const bool bDockedWrap = IsDockedWrapAllowed();
  if (!bFloating && !bDockedWrap) {
    if (bVertical)
      WrapToWidth(kUnbounded, nLength);
    else
      WrapToWidth(nLength, kUnbounded);
    return;
  }
  const CSize d = GetDefaultButtonSize();
  if (bDockedWrap) {
    if (bVertical) {
      int h = std::max<int>(nLength - d.cy, d.cy);
      WrapToHeight(h);
      while (CalcButtonsSize(true).cy > nLength) {
        h -= d.cy / 2;
        if (h <= 0) break;
        WrapToHeight(h);
      }
    } else {
      WrapToWidth(nLength, kUnbounded);
    }
    return;
  }
  if (bVertical) {
    if (nLength >= kUnbounded) {
      WrapToWidth(kUnbounded, kUnbounded);
      return;
    }
    CExtPaintManager::MONITOR_AREAS_t areas;
    CExtPaintManager::GetMonitorInfoForWindow(areas, this);
    const int nLimit = areas.m_rcWorkArea.Width() + d.cx / 2;
    int w = d.cx / 2;
    CSize sizeMeasured(0, 0);
    for (;;) {
      WrapToWidth(w, kUnbounded);
      sizeMeasured = CalcButtonsSize(false);
      if (w > nLimit) return;
      w += d.cx / 2;
      if (sizeMeasured.cy <= nLength) break;
    }
    WrapToWidth(sizeMeasured.cx, kUnbounded);
    return;
  }
  // The narrowest width that gives as many rows as the length does; never
  // below half a button.
  const int nRows = WrapToWidth(nLength, kUnbounded);
  int lo = d.cx / 2;
  if (WrapToWidth(lo, kUnbounded) == nRows || lo >= nLength) {
    WrapToWidth(nLength, kUnbounded);
    WrapToWidth(CalcButtonsSize(false).cx, kUnbounded);
    return;
  }
  int hi = nLength;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (WrapToWidth(mid, kUnbounded) == nRows) {
      hi = mid;
    } else if (lo == mid) {
      WrapToWidth(hi, kUnbounded);
      break;
    } else {
      lo = mid;
    }
  }
  WrapToWidth(CalcButtonsSize(false).cx, kUnbounded);
}

int CExtToolControlBar::WrapToWidth(int nWidth, int nHeight) {
  const bool bPanel = IsPanelLayout();
  const bool bWrapping = IsInFloatingFrame() || nHeight == kUnbounded || IsDockedWrapAllowed();
  const bool bVerticalStyle = !IsHorizontalStyle();
  MeasureScope scope(this, bVerticalStyle && !bPanel);
  const bool bHorizontal = !(bVerticalStyle && !bPanel);
  if (!bWrapping && !bVerticalStyle && m_pChevron != NULL && !bPanel)
    nWidth -= m_pChevron->MeasureButton(scope.dc(), GetDefaultButtonSize(), true).cx;
  const int nMode = GetWrapMode();
  int nRows = 1, x = 0;
  CExtBarButton* pPrev = NULL;
  const int nCount = CountButtons();
  for (int i = 0; i < nCount; ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    if (pTBB == m_pChevron && i == nCount - 1) break;
    if (!bPanel) pTBB->SetWrap(nMode, false);
    if (IsButtonSkipped(i)) continue;
    CSize size = pTBB->MeasureButton(scope.dc(), GetDefaultButtonSize(), bHorizontal);
    if (pTBB->IsSeparatorItem() && x == 0) size = CSize(0, 0);
    bool bBreak = false;
    if (bPanel)
      bBreak = pPrev != NULL && pPrev->GetWrap(nMode);
    else
      bBreak = bWrapping && pPrev != NULL && x + size.cx > nWidth && !pTBB->IsSeparatorItem();
    if (bBreak) {
      if (!bPanel) pPrev->SetWrap(nMode, true);
      x = 0;
      ++nRows;
    }
    x += size.cx;
    pPrev = pTBB;
  }
  return nRows;
}

int CExtToolControlBar::WrapToHeight(int nHeight) {
  MeasureScope scope(this, true);
  if (m_pChevron != NULL)
    nHeight -= m_pChevron->MeasureButton(scope.dc(), GetDefaultButtonSize(), false).cy;
  const int nMode = GetWrapMode();
  const int nCount = CountButtons();
  for (int i = 0; i < nCount; ++i) m_buttons[i]->SetWrap(nMode, false);
  int nColumns = 1, y = 0;
  CExtBarButton* pPrev = NULL;
  for (int i = 0; i < nCount; ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    if (pTBB == m_pChevron && i == nCount - 1) break;
    if (IsButtonSkipped(i)) continue;
    CSize size = pTBB->MeasureButton(scope.dc(), GetDefaultButtonSize(), false);
    if (pTBB->IsSeparatorItem() && y == 0) size = CSize(0, 0);
    if (pPrev != NULL && y + size.cy > nHeight && !pTBB->IsSeparatorItem()) {
      pPrev->SetWrap(nMode, true);
      y = 0;
      ++nColumns;
    }
    y += size.cy;
    pPrev = pTBB;
  }
  return nColumns;
}

CSize CExtToolControlBar::CalcButtonsSize(bool bVertical) {
  const CSize d = GetDefaultButtonSize();
  const int nCount = CountButtons();
  if (nCount == 0) return d;
  const bool bPanel = IsPanelLayout();
  const bool V = bVertical && !bPanel;
  const bool bFloating = IsInFloatingFrame();
  const bool bDockedWrap = IsDockedWrapAllowed();
  const bool bColumns = bDockedWrap && bVertical && !bPanel;
  const int nGap = GapSize();
  const int nMode = GetWrapMode();
  MeasureScope scope(this, V);
  CSize total(0, 0);
  int x = 0, y = 0, nRowMax = bColumns ? d.cx : 0, nRows = 0;
  for (int i = 0; i < nCount; ++i) {
    if (IsButtonSkipped(i)) continue;
    CExtBarButton* pTBB = m_buttons[i];
    CSize size = pTBB->MeasureButton(scope.dc(), d, !V);
    if (i == nCount - 1 && pTBB == m_pChevron) {
      if (bFloating) break;
      if (bDockedWrap) {
        if (bVertical)
          total.cy += size.cy;
        else
          total.cx += size.cx;
        if (nRows > 0 && !bPanel) m_nLayoutState |= LAYOUT_FILLS_ROW;
        break;
      }
    }
    const bool bWrap = pTBB->GetWrap(nMode);
    if (bColumns) {
      if ((y == 0 || bWrap) && pTBB->IsSeparatorItem()) size = CSize(0, 0);
      nRowMax = std::max<int>(nRowMax, size.cx);
      total.cx = std::max<int>(total.cx, x + size.cx);
      y += size.cy;
      total.cy = std::max<int>(total.cy, y);
      if (bWrap) {
        x += nGap + nRowMax;
        y = 0;
        nRowMax = d.cx;
        ++nRows;
      }
      continue;
    }
    if (!V && (x == 0 || bWrap) && pTBB->IsSeparatorItem()) size = CSize(0, 0);
    const int e = size.cy;
    nRowMax = std::max(nRowMax, e);
    total.cx = std::max<int>(total.cx, x + size.cx);
    total.cy = std::max<int>(total.cy, y + e);
    if (V) {
      x = 0;
      y += e;
    } else {
      x += size.cx;
      if (bWrap) {
        y += nGap + nRowMax;
        x = 0;
        nRowMax = d.cy;
        ++nRows;
      }
    }
  }
  total.cx = std::max<LONG>(total.cx, d.cx);
  total.cy = std::max<LONG>(total.cy, d.cy);
  if (bVertical)
    total.cy += nGap;
  else
    total.cx += nGap / 2;
  if (bFloating) {
    ++total.cx;
    ++total.cy;
  }
  return total;
}

CSize CExtToolControlBar::GetMinSize() const {
  CExtToolControlBar* pThis = const_cast<CExtToolControlBar*>(this);
  const bool bHorz = IsHorizontalStyle();
  if (IsPanelLayout()) return pThis->CControlBar::CalcFixedLayout(FALSE, bHorz);
  CSize size(0, 0);
  MeasureScope scope(pThis, !bHorz);
  if (m_pChevron != NULL) size = m_pChevron->MeasureButton(scope.dc(), GetDefaultButtonSize(), bHorz);
  int nSmallest = -1;
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    if (pTBB == m_pChevron || pTBB->IsSeparatorItem() ||
        (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0)
      continue;
    const CSize sizeButton = pTBB->MeasureButton(scope.dc(), GetDefaultButtonSize(), bHorz);
    const int n = bHorz ? sizeButton.cx : sizeButton.cy;
    nSmallest = nSmallest < 0 ? n : std::min(nSmallest, n);
  }
  if (nSmallest > 0) (bHorz ? size.cx : size.cy) += nSmallest;
  if (GetSafeHwnd() != NULL) {
    CRect rcWnd, rcClient;
    GetWindowRect(&rcWnd);
    GetClientRect(&rcClient);
    if (bHorz)
      size.cx += rcWnd.Width() - rcClient.Width();
    else
      size.cy += rcWnd.Height() - rcClient.Height();
  }
  return size;
}

DWORD CExtToolControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout) {
  const DWORD dwResult = CExtControlBar::RecalcDelayShow(lpLayout);
  if (!IsFloating() && IsVisible()) PlaceButtons();
  return dwResult;
}

void CExtToolControlBar::RequestFrameRecalc() {
  if (GetSafeHwnd() == NULL) return;
  CExtControlBar::RequestFrameRecalc();
  PlaceButtons();
  InvalidateRect(NULL, TRUE);
  if (IsFixedMode()) UpdateWindow();
}

void CExtToolControlBar::PlaceButtons() {
  ProfileScope profileScope(this);
  const int nCount = CountButtons();
  if (GetSafeHwnd() == NULL || nCount == 0) return;
  const bool H = IsHorizontalStyle();
  const bool F = IsInFloatingFrame();
  const bool W = IsDockedWrapAllowed();
  const bool P = IsPanelLayout();
  const int m = GetWrapMode();
  const int nGap = GapSize();
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const UINT nTheme = pPM != NULL ? pPM->GetThemeNameStringId() : 0;
  CRect client;
  GetClientRect(&client);
  // Theme shift.
  if (!F && W) {
    const int k = (nTheme == 29901 || nTheme == 29902) ? 1 : 0;
    if (H)
      client.OffsetRect(0, 2 - k);
    else
      client.OffsetRect(k - 2, 0);
  }
  MeasureScope scope(this, !H && !P);
  const CSize d = GetDefaultButtonSize();
  const bool bHorizontalMeasure = H || P;

  // Chevron.
  int n = nCount;
  if (m_pChevron != NULL) {
    n = nCount - 1;
    m_pChevron->HiddenButtons().RemoveAll();
    const CSize sizeChevron = m_pChevron->MeasureButton(scope.dc(), d, bHorizontalMeasure);
    if (!F && !P) {
      CRect rc = H ? CRect(client.right - sizeChevron.cx, client.top, client.right, client.bottom)
                   : CRect(client.left, client.bottom - sizeChevron.cy, client.right, client.bottom);
      if (W && (nTheme == 29901 || nTheme == 29902 || nTheme == 29914)) {
        const int j = nTheme == 29914 ? 2 : 1;
        if (H)
          rc.OffsetRect(0, -j);
        else
          rc.OffsetRect(j, 0);
      }
      m_pChevron->PlaceAt(rc);
      m_pChevron->SetVisibleBit(true);
      CSize sizePadding(0, 0);
      if (pPM != NULL) pPM->GetToolBarPadding(sizePadding);
      if (H)
        client.right -= sizePadding.cx + sizeChevron.cx;
      else
        client.bottom -= sizePadding.cy + sizeChevron.cy;
    } else {
      m_pChevron->SetVisibleBit(false);
      m_pChevron->PlaceAt(CRect(client.TopLeft(), sizeChevron));
      if (nCount == 1) return;
    }
  }

  // Walk: rectangles, visibility and overflow.
  std::vector<CRect> rects(size_t(nCount), CRect(0, 0, 0, 0));
  std::vector<bool> visible(size_t(nCount), false);
  CPoint pos(client.left, client.top);
  int nRowExtent = d.cy;
  if (W && !H) {
    pos.x = client.right;
    nRowExtent = d.cx;
  }
  const bool bColumnsFromRight = W && !H;
  const bool bAlongY = !H && !P;
  bool bOverflow = false;
  int nLastVisible = -1;
  for (int i = 0; i < n; ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    bool bVisible = !IsButtonSkipped(i);
    // A separator that would begin a row (after a wrapped button) shows
    // nothing to separate: it would stand as a stub before the row's first
    // button, and the sizing above gives it no room either.
    if (bVisible && pTBB->IsSeparatorItem() &&
        (i == 0 || nLastVisible < 0 || IsSeparatorRun(m_buttons[nLastVisible]) ||
         ((F || W || P) && m_buttons[nLastVisible]->GetWrap(m))))
      bVisible = false;
    visible[size_t(i)] = bVisible;
    if (!bVisible) continue;
    pTBB->SetVerticalLayout(!H && !P);
    const CSize size = pTBB->MeasureButton(scope.dc(), d, bHorizontalMeasure);
    CRect rc(pos, size);
    nRowExtent = std::max<int>(nRowExtent, bColumnsFromRight ? size.cx : size.cy);
    if (bColumnsFromRight) rc.OffsetRect(-size.cx, 0);
    rects[size_t(i)] = rc;
    nLastVisible = i;
    if ((F || W || P) && pTBB->GetWrap(m)) {
      if (bColumnsFromRight) {
        pos.x -= nGap + nRowExtent;
        pos.y = client.top;
        nRowExtent = d.cx;
      } else {
        pos.y += nGap + nRowExtent;
        pos.x = client.left;
        nRowExtent = d.cy;
      }
      continue;
    }
    if (bAlongY)
      pos.y += size.cy;
    else
      pos.x += size.cx;
    if (W) continue;
    const int nEdge = bAlongY ? client.bottom : client.right;
    const int nNewPos = bAlongY ? pos.y : pos.x;
    if (nNewPos <= nEdge) continue;
    // Overflow: hide the button whose length leaves the smallest remainder.
    const int nOverflow = nNewPos - nEdge;
    auto Length = [bAlongY](const CRect& r) { return bAlongY ? r.Height() : r.Width(); };
    auto Start = [bAlongY](const CRect& r) { return bAlongY ? r.top : r.left; };
    int nChosen = i;
    int nBest = Start(rc) - nEdge;
    for (int j = 0; j < i; ++j) {
      if (!visible[size_t(j)] || m_buttons[j]->IsSeparatorItem()) continue;
      const int s = Length(rects[size_t(j)]);
      if (s > nOverflow) continue;
      const int nRemainder = nOverflow - s;
      if (nRemainder < nBest) {
        nBest = nRemainder;
        nChosen = j;
      }
    }
    if (nChosen == i) {
      visible[size_t(i)] = false;
      if (bAlongY)
        pos.y -= size.cy;
      else
        pos.x -= size.cx;
      if (!pTBB->IsSeparatorItem() && m_pChevron != NULL) m_pChevron->HiddenButtons().Add(pTBB);
    } else {
      visible[size_t(nChosen)] = false;
      int nFreed = Length(rects[size_t(nChosen)]);
      if (m_pChevron != NULL) m_pChevron->HiddenButtons().Add(m_buttons[nChosen]);
      // The separator before it goes too when separators flank it.
      int nBefore = -1, nAfter = -1;
      for (int j = nChosen - 1; j >= 0 && nBefore < 0; --j)
        if (visible[size_t(j)]) nBefore = j;
      for (int j = nChosen + 1; j <= i && nAfter < 0; ++j)
        if (visible[size_t(j)]) nAfter = j;
      if (nBefore >= 0 && nAfter >= 0 && m_buttons[nBefore]->IsSeparatorItem() &&
          m_buttons[nAfter]->IsSeparatorItem()) {
        visible[size_t(nBefore)] = false;
        nFreed += Length(rects[size_t(nBefore)]);
      }
      for (int j = nChosen + 1; j <= i; ++j) {
        if (!visible[size_t(j)]) continue;
        if (bAlongY)
          rects[size_t(j)].OffsetRect(0, -nFreed);
        else
          rects[size_t(j)].OffsetRect(-nFreed, 0);
      }
      if (bAlongY)
        pos.y -= nFreed;
      else
        pos.x -= nFreed;
    }
    if (!P && !F) bOverflow = true;
    nLastVisible = -1;
    for (int j = i; j >= 0 && nLastVisible < 0; --j)
      if (visible[size_t(j)]) nLastVisible = j;
  }

  // Leading and trailing separators go when something overflowed.
  if (bOverflow) {
    int nLead = 0;
    for (int i = 0; i < n; ++i) {
      if (!visible[size_t(i)]) continue;
      if (!m_buttons[i]->IsSeparatorItem()) break;
      visible[size_t(i)] = false;
      nLead += bAlongY ? rects[size_t(i)].Height() : rects[size_t(i)].Width();
    }
    for (int i = n - 1; i >= 0; --i) {
      if (!visible[size_t(i)]) continue;
      if (!m_buttons[i]->IsSeparatorItem()) break;
      visible[size_t(i)] = false;
    }
    if (nLead > 0)
      for (int i = 0; i < n; ++i)
        if (visible[size_t(i)]) rects[size_t(i)].OffsetRect(bAlongY ? 0 : -nLead, bAlongY ? -nLead : 0);
  }

  // Right-to-left rows: each row goes to the right end; an MDI document
  // button that starts a row stays at the left end, and the right button of
  // a maximized document ends its row.
  const bool R = (H || F || P) && !(!H && W);
  if (IsRtlLayout() && R) {
    const auto isDocButton = [](const CExtBarButton* pTBB) {
      return pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton)) &&
             !pTBB->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton));
    };
    int nRowStart = 0;
    for (int i = 0; i < n; ++i) {
      const bool bEnd = ((F || W || P) && m_buttons[i]->GetWrap(m)) ||
                        m_buttons[i]->IsKindOf(RUNTIME_CLASS(CExtBarMdiRightButton)) || i == n - 1;
      if (!bEnd) continue;
      int nDocWidth = 0;
      if (isDocButton(m_buttons[nRowStart])) {
        nDocWidth = rects[size_t(nRowStart)].Width();
        if (nDocWidth == 0) nDocWidth = 20;
      }
      int nSum = 0;
      for (int j = nRowStart; j <= i; ++j)
        if (visible[size_t(j)] && !isDocButton(m_buttons[j])) nSum += rects[size_t(j)].Width();
      const int nShift = client.Width() - nSum - 7 - nDocWidth;
      for (int j = nRowStart; j <= i; ++j)
        if (visible[size_t(j)] && !isDocButton(m_buttons[j])) rects[size_t(j)].OffsetRect(nShift, 0);
      nRowStart = i + 1;
    }
  }

  // Rows: thickness, stretched separators, centred buttons.
  int nRowCount = 0;
  {
    int nRowStart = 0;
    for (int i = 0; i < n; ++i) {
      const bool bEnd = ((F || W || P) && m_buttons[i]->GetWrap(m)) || i == n - 1;
      if (!bEnd) continue;
      ++nRowCount;
      int nThickness = 0;
      for (int j = nRowStart; j <= i; ++j)
        if (visible[size_t(j)])
          nThickness = std::max<int>(nThickness, R ? rects[size_t(j)].Height() : rects[size_t(j)].Width());
      for (int j = nRowStart; j <= i; ++j) {
        CExtBarButton* pTBB = m_buttons[j];
        pTBB->SetVisibleBit(visible[size_t(j)]);
        if (!visible[size_t(j)]) continue;
        CRect& rc = rects[size_t(j)];
        if (pTBB->IsSeparatorItem()) {
          if (R)
            rc.bottom = rc.top + nThickness;
          else
            rc.left = rc.right - nThickness;
        } else if (R) {
          rc.OffsetRect(0, (nThickness - rc.Height()) / 2);
        } else {
          rc.OffsetRect(-(nThickness - rc.Width()) / 2, 0);
        }
        if (F) rc.OffsetRect(2, 1);
      }
      nRowStart = i + 1;
    }
  }
  if (!F && !W && !P && nRowCount == 1) {
    for (int i = 0; i < n; ++i) {
      if (!visible[size_t(i)]) continue;
      CRect& rc = rects[size_t(i)];
      if (H)
        rc.OffsetRect(0, (client.Height() - rc.Height()) / 2 - (rc.top - client.top));
      else
        rc.OffsetRect((client.Width() - rc.Width()) / 2 - (rc.left - client.left), 0);
    }
  }
  for (int i = 0; i < n; ++i) m_buttons[i]->PlaceAt(rects[size_t(i)]);

  // Separators across the row.
  if (!P) {
    int nRowStart = 0;
    for (int i = 0; i < n; ++i) {
      const bool bEnd = ((F || W) && m_buttons[i]->GetWrap(m)) || i == n - 1;
      if (!bEnd) continue;
      int nFrom = INT_MAX, nTo = INT_MIN;
      for (int j = nRowStart; j <= i; ++j) {
        const CExtBarButton* pTBB = m_buttons[j];
        if (!pTBB->IsShownItem()) continue;
        const CRect rc = pTBB->CalcPaintRect();
        nFrom = std::min<int>(nFrom, H ? rc.top : rc.left);
        nTo = std::max<int>(nTo, H ? rc.bottom : rc.right);
      }
      for (int j = nRowStart; j < i; ++j) {
        CExtBarButton* pTBB = m_buttons[j];
        if (!pTBB->IsSeparatorItem() || !pTBB->HasVisibleBit() || nFrom > nTo) continue;
        CRect rc = pTBB->CalcPaintRect();
        if (H) {
          rc.top = nFrom;
          rc.bottom = nTo;
        } else {
          rc.left = nFrom;
          rc.right = nTo;
        }
        pTBB->PlaceAt(rc);
      }
      nRowStart = i + 1;
    }
  }

  if (m_pChevron != NULL && !P) {
    CArray<CExtBarButton*, CExtBarButton*>& arrHidden = m_pChevron->HiddenButtons();
    for (INT_PTR i = arrHidden.GetSize() - 1; i >= 0; --i)
      if ((arrHidden[i]->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0) arrHidden.RemoveAt(i);
    // The chevron's list keeps bar order.
    std::vector<CExtBarButton*> ordered;
    for (int i = 0; i < n; ++i)
      for (INT_PTR k = 0; k < arrHidden.GetSize(); ++k)
        if (arrHidden[k] == m_buttons[i]) ordered.push_back(m_buttons[i]);
    arrHidden.RemoveAll();
    for (CExtBarButton* p : ordered) arrHidden.Add(p);
    if (IsFixedMode()) {
      if (arrHidden.GetSize() == 0)
        m_pChevron->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0);
      else
        m_pChevron->ChangeStyleBits(0, CExtBarButton::STYLE_DISABLED);
    }
    // The groups stay: a separator between two listed buttons that are not
    // neighbours in the bar is listed too.
    if (!F && !W && arrHidden.GetSize() >= 2) {
      for (INT_PTR k = arrHidden.GetSize() - 2; k >= 0; --k) {
        const int a = FindButtonIndex(arrHidden[k]), b = FindButtonIndex(arrHidden[k + 1]);
        if (b - a <= 1) continue;
        for (int j = a + 1; j < b; ++j) {
          if (m_buttons[j]->IsSeparatorItem()) {
            arrHidden.InsertAt(k + 1, m_buttons[j]);
            break;
          }
        }
      }
    }
  }

  // The painter's shift of docked buttons.
  if (!F) {
    CSize sizeShift(P ? (H ? 0 : 2) : 0, P ? (H ? 2 : 0) : 0);
    CSize sizePainter(0, 0);
    if (pPM != NULL) pPM->GetToolBarButtonShift(sizePainter, H);
    sizeShift.cx += sizePainter.cx;
    sizeShift.cy += sizePainter.cy;
    if (sizeShift.cx != 0 || sizeShift.cy != 0) {
      for (int i = 0; i < nCount; ++i) {
        CExtBarButton* pTBB = m_buttons[i];
        if (!pTBB->IsShownItem()) continue;
        CRect rc = pTBB->CalcPaintRect();
        rc.OffsetRect(sizeShift);
        pTBB->PlaceAt(rc);
      }
    }
  }
}
