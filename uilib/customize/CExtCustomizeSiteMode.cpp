// Customize mode: the form, its loop, and what begins and ends with it.

#include "classlib/CFrameWnd.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeForm.h"
#include "uilib/customize/CExtCustomizePageCommands.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"
#include "uilib/customize/CExtCustomizePageParms.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// The control bars of a class-library frame, in its list's order.
void CollectFrameBars(CFrameWnd* pFrame, CArray<CControlBar*, CControlBar*>& arrBars) {
  for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
    if (pBar != NULL && ::IsWindow(pBar->GetSafeHwnd())) arrBars.Add(pBar);
  }
}

// The frame is laid out, redrawn with its children and its bars refreshed.
void RelayoutFrame(CFrameWnd* pFrame) {
  CExtControlBar::RecalcFloatingFrames(pFrame);
  pFrame->RecalcLayout();
  pFrame->RedrawWindow(NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  CExtControlBar::RefreshAllFrameBars(pFrame);
}

}  // namespace

HWND CExtCustomizeSite::GetCustomizeFormHwnd() const {
  return m_hWndCustomizeForm != NULL && ::IsWindow(m_hWndCustomizeForm) ? m_hWndCustomizeForm
                                                                         : NULL;
}

void CExtCustomizeSite::RecalcFrameLayout() {
  CWnd* pFrame = GetCustomizedWnd();
  if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return;
  if (pFrame->IsFrameWnd())
    static_cast<CFrameWnd*>(pFrame)->RecalcLayout();
  else
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
}

bool CExtCustomizeSite::DoCustomize(bool bDeferred) {
  // The loop runs while the form exists: a second call (even once the mode
  // bit has gone) starts nothing.
  if (!IsCustomizationEnabled() || IsCustomizeMode() || m_pCustomizeForm != NULL) return false;
  const HWND hWndFrame = m_pFrame != NULL ? m_pFrame->GetSafeHwnd() : NULL;
  if (hWndFrame == NULL || !::IsWindow(hWndFrame)) return false;
  if (bDeferred) {
    ::PostMessageA(hWndFrame, g_nMsgDelayCustomization, 0, 0);
    return true;
  }
  if (!RegisterCommandClipboardFormat()) return false;
  m_nState |= STATE_CUSTOMIZE_MODE;
  OnBeginCustomize();
  const HWND hWndForm = CreateCustomizeForm();
  bool bQuit = false;
  int nQuitCode = 0;
  while (hWndForm != NULL && ::IsWindow(hWndForm) && IsCustomizeMode()) {
    MSG msg;
    if (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
      CExtModalLoop::RunIdle(true);
      if (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) ::WaitMessage();
    }
    for (;;) {
      bool bTaken = false;
      if (!CExtModalLoop::PumpOne(&nQuitCode, &bTaken)) {
        bQuit = true;
        break;
      }
      // The site goes with a frame that is destroyed meanwhile.
      if (!IsLiveSite(this)) {
        ::PostQuitMessage(nQuitCode);
        return false;
      }
      if (!bTaken || !::IsWindow(hWndForm)) break;
    }
    if (bQuit) break;
  }
  if (!IsLiveSite(this)) {
    if (bQuit) ::PostQuitMessage(nQuitCode);
    return false;
  }
  // A form that still exists is destroyed; its window deletes the object.
  if (hWndForm != NULL && ::IsWindow(hWndForm) &&
      CWnd::FromHandlePermanent(hWndForm) == m_pCustomizeForm)
    m_pCustomizeForm->DestroyWindow();
  m_pCustomizeForm = NULL;
  m_hWndCustomizeForm = NULL;
  if (::IsWindow(hWndFrame) && IsCustomizationEnabled()) {
    SetCustomizePopupsState(-3);
    SetCustomizePopupsState(-2);
    m_nState &= BYTE(~STATE_CUSTOMIZE_MODE);
    OnEndCustomize();
  } else {
    m_nState &= BYTE(~STATE_CUSTOMIZE_MODE);
  }
  // The quit request belongs to the loop outside: it goes back once.
  if (bQuit) ::PostQuitMessage(nQuitCode);
  return hWndForm != NULL;
}

HWND CExtCustomizeSite::CreateCustomizeForm() {
  CWnd* pFrame = GetCustomizedWnd();
  if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return NULL;
  CExtCustomizeForm* pForm = NULL;
  try {
    pForm = new CExtCustomizeForm;
    // The form owns every page it is given.
    if ((m_dwOptions & OPTION_TOOLBARS_PAGE) != 0) pForm->AddFormPage(new CExtCustomizePageToolbars);
    if ((m_dwOptions & OPTION_COMMANDS_PAGE) != 0) pForm->AddFormPage(new CExtCustomizePageCommands);
    if ((m_dwOptions & OPTION_KEYBOARD_PAGE) != 0) pForm->AddFormPage(new CExtCustomizePageKeyboard);
    if ((m_dwOptions & OPTION_OPTIONS_PAGE) != 0) pForm->AddFormPage(new CExtCustomizePageParms);
    if (pForm->GetFormPages().GetSize() == 0) {
      delete pForm;
      return NULL;
    }
    // The site deletes a form that was not made.
    pForm->m_nFormFlags &= BYTE(~CExtCustomizeForm::FORM_AUTO_DELETE);
    const DWORD dwExStyle = g_ResourceManager->IsRightToLeft() ? WS_EX_LAYOUTRTL : 0;
    if (!pForm->Create(pFrame, DWORD(-1), dwExStyle) || !::IsWindow(pForm->GetSafeHwnd())) {
      delete pForm;
      return NULL;
    }
    pForm->m_nFormFlags |= CExtCustomizeForm::FORM_AUTO_DELETE;
  } catch (CException* e) {
    e->Delete();
    if (pForm != NULL) {
      if (::IsWindow(pForm->GetSafeHwnd())) {
        pForm->m_nFormFlags &= BYTE(~CExtCustomizeForm::FORM_AUTO_DELETE);
        pForm->DestroyWindow();
      }
      delete pForm;
    }
    return NULL;
  }
  m_pCustomizeForm = pForm;
  m_hWndCustomizeForm = pForm->GetSafeHwnd();
  return m_hWndCustomizeForm;
}

bool CExtCustomizeSite::SyncCustomizeForm() {
  const HWND hWndForm = GetCustomizeFormHwnd();
  if (!IsCustomizeMode() || hWndForm == NULL) return false;
  ::SendMessageA(hWndForm, g_nMsgSyncContent, 0, 0);
  return true;
}

void CExtCustomizeSite::NotifyBarStateChanged(CExtControlBar*) {
  if (GetCustomizeFormHwnd() != NULL && m_pCustomizeForm != NULL)
    m_pCustomizeForm->RefreshToolbarsPage();
}

void CExtCustomizeSite::OnBeginCustomize() {
  // Categories whose names come from the library's texts take them again
  // (the language may have changed).
  for (INT_PTR i = 0; i < m_arrCategories.GetSize(); ++i) {
    CCategory* pCategory = m_arrCategories[i];
    if (pCategory->m_nKind == CCategory::KIND_ALL_COMMANDS) {
      CString strName;
      if (g_ResourceManager->LoadStringById(strName, IDS_EXT_ALL_COMMANDS) && !strName.IsEmpty())
        pCategory->m_pRoot->SetNameText(strName);
    } else if (pCategory->m_nKind == CCategory::KIND_NEW_MENU) {
      FillNewMenuCategory(pCategory);
    }
  }
  m_arrCustomizeStateBars.RemoveAll();
  CWnd* pFrame = GetCustomizedWnd();
  if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return;
  CFrameWnd* pFrameWnd = pFrame->IsFrameWnd() ? static_cast<CFrameWnd*>(pFrame) : NULL;
  if (pFrameWnd != NULL) {
    CArray<CControlBar*, CControlBar*> arrBars;
    CollectFrameBars(pFrameWnd, arrBars);
    for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
      CControlBar* pBar = arrBars[i];
      if (pBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))) {
        static_cast<CExtDockBar*>(pBar)->ForwardToAutoHideAreaA();
        continue;
      }
      if (!pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
      CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
      pExtBar->DisableChildWindow();
      if (pExtBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) &&
          (static_cast<CExtToolControlBar*>(pExtBar)->m_nCustomizeFlags &
           CExtToolControlBar::CUSTOMIZE_ALLOWED) != 0)
        m_arrCustomizeStateBars.Add(pExtBar);
    }
    if (HWND hWndView = ::GetDlgItem(pFrameWnd->GetSafeHwnd(), 0xE900))
      ::EnableWindow(hWndView, FALSE);
    RelayoutFrame(pFrameWnd);
  } else {
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
      m_arrBars[i]->DisableChildWindow();
      if ((m_arrBars[i]->m_nCustomizeFlags & CExtToolControlBar::CUSTOMIZE_ALLOWED) != 0)
        m_arrCustomizeStateBars.Add(m_arrBars[i]);
    }
  }
  // The menu shown while customizing: the menu bar's own set, else the
  // default one.
  CCmdSet* pSet = NULL;
  if (m_pMenuBar != NULL && m_pMenuBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)))
    pSet = FindCmdSetForActiveView();
  if (pSet == NULL) pSet = GetDefaultCmdSet();
  if (pSet != NULL) SetForcedCmdSet(pSet);
  if (pFrameWnd == NULL) return;
  bool bRelayout = false;
  CArray<CControlBar*, CControlBar*> arrBars;
  CollectFrameBars(pFrameWnd, arrBars);
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    if (!arrBars[i]->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) continue;
    CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(arrBars[i]);
    if ((pBar->m_nCustomizeFlags & CExtToolControlBar::CUSTOMIZE_SHOW_WHILE_CUSTOMIZING) == 0 ||
        pBar->IsVisible())
      continue;
    const bool bDocked = !pBar->IsFloating();
    pFrameWnd->ShowControlBar(pBar, TRUE, bDocked ? TRUE : FALSE);
    bRelayout = bRelayout || bDocked;
  }
  if (bRelayout) pFrameWnd->RecalcLayout();
}

void CExtCustomizeSite::OnEndCustomize() {
  SetForcedCmdSet(NULL);
  SetSelectedButton(NULL, NULL);
  CWnd* pFrame = GetCustomizedWnd();
  if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd())) {
    if (pFrame->IsFrameWnd()) {
      CFrameWnd* pFrameWnd = static_cast<CFrameWnd*>(pFrame);
      CArray<CControlBar*, CControlBar*> arrBars;
      CollectFrameBars(pFrameWnd, arrBars);
      for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
        if (!arrBars[i]->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) continue;
        CExtToolControlBar* pBar = static_cast<CExtToolControlBar*>(arrBars[i]);
        if ((pBar->m_nCustomizeFlags & CExtToolControlBar::CUSTOMIZE_HIDE_AFTER_CUSTOMIZING) == 0 ||
            !pBar->IsVisible())
          continue;
        pFrameWnd->ShowControlBar(pBar, FALSE, !pBar->IsFloating() ? TRUE : FALSE);
      }
      pFrameWnd->RecalcLayout();
      if (HWND hWndView = ::GetDlgItem(pFrameWnd->GetSafeHwnd(), 0xE900))
        ::EnableWindow(hWndView, TRUE);
      for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
        CControlBar* pBar = arrBars[i];
        if (!::IsWindow(pBar->GetSafeHwnd())) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
          static_cast<CExtDockBar*>(pBar)->ForwardToAutoHideAreaB();
        else if (pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
          static_cast<CExtControlBar*>(pBar)->EnableChildWindow();
      }
      RelayoutFrame(pFrameWnd);
      // A button lit when customize mode took the pointer from its bar (the
      // bars' menu it was started from) would stay lit: no leave reaches it.
      for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
        if (::IsWindow(arrBars[i]->GetSafeHwnd()) && arrBars[i]->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
          static_cast<CExtToolControlBar*>(arrBars[i])->ResetHover();
      }
    } else {
      for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
        m_arrBars[i]->EnableChildWindow();
        m_arrBars[i]->ResetHover();
      }
    }
  }
  m_arrCustomizeStateBars.RemoveAll();
  if ((m_dwOptions & OPTION_KEYBOARD_PAGE) != 0) InstallAccelerators(true);
}
