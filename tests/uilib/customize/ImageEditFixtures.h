#pragma once
// Fixtures of the image edit window tests: an editor in a host window,
// small images made from character maps, and reading an image back as a
// map so that a failing comparison shows the picture.

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtImageEditWnd.h"

namespace image_edit_test {

typedef CExtImageEditWnd Editor;

// Map characters: '.' white, '#' black, 'r' red, 'g' green, 'b' blue.
inline COLORREF ColorOfChar(char c) {
  switch (c) {
    case '#':
      return RGB(0, 0, 0);
    case 'r':
      return RGB(255, 0, 0);
    case 'g':
      return RGB(0, 255, 0);
    case 'b':
      return RGB(0, 0, 255);
    default:
      return RGB(255, 255, 255);
  }
}

inline char CharOfColor(COLORREF clr) {
  for (char c : std::string(".#rgb"))
    if (ColorOfChar(c) == clr) return c;
  return '?';
}

// A device bitmap compatible with the screen showing the map.
inline HBITMAP MakeImage(const std::vector<std::string>& rows) {
  const int cy = int(rows.size()), cx = cy > 0 ? int(rows[0].size()) : 0;
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, cx, cy);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  ::ReleaseDC(NULL, hScreen);
  HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) ::SetPixel(hDC, x, y, ColorOfChar(rows[y][x]));
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  return hBitmap;
}

inline HBITMAP MakeImage(int cx, int cy, char c = '.') {
  return MakeImage(std::vector<std::string>(size_t(cy), std::string(size_t(cx), c)));
}

// The bitmap as a map, one string per row joined by '\n'.
inline std::string ReadMap(HBITMAP hBitmap) {
  BITMAP bm = {};
  if (hBitmap == NULL || !::GetObject(hBitmap, sizeof(bm), &bm)) return "<no image>";
  CExtImageEditWnd::CSurfaceDC dc(hBitmap);
  std::string s;
  for (int y = 0; y < bm.bmHeight; ++y) {
    for (int x = 0; x < bm.bmWidth; ++x) s += CharOfColor(dc.GetPixel(x, y));
    s += '\n';
  }
  return s;
}

inline std::string Join(const std::vector<std::string>& rows) {
  std::string s;
  for (const std::string& row : rows) s += row + "\n";
  return s;
}

inline COLORREF PixelOf(HBITMAP hBitmap, int x, int y) {
  CExtImageEditWnd::CSurfaceDC dc(hBitmap);
  return dc.GetPixel(x, y);
}

// An editor of the given edit style (the low word of the window style) in a
// visible host window.
class EditorTest : public testing::Test {
 protected:
  void Make(DWORD dwEditStyle, int cx = 200, int cy = 150, DWORD dwWindowStyle = 0) {
    m_host.ShowAndWait();
    ASSERT_TRUE(m_editor.CreateEx(0, Editor::g_lpszClassName, "",
                                  WS_CHILD | WS_VISIBLE | dwWindowStyle | dwEditStyle,
                                  CRect(10, 10, 10 + cx, 10 + cy),
                                  CWnd::FromHandle(m_host.hwnd()), 100));
  }
  void SetMap(const std::vector<std::string>& rows, int nZoom = 1) {
    m_editor.SetImage(MakeImage(rows), false);
    m_editor.SetZoom(nZoom, false);
    m_editor.RedrawNow();
  }
  std::string Map() { return ReadMap(m_editor.GetCurrentBitmap()); }
  // The client point at the centre of an image pixel.
  CPoint ClientOf(int x, int y) {
    const int z = m_editor.GetZoom();
    return m_editor.ImageToClientPoint(CPoint(x, y)) + CSize(z / 2, z / 2);
  }
  POINT ScreenOf(int x, int y) {
    POINT pt = ClientOf(x, y);
    m_editor.ClientToScreen(&pt);
    return pt;
  }
  // A press, moves and a release through the mouse handlers.
  void Drag(const std::vector<CPoint>& imagePoints, bool bRight = false) {
    const UINT nButton = bRight ? MK_RBUTTON : MK_LBUTTON;
    const CPoint pt0 = ClientOf(imagePoints.front().x, imagePoints.front().y);
    m_editor.OnMouseButton(true, nButton, pt0.x, pt0.y);
    for (const CPoint& ptImage : imagePoints) {
      const CPoint pt = ClientOf(ptImage.x, ptImage.y);
      m_editor.OnMouseDrag(nButton, pt.x, pt.y);
    }
    const CPoint ptEnd = ClientOf(imagePoints.back().x, imagePoints.back().y);
    m_editor.OnMouseButton(false, nButton, ptEnd.x, ptEnd.y);
  }
  // What the window paints, in client coordinates.
  COLORREF Painted(CPoint ptClient) {
    testing_support::DibSurface surface(m_editor.GetViewRect().Width() + 1,
                                        m_editor.GetViewRect().Height() + 1);
    surface.Fill(RGB(1, 2, 3));
    ::SendMessageA(m_editor.m_hWnd, WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
    return surface.Pixel(ptClient.x, ptClient.y);
  }

  testing_support::TestWindow m_host{RECT{100, 100, 420, 360}};
  Editor m_editor;
};

}  // namespace image_edit_test
