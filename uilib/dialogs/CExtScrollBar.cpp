#include "uilib/dialogs/CExtScrollBar.h"

#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNCREATE(CExtScrollBar, CScrollBar)

namespace {
// The shortest thumb when the painter gives no metrics.
const INT kDefaultThumbMin = 9;
}  // namespace

CExtScrollBar::CExtScrollBar()
    : m_nSide(4),
      m_bPrimarySkin(true),
      m_bSkinned(true),
      m_nHorzBarHeight(0),
      m_nVertBarWidth(0),
      m_nHorzButtonWidth(0),
      m_nVertButtonHeight(0),
      m_nHorzThumbMin(0),
      m_nVertThumbMin(0) {}

CExtScrollBar::~CExtScrollBar() {}

INT CExtScrollBar::GetLayoutSide() const {
  if (m_nSide != 4) return m_nSide;
  const DWORD dwStyle = GetSafeHwnd() != NULL ? GetStyle() : 0;
  // The alignment styles share their bits between the two orientations.
  if ((dwStyle & SBS_VERT) != 0) {
    if ((dwStyle & SBS_LEFTALIGN) != 0) return 2;
    return 3;
  }
  if ((dwStyle & SBS_TOPALIGN) != 0) return 0;
  return 1;
}

void CExtScrollBar::UpdateMetrics() {
  if (m_bSkinned &&
      g_PaintManager->GetScrollBarMetrics(
          &m_nHorzBarHeight, &m_nVertBarWidth, &m_nHorzButtonWidth,
          &m_nVertButtonHeight, &m_nHorzThumbMin, &m_nVertThumbMin))
    return;
  m_nHorzBarHeight = ::GetSystemMetrics(SM_CYHSCROLL);
  m_nVertBarWidth = ::GetSystemMetrics(SM_CXVSCROLL);
  m_nHorzButtonWidth = ::GetSystemMetrics(SM_CXHSCROLL);
  m_nVertButtonHeight = ::GetSystemMetrics(SM_CYVSCROLL);
  m_nHorzThumbMin = kDefaultThumbMin;
  m_nVertThumbMin = kDefaultThumbMin;
}

void CExtScrollBar::PreSubclassWindow() {
  CScrollBar::PreSubclassWindow();
  UpdateMetrics();
}
