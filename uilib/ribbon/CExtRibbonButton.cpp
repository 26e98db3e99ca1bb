#include "uilib/ribbon/CExtRibbonButton.h"

#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

IMPLEMENT_DYNCREATE(CExtRibbonPage, CExtMenuControlBar)

CExtRibbonPage::CExtRibbonPage()
    : m_nRibbonPageFlags(0), m_bQatbBelowRibbon(false), m_nCaptionHeight(0) {
  m_nToolBarFlags = BYTE((m_nToolBarFlags | FLAG_PARENT_BACKGROUND | 0x40) & ~FLAG_UNDOCKED_GRADIENT);
  m_nCustomizeFlags &= BYTE(~CUSTOMIZE_ALLOWED);
  m_nMenuBarOptions2 |= OPTION2_RIBBON_MODE;
}
CExtRibbonPage::~CExtRibbonPage() {}

IMPLEMENT_DYNCREATE(CExtRibbonBar, CExtRibbonPage)

CExtRibbonBar::CExtRibbonBar() : m_pFileButton(NULL) {}
CExtRibbonBar::~CExtRibbonBar() {}

IMPLEMENT_DYNCREATE(CExtRibbonButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonGroup, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonToolGroup, CExtRibbonButtonGroup)
IMPLEMENT_DYNCREATE(CExtRibbonButtonDialogLauncher, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonGallery, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonTabPage, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonFile, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonQuickAccessContentExpand, CExtRibbonButton)

CExtRibbonButton::CExtRibbonButton(CExtToolControlBar* pBar, UINT nCmdID,
                                   UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle) {}
CExtRibbonButton::~CExtRibbonButton() {}

CExtRibbonNode* CExtRibbonButton::RibbonNode() const {
  return static_cast<CExtRibbonNode*>(GetRibbonNode());
}

INT CExtRibbonButton::GetRibbonLevelValue(INT nLevel) const {
  const CExtRibbonNode* pNode = RibbonNode();
  if (pNode == NULL) return 2;
  const CExtCustomizeCmdTreeNode* pParent = pNode->GetParentNode();
  if (pParent != NULL &&
      (pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeRightButtonsCollection)) ||
       pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection))))
    return 0;
  return CExtBarButton::GetRibbonLevelValue(nLevel);
}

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

CExtRibbonButtonGroup::CExtRibbonButtonGroup(CExtToolControlBar* pBar,
                                             UINT nCmdID, UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle),
      m_bCollapsed(false),
      m_rcCaption(0, 0, 0, 0) {}
CExtRibbonButtonGroup::~CExtRibbonButtonGroup() {}

bool CExtRibbonButtonGroup::IsCollapsed() const {
  if (m_bCollapsed) return true;
  const CExtRibbonNode* pNode = RibbonNode();
  return pNode != NULL && pNode->GetParentNode() != NULL &&
         pNode->GetParentNode()->IsKindOf(
             RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection));
}

void CExtRibbonButtonGroup::SetCollapsed(bool bCollapsed) { m_bCollapsed = bCollapsed; }

CRect CExtRibbonButtonGroup::GetCaptionRect() const { return m_rcCaption; }

VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonToolGroup, CExtRibbonButtonGroup)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonDialogLauncher, CExtRibbonButton)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonGallery, CExtRibbonButton)
CExtRibbonButtonTabPage::CExtRibbonButtonTabPage(CExtToolControlBar* pBar, UINT nCmdID,
                                                 UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle), m_bSelectedTab(false), m_nTabRowAlpha(255) {}
CExtRibbonButtonTabPage::~CExtRibbonButtonTabPage() {}
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonFile, CExtRibbonButton)
VANTREX_RIBBON_BUTTON_CTOR(CExtRibbonButtonQuickAccessContentExpand,
                           CExtRibbonButton)

bool CExtRibbonButtonDialogLauncher::IsCheckStyleButton() const { return true; }
