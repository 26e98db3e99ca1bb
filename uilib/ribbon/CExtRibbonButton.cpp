#include "uilib/ribbon/CExtRibbonButton.h"

#include "uilib/ribbon/CExtRibbonPage.h"

IMPLEMENT_DYNCREATE(CExtRibbonPage, CExtToolControlBar)

CExtRibbonPage::CExtRibbonPage() : m_nRibbonPageFlags(0) {
  m_nToolBarFlags |= FLAG_PARENT_BACKGROUND;
}
CExtRibbonPage::~CExtRibbonPage() {}

IMPLEMENT_DYNCREATE(CExtRibbonButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonGroup, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonToolGroup, CExtRibbonButtonGroup)
IMPLEMENT_DYNCREATE(CExtRibbonButtonDialogLauncher, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonTabPage, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonFile, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonQuickAccessContentExpand, CExtRibbonButton)

CExtRibbonButton::CExtRibbonButton(CExtToolControlBar* pBar, UINT nCmdID,
                                   UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle) {}
CExtRibbonButton::~CExtRibbonButton() {}

CExtRibbonPage* CExtRibbonButton::GetRibbonPage(const CExtBarButton* pTBB) {
  if (pTBB == NULL) return NULL;
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonPage))) return NULL;
  return static_cast<CExtRibbonPage*>(pBar);
}

#define VANTREX_RIBBON_BUTTON_CTOR(class_name)                              \
  class_name::class_name(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle) \
      : CExtRibbonButton(pBar, nCmdID, nStyle) {}                            \
  class_name::~class_name() {}

CExtRibbonButtonGroup::CExtRibbonButtonGroup(CExtToolControlBar* pBar,
                                             UINT nCmdID, UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle) {}
CExtRibbonButtonGroup::~CExtRibbonButtonGroup() {}

CExtRibbonButtonToolGroup::CExtRibbonButtonToolGroup(CExtToolControlBar* pBar,
                                                     UINT nCmdID, UINT nStyle)
    : CExtRibbonButtonGroup(pBar, nCmdID, nStyle) {}
CExtRibbonButtonToolGroup::~CExtRibbonButtonToolGroup() {}

VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonDialogLauncher)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonTabPage)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonFile)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonQuickAccessContentExpand)

bool CExtRibbonButtonDialogLauncher::IsCheckStyleButton() const { return true; }
