#include "uilib/foundation/CExtCmdProfile.h"

#include "classlib/CException.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdManager.h"

// Construction

CExtCmdProfile::CExtCmdProfile(LPCTSTR strName)
    : m_sName(strName == NULL ? _T("") : strName),
      m_nRarelyUsedPercent(10),
      m_nTotalUsage(0),
      m_cmds(10) {
  m_cmds.InitHashTable(17);
}

CExtCmdProfile::~CExtCmdProfile() {
  DeleteAllIcons();
  DeleteAllItems();
}

CExtCmdItem* CExtCmdProfile::CreateItemCopy(const CExtCmdItem* pCmdItem) {
  return new CExtCmdItem(*pCmdItem);
}

void CExtCmdProfile::DeleteAllIcons() {
  for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    delete m_icons[i];
  m_icons.RemoveAll();
}

void CExtCmdProfile::DeleteAllItems() {
  ForEachItem([](CExtCmdItem* pCmdItem) { delete pCmdItem; });
  m_cmds.RemoveAll();
}

void CExtCmdProfile::RemoveIconAt(int nIndex) {
  ASSERT(nIndex >= 0 && nIndex < m_icons.GetSize());
  delete m_icons[nIndex];
  m_icons.RemoveAt(nIndex);
  ForEachItem([nIndex](CExtCmdItem* pCmdItem) {
    if (pCmdItem->m_nIconIdx == nIndex)
      pCmdItem->m_nIconIdx = -1;
    else if (pCmdItem->m_nIconIdx > nIndex)
      --pCmdItem->m_nIconIdx;
  });
}

// Commands

bool CExtCmdProfile::RegisterCommand(const CExtCmdItem* pCmdItem, bool bReplace,
                                     bool* pbAdded) {
  if (pbAdded != NULL)
    *pbAdded = false;
  if (pCmdItem == NULL || !CExtCmdManager::IsCommandIdValid(pCmdItem->m_nCmdID))
    return false;
  CExtCmdItem* pStored = FindCommand(pCmdItem->m_nCmdID);
  if (pStored != NULL) {
    if (bReplace)
      pStored->MergeFrom(*pCmdItem);
    else
      pStored->FillEmptyFrom(*pCmdItem);
    return true;
  }
  CExtCmdItem* pCopy = CreateItemCopy(pCmdItem);
  pCopy->m_pProfile = this;
  m_cmds.SetAt(pCopy->m_nCmdID, pCopy);
  if (pbAdded != NULL)
    *pbAdded = true;
  return true;
}

CExtCmdItem* CExtCmdProfile::FindCommand(UINT nCmdID) const {
  if (!CExtCmdManager::IsCommandIdValid(nCmdID))
    return NULL;
  CExtCmdItem* pCmdItem = NULL;
  if (!m_cmds.Lookup(nCmdID, pCmdItem))
    return NULL;
  return pCmdItem;
}

bool CExtCmdProfile::IsCommandRegistered(UINT nCmdID) const {
  return FindCommand(nCmdID) != NULL;
}

CExtCmdItem* CExtCmdProfile::CreateCommand(UINT nCmdID) {
  if (nCmdID == 0) {
    for (nCmdID = 0xFFFE; nCmdID > 0; --nCmdID) {
      if (!IsCommandRegistered(nCmdID))
        break;
    }
    if (nCmdID == 0)
      return NULL;
  } else if (IsCommandRegistered(nCmdID)) {
    return NULL;
  }
  CExtCmdItem cmdItem(nCmdID);
  if (!RegisterCommand(&cmdItem, false, NULL))
    return NULL;
  return FindCommand(nCmdID);
}

bool CExtCmdProfile::RemoveCommand(UINT nCmdID, bool* pbRemoved) {
  if (pbRemoved != NULL)
    *pbRemoved = false;
  if (!CExtCmdManager::IsCommandIdValid(nCmdID))
    return false;
  CExtCmdItem* pCmdItem = FindCommand(nCmdID);
  if (pCmdItem == NULL)
    return true;
  const int nIconIdx = pCmdItem->m_nIconIdx;
  delete pCmdItem;
  m_cmds.RemoveKey(nCmdID);
  if (pbRemoved != NULL)
    *pbRemoved = true;
  if (nIconIdx >= 0 && nIconIdx < m_icons.GetSize())
    RemoveIconAt(nIconIdx);
  return true;
}

void CExtCmdProfile::RemoveAllCommands() {
  DeleteAllIcons();
  DeleteAllItems();
}

void CExtCmdProfile::RemoveCommandsByMask(DWORD dwStateMask, DWORD dwExtraMask,
                                          bool bAllStateBits,
                                          bool bAllExtraBits) {
  CArray<UINT, UINT> arrIDs;
  POSITION pos = m_cmds.GetStartPosition();
  while (pos != NULL) {
    UINT nCmdID = 0;
    CExtCmdItem* pCmdItem = NULL;
    m_cmds.GetNextAssoc(pos, nCmdID, pCmdItem);
    const DWORD dwState = pCmdItem->m_dwStateFlags;
    const DWORD dwExtra = pCmdItem->m_dwExtraFlags;
    if ((dwState & dwStateMask) == 0 && (dwExtra & dwExtraMask) == 0)
      continue;
    if (bAllStateBits && (dwState & dwStateMask) != dwStateMask)
      continue;
    if (bAllExtraBits && (dwExtra & dwExtraMask) != dwExtraMask)
      continue;
    arrIDs.Add(nCmdID);
  }
  for (INT_PTR i = 0; i < arrIDs.GetSize(); ++i)
    RemoveCommand(arrIDs[i], NULL);
}

bool CExtCmdProfile::SetCommandsAlwaysVisible(const UINT* pIDs, bool bOn) {
  if (pIDs == NULL)
    return false;
  bool bResult = true;
  for (; *pIDs != 0; ++pIDs) {
    CExtCmdItem* pCmdItem = FindCommand(*pIDs);
    if (pCmdItem == NULL || CExtCmdManager::IsSystemMenuCommandId(*pIDs)) {
      bResult = false;
      continue;
    }
    pCmdItem->SetAlwaysVisible(bOn);
  }
  return bResult;
}

void CExtCmdProfile::ClearUsageCounters() {
  ForEachItem([](CExtCmdItem* pCmdItem) { pCmdItem->ClearUsageCount(); });
  m_nTotalUsage = 0;
}

void CExtCmdProfile::AssignFrom(const CExtCmdProfile& other) {
  if (&other == this)
    return;
  m_sName = other.m_sName;
  m_nRarelyUsedPercent = other.m_nRarelyUsedPercent;
  m_nTotalUsage = other.m_nTotalUsage;
  DeleteAllItems();
  POSITION pos = other.m_cmds.GetStartPosition();
  while (pos != NULL) {
    UINT nCmdID = 0;
    CExtCmdItem* pCmdItem = NULL;
    other.m_cmds.GetNextAssoc(pos, nCmdID, pCmdItem);
    CExtCmdItem* pCopy = CreateItemCopy(pCmdItem);
    pCopy->m_pProfile = this;
    m_cmds.SetAt(nCmdID, pCopy);
  }
  DeleteAllIcons();
  for (INT_PTR i = 0; i < other.m_icons.GetSize(); ++i)
    m_icons.Add(new CExtCmdIcon(*other.m_icons[i]));
}

// Icons

bool CExtCmdProfile::AssignCommandIcon(UINT nCmdID, CExtCmdIcon* pIcon,
                                       bool bAdopt) {
  if (!CExtCmdManager::IsCommandIdValid(nCmdID))
    return false;
  if (pIcon != NULL && pIcon->IsEmpty()) {
    if (bAdopt)
      delete pIcon;
    pIcon = NULL;
  }
  // An unknown command leaves an icon to be adopted with the caller.
  CExtCmdItem* pCmdItem = FindCommand(nCmdID);
  if (pCmdItem == NULL)
    return false;
  const int nOldIdx = pCmdItem->m_nIconIdx;
  const bool bHasIcon = nOldIdx >= 0 && nOldIdx < m_icons.GetSize();
  if (pIcon != NULL) {
    if (!bHasIcon) {
      CExtCmdIcon* pStored = pIcon;
      if (!bAdopt) {
        try {
          pStored = new CExtCmdIcon(*pIcon);
        } catch (CException* pException) {
          pException->Delete();
          return false;
        }
      }
      pCmdItem->m_nIconIdx = static_cast<int>(m_icons.Add(pStored));
    } else if (bAdopt) {
      if (m_icons[nOldIdx] != pIcon) {
        delete m_icons[nOldIdx];
        m_icons[nOldIdx] = pIcon;
      }
    } else {
      m_icons[nOldIdx]->AssignFrom(*pIcon);
    }
    return true;
  }
  if (bHasIcon)
    RemoveIconAt(nOldIdx);
  pCmdItem->m_nIconIdx = -1;
  return true;
}

bool CExtCmdProfile::AssignCommandIconCopy(UINT nCmdID, const CExtCmdIcon& icon) {
  return AssignCommandIcon(
      nCmdID, icon.IsEmpty() ? NULL : const_cast<CExtCmdIcon*>(&icon), false);
}

bool CExtCmdProfile::AssignCommandIconFromBitmap(UINT nCmdID,
                                                 const CExtBitmap& bmp,
                                                 COLORREF clrTransparent,
                                                 const RECT* pRectSrc) {
  if (bmp.IsEmpty())
    return AssignCommandIcon(nCmdID, NULL, false);
  CExtCmdIcon* pIcon = CreateIconFromBitmapArea(bmp, clrTransparent, pRectSrc);
  if (pIcon == NULL)
    return false;
  if (!AssignCommandIcon(nCmdID, pIcon, true)) {
    delete pIcon;
    return false;
  }
  return true;
}

CExtCmdIcon* CExtCmdProfile::CreateIconFromBitmapArea(const CExtBitmap& bmp,
                                                      COLORREF clrTransparent,
                                                      const RECT* pRectSrc) {
  CExtCmdIcon* pIcon = new CExtCmdIcon;
  if (!pIcon->m_imageNormal.CopyAreaFrom(bmp, pRectSrc) || pIcon->IsEmpty()) {
    delete pIcon;
    return NULL;
  }
  if (clrTransparent != COLORREF(-1)) {
    pIcon->m_imageNormal.Make32BitsPerPixel();
    pIcon->m_imageNormal.ReplaceColorRange(clrTransparent, 0, 0);
  }
  return pIcon;
}

CExtCmdIcon* CExtCmdProfile::FindCommandIcon(UINT nCmdID) const {
  const CExtCmdItem* pCmdItem = FindCommand(nCmdID);
  if (pCmdItem == NULL || pCmdItem->m_nIconIdx < 0 ||
      pCmdItem->m_nIconIdx >= m_icons.GetSize())
    return NULL;
  return m_icons[pCmdItem->m_nIconIdx];
}

// Painter and system changes

void CExtCmdProfile::HandlePaintManagerChanged() {
  ForEachItem([](CExtCmdItem* pCmdItem) { pCmdItem->HandlePaintManagerChanged(); });
}

void CExtCmdProfile::HandleSysColorChange(CExtPaintManager* pPM) {
  ForEachItem([pPM](CExtCmdItem* pCmdItem) { pCmdItem->HandleSysColorChange(pPM); });
}

void CExtCmdProfile::HandleSettingChange(CExtPaintManager* pPM, UINT uFlags,
                                         LPCTSTR lpszSection) {
  ForEachItem([&](CExtCmdItem* pCmdItem) {
    pCmdItem->HandleSettingChange(pPM, uFlags, lpszSection);
  });
}

void CExtCmdProfile::HandleDisplayChange(CExtPaintManager* pPM, INT nDepthBPP,
                                         INT nResolutionX, INT nResolutionY) {
  ForEachItem([&](CExtCmdItem* pCmdItem) {
    pCmdItem->HandleDisplayChange(pPM, nDepthBPP, nResolutionX, nResolutionY);
  });
}

void CExtCmdProfile::HandleThemeChanged(CExtPaintManager* pPM, WPARAM wParam,
                                        LPARAM lParam) {
  ForEachItem([&](CExtCmdItem* pCmdItem) {
    pCmdItem->HandleThemeChanged(pPM, wParam, lParam);
  });
}
