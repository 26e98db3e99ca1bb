#include "tests/support/TextFitCheck.h"

#include <string>
#include <vector>

namespace testing_support {

namespace {

// What the library's painters keep beside a caption (the check box painter
// draws a 13-pixel box, a 4-pixel gap and insets the text by 1 on each side;
// the push button painter keeps 3 pixels of frame and margin on each side).
const int kCheckRoom = 13 + 4 + 2;
const int kPushRoom = 2 * 3;

std::string ClassOf(HWND hWnd) {
  char sz[64] = {};
  ::GetClassNameA(hWnd, sz, int(sizeof sz));
  return sz;
}

std::string TextOf(HWND hWnd) {
  std::string s(size_t(::GetWindowTextLengthA(hWnd)) + 1, '\0');
  s.resize(size_t(::GetWindowTextA(hWnd, &s[0], int(s.size()))));
  return s;
}

HFONT FontOf(HWND hWnd) {
  HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0));
  if (hFont == NULL && ::GetParent(hWnd) != NULL)
    hFont = reinterpret_cast<HFONT>(::SendMessageA(::GetParent(hWnd), WM_GETFONT, 0, 0));
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  return hFont;
}

// The rectangle DrawText asks for, at most nWidth wide when it wraps.
RECT Measure(HFONT hFont, const std::string& strText, int nWidth, UINT nFlags) {
  RECT rc = {0, 0, nWidth, 0};
  HDC hDC = ::CreateCompatibleDC(NULL);
  HGDIOBJ hOld = ::SelectObject(hDC, hFont);
  ::DrawTextA(hDC, strText.c_str(), -1, &rc, nFlags | DT_CALCRECT);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  return rc;
}

struct Cut {
  int nNeedX, nNeedY, nHasX, nHasY;
};

// Answers whether the control's text is cut; fills the sizes for the report.
bool IsCut(HWND hWnd, Cut& cut) {
  const std::string strClass = ClassOf(hWnd);
  const std::string strText = TextOf(hWnd);
  if (strText.empty()) return false;
  const DWORD dwStyle = DWORD(::GetWindowLongA(hWnd, GWL_STYLE));
  RECT rcClient = {};
  ::GetClientRect(hWnd, &rcClient);
  cut.nHasX = rcClient.right;
  cut.nHasY = rcClient.bottom;
  HFONT hFont = FontOf(hWnd);
  if (lstrcmpiA(strClass.c_str(), "Static") == 0) {
    const DWORD dwType = dwStyle & SS_TYPEMASK;
    if (dwType != SS_LEFT && dwType != SS_CENTER && dwType != SS_RIGHT && dwType != SS_SIMPLE &&
        dwType != SS_LEFTNOWORDWRAP)
      return false;
    const bool bOneLine =
        dwType == SS_SIMPLE || dwType == SS_LEFTNOWORDWRAP || (dwStyle & SS_CENTERIMAGE) != 0;
    UINT nFlags = DT_EXPANDTABS | (bOneLine ? DT_SINGLELINE : DT_WORDBREAK);
    if ((dwStyle & SS_NOPREFIX) != 0) nFlags |= DT_NOPREFIX;
    const RECT rc = Measure(hFont, strText, rcClient.right, nFlags);
    if (rc.right <= rcClient.right && rc.bottom <= rcClient.bottom) return false;
    // The report tells the room the text needs on one line.
    const RECT rcLine = Measure(hFont, strText, 0, (nFlags & ~UINT(DT_WORDBREAK)) | DT_SINGLELINE);
    cut.nNeedX = rcLine.right;
    cut.nNeedY = rcLine.bottom;
    return true;
  }
  if (lstrcmpiA(strClass.c_str(), "Button") != 0) return false;
  const DWORD dwType = dwStyle & BS_TYPEMASK;
  if ((dwStyle & BS_MULTILINE) != 0) return false;  // wraps like a static: none of ours does
  int nRoom = 0;
  bool bBold = false;
  switch (dwType) {
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
      nRoom = kCheckRoom;
      break;
    case BS_DEFPUSHBUTTON:
      bBold = true;
      nRoom = kPushRoom;
      break;
    case BS_PUSHBUTTON:
      nRoom = kPushRoom;
      break;
    default:
      return false;  // group boxes, owner-drawn buttons
  }
  HFONT hBold = NULL;
  if (bBold) {
    LOGFONTA lf = {};
    if (::GetObjectA(hFont, sizeof lf, &lf) == int(sizeof lf)) {
      lf.lfWeight = FW_BOLD;
      hBold = ::CreateFontIndirectA(&lf);
    }
  }
  const RECT rc = Measure(hBold != NULL ? hBold : hFont, strText, 0, DT_SINGLELINE);
  if (hBold != NULL) ::DeleteObject(hBold);
  cut.nNeedX = rc.right + nRoom;
  cut.nNeedY = rc.bottom;
  return cut.nNeedX > rcClient.right || rc.bottom > rcClient.bottom;
}

void Walk(HWND hParent, const std::string& strDialog, std::vector<std::string>& found) {
  for (HWND h = ::GetWindow(hParent, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
    if ((::GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    Cut cut = {};
    if (IsCut(h, cut))
      found.push_back(strDialog + ": control " + std::to_string(::GetDlgCtrlID(h)) + " \"" +
                      TextOf(h) + "\" needs " + std::to_string(cut.nNeedX) + " x " +
                      std::to_string(cut.nNeedY) + ", has " + std::to_string(cut.nHasX) +
                      " x " + std::to_string(cut.nHasY));
    Walk(h, strDialog, found);
  }
}

}  // namespace

std::vector<std::string> FindCutTexts(HWND hRoot, const std::string& strDialog) {
  std::vector<std::string> found;
  if (hRoot != NULL) Walk(hRoot, strDialog, found);
  return found;
}

SIZE MeasureLine(HFONT hFont, const std::string& strText) {
  const RECT rc = Measure(hFont, strText, 0, DT_SINGLELINE);
  const SIZE size = {rc.right - rc.left, rc.bottom - rc.top};
  return size;
}

}  // namespace testing_support
