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

// The derived buttons add nothing to construction yet.
#define VANTREX_RIBBON_BUTTON_CTOR(class_name, base_class_name)             \
  class_name::class_name(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle) \
      : base_class_name(pBar, nCmdID, nStyle) {}                             \
  class_name::~class_name() {}

VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonGroup, CExtRibbonButton)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonToolGroup, CExtRibbonButtonGroup)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonDialogLauncher, CExtRibbonButton)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonTabPage, CExtRibbonButton)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonFile, CExtRibbonButton)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonQuickAccessContentExpand,
                           CExtRibbonButton)

bool CExtRibbonButtonDialogLauncher::IsCheckStyleButton() const { return true; }
