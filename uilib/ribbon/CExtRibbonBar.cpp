// The ribbon bar.

#include "uilib/ribbon/CExtRibbonBar.h"

IMPLEMENT_DYNCREATE(CExtRibbonBar, CExtRibbonPage)

CExtRibbonBar::CExtRibbonBar() : m_pFileButton(NULL) {}
CExtRibbonBar::~CExtRibbonBar() {}
