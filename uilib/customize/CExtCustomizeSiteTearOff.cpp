// CExtCustomizeSite: which bar a popup menu of the frame becomes when it is
// torn off.

#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

void CExtCustomizeSite::AnswerTearOff(WPARAM wParamTracker) {
  CExtPopupMenuWnd::TEAROFFNOTIFICATON* pTracker =
      reinterpret_cast<CExtPopupMenuWnd::TEAROFFNOTIFICATON*>(wParamTracker);
  if (pTracker == NULL) return;
  // Answered already: the later stages change nothing.
  if (pTracker->m_hWndHelperBar != NULL || pTracker->IsCancelled()) return;
  CFrameWnd* pFrame =
      m_pFrame != NULL && m_pFrame->IsFrameWnd() ? static_cast<CFrameWnd*>(m_pFrame) : NULL;
  const CExtCustomizeCmdTreeNode* pNode =
      pTracker->m_pPopup != NULL ? pTracker->m_pPopup->GetCmdNode() : NULL;
  CExtControlBar* pBar =
      pFrame != NULL && pNode != NULL
          ? CExtControlBar::FindBarByLookupKey(pFrame, int(pNode->GetCmdId(false)))
          : NULL;
  if (pBar != NULL && pBar->m_pDockSite == pFrame && pBar->GetSafeHwnd() != NULL)
    pTracker->m_hWndHelperBar = pBar->GetSafeHwnd();
  else
    pTracker->Cancel();
}
