// CExtRibbonBar in the skinned frame's caption: the frame bridge, the relay
// of the caption strip's mouse messages, painting and the painter change.

#include "uilib/ribbon/CExtRibbonBar.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <new>

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRibbonDetail.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"

namespace {

// Where a frame part goes when the ribbon hides it.
void SetOffScreen(RECT* pRect) { ::SetRect(pRect, -32761, -32761, -32760, -32760); }

// The title keeps this far from its neighbours in the caption, and shows
// only with at least this much room.
const LONG kCaptionTitleGap = 4;
const LONG kCaptionTitleMinWidth = 24;
// The caption left free to grab the frame by, however narrow it is.
const LONG kCaptionGripWidth = 24;

}  // namespace

// Subclassing and destruction ------------------------------------------------------------

void CExtRibbonBar::PreSubclassWindow() {
  CExtRibbonPage::PreSubclassWindow();
  m_pNcFrameImpl = CExtNcFrameImpl::FindNcFrameImpl(m_hWnd, this);
}

void CExtRibbonBar::PostNcDestroy() {
  m_nCaptionHeightCache = -1;
  m_nContextButtonIndex = -1;
  m_rcQatb.SetRectEmpty();
  m_rcCaptionText.SetRectEmpty();
  m_rcCaptionTitle.SetRectEmpty();
  // The frame outlives its children: it must not call a bar that is gone.
  if (m_pNcFrameImpl != NULL && m_pNcFrameImpl->m_pNcFrameBridge == this)
    m_pNcFrameImpl->m_pNcFrameBridge = NULL;
  m_pNcFrameImpl = NULL;
  CExtRibbonPage::PostNcDestroy();
}

// The frame bridge -----------------------------------------------------------------------

namespace {

// The bar's client origin in the frame's window coordinates.
CPoint ClientOriginInFrame(const CWnd& bar, HWND hWndFrame) {
  CPoint pt(0, 0);
  ::ClientToScreen(bar.GetSafeHwnd(), &pt);
  RECT rcFrame;
  ::GetWindowRect(hWndFrame, &rcFrame);
  return CPoint(pt.x - rcFrame.left, pt.y - rcFrame.top);
}

}  // namespace

void CExtRibbonBar::PaintCaptionBackground(CDC& dc, CRect /*rcWnd*/, CRect /*rcClient*/) {
  if (m_pNcFrameImpl == NULL || GetSafeHwnd() == NULL) return;
  const CPoint ptOrigin = ClientOriginInFrame(*this, m_pNcFrameImpl->GetHostHwnd());
  const CPoint ptOldOrg = dc.OffsetViewportOrg(ptOrigin.x, ptOrigin.y);
  // All of it lies in the bar's client area; a frame paint that clips the
  // client area away (the bar's own paint shows it) gets nothing.
  CRect rcClient;
  GetClientRect(&rcClient);
  if (dc.RectVisible(&rcClient)) {
    m_nBarFlags |= BAR_FLAG_NC_PAINTING;
    PaintClientBackground(dc);
    m_nBarFlags &= BYTE(~BAR_FLAG_NC_PAINTING);
  }
  dc.SetViewportOrg(ptOldOrg);
}

void CExtRibbonBar::ClampCaptionTitle(CRect& rcTitle) const {
  if (m_pNcFrameImpl == NULL || GetSafeHwnd() == NULL) return;
  const CPoint ptOrigin = ClientOriginInFrame(*this, m_pNcFrameImpl->GetHostHwnd());
  LONG nLeft = rcTitle.left, nRight = rcTitle.right;
  if (m_pFileButton != NULL && m_pFileButton->IsShownItem())
    nLeft = std::max(nLeft, m_pFileButton->CalcPaintRect().right + ptOrigin.x + kCaptionTitleGap);
  // The toolbar's band reaches past its last button and is drawn over the
  // caption: a title under it would lose its first letters.
  if (IsQatbAboveRibbon() && !m_rcQatb.IsRectEmpty())
    nLeft = std::max(nLeft, m_rcQatb.right + ptOrigin.x + ribbon_detail::kQatbBandTail + kCaptionTitleGap);
  // The caption buttons the frame shows; those the bar hid lie off screen.
  for (const UINT nSC : {SC_CONTEXTHELP, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}) {
    RECT rcButton = {0, 0, 0, 0};
    m_pNcFrameImpl->GetCaptionButtonRect(rcButton, nSC);
    if (::IsRectEmpty(&rcButton) || rcButton.right < 0) continue;
    nRight = std::min(nRight, rcButton.left - kCaptionTitleGap);
  }
  rcTitle.left = nLeft;
  rcTitle.right = std::max(nLeft, nRight);
}

void CExtRibbonBar::PaintCaptionText(CDC& dc, LPCTSTR lpszText, CRect rcText) {
  if (lpszText == NULL || lpszText[0] == '\0') m_rcCaptionTitle.SetRectEmpty();
  if (lpszText == NULL || lpszText[0] == '\0' || !dc.RectVisible(&rcText)) return;
  m_rcCaptionTitle.SetRectEmpty();
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  pPM->AdjustRibbonCaptionRect(rcText, this);
  // Deviation: the look's widening may reach over the quick access toolbar or the caption buttons; the title keeps to the room between them.
  ClampCaptionTitle(rcText);
  // The title shortens with its room and goes when not even a letter and
  // the ellipsis would show.
  if (rcText.Width() < kCaptionTitleMinWidth) return;
  pPM->DrawRibbonCaptionText(dc, lpszText, rcText, this,
                             reinterpret_cast<LPARAM>(LPCTSTR(m_sCaptionSeparator)));
  m_rcCaptionTitle = rcText;
}

HRGN CExtRibbonBar::AdjustWindowRegion() {
  if (!IsInFrameCaption()) return NULL;
  const HWND hWndHost = m_pNcFrameImpl->GetHostHwnd();
  if (::IsZoomed(hWndHost)) return NULL;
  return g_PaintManager->GetRibbonFrameRegionMetric(m_pNcFrameImpl->GetHostWnd());
}

HRGN CExtRibbonBar::GetTopLeftSizingRegion() {
  if (!IsInFrameCaption()) return NULL;
  return g_PaintManager->GetRibbonFrameBitmap(this);
}

// Deviation: the frame's caption buttons are never hidden for want of room (a window must always be closed, restored and moved); the quick access toolbar gives up its room instead (CaptionQatbLimit).
bool CExtRibbonBar::GetCaptionButtonRect(UINT /*nSC*/, RECT* /*pRect*/) { return false; }

LONG CExtRibbonBar::CaptionButtonsReach() const {
  if (m_pNcFrameImpl == NULL || !IsInFrameCaption()) return 0;
  const HWND hWndHost = m_pNcFrameImpl->GetHostHwnd();
  RECT rcHost;
  ::GetWindowRect(hWndHost, &rcHost);
  CExtPaintManager* pPM = m_pNcFrameImpl->GetNcPaintManager();
  if (pPM == NULL) return 0;
  // Laid out by the look for the frame as it is now: the frame's own
  // layout is kept from its last paint, which may be of another size.
  RECT rcIcon, rcText, rcHelp, rcMinimize, rcMaximize, rcClose;
  pPM->CalcNcFrameCaptionLayout(NULL, "", DT_VCENTER, rcIcon, rcText, rcHelp, rcMinimize, rcMaximize, rcClose,
                                m_pNcFrameImpl->GetHostWnd(), NULL);
  LONG nReach = 0;
  for (const RECT& rcButton : {rcHelp, rcMinimize, rcMaximize, rcClose}) {
    if (::IsRectEmpty(&rcButton) || rcButton.right < 0) continue;
    nReach = std::max<LONG>(nReach, (rcHost.right - rcHost.left) - rcButton.left);
  }
  return nReach;
}

LONG CExtRibbonBar::CaptionQatbLimit() const {
  const LONG nReach = CaptionButtonsReach();
  if (nReach <= 0 || GetSafeHwnd() == NULL) return LONG_MAX;
  const HWND hWndHost = m_pNcFrameImpl->GetHostHwnd();
  RECT rcHost;
  ::GetWindowRect(hWndHost, &rcHost);
  const CPoint ptOrigin = ClientOriginInFrame(*this, hWndHost);
  return (rcHost.right - rcHost.left) - nReach - kCaptionGripWidth - ptOrigin.x;
}

void CExtRibbonBar::RaiseFrameMinTrackWidth(HWND hWndFrame, MINMAXINFO& mmi) {
  CExtRibbonPage::RaiseFrameMinTrackWidth(hWndFrame, mmi);
  const LONG nReach = CaptionButtonsReach();
  // A maximized frame lays its buttons out otherwise; its minimum is not
  // dragged to anyway.
  if (nReach <= 0 || m_pFileButton == NULL || GetSafeHwnd() == NULL ||
      m_pNcFrameImpl->GetHostHwnd() != hWndFrame || ::IsZoomed(hWndFrame))
    return;
  // Deviation: the frame is not narrowed below its File button, a strip of caption and its caption buttons, which would otherwise lie over each other.
  const CPoint ptOrigin = ClientOriginInFrame(*this, hWndFrame);
  const LONG nFileRight = m_pFileButton->CalcPaintRect().right + ptOrigin.x;
  mmi.ptMinTrackSize.x = std::max<LONG>(mmi.ptMinTrackSize.x, nFileRight + kCaptionGripWidth + nReach);
}

bool CExtRibbonBar::GetNcPartRect(RECT* pRect, int nHitTest, bool bScreen, bool /*bSizableH*/,
                                  bool /*bSizableV*/, MINMAXINFO* /*pMmi*/) {
  if (pRect == NULL || !IsInFrameCaption() || !g_PaintManager->IsRibbonIntegratedInFrame(this))
    return false;
  switch (nHitTest) {
    case HTCAPTION: {
      CRect rcClient;
      GetClientRect(&rcClient);
      LONG nLeft = rcClient.left;
      if (m_pFileButton != NULL) nLeft = std::max(nLeft, m_pFileButton->CalcPaintRect().right);
      if (IsQatbAboveRibbon() && !m_rcQatb.IsRectEmpty()) nLeft = std::max(nLeft, m_rcQatb.left);
      CRect rc(nLeft, rcClient.top, rcClient.right, rcClient.top + GetCaptionHeight());
      ClientToScreen(&rc);
      if (!bScreen) {
        RECT rcHost;
        ::GetWindowRect(m_pNcFrameImpl->GetHostHwnd(), &rcHost);
        rc.OffsetRect(-rcHost.left, -rcHost.top);
      }
      *pRect = rc;
      return true;
    }
    case HTSYSMENU:
      SetOffScreen(pRect);
      return true;
    default:
      // The caption buttons stay where the frame puts them (GetCaptionButtonRect).
      return false;
  }
}

bool CExtRibbonBar::IsCaptionIconVisible(RECT* /*pRectIcon*/) {
  return !(GetCaptionHeight() > 0 && IsInFrameCaption() &&
           g_PaintManager->IsRibbonIntegratedInFrame(this));
}

bool CExtRibbonBar::LayoutCaption(RECT* pRectText, UINT* pnTextFormat) {
  if (!IsInFrameCaption()) return true;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pnTextFormat != NULL) *pnTextFormat = UINT(pPM->GetRibbonCaptionMetric(this));
  if (pRectText == NULL || GetCaptionHeight() <= 0 || !pPM->IsRibbonIntegratedInFrame(this) ||
      m_rcQatb.IsRectEmpty())
    return false;
  if (IsQatbAboveRibbon()) {
    // The quick access rectangle is the bar's; the text rectangle the frame's.
    const CPoint ptOrigin = ClientOriginInFrame(*this, m_pNcFrameImpl->GetHostHwnd());
    pRectText->left = std::max(pRectText->left, m_rcQatb.right + ptOrigin.x);
  }
  m_rcCaptionText = *pRectText;
  pPM->AdjustRibbonCaptionRect(*pRectText, this);
  return false;
}

// Relaying the caption's mouse messages ----------------------------------------------------

bool CExtRibbonBar::RelayCaptionMouseMessage(UINT message, WPARAM /*wParam*/, INT x, INT y) {
  if (m_pNcFrameImpl == NULL || !IsInFrameCaption()) return false;
  const CPoint pt(x, y);
  const INT nCaption = GetCaptionHeight();
  // The quick access buttons take their own clicks.
  if (nCaption > 0 && g_PaintManager->IsRibbonIntegratedInFrame(this) && m_rcQatb.PtInRect(pt))
    return false;
  CRect rcStrip;
  GetClientRect(&rcStrip);
  rcStrip.bottom = rcStrip.top + nCaption;
  if (!rcStrip.PtInRect(pt) || message < WM_MOUSEMOVE || message > WM_MBUTTONDBLCLK) return false;
  const UINT nNcMessage = WM_NCMOUSEMOVE + (message - WM_MOUSEMOVE);
  CPoint ptScreen = pt;
  ClientToScreen(&ptScreen);
  const HWND hWndHost = m_pNcFrameImpl->GetHostHwnd();
  const LPARAM lScreen = MAKELPARAM(SHORT(ptScreen.x), SHORT(ptScreen.y));
  const LRESULT nHitTest = ::SendMessage(hWndHost, WM_NCHITTEST, 0, lScreen);
  ::SendMessage(hWndHost, nNcMessage, WPARAM(nHitTest), lScreen);
  if ((message == WM_MOUSEMOVE || message == WM_LBUTTONUP) && ::IsWindow(hWndHost) &&
      m_pNcFrameImpl != NULL)
    m_pNcFrameImpl->UpdateHoverFromCursor(ptScreen.x, ptScreen.y, HTCAPTION, false);
  return false;
}

bool CExtRibbonBar::OpenSystemMenu(CWnd* pWnd, const POINT* pPoint, bool bByKeyboard,
                                   const RECT* prcExclude, DWORD dwTrackFlags, bool bAttached) {
  CRect rcSquare(0, 0, 0, 0);
  const HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
  if (hWnd != NULL && ::IsWindow(hWnd) && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) == 0 &&
      IsInFrameCaption() && GetSafeHwnd() != NULL) {
    const INT nCaption = GetCaptionHeight();
    rcSquare.SetRect(0, 0, nCaption, nCaption);
    ClientToScreen(&rcSquare);
    if (pPoint == NULL || rcSquare.PtInRect(*pPoint)) prcExclude = &rcSquare;
  }
  return CExtRibbonPage::OpenSystemMenu(pWnd, pPoint, bByKeyboard, prcExclude, dwTrackFlags, bAttached);
}

bool CExtRibbonBar::DispatchMouseMove(UINT nFlags, CPoint point) {
  RelayCaptionMouseMessage(WM_MOUSEMOVE, nFlags, point.x, point.y);
  if (IsMenuTrackPending()) return true;
  return CExtRibbonPage::DispatchMouseMove(nFlags, point);
}

LRESULT CExtRibbonBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CExtRibbonPage::WindowProc(message, wParam, lParam);
      // The frame's client area reaches up into the caption only once the
      // frame is framed again with the bar as its partner.
      if (lResult != -1 && IsInFrameCaption()) {
        m_pNcFrameImpl->RecalcNcFrame();
        m_pNcFrameImpl->UpdateWindowRegion(NULL);
      }
      return lResult;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      RelayCaptionMouseMessage(message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      break;
    case WM_RBUTTONDOWN: {
      RelayCaptionMouseMessage(message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      bool bShown = false;
      // Nothing may escape the window procedure.
      try {
        bShown = OnRibbonRButtonDown(UINT(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      } catch (CException* e) {
        AfxProcessWndProcException(e, NULL);
        e->Delete();
        bShown = true;
      } catch (const std::bad_alloc&) {
        bShown = true;
      }
      if (bShown) return 0;
      break;
    }
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      RelayCaptionMouseMessage(message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      RelayCaptionMouseMessage(message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return ::DefWindowProc(m_hWnd, message, wParam, lParam);
    case WM_NCPAINT: {
      // A bar without borders or scroll bars has no non-client part to
      // paint; the system would still make a window context for it.
      RECT rcWindow, rcClient;
      if (::GetWindowRect(m_hWnd, &rcWindow) && ::GetClientRect(m_hWnd, &rcClient) &&
          rcWindow.right - rcWindow.left == rcClient.right &&
          rcWindow.bottom - rcWindow.top == rcClient.bottom)
        return 0;
      break;
    }
    default:
      break;
  }
  return CExtRibbonPage::WindowProc(message, wParam, lParam);
}

// Painting ---------------------------------------------------------------------------------

void CExtRibbonBar::PaintClientBackground(CDC& dc) {
  if ((m_nBarFlags & BAR_FLAG_NC_PAINTING) == 0) CExtRibbonPage::PaintClientBackground(dc);
  if (m_pNcFrameImpl == NULL || !IsInFrameCaption() || GetSafeHwnd() == NULL) return;
  const INT nCaption = GetCaptionHeight();
  if (nCaption <= 0) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CRect rcClient;
  GetClientRect(&rcClient);
  const CRect rcStrip(rcClient.left, rcClient.top, rcClient.right, rcClient.top + nCaption);
  const HWND hWndHost = m_pNcFrameImpl->GetHostHwnd();
  const CPoint ptOrigin = ClientOriginInFrame(*this, hWndHost);
  // The strip goes straight into this surface: the frame's paint fills it
  // with this surface's background colour and covers it. Nothing outside the
  // strip reaches the bar, and the frame paints in its window coordinates.
  const int nSaved = dc.SaveDC();
  dc.IntersectClipRect(&rcStrip);
  dc.OffsetViewportOrg(-ptOrigin.x, -ptOrigin.y);
  m_pNcFrameImpl->PaintNcArea(dc, true);
  if (m_rcQatb.IsRectEmpty()) {
    CClientDC dcLayout(this);
    LayoutFileButtonArea(dcLayout);
  }
  CRect rcBand(0, 0, 0, nCaption + ptOrigin.y);
  if (IsQatbAboveRibbon() && !m_rcQatb.IsRectEmpty()) rcBand.right = m_rcQatb.right + ptOrigin.x;
  pPM->DrawRibbonFrameIntegration(dc, rcBand, this, m_pNcFrameImpl->IsHostActive() ? 1 : 0);
  dc.RestoreDC(nSaved);
  if (m_pFileButton != NULL) {
    const CRect rcFile = m_pFileButton->CalcPaintRect();
    if (dc.RectVisible(&rcFile)) m_pFileButton->RenderButton(dc, false, true, false);
  }
  CArray<CExtBarButton*, CExtBarButton*> arr;
  CollectPlacedQatbButtons(arr);
  for (INT_PTR n = 0; n < arr.GetSize(); ++n) {
    const CRect rc = arr[n]->CalcPaintRect();
    if (dc.RectVisible(&rc)) arr[n]->RenderButton(dc, false, true, false);
  }
}

void CExtRibbonBar::DoPaint(CDC* pDC) {
  CExtRibbonPage::DoPaint(pDC);
  if (pDC == NULL || IsInFrameCaption()) return;
  if (m_pFileButton != NULL) {
    const CRect rc = m_pFileButton->CalcPaintRect();
    if (pDC->RectVisible(&rc)) m_pFileButton->RenderButton(*pDC, false, true, false);
  }
  if (!IsRibbonExpanded() && IsQatbAboveRibbon()) {
    CRect rcClient;
    GetClientRect(&rcClient);
    g_PaintManager->DrawRibbonBarBackground(*pDC, rcClient, this);
  }
}

// The painter change -----------------------------------------------------------------------

void CExtRibbonBar::RefreshForPaintManager(CExtPaintManager* pPM) {
  m_rcQatb.SetRectEmpty();
  m_rcCaptionText.SetRectEmpty();
  m_nCaptionHeightCache = -1;
  if (GetSafeHwnd() != NULL) {
    CExtNcFrameImpl* pOld = m_pNcFrameImpl;
    m_pNcFrameImpl = CExtNcFrameImpl::FindNcFrameImpl(m_hWnd, this);
    // A frame that no longer skins itself keeps no link to the bar.
    if (pOld != NULL && pOld != m_pNcFrameImpl && pOld->m_pNcFrameBridge == this)
      pOld->m_pNcFrameBridge = NULL;
  }
  if (GetCaptionHeight() > 0) {
    const HWND hWndHost = m_pNcFrameImpl->GetHostHwnd();
    bool bSwitchCovered = false;
    if (hWndHost != NULL && ::IsWindow(hWndHost)) {
      CoverScope cover(*this);
      bSwitchCovered = cover.IsSwitchCovered();
      m_pNcFrameImpl->RecalcNcFrame();
      m_pNcFrameImpl->UpdateWindowRegion(NULL);
    }
    // Deviation: under a painter switch's cover the paint waits for the switch's end, which paints every window once.
    if (!bSwitchCovered) CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  }
  // The bar's own painter bridge: the page's refresh.
  CExtMenuControlBar::RefreshForPaintManager(pPM);
}
