// Message-map lookup and command routing through the tables.
#include "classlib/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() {}
CCmdTarget::~CCmdTarget() {}

// The root map has no entries and no base.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}};
  static const AFX_MSGMAP map = {NULL, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry,
                                                     UINT nMsg, UINT nCode, UINT nID) {
  for (; lpEntry->nSig != AfxSig_end; ++lpEntry) {
    UINT nEntryMsg = lpEntry->nMessage;
    // Registered messages keep their number in the variable nSig points at.
    if (nEntryMsg == 0xC000 && lpEntry->nSig > 0xFFFF)
      nEntryMsg = *reinterpret_cast<const UINT*>(lpEntry->nSig);
    if (nEntryMsg == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID &&
        nID <= lpEntry->nLastID)
      return lpEntry;
  }
  return NULL;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntryInMaps(const AFX_MSGMAP* pMap, UINT nMsg,
                                                           UINT nCode, UINT nID) {
  for (; pMap != NULL; pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
    if (const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntry(pMap->lpEntries, nMsg, nCode, nID))
      return lpEntry;
  }
  return NULL;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  UINT nMsg = WM_COMMAND;
  UINT nEntryCode = (UINT)nCode;
  // MAKELONG(code, message) routes a WM_NOTIFY or a reflected notification;
  // the codes stored in entries are sign-extended (most are negative).
  if (nCode != (int)CN_UPDATE_COMMAND_UI && nCode != (int)CN_EVENT &&
      HIWORD((UINT)nCode) != 0) {
    nMsg = HIWORD((UINT)nCode);
    nEntryCode = (UINT)(int)(SHORT)LOWORD((UINT)nCode);
  }
  const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntryInMaps(GetMessageMap(), nMsg, nEntryCode, nID);
  if (lpEntry == NULL)
    return FALSE;
  return DispatchCmdMsg(this, nID, nCode, lpEntry->pfn, pExtra, lpEntry->nSig, pHandlerInfo);
}

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn,
                                void* pExtra, UINT_PTR nSig, AFX_CMDHANDLERINFO* pHandlerInfo) {
  (void)nCode;
  if (pHandlerInfo != NULL) {
    pHandlerInfo->pTarget = pTarget;
    pHandlerInfo->pmf = pfn;
    return TRUE;
  }
  AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
  switch (nSig) {
    case AfxSig_cmd_v:
      (pTarget->*pfn)();
      return TRUE;
    case AfxSig_cmd_b:
      return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)()>(pfn))();
    case AfxSig_cmd_range:
      (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT)>(pfn))(nID);
      return TRUE;
    case AfxSig_cmd_ex:
      return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
    case AfxSig_cmdui:
    case AfxSig_cmdui_range: {
      CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
      pCmdUI->m_bContinueRouting = FALSE;
      if (nSig == AfxSig_cmdui)
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(CCmdUI*)>(pfn))(pCmdUI);
      else
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(CCmdUI*, UINT)>(pfn))(pCmdUI, nID);
      // A handler that asks for more routing has not handled the update.
      BOOL bHandled = !pCmdUI->m_bContinueRouting;
      pCmdUI->m_bContinueRouting = FALSE;
      return bHandled;
    }
    case AfxSig_notify_v:
      (pTarget->*reinterpret_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(
          pNotify->pNMHDR, pNotify->pResult);
      return TRUE;
    case AfxSig_notify_b:
      return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(
          pNotify->pNMHDR, pNotify->pResult);
    case AfxSig_notify_range:
      (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(
          nID, pNotify->pNMHDR, pNotify->pResult);
      return TRUE;
    case AfxSig_notify_ex:
      return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(
          nID, pNotify->pNMHDR, pNotify->pResult);
    default:
      // A window-message entry matched a command: a table error.
      ASSERT(!"command entry with a window-message signature");
      return FALSE;
  }
}

// CCmdUI ---------------------------------------------------------------------

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pOther(NULL),
      m_bEnableChanged(FALSE), m_bContinueRouting(FALSE), m_nIndexMax(0),
      m_pParentMenu(NULL) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  if (m_nID == 0 || pTarget == NULL)
    return TRUE;  // separators and items without a command have no state
  m_bEnableChanged = FALSE;
  BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, NULL);
  if (!bResult && bDisableIfNoHndler && !m_bEnableChanged) {
    // System commands are handled by the system; never disable them here.
    if (m_nID < 0xF000) {
      AFX_CMDHANDLERINFO info = {NULL, NULL};
      BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
      Enable(bHandler);
    }
  }
  return bResult;
}
