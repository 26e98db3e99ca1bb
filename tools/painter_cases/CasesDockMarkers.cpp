// Dock-marker cases: the marker images of both looks as their windows show
// them, the hover decoration of the second look, and the docking preview.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/docking/CExtDynDockHighlightWnd.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/painters/CExtDcScopes.h"

#include <memory>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager PM;

CRect Normalized(const CRect& rc) {
  CRect rcNorm(rc);
  rcNorm.NormalizeRect();
  return rcNorm;
}

// Draws a marker as its window would, with its top-left corner at (x, y):
// the plate, then the image, inside the marker's shape.
void DrawMarkerAt(CDC& dc, PM::DockMarkerBase& marker, int x, int y) {
  if (marker.m_bmpNormal.IsEmpty() || marker.m_rgn.GetSafeHandle() == NULL) return;
  CRgn rgnShape;
  if (!rgnShape.CreateRectRgn(0, 0, 0, 0) || rgnShape.CopyRgn(&marker.m_rgn) == ERROR) return;
  rgnShape.OffsetRgn(x, y);
  CExtDcClipScope clip(dc.GetSafeHdc());
  ::ExtSelectClipRgn(dc.GetSafeHdc(), (HRGN)rgnShape.GetSafeHandle(), RGN_AND);
  if (!marker.m_bmpPlate.IsEmpty()) {
    const CSize size = marker.m_bmpPlate.GetSize();
    marker.m_bmpPlate.DrawAt(dc.GetSafeHdc(), x, y, size.cx, size.cy);
  }
  const CSize size = marker.m_bmpNormal.GetSize();
  marker.m_bmpNormal.DrawAt(dc.GetSafeHdc(), x + marker.m_nPlateOffsetX,
                            y + marker.m_nPlateOffsetY, size.cx, size.cy);
}

// The marker types a state shows, in the cases' state order.
const INT kMarkerTypes[] = {0, 1, 2, 3, 4, 8};

template <class TMarker>
void PaintMarker(const Paint& p, bool bFramePlate) {
  const CRect rc = Normalized(p.rc);
  if (rc.IsRectEmpty()) return;
  TMarker marker;
  if (bFramePlate) marker.m_nFlags |= PM::DockMarkerBase::FLAG_FRAME_MARKER;
  const INT nType = bFramePlate ? 0 : kMarkerTypes[p.nState];
  if (!marker.Create(false, nType, CRect(0, 0, 0, 0))) return p.CouldNotMake("the marker's images");
  DrawMarkerAt(p.dc, marker, rc.left, rc.top);
}

// Marker windows whose hover decoration the painters draw; made once.
struct MarkerWindows {
  CExtDockMarkerWndArray compass;
  CExtDockMarkerWndArray frame;
  MarkerWindows() {
    PM* pPM = g_PaintManagerHolder.GetManager();
    pPM->GetDockMarkerSet(NULL, 7, CRect(0, 0, 100, 100), compass);
    pPM->GetDockMarkerSet(NULL, 5, CRect(0, 0, 100, 100), frame);
  }
};

MarkerWindows& Windows() {
  static MarkerWindows* s_pWindows = new MarkerWindows;  // lives as long as the program
  return *s_pWindows;
}

void PaintHoverDecoration(const Paint& p) {
  const CRect rc = Normalized(p.rc);
  MarkerWindows& w = Windows();
  if (rc.IsRectEmpty()) return;
  if (w.compass.GetSize() < 6 || w.frame.GetSize() < 1) return p.CouldNotMake("the marker windows");
  PM::DockMarkerBeta2 marker;
  if (p.nState == 2) {
    // A frame marker on its plate.
    marker.m_nFlags |= PM::DockMarkerBase::FLAG_FRAME_MARKER;
    if (!marker.Create(false, 0, CRect(0, 0, 0, 0))) return p.CouldNotMake("the marker's images");
    DrawMarkerAt(p.dc, marker, rc.left, rc.top);
    p.pm.DrawDockMarker(p.dc, CRect(rc.TopLeft(), CSize(marker.m_nWidth, marker.m_nHeight)), 0,
                        true, w.frame[0]);
    return;
  }
  if (!marker.Create(false, 4, CRect(0, 0, 0, 0))) return p.CouldNotMake("the marker's images");
  DrawMarkerAt(p.dc, marker, rc.left, rc.top);
  CExtDynDockMarkerWnd* pCompass = w.compass[0];
  // The top arrow, then the centre marker, under the mouse.
  pCompass->m_hWndHotChild = w.compass[p.nState == 0 ? 1 : 5]->GetSafeHwnd();
  p.pm.DrawDockMarker(p.dc, CRect(rc.TopLeft(), CSize(marker.m_nWidth, marker.m_nHeight)), 4,
                      false, pCompass);
  pCompass->m_hWndHotChild = NULL;
}

// The preview over a light grid, so that its translucency shows.
void PaintPreview(const Paint& p) {
  const CRect rc = Normalized(p.rc);
  const int w = rc.Width(), h = rc.Height();
  if (w <= 0 || h <= 0) return;
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;  // bottom-up, as the preview window's picture
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* pBits = NULL;
  HBITMAP hBitmap = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &pBits, NULL, 0);
  if (hBitmap == NULL) return;
  DWORD* pPixels = static_cast<DWORD*>(pBits);
  for (int k = 0; k < h; ++k)
    for (int x = 0; x < w; ++x)
      pPixels[k * w + x] = (x % 8 == 0 || k % 8 == 0) ? 0x00A0A0A0 : 0x00FFFFFF;
  const bool bTabbed = p.nState != 0, bTabOnTop = p.nState == 1;
  RECT rcBody = {0, 0, 0, 0}, rcTab = {0, 0, 0, 0};
  if (bTabbed)
    CExtDynDockHighlightWnd::CalcTabbedShape(CRect(0, 0, w, h), bTabOnTop, p.nState == 3, rcBody,
                                             rcTab);
  p.pm.RenderDockPreviewPixels(pPixels, w, h, bTabbed, bTabOnTop, rcBody, rcTab, COLORREF(-1),
                               COLORREF(-1), 2);
  HDC hMemDC = ::CreateCompatibleDC(p.dc.GetSafeHdc());
  if (hMemDC != NULL) {
    HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
    ::BitBlt(p.dc.GetSafeHdc(), rc.left, rc.top, w, h, hMemDC, 0, 0, SRCCOPY);
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
  }
  ::DeleteObject(hBitmap);
}

// A marker set as its windows show it over a rectangle: set 5 round a
// frame's docking area, 6 over a client window, 7 over a bar; the last
// state hovers the centre marker of set 7.
void PaintMarkerSet(const Paint& p) {
  const CRect rc = Normalized(p.rc);
  if (rc.IsRectEmpty()) return;
  static const int kSets[] = {5, 6, 7, 7};
  // Off the visible screen: the windows are only drawn from.
  const CRect rcScreen(CPoint(-4000, -4000), rc.Size());
  CExtDockMarkerWndArray arr;
  if (!p.pm.GetDockMarkerSet(NULL, kSets[p.nState], rcScreen, arr)) return p.CouldNotMake("the marker windows");
  CExtDynDockMarkerWnd* pCompass = NULL;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    if (arr[i]->m_nMarkerType == 4) pCompass = arr[i];
    if (p.nState == 3 && arr[i]->m_nMarkerType == 8) {
      arr[i]->m_nHoverState = 1;
      if (pCompass != NULL) pCompass->m_hWndHotChild = arr[i]->GetSafeHwnd();
    }
  }
  p.dc.FillSolidRect(rc, RGB(236, 236, 236));
  POINT ptOrg;
  ::GetViewportOrgEx(p.dc.GetSafeHdc(), &ptOrg);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pMarker = arr[i];
    CRect rcMarker;
    pMarker->GetWindowRect(&rcMarker);
    const CPoint ptAt(rc.left + rcMarker.left - rcScreen.left, rc.top + rcMarker.top - rcScreen.top);
    CExtDcClipScope clip(p.dc.GetSafeHdc());
    CRgn rgnShape;
    if (rgnShape.CreateRectRgn(0, 0, 0, 0) &&
        ::GetWindowRgn(pMarker->GetSafeHwnd(), (HRGN)rgnShape.GetSafeHandle()) != ERROR) {
      rgnShape.OffsetRgn(ptOrg.x + ptAt.x, ptOrg.y + ptAt.y);
      ::ExtSelectClipRgn(p.dc.GetSafeHdc(), (HRGN)rgnShape.GetSafeHandle(), RGN_AND);
    }
    POINT ptOld;
    ::SetViewportOrgEx(p.dc.GetSafeHdc(), ptOrg.x + ptAt.x, ptOrg.y + ptAt.y, &ptOld);
    pMarker->OnDrawMarker(&p.dc);
    ::SetViewportOrgEx(p.dc.GetSafeHdc(), ptOld.x, ptOld.y, NULL);
  }
  CExtDynDockMarkerWnd::DestroyMarkers(arr, false);
}

}  // namespace

PAINTER_CASES(DockMarkers) {
  const std::vector<std::string> kMarkerStates = {"top", "bottom", "left",
                                                  "right", "compass", "centre"};
  AddCase({"Dock markers", "marker images, first look", "DockMarkerBase::Create", kMarkerStates,
           CSize(90, 90), [](const Paint& p) { PaintMarker<PM::DockMarkerBase>(p, false); }});
  AddCase({"Dock markers", "marker images, second look", "DockMarkerBeta2::Create",
           kMarkerStates, CSize(90, 90),
           [](const Paint& p) { PaintMarker<PM::DockMarkerBeta2>(p, false); }});
  AddCase({"Dock markers", "frame arrow on its plate, second look", "DockMarkerBeta2::Place",
           {"top"}, CSize(32, 32), [](const Paint& p) { PaintMarker<PM::DockMarkerBeta2>(p, true); }});
  AddCase({"Dock markers", "hover decoration", "DrawDockMarker",
           {"compass, top arm", "compass, centre", "frame marker"}, CSize(90, 90),
           PaintHoverDecoration});
  AddCase({"Dock markers", "docking preview", "RenderDockPreviewPixels",
           {"whole area", "tabbed, tab on top", "tabbed, tab below", "tabbed, right to left"},
           CSize(90, 60), PaintPreview});
  AddCase({"Dock markers", "marker sets", "GetDockMarkerSet",
           {"5: frame", "6: client", "7: bar", "7: centre hovered"}, CSize(200, 150),
           PaintMarkerSet});
}
