#include "uilib/docking/CExtStatusControlBar.h"

IMPLEMENT_DYNAMIC(CExtStatusControlBar, CWnd)

CExtStatusControlBar::CExtStatusControlBar()
    : m_nStatusBarOptions(OPTION_PAINTER_DRAWING | OPTION_HIDE_DISABLED_TEXT) {}

CExtStatusControlBar::~CExtStatusControlBar() {}

UINT CExtStatusControlBar::GetItemID(INT nIndex) const {
  return nIndex >= 0 && nIndex < GetPaneCount() ? m_arrPanes[nIndex].m_nID : 0;
}

void CExtStatusControlBar::GetItemRect(INT nIndex, LPRECT lpRect) const {
  if (lpRect == NULL) return;
  if (nIndex < 0 || nIndex >= GetPaneCount()) {
    ::SetRectEmpty(lpRect);
    return;
  }
  *lpRect = m_arrPanes[nIndex].m_rc;
}

void CExtStatusControlBar::SetPaneRect(INT nIndex, const RECT& rc) {
  if (nIndex >= 0 && nIndex < GetPaneCount()) m_arrPanes[nIndex].m_rc = rc;
}

void CExtStatusControlBar::SetPaneKind(INT nIndex, INT nKind) {
  if (nIndex >= 0 && nIndex < GetPaneCount()) m_arrPanes[nIndex].m_nKind = nKind;
}

BOOL CExtStatusControlBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == NULL)) return FALSE;
  m_arrPanes.RemoveAll();
  m_arrPanes.SetSize(nIDCount);
  for (int i = 0; i < nIDCount; ++i) m_arrPanes[i].m_nID = lpIDArray[i];
  return TRUE;
}

INT CExtStatusControlBar::GetPaneKind(INT nIndex) const {
  if (GetSafeHwnd() == NULL || nIndex < 0 || nIndex >= GetPaneCount()) return PANE_KIND_RIGHT;
  const PANE_t& pane = m_arrPanes[nIndex];
  if (pane.m_nKind != 0) return pane.m_nKind;
  return pane.m_nID == 0 ? PANE_KIND_MAIN : PANE_KIND_RIGHT;
}
