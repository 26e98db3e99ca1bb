// Painting of the bar's client area, button invalidation, and the row
// backgrounds painters continue behind hosted controls.
#include "uilib/toolbars/CExtToolControlBar.h"

#include "classlib/CDC.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <algorithm>

void CExtToolControlBar::InvalidateButtonArea(int nIndex) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || GetSafeHwnd() == NULL || pTBB->IsInvalidateSuppressed()) return;
  CRect rc = pTBB->CalcPaintRect();
  if (rc.IsRectEmpty()) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM != NULL) {
    if (pTBB == m_pChevron && pPM->IsWindowBackgroundThemed(this)) {
      CSize sizePadding(0, 0);
      pPM->GetToolBarPadding(sizePadding);
      rc.InflateRect(sizePadding.cx + 1, sizePadding.cy + 1);
    }
    if (pTBB == m_pDraggedButton || pTBB == m_pDropTargetButton) {
      const CSize sizeMarker = pPM->GetDropMarkerSize();
      rc.InflateRect(sizeMarker.cx + 1, sizeMarker.cy + 1);
    }
  }
  rc.InflateRect(1, 1);
  InvalidateRect(&rc, TRUE);
}

void CExtToolControlBar::DoPaint(CDC* pDC) {
  ProfileScope profileScope(this);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pDC == NULL || pPM == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  CExtPaintManager::ExcludeChildrenFromClip(pDC->GetSafeHdc(), m_hWnd);
  {
    CExtMemoryDC dc(pDC, &rcClient, CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    PaintClientBackground(dc);
    dc.SetTextColor(pPM->ColorByIndex(1010, this));
    dc.SetBkMode(TRANSPARENT);
    const bool bVertFont = !IsHorizontalStyle() && !IsPanelLayout();
    CFont* pFont = GetBarFont(bVertFont, false);
    HFONT hFont = pFont != NULL ? HFONT(pFont->GetSafeHandle()) : NULL;
    if (hFont == NULL) hFont = HFONT((bVertFont ? pPM->m_FontNormalVert : pPM->m_FontNormal).GetSafeHandle());
    const HGDIOBJ hOldFont = hFont != NULL ? ::SelectObject(dc.GetSafeHdc(), hFont) : NULL;
    CollectRowBackgrounds(NULL, &dc);

    const int nMode = GetWrapMode();
    const bool bDockedWrap = IsDockedWrapAllowed();
    const int nGap = pPM->GetToolBarButtonGap(this);
    CExtBarButton* pSelected = NULL;
    const int nCount = CountButtons();
    for (int i = 0; i < nCount; ++i) {
      CExtBarButton* pTBB = m_buttons[i];
      if (!pTBB->HasVisibleBit() || IsButtonSkipped(i)) continue;
      const CRect rcButton = pTBB->CalcPaintRect();
      if (!dc.RectVisible(&rcButton)) continue;
      if (!pTBB->IsSeparatorItem()) {
        if (m_pCustomizeSite != NULL && m_pCustomizeSite->GetSelectedButton() == pTBB) pSelected = pTBB;
        pTBB->DrawButtonDefault(dc);
        continue;
      }
      // A separator is a line; one that ends a row spans the row gap.
      CRect rcLine = rcButton;
      bool bHorizontal = IsHorizontalStyle() || IsPanelLayout();
      const bool bVerticalNoWrap = !IsHorizontalStyle() && !bDockedWrap;
      if (bVerticalNoWrap) bHorizontal = true;
      if (pTBB->GetWrap(nMode)) {
        if (nGap == 0) continue;
        if (bVerticalNoWrap) rcLine.OffsetRect(0, -rcLine.Height());
        if (bHorizontal)
          rcLine = CRect(rcClient.left, rcLine.bottom, rcClient.right, rcLine.bottom + nGap);
        else
          rcLine = CRect(rcLine.left - nGap, rcClient.top, rcLine.left, rcClient.bottom);
        bHorizontal = !bHorizontal;
        if (bDockedWrap && m_pChevron != NULL && m_pChevron->HasVisibleBit()) {
          const CRect rcChevron = m_pChevron->CalcPaintRect();
          if (!IsHorizontalStyle() && !bHorizontal)
            rcLine.bottom = std::min<LONG>(rcLine.bottom, rcChevron.top - 3);
          else if (IsHorizontalStyle() && bHorizontal)
            rcLine.right = std::min<LONG>(rcLine.right, rcChevron.left - 3);
        }
      }
      if (bHorizontal)
        rcLine.DeflateRect(0, 2);
      else
        rcLine.DeflateRect(2, 0);
      pPM->DrawSeparator(dc, rcLine, bHorizontal, true, this, 0);
    }
    // Customize marks.
    if (m_pDropTargetButton != NULL && (m_nDropPosition == -1 || m_nDropPosition == 1))
      pPM->DrawDropMarker(dc, m_pDropTargetButton->CalcPaintRect(), m_nDropPosition < 0,
                          IsHorizontalStyle());
    if (pSelected != NULL)
      pPM->DrawCustomizeSelectionFrame(dc, pSelected->CalcPaintRect());
    else if (m_pDraggedButton != NULL)
      pPM->DrawCustomizeSelectionFrame(dc, m_pDraggedButton->CalcPaintRect());
    // The button whose customize popup the site shows is framed too.
    CExtCustomizeCmdTreeNode* pPopupNode =
        m_pCustomizeSite != NULL ? m_pCustomizeSite->GetCustomizePopupNode() : NULL;
    for (int i = 0; pPopupNode != NULL && i < nCount; ++i) {
      CExtBarButton* pTBB = m_buttons[i];
      if (!pTBB->IsShownItem() ||
          pTBB->IsSeparatorItem() || pTBB->CommandNode(true) != pPopupNode)
        continue;
      const CRect rcButton = pTBB->CalcPaintRect();
      if (!dc.RectVisible(&rcButton)) continue;
      pPM->DrawCustomizeSelectionFrame(dc, rcButton);
      break;
    }
    if (hOldFont != NULL) ::SelectObject(dc.GetSafeHdc(), hOldFont);
  }
  pPM->OnPaintSessionComplete(this, 0);
}

bool CExtToolControlBar::CollectRowBackgrounds(ChildBackgroundInfo_t* pInfo, CDC* pDC) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL || !pPM->HasToolBarRightEdge(this)) return false;
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd() != NULL) GetClientRect(&rcClient);
  CRect rcRow(rcClient.left, rcClient.top, rcClient.right, rcClient.top);
  const int nMode = GetWrapMode();
  const bool bHorizontal = IsHorizontalStyle();
  auto Emit = [&](int nCode) {
    if (rcRow.IsRectEmpty()) return;
    if (pInfo != NULL) {
      pInfo->m_arrCodes.Add(nCode);
      pInfo->m_arrRects.Add(rcRow);
    }
    if (pDC != NULL) pPM->DrawToolBarRightEdge(*pDC, this, nCode, rcRow);
  };
  const int nCount = CountButtons();
  // A row spans its buttons: it starts at the first one's top rather than
  // at the client's top or below the previous row, so no band shows above
  // the buttons of a floating bar.
  bool bRowStarted = false;
  for (int i = 0; i < nCount; ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    if (!pTBB->HasVisibleBit() || IsButtonSkipped(i)) continue;
    if (!pTBB->IsSeparatorItem()) {
      const CRect rcButton = pTBB->CalcPaintRect();
      rcRow.top = bRowStarted ? std::min(rcRow.top, rcButton.top) : rcButton.top;
      rcRow.bottom = bRowStarted ? std::max(rcRow.bottom, rcButton.bottom) : rcButton.bottom;
      bRowStarted = true;
    }
    if (pTBB->GetWrap(nMode) && bHorizontal) {
      Emit(i);
      rcRow.top = rcRow.bottom + 1;
      bRowStarted = false;
    }
  }
  Emit(nCount);
  return true;
}

// CExtToolControlBar::ChildBackgroundInfo_t

CExtToolControlBar::ChildBackgroundInfo_t::ChildBackgroundInfo_t()
    : m_pBar(NULL), m_pFrame(NULL), m_hWndTarget(NULL) {}

CExtToolControlBar::ChildBackgroundInfo_t::~ChildBackgroundInfo_t() { Empty(); }

void CExtToolControlBar::ChildBackgroundInfo_t::Empty() {
  m_arrRects.RemoveAll();
  m_arrCodes.RemoveAll();
  m_pBar = NULL;
  m_pFrame = NULL;
  m_hWndTarget = NULL;
}

bool CExtToolControlBar::ChildBackgroundInfo_t::Collect(HWND hWnd) {
  Empty();
  if (hWnd == NULL || !::IsWindow(hWnd)) return false;
  m_hWndTarget = hWnd;
  // Up from the window itself: only a bar floating in a mini frame counts.
  bool bFrameKnown = false;
  for (HWND hWndWalk = hWnd; hWndWalk != NULL; hWndWalk = ::GetParent(hWndWalk)) {
    if (bFrameKnown && hWndWalk == m_pFrame->GetSafeHwnd()) return false;
    if (!bFrameKnown && (::GetWindowLongPtrA(hWndWalk, GWL_STYLE) & WS_CHILD) == 0)
      return false;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndWalk);
    if (pWnd == NULL) continue;
    if (!bFrameKnown) {
      CWnd* pFrame = reinterpret_cast<CWnd*>(pWnd->GetParentFrame());
      if (pFrame == NULL || !pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
        return false;
      m_pFrame = static_cast<CExtMiniDockFrameWnd*>(pFrame);
      bFrameKnown = true;
    }
    if (pWnd->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) {
      if (hWndWalk == hWnd) return false;
      m_pBar = static_cast<CExtToolControlBar*>(pWnd);
      return m_pBar->CollectRowBackgrounds(this, NULL);
    }
  }
  return false;
}

void CExtToolControlBar::ChildBackgroundInfo_t::MapThroughScreen(bool bClient) {
  if (m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd()) || !::IsWindow(m_hWndTarget)) return;
  CRect rcTargetWnd;
  ::GetWindowRect(m_hWndTarget, &rcTargetWnd);
  for (INT_PTR i = 0; i < m_arrRects.GetSize(); ++i) {
    CRect& rc = m_arrRects[i];
    ::MapWindowPoints(m_pBar->GetSafeHwnd(), NULL, reinterpret_cast<POINT*>(&rc), 2);
    if (bClient)
      ::MapWindowPoints(NULL, m_hWndTarget, reinterpret_cast<POINT*>(&rc), 2);
    else
      rc.OffsetRect(-rcTargetWnd.left, -rcTargetWnd.top);
  }
}

void CExtToolControlBar::ChildBackgroundInfo_t::MapToClient() { MapThroughScreen(true); }

void CExtToolControlBar::ChildBackgroundInfo_t::MapToWindow() { MapThroughScreen(false); }

void CExtToolControlBar::ChildBackgroundInfo_t::Paint(CDC& dc) {
  if (m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd()) || !::IsWindow(m_hWndTarget)) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  // The bar renders its background into the child: marked for the time of it.
  CObject* const pOldMarker = CExtPaintManager::g_pRenderingParentBackground;
  CExtPaintManager::g_pRenderingParentBackground = m_pBar;
  for (INT_PTR i = 0; i < m_arrRects.GetSize(); ++i) {
    if (dc.RectVisible(&m_arrRects[i]))
      pPM->DrawToolBarRightEdge(dc, m_pBar, m_arrCodes[i], m_arrRects[i]);
  }
  CExtPaintManager::g_pRenderingParentBackground = pOldMarker;
}
