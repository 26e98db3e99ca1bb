#include "uilib/toolbars/CExtBarButton.h"

#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtBarButton, CObject)
IMPLEMENT_DYNCREATE(CExtBarContentExpandButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtBarColorButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtBarTextFieldButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtBarSliderButton, CExtBarButton)

// CExtBarButton

CExtBarButton::CExtBarButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : m_pBar(pBar),
      m_pParentButton(NULL),
      m_nCmdID(nCmdID),
      m_nStyle(nStyle),
      m_bHover(false),
      m_bSplitDropDown(false),
      m_hMenu(NULL),
      m_rcButton(0, 0, 0, 0) {
  if (nCmdID == 0)
    m_nStyle |= STYLE_SEPARATOR;
}

CExtBarButton::~CExtBarButton() {}

void CExtBarButton::SetMenu(HMENU hMenu, bool bSplitDropDown) {
  m_hMenu = hMenu;
  m_bSplitDropDown = hMenu != NULL && bSplitDropDown;
}

void CExtBarButton::SetCustomSize(const SIZE& size) {
  m_rcButton.right = m_rcButton.left + size.cx;
  m_rcButton.bottom = m_rcButton.top + size.cy;
}

bool CExtBarButton::IsOnRibbon() const {
  // Looked up by name: the ribbon sits above the tool bars.
  static const CRuntimeClass* s_pRibbonPage =
      CRuntimeClass::FromName("CExtRibbonPage");
  return m_pBar != NULL && s_pRibbonPage != NULL &&
         m_pBar->IsKindOf(s_pRibbonPage);
}

bool CExtBarButton::IsCheckStyleButton() const { return false; }

bool CExtBarButton::IsEnabledItem() const {
  return (m_nStyle & STYLE_DISABLED) == 0;
}

bool CExtBarButton::IsSeparatorItem() const {
  return (m_nStyle & STYLE_SEPARATOR) != 0;
}

bool CExtBarButton::IsHotState() const { return m_bHover; }

bool CExtBarButton::IsCheckedOrPressed() const {
  return (m_nStyle & (STYLE_CHECKED | STYLE_PRESSED)) != 0;
}

bool CExtBarButton::HasPopupMenu() const { return m_hMenu != NULL; }

bool CExtBarButton::IsSplitDropDown() const { return m_bSplitDropDown; }

CExtCmdItem* CExtBarButton::FindCmdItem() const {
  if (m_pBar == NULL || IsSeparatorItem())
    return NULL;
  LPCTSTR strProfileName =
      g_CmdManager->FindProfileNameOfWindow(m_pBar->GetSafeHwnd());
  if (strProfileName == NULL)
    return NULL;
  return g_CmdManager->FindCommand(strProfileName, m_nCmdID);
}

CString CExtBarButton::CaptionText() const {
  const CExtCmdItem* pCmdItem = FindCmdItem();
  return pCmdItem == NULL ? CString() : pCmdItem->m_sToolbarText;
}

CExtCmdIcon* CExtBarButton::FindIcon() const {
  const CExtCmdItem* pCmdItem = FindCmdItem();
  if (pCmdItem == NULL || pCmdItem->m_pProfile == NULL)
    return NULL;
  return pCmdItem->m_pProfile->FindCommandIcon(m_nCmdID);
}

CRect CExtBarButton::CalcPaintRect() const { return m_rcButton; }

CObject* CExtBarButton::GetRibbonNode() const { return NULL; }

INT CExtBarButton::GetRibbonLevelValue(INT /*nLevel*/) const {
  // FIXME: ribbon buttons answer from their node's size classes.
  return 2;
}

void CExtBarButton::CalcRibbonContentRect(RECT& rcMargins) const {
  g_PaintManagerHolder.GetManager()->CalcRibbonGroupMargins(
      rcMargins, const_cast<CExtBarButton*>(this));
}

// Kinds recognised by run-time class

CExtBarContentExpandButton::CExtBarContentExpandButton(CExtToolControlBar* pBar)
    : CExtBarButton(pBar, 0, 0) {
  // The chevron has no command but is no separator either.
  m_nStyle &= ~STYLE_SEPARATOR;
}

CExtBarColorButton::CExtBarColorButton(CExtToolControlBar* pBar, UINT nCmdID,
                                       UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle) {}

CExtBarTextFieldButton::CExtBarTextFieldButton(CExtToolControlBar* pBar,
                                               UINT nCmdID, UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle) {}

CExtBarSliderButton::CExtBarSliderButton(CExtToolControlBar* pBar, UINT nCmdID,
                                         UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle) {}
