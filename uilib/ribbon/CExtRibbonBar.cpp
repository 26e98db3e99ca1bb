// The ribbon bar.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <new>

IMPLEMENT_DYNCREATE(CExtRibbonBar, CExtRibbonPage)

namespace {

// The first child of the root that is of the class; null without one.
CExtRibbonNode* FindRootChild(const CExtRibbonNode* pRoot, CRuntimeClass* pClass) {
  if (pRoot == NULL) return NULL;
  for (int i = 0; i < pRoot->GetChildCount(); ++i) {
    CExtCustomizeCmdTreeNode* pChild = pRoot->GetChildAt(i);
    if (pChild != NULL && pChild->IsKindOf(pClass)) return static_cast<CExtRibbonNode*>(pChild);
  }
  return NULL;
}

}  // namespace

CExtRibbonBar::CExtRibbonBar()
    : m_nCaptionHeightCache(-1),
      m_sCaptionSeparator(" - "),
      m_nContextButtonIndex(-1),
      m_nBarFlags(BAR_FLAG_TAB_POPUP_MODE),
      m_rcQatb(0, 0, 0, 0),
      m_rcCaptionText(0, 0, 0, 0),
      m_pFileButton(NULL) {}

CExtRibbonBar::~CExtRibbonBar() {}

CExtRibbonNode* CExtRibbonBar::FindFileNode() const {
  return FindRootChild(GetRibbonRoot(), RUNTIME_CLASS(CExtRibbonNodeFile));
}

CExtRibbonNode* CExtRibbonBar::FindQatbCollectionNode() const {
  return FindRootChild(GetRibbonRoot(), RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection));
}

CExtRibbonNode* CExtRibbonBar::FindTabPageCollectionNode() const {
  return FindRootChild(GetRibbonRoot(), RUNTIME_CLASS(CExtRibbonNodeTabPageCollection));
}

bool CExtRibbonBar::SetTabPopupMode(bool bTabPopupMode) {
  const bool bOld = IsTabPopupMode();
  if (bTabPopupMode)
    m_nBarFlags |= BAR_FLAG_TAB_POPUP_MODE;
  else
    m_nBarFlags &= BYTE(~BAR_FLAG_TAB_POPUP_MODE);
  return bOld;
}

bool CExtRibbonBar::CreateFileButton() {
  m_pFileButton = NULL;
  auto* pButton = new CExtRibbonButtonFile(this);
  if (!InsertButtonObject(0, pButton, false)) {
    delete pButton;
    return false;
  }
  m_pFileButton = pButton;
  return true;
}

void CExtRibbonBar::ClearButtons() {
  m_pFileButton = NULL;
  CExtRibbonPage::ClearButtons();
}

bool CExtRibbonBar::DeleteButtonAt(int nIndex, bool bRecalc) {
  if (m_pFileButton != NULL && ButtonAt(nIndex) == m_pFileButton) m_pFileButton = NULL;
  return CExtRibbonPage::DeleteButtonAt(nIndex, bRecalc);
}

void CExtRibbonBar::PostNcDestroy() {
  m_nCaptionHeightCache = -1;
  m_nContextButtonIndex = -1;
  m_rcQatb.SetRectEmpty();
  m_rcCaptionText.SetRectEmpty();
  CExtRibbonPage::PostNcDestroy();
}

LRESULT CExtRibbonBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_RBUTTONDOWN: {
      bool bShown = false;
      // Nothing may escape the window procedure.
      try {
        bShown = OnRibbonRButtonDown(UINT(wParam), CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
      } catch (CException* e) {
        AfxProcessWndProcException(e, NULL);
        e->Delete();
        bShown = true;
      } catch (const std::bad_alloc&) {
        bShown = true;
      }
      if (bShown) return 0;
      break;
    }
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return 0;
    default:
      break;
  }
  return CExtRibbonPage::WindowProc(message, wParam, lParam);
}
