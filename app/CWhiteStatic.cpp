#include "app/CWhiteStatic.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtDcScopes.h"

IMPLEMENT_DYNAMIC(CWhiteStatic, CStatic)

BEGIN_MESSAGE_MAP(CWhiteStatic, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CWhiteStatic::OnPaint() {
  // The text is drawn here too: the static control's own painting would
  // fill the ground with whatever brush the parent dialog answers.
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  dc.FillSolidRect(&rcClient, RGB(255, 255, 255));
  CString strText;
  GetWindowText(strText);
  const HDC hDC = dc.GetSafeHdc();
  CExtDcSelectScope fontScope(hDC, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
  CExtDcBkModeScope modeScope(hDC, TRANSPARENT);
  CExtDcTextColorScope colorScope(hDC, ::GetSysColor(COLOR_WINDOWTEXT));
  const DWORD dwStyle = GetStyle();
  UINT nFormat = DT_WORDBREAK | DT_EXPANDTABS;
  switch (dwStyle & SS_TYPEMASK) {
    case SS_CENTER: nFormat |= DT_CENTER; break;
    case SS_RIGHT: nFormat |= DT_RIGHT; break;
    default: break;
  }
  if ((dwStyle & SS_NOPREFIX) != 0) nFormat |= DT_NOPREFIX;
  ::DrawTextA(hDC, strText, strText.GetLength(), &rcClient, nFormat);
}
