#pragma once
// What an open IP address editor shows a person, read from its fields and
// from the screen:
//   IPFieldsOf           the editor's field windows
//   IPFieldsOnScreen     whether the four fields have painted and the screen
//                        shows ink in each field that holds digits: what a
//                        look at the editor waits for, since the screen may
//                        show a painted window a moment later
//   IPFieldTexts         the four fields' texts, joined by dots
//   CheckIPEditorFields  "" when every field's digits lie whole inside the
//                        field and the editor and show on the screen, and a
//                        dot shows whole between each two fields, a pixel
//                        clear of their digits; otherwise what is wrong

#include "tests/support/TestSupport.h"

#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace gridcells_tests {

inline std::vector<HWND> IPFieldsOf(HWND hWndEditor) {
  std::vector<HWND> fields;
  for (HWND h = ::GetWindow(hWndEditor, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) fields.push_back(h);
  return fields;
}

// The editor's client area as the screen shows it now.
inline void CaptureIPEditor(HWND hWndEditor, testing_support::DibSurface& surface) {
  POINT ptOrigin = {0, 0};
  ::ClientToScreen(hWndEditor, &ptOrigin);
  HDC hScreen = ::GetDC(NULL);
  ::BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), hScreen, ptOrigin.x, ptOrigin.y, SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
  ::GdiFlush();
}

// The columns from xLeft to xRight (clipped to the surface) between yTop and
// yBottom that hold a pixel other than the one at (xBack, yTop).
inline int InkColumns(const testing_support::DibSurface& surface, int xLeft, int xRight, int yTop, int yBottom,
                      int xBack) {
  if (xBack < 0 || xBack >= surface.width() || yTop < 0 || yTop >= surface.height()) return 0;
  const COLORREF clrBack = surface.Pixel(xBack, yTop);
  int nColumns = 0;
  for (int x = std::max(xLeft, 0); x < std::min(xRight, surface.width()); ++x) {
    bool bInk = false;
    for (int y = yTop; y < std::min(yBottom, surface.height()) && !bInk; ++y) bInk = surface.Pixel(x, y) != clrBack;
    nColumns += bInk;
  }
  return nColumns;
}

inline RECT FieldRectInEditor(HWND hWndEditor, HWND hWndField) {
  RECT rc;
  ::GetWindowRect(hWndField, &rc);
  ::MapWindowPoints(NULL, hWndEditor, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

inline bool IPFieldsOnScreen(HWND hWndEditor) {
  const std::vector<HWND> fields = IPFieldsOf(hWndEditor);
  if (fields.size() != 4 || !::IsWindowVisible(hWndEditor) || ::GetUpdateRect(hWndEditor, NULL, FALSE)) return false;
  for (HWND hWndField : fields)
    if (!::IsWindowVisible(hWndField) || ::GetUpdateRect(hWndField, NULL, FALSE)) return false;
  RECT rcClient;
  ::GetClientRect(hWndEditor, &rcClient);
  testing_support::DibSurface surface(rcClient.right, rcClient.bottom);
  CaptureIPEditor(hWndEditor, surface);
  for (HWND hWndField : fields) {
    if (::GetWindowTextLengthA(hWndField) == 0) continue;
    const RECT rc = FieldRectInEditor(hWndEditor, hWndField);
    if (InkColumns(surface, rc.left, rc.right, rc.top, rc.bottom, rc.left) < 2) return false;
  }
  return true;
}

inline std::string IPFieldTexts(HWND hWndEditor) {
  std::string strAddress;
  for (HWND hWndField : IPFieldsOf(hWndEditor)) {
    char sz[8] = {0};
    ::GetWindowTextA(hWndField, sz, 7);
    strAddress += (strAddress.empty() ? "" : ".") + std::string(sz);
  }
  return strAddress;
}

inline std::string CheckIPEditorFields(HWND hWndEditor) {
  std::ostringstream problems;
  const std::vector<HWND> fields = IPFieldsOf(hWndEditor);
  if (fields.size() != 4) return "the editor has " + std::to_string(fields.size()) + " fields";
  RECT rcClient;
  ::GetClientRect(hWndEditor, &rcClient);
  // Each field's rectangle and the span its digits take, in the editor's
  // client coordinates, from where the field itself places its characters.
  RECT rcFields[4];
  int xDigitsStart[4], xDigitsEnd[4];
  for (int i = 0; i < 4; ++i) {
    const HWND hWndField = fields[size_t(i)];
    rcFields[i] = FieldRectInEditor(hWndEditor, hWndField);
    RECT rcFieldClient;
    ::GetClientRect(hWndField, &rcFieldClient);
    char sz[8] = {0};
    const int nLength = ::GetWindowTextA(hWndField, sz, 7);
    xDigitsStart[i] = xDigitsEnd[i] = rcFields[i].left;
    if (nLength == 0) continue;
    const int xFirst = short(LOWORD(::SendMessageA(hWndField, EM_POSFROMCHAR, 0, 0)));
    const int xLast = short(LOWORD(::SendMessageA(hWndField, EM_POSFROMCHAR, WPARAM(nLength - 1), 0)));
    HDC hDC = ::GetDC(hWndField);
    const HGDIOBJ hOld = ::SelectObject(hDC, HGDIOBJ(::SendMessageA(hWndField, WM_GETFONT, 0, 0)));
    INT cxLast = 0;
    ::GetCharWidth32A(hDC, UINT(BYTE(sz[nLength - 1])), UINT(BYTE(sz[nLength - 1])), &cxLast);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(hWndField, hDC);
    xDigitsStart[i] = rcFields[i].left + xFirst;
    xDigitsEnd[i] = rcFields[i].left + xLast + cxLast;
    if (xFirst < 0 || xLast + cxLast > rcFieldClient.right)
      problems << "field " << i << " \"" << sz << "\" shows its digits from " << xFirst << " to " << xLast + cxLast
               << " in its " << rcFieldClient.right << " pixels; ";
    if (rcFieldClient.bottom < tm.tmAscent)
      problems << "field " << i << " is " << rcFieldClient.bottom << " pixels high for digits of "
               << tm.tmAscent << "; ";
    if (rcFields[i].left < rcClient.left || rcFields[i].right > rcClient.right || rcFields[i].top < rcClient.top ||
        rcFields[i].bottom > rcClient.bottom)
      problems << "field " << i << " reaches out of the editor; ";
  }
  testing_support::DibSurface surface(rcClient.right, rcClient.bottom);
  CaptureIPEditor(hWndEditor, surface);
  // The digits show: a field's span holds more columns of ink than a caret's.
  for (int i = 0; i < 4; ++i)
    if (xDigitsEnd[i] > xDigitsStart[i] &&
        InkColumns(surface, xDigitsStart[i], xDigitsEnd[i], rcFields[i].top, rcFields[i].bottom, rcFields[i].left) <
            2)
      problems << "field " << i << " shows no digits; ";
  // The dots, in the gaps between the fields.
  for (int i = 0; i < 3; ++i) {
    const int xGapLeft = rcFields[i].right, xGapRight = rcFields[i + 1].left;
    int xInkLeft = -1, xInkRight = -1;
    if (xGapRight > xGapLeft) {
      const COLORREF clrBack = surface.Pixel(xGapLeft, rcFields[i].top);
      for (int x = xGapLeft; x < xGapRight; ++x)
        for (int y = rcFields[i].top; y < rcFields[i].bottom; ++y)
          if (surface.Pixel(x, y) != clrBack) {
            if (xInkLeft < 0) xInkLeft = x;
            xInkRight = x;
          }
    }
    if (xInkLeft < 0) {
      problems << "no dot shows between fields " << i << " and " << i + 1 << "; ";
      continue;
    }
    // A dot that reaches the edge of its gap goes on under a field.
    if (xInkLeft == xGapLeft || xInkRight == xGapRight - 1)
      problems << "the dot after field " << i << " (" << xInkLeft << " to " << xInkRight
               << ") reaches the edge of its gap from " << xGapLeft << " to " << xGapRight << "; ";
    else if (xInkLeft <= xDigitsEnd[i] || xInkRight + 1 >= xDigitsStart[i + 1])
      problems << "the dot after field " << i << " (" << xInkLeft << " to " << xInkRight
               << ") touches the digits that end at " << xDigitsEnd[i] << " or start at " << xDigitsStart[i + 1]
               << "; ";
  }
  return problems.str();
}

}  // namespace gridcells_tests
