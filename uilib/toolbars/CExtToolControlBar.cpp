#include "uilib/toolbars/CExtToolControlBar.h"

#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"

IMPLEMENT_DYNCREATE(CExtToolControlBar, CExtControlBar)
IMPLEMENT_DYNCREATE(CExtMenuControlBar, CExtToolControlBar)
IMPLEMENT_DYNCREATE(CExtPanelControlBar, CExtToolControlBar)

// CExtToolControlBar

CExtToolControlBar::CExtToolControlBar()
    : m_nToolBarFlags(0), m_nBtnIdxMenuTracking(-1) {}

CExtToolControlBar::~CExtToolControlBar() { RemoveAllButtons(); }

CExtBarButton* CExtToolControlBar::ButtonAt(INT nIndex) const {
  if (nIndex < 0 || nIndex >= m_buttons.GetSize())
    return NULL;
  return m_buttons[nIndex];
}

INT CExtToolControlBar::InsertButton(CExtBarButton* pTBB, INT nPos) {
  if (pTBB == NULL)
    return -1;
  const INT nCount = GetButtonsCount();
  if (nPos < 0 || nPos > nCount)
    nPos = nCount;
  m_buttons.InsertAt(nPos, pTBB);
  return nPos;
}

CFont* CExtToolControlBar::GetBarFont(bool bVert, bool bCreate) {
  if (!bCreate) return NULL;
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  HFONT hFont = pPM->GetToolBarFontHandle(bVert, this);
  if (hFont != NULL) return CFont::FromHandle(hFont);
  return bVert ? &pPM->m_FontNormalVert : &pPM->m_FontNormal;
}

void CExtToolControlBar::RemoveAllButtons() {
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    delete m_buttons[i];
  m_buttons.RemoveAll();
  m_nBtnIdxMenuTracking = -1;
}

// Bars recognised by run-time class

CExtMenuControlBar::CExtMenuControlBar() {}

CExtPanelControlBar::CExtPanelControlBar() { m_nToolBarFlags |= FLAG_PANEL_LAYOUT; }
