#include "uilib/treegrid/CExtReportGridColumnChooserMiniFrameWnd.h"

#include "uilib/treegrid/CExtReportGridWnd.h"

IMPLEMENT_DYNAMIC(CExtReportGridColumnChooserMiniFrameWnd, CMiniFrameWnd)

namespace {
const char g_lpszClassName[] = "Vantrex-ColumnChooser-MiniFrame";
}  // namespace

CExtReportGridColumnChooserMiniFrameWnd::CExtReportGridColumnChooserMiniFrameWnd(CExtReportGridWnd* pReportGrid)
    : m_pReportGrid(pReportGrid) {}

CExtReportGridColumnChooserMiniFrameWnd::~CExtReportGridColumnChooserMiniFrameWnd() {
  if (GetSafeHwnd() != NULL) DestroyWindow();
  m_strTitle.Empty();
}

bool CExtReportGridColumnChooserMiniFrameWnd::RegisterChooserFrameClass() {
  WNDCLASSA wc = {};
  const HINSTANCE hInst = AfxGetInstanceHandle();
  if (::GetClassInfoA(hInst, g_lpszClassName, &wc)) return true;
  wc.style = CS_GLOBALCLASS | CS_SAVEBITS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = hInst;
  wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
  wc.lpszClassName = g_lpszClassName;
  return ::RegisterClassA(&wc) != 0 || ::GetClassInfoA(hInst, g_lpszClassName, &wc);
}

bool CExtReportGridColumnChooserMiniFrameWnd::CreateChooserFrame() {
  if (m_pReportGrid == NULL || m_pReportGrid->GetSafeHwnd() == NULL) return false;
  CWnd* pList = m_pReportGrid->m_pColumnChooser;
  if (pList == NULL || pList->GetSafeHwnd() == NULL) return false;
  if (!RegisterChooserFrameClass()) return false;
  CString strCaption;
  m_pReportGrid->GetFieldChooserCaption(strCaption);
  DWORD dwStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  if ((pList->GetStyle() & WS_VISIBLE) != 0) dwStyle |= WS_VISIBLE;
  if (!Create(g_lpszClassName, strCaption, dwStyle, CRect(200, 200, 400, 500), m_pReportGrid, NULL, 0)) return false;
  if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
    for (int i = int(pSysMenu->GetMenuItemCount()) - 1; i >= 0; --i) {
      const UINT nID = pSysMenu->GetMenuItemID(i) & 0xFFF0;
      if (nID != SC_SIZE && nID != SC_MOVE && nID != SC_CLOSE) pSysMenu->DeleteMenu(i, MF_BYPOSITION);
    }
  }
  pList->SetParent(this);
  RecalcLayout();
  m_pReportGrid->CalcViewRect(true, NULL);
  return true;
}

void CExtReportGridColumnChooserMiniFrameWnd::RecalcLayout(BOOL bNotify) {
  CWnd* pList = m_pReportGrid != NULL ? m_pReportGrid->m_pColumnChooser : NULL;
  if (GetSafeHwnd() == NULL || pList == NULL || pList->GetSafeHwnd() == NULL || pList->GetParent() != this) {
    CMiniFrameWnd::RecalcLayout(bNotify);
    return;
  }
  // The frame's layout fills the pane with what is left: the list is the
  // pane while it lays out.
  const int nOldId = pList->GetDlgCtrlID();
  pList->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
  CMiniFrameWnd::RecalcLayout(bNotify);
  if (pList->GetSafeHwnd() != NULL) pList->SetDlgCtrlID(nOldId);
}

LRESULT CExtReportGridColumnChooserMiniFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (m_pReportGrid != NULL && m_pReportGrid->GetSafeHwnd() != NULL) {
        m_pReportGrid->ShowColumnChooser(false);
      } else {
        ShowWindow(SW_HIDE);
      }
      return 0;
    case WM_NCHITTEST:
      return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
    default:
      break;
  }
  return CMiniFrameWnd::WindowProc(message, wParam, lParam);
}
