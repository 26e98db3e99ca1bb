#include "uilib/docking/CExtBarNcAreaButton.h"

IMPLEMENT_DYNAMIC(CExtBarNcAreaButton, CObject)
IMPLEMENT_DYNAMIC(CExtBarNcAreaButtonMenu, CExtBarNcAreaButton)

CExtBarNcAreaButton::CExtBarNcAreaButton(CExtControlBar* pBar) : m_pBar(pBar) {}
CExtBarNcAreaButton::~CExtBarNcAreaButton() {}

bool CExtBarNcAreaButton::QueryOption() const { return true; }

CExtBarNcAreaButtonMenu::CExtBarNcAreaButtonMenu(CExtControlBar* pBar)
    : CExtBarNcAreaButton(pBar) {}
CExtBarNcAreaButtonMenu::~CExtBarNcAreaButtonMenu() {}
