// Image edit cases: the image edit window at zooms 1, 4 and 8 with its
// pixel grid, a selection and a floating selection moved off its place, as
// the window paints itself, rendered from a hidden window into the case's
// rectangle; and the tool cursors.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CWnd.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtImageEditWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

const int kImageSide = 16;

// A 16 x 16 picture with a few colours, lines and curves, so that the zoom,
// the grid and the selection have something to show.
HBITMAP MakeSampleImage() {
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, kImageSide, kImageSide);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  ::ReleaseDC(NULL, hScreen);
  if (hBitmap == NULL || hDC == NULL) {
    if (hDC != NULL) ::DeleteDC(hDC);
    if (hBitmap != NULL) ::DeleteObject(hBitmap);
    return NULL;
  }
  HGDIOBJ hOldBitmap = ::SelectObject(hDC, hBitmap);
  const RECT rcAll = {0, 0, kImageSide, kImageSide};
  HBRUSH hBack = ::CreateSolidBrush(RGB(255, 248, 220));
  ::FillRect(hDC, &rcAll, hBack);
  ::DeleteObject(hBack);
  HPEN hBlue = ::CreatePen(PS_SOLID, 1, RGB(0, 64, 200));
  HBRUSH hSky = ::CreateSolidBrush(RGB(140, 190, 255));
  HGDIOBJ hOldPen = ::SelectObject(hDC, hBlue);
  HGDIOBJ hOldBrush = ::SelectObject(hDC, hSky);
  ::Rectangle(hDC, 1, 1, 10, 9);
  HPEN hRed = ::CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
  HBRUSH hOrange = ::CreateSolidBrush(RGB(255, 160, 0));
  ::SelectObject(hDC, hRed);
  ::SelectObject(hDC, hOrange);
  ::Ellipse(hDC, 6, 6, 15, 15);
  HPEN hGreen = ::CreatePen(PS_SOLID, 1, RGB(0, 140, 0));
  ::SelectObject(hDC, hGreen);
  ::MoveToEx(hDC, 0, 15, NULL);
  ::LineTo(hDC, 8, 11);
  ::SelectObject(hDC, hOldBrush);
  ::SelectObject(hDC, hOldPen);
  ::DeleteObject(hGreen);
  ::DeleteObject(hOrange);
  ::DeleteObject(hRed);
  ::DeleteObject(hSky);
  ::DeleteObject(hBlue);
  ::SelectObject(hDC, hOldBitmap);
  ::DeleteDC(hDC);
  return hBitmap;
}

// The window lives in a hidden top-level window for the whole run.
struct Sample {
  CWnd frame;
  CExtImageEditWnd editor;
  bool bReady = false;

  Sample() {
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP,
                        0, 0, 300, 200, NULL, NULL))
      return;
    bReady = editor.CreateEx(0, CExtImageEditWnd::g_lpszClassName, "",
                             WS_CHILD | WS_VISIBLE | CExtImageEditWnd::STYLE_DEFAULT,
                             CRect(0, 0, 300, 200), &frame, 100) != FALSE;
  }
};

Sample& TheSample() {
  static Sample sample;
  return sample;
}

// States: 0 zoom 1 with the image's resize handles; 1 zoom 4 with the dotted
// grid; 2 zoom 8 with the solid grid (the icon editor's style) and a
// selection; 3 the same with the selection lifted and moved, floating.
void PaintImageEditWindow(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000)
    return;
  Sample& sample = TheSample();
  if (!sample.bReady) return p.CouldNotMake("the image edit window");
  CExtImageEditWnd& editor = sample.editor;
  editor.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(),
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  const DWORD dwStyle = p.nState >= 2 ? DWORD(0xED) : DWORD(CExtImageEditWnd::STYLE_DEFAULT);
  editor.ModifyImageEditStyle(0xFFFF, dwStyle, false);
  HBITMAP hImage = MakeSampleImage();
  if (hImage == NULL) return p.CouldNotMake("the sample image");
  editor.SetImage(hImage, false);
  editor.SetZoom(p.nState == 0 ? 1 : p.nState == 1 ? 4 : 8, false);
  editor.UpdateScrollBars();
  if (p.nState >= 2) {
    const CRect rcSelection(4, 3, 11, 10);
    editor.SelectArea(&rcSelection, false);
  }
  if (p.nState == 3) {
    // Lifted and moved as a drag of the selection's body would.
    const int z = editor.GetZoom();
    const CPoint ptFrom = editor.ImageToClientPoint(CPoint(6, 5)) + CSize(z / 2, z / 2);
    const CPoint ptTo = ptFrom + CSize(3 * z, 4 * z);
    editor.OnMouseButton(true, MK_LBUTTON, ptFrom.x, ptFrom.y);
    editor.OnMouseDrag(MK_LBUTTON, ptTo.x, ptTo.y);
    editor.OnMouseButton(false, MK_LBUTTON, ptTo.x, ptTo.y);
  }
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (!surface.IsValid()) return;
  editor.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc().GetSafeHdc()), PRF_CLIENT);
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(),
           surface.dc().GetSafeHdc(), 0, 0, SRCCOPY);
}

const UINT kCursorIds[] = {
    IDC_EXT_IMAGE_EDIT_SELECT, IDC_EXT_IMAGE_EDIT_PICKER,     IDC_EXT_IMAGE_EDIT_FILL,
    IDC_EXT_IMAGE_EDIT_ZOOM,   IDC_EXT_IMAGE_EDIT_PENCIL,     IDC_EXT_IMAGE_EDIT_BRUSH,
    IDC_EXT_IMAGE_EDIT_AIRBRUSH, IDC_EXT_IMAGE_EDIT_LINE,     IDC_EXT_IMAGE_EDIT_RECT,
    IDC_EXT_IMAGE_EDIT_ROUND_RECT, IDC_EXT_IMAGE_EDIT_ELLIPSE,
};

// One cursor per state on the dialog face, with its hot spot marked by a
// red pixel beside it.
void PaintToolCursor(const Paint& p) {
  const int nCount = int(sizeof(kCursorIds) / sizeof(kCursorIds[0]));
  if (p.nState < 0 || p.nState >= nCount || p.rc.Width() < 1 || p.rc.Height() < 1) return;
  p.dc.FillSolidRect(&p.rc, p.pm.ColorByIndex(COLOR_3DFACE));
  const HCURSOR hCursor = static_cast<HCURSOR>(
      ::LoadImageA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(kCursorIds[p.nState]), IMAGE_CURSOR,
                   0, 0, LR_DEFAULTSIZE | LR_SHARED));
  if (hCursor == NULL) return p.CouldNotMake("the tool's cursor");
  ICONINFO info = {};
  POINT ptHot = {0, 0};
  if (::GetIconInfo(hCursor, &info)) {
    ptHot.x = LONG(info.xHotspot);
    ptHot.y = LONG(info.yHotspot);
    if (info.hbmMask != NULL) ::DeleteObject(info.hbmMask);
    if (info.hbmColor != NULL) ::DeleteObject(info.hbmColor);
  }
  const int x = p.rc.left + (p.rc.Width() - 32) / 2, y = p.rc.top + (p.rc.Height() - 32) / 2;
  ::DrawIconEx(p.dc.GetSafeHdc(), x, y, hCursor, 32, 32, 0, NULL, DI_NORMAL);
  if (p.rc.PtInRect(CPoint(x + ptHot.x, y + ptHot.y)))
    p.dc.SetPixel(x + ptHot.x, y + ptHot.y, RGB(255, 0, 0));
}

}  // namespace

PAINTER_CASES(ImageEdit) {
  AddCase({"Image edit", "image edit window", "CExtImageEditWnd",
           {"zoom 1, resize handles", "zoom 4, grid", "zoom 8, selection",
            "zoom 8, floating selection"},
           CSize(150, 150), [](const Paint& p) { PaintImageEditWindow(p); }});
  AddCase({"Image edit", "tool cursors", "CExtImageEditWnd::UpdateToolCursor",
           {"selection", "picker", "fill", "zoom", "pencil", "brush", "airbrush", "line",
            "rectangle", "rounded", "ellipse"},
           CSize(40, 40), [](const Paint& p) { PaintToolCursor(p); }});
}
