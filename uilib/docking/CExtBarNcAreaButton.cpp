#include "uilib/docking/CExtBarNcAreaButton.h"

IMPLEMENT_DYNCREATE(CExtBarNcAreaButton, CObject)
IMPLEMENT_DYNCREATE(CExtBarNcAreaButtonClose, CExtBarNcAreaButton)
IMPLEMENT_DYNCREATE(CExtBarNcAreaButtonAutoHide, CExtBarNcAreaButton)
IMPLEMENT_DYNCREATE(CExtBarNcAreaButtonMenu, CExtBarNcAreaButton)

CExtBarNcAreaButton::CExtBarNcAreaButton(CExtControlBar* pBar)
    : m_rc(0, 0, 0, 0), m_nState(0), m_pBar(pBar) {}
CExtBarNcAreaButton::~CExtBarNcAreaButton() {}

void CExtBarNcAreaButton::Destroy() { delete this; }

bool CExtBarNcAreaButton::QueryOption() const { return true; }

CExtBarNcAreaButtonClose::CExtBarNcAreaButtonClose(CExtControlBar* pBar)
    : CExtBarNcAreaButton(pBar) {}

CExtBarNcAreaButtonAutoHide::CExtBarNcAreaButtonAutoHide(CExtControlBar* pBar)
    : CExtBarNcAreaButton(pBar) {}

CExtBarNcAreaButtonMenu::CExtBarNcAreaButtonMenu(CExtControlBar* pBar)
    : CExtBarNcAreaButton(pBar) {}
CExtBarNcAreaButtonMenu::~CExtBarNcAreaButtonMenu() {}
