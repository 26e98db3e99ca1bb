#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtPopupControlMenuWnd, CExtPopupMenuWnd)

const UINT CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate =
    ::RegisterWindowMessageA("CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate");
bool CExtPopupControlMenuWnd::g_bControlMenuWithShadows = true;

INT CalcAutoScrollPeriod(INT nDistance) {
  switch (nDistance / 10) {
    case 0:
      return 500;
    case 1:
      return 300;
    case 2:
      return 200;
    case 3:
      return 100;
    default:
      return 50;
  }
}

CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::CONTROLINPUTRETRANSLATEINFO(
    CExtPopupControlMenuWnd* pPopup, UINT nChar, UINT nRepCnt, UINT nFlags, bool& bNoEat)
    : m_nKind(KIND_KEYBOARD),
      m_nFlagsOrMessage(nFlags),
      m_x(0),
      m_y(0),
      m_pbNoEat(&bNoEat),
      m_nChar(nChar),
      m_nRepCnt(nRepCnt),
      m_wParamHook(0),
      m_lParamHook(0),
      m_pPopup(pPopup) {}

CExtPopupControlMenuWnd::CExtPopupControlMenuWnd()
    : m_sizeControl(150, 100),
      m_sizeControlMin(-1, -1),
      m_sizeControlMax(-1, -1),
      m_dwControlFlags(1),
      m_rcControl(0, 0, 0, 0),
      m_hWndInnerCtrl(NULL) {}

CExtPopupControlMenuWnd::~CExtPopupControlMenuWnd() {}

CRect CExtPopupControlMenuWnd::GetControlRect() const {
  CRect rcContent;
  GetContentRect(rcContent);
  CRect rcMargins(0, 0, 0, 0);
  GetContentMargins(rcMargins);
  CRect rc(rcContent.TopLeft(), m_sizeControl);
  rc.OffsetRect(rcMargins.left, rcMargins.top);
  return rc;
}

HWND CExtPopupControlMenuWnd::CreateInnerControl(const RECT* /*prcControl*/) { return NULL; }

LRESULT CExtPopupControlMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY || message == WM_CLOSE) m_hWndInnerCtrl = NULL;
  return CExtPopupMenuWnd::WindowProc(message, wParam, lParam);
}
