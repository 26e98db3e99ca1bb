// Command drag and drop of the customize site: the OLE drop target that
// serves a window's ICustomizeDropTarget, the OLE drop source of a drag,
// the drag payload and DoDragCommand.
//
// The payload is 8 bytes under the site's private format: the drag's token
// when the drag carries a basic node (else 0), then the drag's token. The
// token stands for the nodes this site drags now and means nothing after
// the drag: no number from the data object is ever used as an address.
#include "uilib/customize/CExtCustomizeSite.h"

#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/COleDataSource.h"
#include "classlib/COleDropTarget.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"

#include <memory>

namespace {

// A library cursor resource, NULL when it is missing.
HCURSOR LoadLibraryCursor(UINT nID) {
  LPCSTR lpszName = MAKEINTRESOURCEA(nID);
  HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
      reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), lpszName);
  if (hInst == NULL) hInst = AfxGetResourceHandle();
  return static_cast<HCURSOR>(
      ::LoadImageA(hInst, lpszName, IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR | LR_DEFAULTSIZE));
}

// Tokens of all sites' drags, never 0.
DWORD NextDragToken() {
  static DWORD s_dwLast = 0;
  if (++s_dwLast == 0) ++s_dwLast;
  return s_dwLast;
}

}  // namespace

// CCmdDropTarget -----------------------------------------------------------------

class CExtCustomizeSite::CCmdDropTarget : public COleDropTarget {
 public:
  CCmdDropTarget(CExtCustomizeSite* pSite, ICustomizeDropTarget* pTarget)
      : m_pSite(pSite), m_pTarget(pTarget) {}

  CExtCustomizeSite* m_pSite;
  ICustomizeDropTarget* m_pTarget;

  DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState,
                         CPoint point) override {
    CCmdDragInfo _dragInfo = ReadDragInfo(pDataObject);
    if (_dragInfo.IsEmpty()) return DROPEFFECT_NONE;
    return Effect(m_pTarget->OnCustomizeDragEnter(_dragInfo, point, dwKeyState));
  }
  DROPEFFECT OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState,
                        CPoint point) override {
    CCmdDragInfo _dragInfo = ReadDragInfo(pDataObject);
    if (_dragInfo.IsEmpty()) return DROPEFFECT_NONE;
    return Effect(m_pTarget->OnCustomizeDragOver(_dragInfo, point, dwKeyState));
  }
  void OnDragLeave(CWnd*) override { m_pTarget->OnCustomizeDragLeave(); }
  BOOL OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override {
    CCmdDragInfo _dragInfo = ReadDragInfo(pDataObject);
    if (_dragInfo.IsEmpty()) return FALSE;
    return m_pTarget->OnCustomizeDrop(_dragInfo, point, dropEffect) ? TRUE : FALSE;
  }

 private:
  // The payload read through the site's format; anything unreadable is a
  // zero payload, which the site decodes as no drag.
  CCmdDragInfo ReadDragInfo(COleDataObject* pDataObject) const {
    const WORD cf = m_pSite->GetCommandClipboardFormat();
    DWORD payload[2] = {0, 0};
    if (cf != 0 && pDataObject != NULL) {
      std::unique_ptr<CFile> pFile(pDataObject->GetFileData(cf));
      if (pFile) {
        try {
          if (pFile->Read(payload, sizeof(payload)) != sizeof(payload)) payload[0] = payload[1] = 0;
        } catch (CException* e) {
          e->Delete();
          payload[0] = payload[1] = 0;
        }
      }
    }
    return m_pSite->DecodeDragPayload(payload, sizeof(payload));
  }
  DROPEFFECT Effect(DWORD dwAnswer) const {
    if (dwAnswer == DRAG_EFFECT_COPY) return DROPEFFECT_COPY;
    if (dwAnswer == DRAG_EFFECT_MOVE) {
      // A move offered to a source that only lends its commands (the command
      // list) is a copy: the platform drops nothing but an effect the source
      // allows, so such a drag would land only with Ctrl held.
      ICustomizeDropSource* pSource = m_pSite->GetDragSource();
      return pSource != NULL && !pSource->IsMoveAllowed() ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    return DROPEFFECT_NONE;
  }
};

// CCmdDropSource ------------------------------------------------------------------

class CExtCustomizeSite::CCmdDropSource : public COleDropSource {
 public:
  CCmdDropSource(CExtCustomizeSite* pSite, ICustomizeDropSource* pSource)
      : m_pSite(pSite),
        m_pSource(pSource),
        m_hCursorCopy(LoadLibraryCursor(IDC_EXT_CMD_COPY)),
        m_hCursorMove(LoadLibraryCursor(IDC_EXT_CMD_MOVE)),
        m_hCursorNoDrop(LoadLibraryCursor(IDC_EXT_CMD_NO_DROP)),
        m_dropEffectLast(DROPEFFECT_NONE),
        m_bEffectReported(false),
        m_bCanceled(false) {}
  ~CCmdDropSource() override {
    for (HCURSOR hCursor : {m_hCursorCopy, m_hCursorMove, m_hCursorNoDrop})
      if (hCursor != NULL) ::DestroyCursor(hCursor);
  }
  CCmdDropSource(const CCmdDropSource&) = delete;
  CCmdDropSource& operator=(const CCmdDropSource&) = delete;

  CExtCustomizeSite* m_pSite;
  ICustomizeDropSource* m_pSource;
  HCURSOR m_hCursorCopy, m_hCursorMove, m_hCursorNoDrop;
  DROPEFFECT m_dropEffectLast;
  bool m_bEffectReported;
  bool m_bCanceled;

  SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override {
    const SCODE sc = COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
    if (sc == DRAGDROP_S_CANCEL && bEscapePressed) m_bCanceled = true;
    if (sc == S_OK && !m_bEffectReported && m_hCursorNoDrop != NULL) ::SetCursor(m_hCursorNoDrop);
    return sc;
  }
  SCODE GiveFeedback(DROPEFFECT dropEffect) override {
    m_dropEffectLast = dropEffect;
    m_bEffectReported = true;
    HCURSOR hCursor = m_hCursorNoDrop;
    if ((dropEffect & DROPEFFECT_MOVE) != 0)
      hCursor = m_hCursorMove;
    else if ((dropEffect & DROPEFFECT_COPY) != 0)
      hCursor = m_hCursorCopy;
    if (hCursor == NULL) return DRAGDROP_S_USEDEFAULTCURSORS;
    ::SetCursor(hCursor);
    return S_OK;
  }
};

// Drop targets -----------------------------------------------------------------------

bool CExtCustomizeSite::IsDropTargetRegistered(const ICustomizeDropTarget* pTarget) const {
  for (INT_PTR i = 0; i < m_arrDropTargets.GetSize(); ++i)
    if (m_arrDropTargets[i]->m_pTarget == pTarget) return true;
  return false;
}

bool CExtCustomizeSite::RegisterDropTarget(ICustomizeDropTarget* pTarget, CWnd* pWnd) {
  if (pTarget == NULL || pWnd == NULL || !::IsWindow(pWnd->GetSafeHwnd())) return false;
  if (IsDropTargetRegistered(pTarget)) return false;
  CCmdDropTarget* pDropTarget = new CCmdDropTarget(this, pTarget);
  if (!pDropTarget->Register(pWnd)) {
    delete pDropTarget;
    return false;
  }
  m_arrDropTargets.Add(pDropTarget);
  return true;
}

void CExtCustomizeSite::UnregisterDropTarget(ICustomizeDropTarget* pTarget) {
  if ((m_nState & STATE_ENABLED) == 0) return;
  for (INT_PTR i = m_arrDropTargets.GetSize() - 1; i >= 0; --i) {
    CCmdDropTarget* pDropTarget = m_arrDropTargets[i];
    if (pDropTarget->m_pTarget != pTarget) continue;
    m_arrDropTargets.RemoveAt(i);
    delete pDropTarget;  // revokes the registration
  }
}

void CExtCustomizeSite::UnregisterAllDropTargets() {
  if ((m_nState & STATE_ENABLED) == 0) return;
  RevokeDropTargets();
}

void CExtCustomizeSite::RevokeDropTargets() {
  while (m_arrDropTargets.GetSize() > 0) {
    CCmdDropTarget* pDropTarget = m_arrDropTargets[m_arrDropTargets.GetSize() - 1];
    m_arrDropTargets.RemoveAt(m_arrDropTargets.GetSize() - 1);
    delete pDropTarget;
  }
}

// The drag ------------------------------------------------------------------------------

CExtCustomizeCmdTreeNode* CExtCustomizeSite::GetDraggedNode() const {
  return (m_nState & STATE_ENABLED) != 0 ? m_pDragNode : NULL;
}

void CExtCustomizeSite::SetDraggedNode(CExtCustomizeCmdTreeNode* pNode) {
  if ((m_nState & STATE_ENABLED) == 0) return;
  m_pDragNode = pNode;
}

CExtCustomizeSite::ICustomizeDropSource* CExtCustomizeSite::GetDragSource() const {
  return (m_nState & STATE_ENABLED) != 0 ? m_pDragSource : NULL;
}

CExtCustomizeSite::CCmdDragInfo CExtCustomizeSite::DecodeDragPayload(const void* pData,
                                                                     SIZE_T nSize) const {
  if (pData == NULL || nSize < 2 * sizeof(DWORD)) return CCmdDragInfo();
  DWORD payload[2];
  memcpy(payload, pData, sizeof(payload));
  // Only the token of the drag running now names nodes; zero, stale and
  // forged payloads name nothing.
  if (payload[1] == 0 || payload[1] != m_dwDragToken || m_pDragSource == NULL ||
      m_pDragNode == NULL)
    return CCmdDragInfo();
  if (payload[0] != 0 && payload[0] != m_dwDragToken) return CCmdDragInfo();
  return CCmdDragInfo(payload[0] != 0 ? m_pDragNodeBasic : NULL, m_pDragNode);
}

bool CExtCustomizeSite::DoDragCommand(ICustomizeDropSource* pSource,
                                      CExtCustomizeCmdTreeNode* pNodeBasic,
                                      CExtCustomizeCmdTreeNode* pNode, const RECT& rcItem) {
  if (!IsCustomizationEnabled() || (m_nState & STATE_ENABLED) == 0 || pSource == NULL ||
      pNode == NULL || (m_dwOptions & OPTION_COMMANDS_PAGE) == 0)
    return false;
  if (m_pDragSource != NULL) return false;  // one drag at a time
  const HWND hWndFrame = m_pFrame != NULL ? m_pFrame->GetSafeHwnd() : NULL;
  if (hWndFrame == NULL) return false;
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
      g_CmdManager->FindProfileNameOfWindow(hWndFrame), pNode->GetCmdId(false));
  if (pCmdItem == NULL || !IsCommandCustomizable(pCmdItem)) return false;
  if (!RegisterCommandClipboardFormat()) return false;

  HGLOBAL hPayload = ::GlobalAlloc(GMEM_MOVEABLE, 2 * sizeof(DWORD));
  if (hPayload == NULL) return false;
  const DWORD dwToken = NextDragToken();
  DWORD* pPayload = static_cast<DWORD*>(::GlobalLock(hPayload));
  if (pPayload == NULL) {
    ::GlobalFree(hPayload);
    return false;
  }
  pPayload[0] = pNodeBasic != NULL ? dwToken : 0;
  pPayload[1] = dwToken;
  ::GlobalUnlock(hPayload);

  m_pDragSource = pSource;
  m_pDragNode = pNode;
  m_pDragNodeBasic = pNodeBasic;
  m_dwDragToken = dwToken;
  DROPEFFECT dropEffectLast = DROPEFFECT_NONE;
  bool bCanceled = false;
  {
    COleDataSource dataSource;
    dataSource.CacheGlobalData(CLIPFORMAT(m_cfCmdFormat), hPayload);
    const DWORD dwEffects =
        pSource->IsMoveAllowed() ? (DROPEFFECT_COPY | DROPEFFECT_MOVE) : DROPEFFECT_COPY;
    CCmdDropSource dropSource(this, pSource);
    dataSource.DoDragDrop(dwEffects, &rcItem, &dropSource);
    dropEffectLast = dropSource.m_dropEffectLast;
    bCanceled = dropSource.m_bCanceled;
  }
  bool bKeepSelection = false;
  pSource->OnCustomizeDragEnd(dropEffectLast, bCanceled, bKeepSelection);
  m_pDragSource = NULL;
  m_pDragNode = NULL;
  m_pDragNodeBasic = NULL;
  m_dwDragToken = 0;
  if (!IsCustomizeMode() || bCanceled || m_pPopupSecondary != NULL) {
    if (IsCustomizeMode() && m_pPopupSecondary != NULL)
      SetCustomizePopupsState(-3);  // only the secondary popup closes
    else
      SetCustomizePopupsState(-2);
  }
  if (!bKeepSelection) SetSelectedButton(NULL, NULL);
  return dropEffectLast != DROPEFFECT_NONE;
}
