// CExtDynamicTabbedControlBar: the tabbed container of dynamic bars.
#include "uilib/docking/CExtDynamicTabbedControlBar.h"

#include "uilib/docking/CExtDynamicControlBar.h"

IMPLEMENT_DYNCREATE(CExtDynamicTabbedControlBar, CExtDynTabControlBar)

CExtDynamicTabbedControlBar::CExtDynamicTabbedControlBar() : m_nDynamicTabbedReserved(0) {}
CExtDynamicTabbedControlBar::~CExtDynamicTabbedControlBar() {}

void CExtDynamicTabbedControlBar::InitNcButtons() {
  if (GetNcButtonCount() > 0) return;
  m_arrNcButtons.Add(new CExtDynamicBarNcAreaButtonClose(this));
  m_arrNcButtons.Add(new CExtDynamicBarNcAreaButtonAutoHide(this));
  m_arrNcButtons.Add(new CExtDynamicBarNcAreaButtonMenu(this));
}

bool CExtDynamicTabbedControlBar::CanDockBeside(const CExtControlBar* pOther) const {
  if (pOther != NULL && pOther->IsKindOf(RUNTIME_CLASS(CExtDynamicControlBar)))
    return static_cast<const CExtDynamicControlBar*>(pOther)->GetDynamicState() ==
           CExtDynamicControlBar::STATE_DOCKED;
  return true;
}

bool CExtDynamicTabbedControlBar::CanTabWith(const CExtControlBar* pOther) const {
  return CanDockBeside(pOther);
}
