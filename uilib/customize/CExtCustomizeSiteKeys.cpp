// Key chords, chord sets and the two key maps of a command set.
#include "uilib/customize/CExtCustomizeSiteKeys.h"

#include "classlib/CDocTemplate.h"
#include "classlib/CException.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"

// CCmdKeyInfo ----------------------------------------------------------------------------

DWORD CExtCustomizeSite::CCmdKeyInfo::GetPacked() const {
  DWORD dw = m_nKey;
  if ((m_nFlags & KEY_VIRTUAL) != 0) dw |= PACKED_VIRTUAL;
  if ((m_nFlags & KEY_SHIFT) != 0) dw |= PACKED_SHIFT;
  if ((m_nFlags & KEY_CTRL) != 0) dw |= PACKED_CTRL;
  if ((m_nFlags & KEY_ALT) != 0) dw |= PACKED_ALT;
  return dw;
}

void CExtCustomizeSite::CCmdKeyInfo::SetPacked(DWORD dwPacked) {
  m_nKey = WORD(dwPacked & 0xFFFF);
  m_nFlags = 0;
  if ((dwPacked & PACKED_VIRTUAL) != 0) m_nFlags |= KEY_VIRTUAL;
  if ((dwPacked & PACKED_SHIFT) != 0) m_nFlags |= KEY_SHIFT;
  if ((dwPacked & PACKED_CTRL) != 0) m_nFlags |= KEY_CTRL;
  if ((dwPacked & PACKED_ALT) != 0) m_nFlags |= KEY_ALT;
}

ACCEL CExtCustomizeSite::CCmdKeyInfo::GetAccel(WORD nCmdID) const {
  ACCEL accel = {};
  if ((m_nFlags & KEY_VIRTUAL) != 0) accel.fVirt |= FVIRTKEY;
  if ((m_nFlags & KEY_CTRL) != 0) accel.fVirt |= FCONTROL;
  if ((m_nFlags & KEY_ALT) != 0) accel.fVirt |= FALT;
  if ((m_nFlags & KEY_SHIFT) != 0) accel.fVirt |= FSHIFT;
  accel.key = m_nKey;
  accel.cmd = nCmdID;
  return accel;
}

void CExtCustomizeSite::CCmdKeyInfo::SetAccel(const ACCEL& accel) {
  m_nKey = accel.key;
  m_nFlags = 0;
  if ((accel.fVirt & FVIRTKEY) != 0) m_nFlags |= KEY_VIRTUAL;
  if ((accel.fVirt & FCONTROL) != 0) m_nFlags |= KEY_CTRL;
  if ((accel.fVirt & FALT) != 0) m_nFlags |= KEY_ALT;
  if ((accel.fVirt & FSHIFT) != 0) m_nFlags |= KEY_SHIFT;
}

// CCmdKeySet -------------------------------------------------------------------------------

int CExtCustomizeSite::CCmdKeySet::FindKey(const CCmdKeyInfo& key) const {
  for (INT_PTR i = 0; i < GetSize(); ++i)
    if (GetAt(i) == key) return int(i);
  return -1;
}

bool CExtCustomizeSite::CCmdKeySet::AddKey(const CCmdKeyInfo& key, int nIndex) {
  if (FindKey(key) >= 0) return false;
  if (nIndex < 0 || nIndex >= GetSize())
    Add(key);
  else
    InsertAt(nIndex, key);
  return true;
}

bool CExtCustomizeSite::CCmdKeySet::RemoveKey(const CCmdKeyInfo& key) {
  const int nIndex = FindKey(key);
  if (nIndex < 0) return false;
  RemoveAt(nIndex);
  return true;
}

void CExtCustomizeSite::CCmdKeySet::SerializeKeys(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << DWORD(GetSize());
    for (INT_PTR i = 0; i < GetSize(); ++i) ar << GetAt(i).GetPacked();
    return;
  }
  // The count comes from outside: the chords are read one by one, so a
  // count larger than the archive ends in the archive's exception instead
  // of a huge allocation.
  RemoveAll();
  DWORD dwCount = 0;
  ar >> dwCount;
  for (DWORD i = 0; i < dwCount; ++i) {
    DWORD dwPacked = 0;
    ar >> dwPacked;
    AddKey(CCmdKeyInfo(dwPacked));
  }
}

// CMapKey2Cmd ---------------------------------------------------------------------------

void CExtCustomizeSite::CMapKey2Cmd::CopyFrom(const CMapKey2Cmd& other) {
  RemoveAll();
  for (POSITION pos = other.GetStartPosition(); pos != NULL;) {
    DWORD dwKey = 0;
    UINT nCmdID = 0;
    other.GetNextAssoc(pos, dwKey, nCmdID);
    SetAt(dwKey, nCmdID);
  }
}

void CExtCustomizeSite::CMapKey2Cmd::SerializeKeys(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << DWORD(GetCount());
    for (POSITION pos = GetStartPosition(); pos != NULL;) {
      DWORD dwKey = 0;
      UINT nCmdID = 0;
      GetNextAssoc(pos, dwKey, nCmdID);
      ar << dwKey << DWORD(nCmdID);
    }
    return;
  }
  RemoveAll();
  DWORD dwCount = 0;
  ar >> dwCount;
  for (DWORD i = 0; i < dwCount; ++i) {
    DWORD dwKey = 0, dwCmdID = 0;
    ar >> dwKey >> dwCmdID;
    SetAt(dwKey, UINT(dwCmdID));
  }
}

// CMapCmd2KeySet ------------------------------------------------------------------------

CExtCustomizeSite::CMapCmd2KeySet::CMapCmd2KeySet() : m_map(10) { m_map.InitHashTable(17); }

CExtCustomizeSite::CMapCmd2KeySet::~CMapCmd2KeySet() { RemoveAll(); }

const CExtCustomizeSite::CCmdKeySet* CExtCustomizeSite::CMapCmd2KeySet::Lookup(
    UINT nCmdID) const {
  CCmdKeySet* pSet = NULL;
  return m_map.Lookup(nCmdID, pSet) ? pSet : NULL;
}

bool CExtCustomizeSite::CMapCmd2KeySet::AddKey(UINT nCmdID, const CCmdKeyInfo& key, int nIndex) {
  CCmdKeySet* pSet = NULL;
  if (!m_map.Lookup(nCmdID, pSet)) {
    pSet = new CCmdKeySet;
    m_map.SetAt(nCmdID, pSet);
  }
  return pSet->AddKey(key, nIndex);
}

bool CExtCustomizeSite::CMapCmd2KeySet::RemoveKey(UINT nCmdID, const CCmdKeyInfo& key) {
  CCmdKeySet* pSet = NULL;
  if (!m_map.Lookup(nCmdID, pSet)) return false;
  const bool bRemoved = pSet->RemoveKey(key);
  if (pSet->GetSize() == 0) {
    m_map.RemoveKey(nCmdID);
    delete pSet;
  }
  return bRemoved;
}

void CExtCustomizeSite::CMapCmd2KeySet::RemoveAll() {
  for (POSITION pos = m_map.GetStartPosition(); pos != NULL;) {
    UINT nCmdID = 0;
    CCmdKeySet* pSet = NULL;
    m_map.GetNextAssoc(pos, nCmdID, pSet);
    delete pSet;
  }
  m_map.RemoveAll();
}

void CExtCustomizeSite::CMapCmd2KeySet::GetNextAssoc(POSITION& pos, UINT& nCmdID,
                                                     const CCmdKeySet*& pSet) const {
  CCmdKeySet* p = NULL;
  m_map.GetNextAssoc(pos, nCmdID, p);
  pSet = p;
}

void CExtCustomizeSite::CMapCmd2KeySet::SerializeKeys(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << DWORD(m_map.GetCount());
    for (POSITION pos = m_map.GetStartPosition(); pos != NULL;) {
      UINT nCmdID = 0;
      CCmdKeySet* pSet = NULL;
      m_map.GetNextAssoc(pos, nCmdID, pSet);
      ar << DWORD(nCmdID);
      pSet->SerializeKeys(ar);
    }
    return;
  }
  RemoveAll();
  DWORD dwCount = 0;
  ar >> dwCount;
  for (DWORD i = 0; i < dwCount; ++i) {
    DWORD dwCmdID = 0;
    ar >> dwCmdID;
    CCmdKeySet set;
    set.SerializeKeys(ar);
    for (INT_PTR j = 0; j < set.GetSize(); ++j) AddKey(UINT(dwCmdID), set[j]);
  }
}

// The site's chord texts ---------------------------------------------------------------------

namespace {

// The key's name in the thread's keyboard layout, each word capitalised
// ("CTRL" and "ctrl" both become "Ctrl"); empty when the layout has none.
CString KeyName(WORD nVirtualKey) {
  UINT nScan = ::MapVirtualKeyA(nVirtualKey, MAPVK_VK_TO_VSC);
  // Navigation and editing keys are the extended ones, not the keypad's.
  if (nVirtualKey >= 0x21 && nVirtualKey <= 0x2F) nScan |= 0x300;
  char szName[256] = {};
  if (::GetKeyNameTextA(LONG(nScan << 16), szName, sizeof(szName)) <= 0) return CString();
  CString strName(szName);
  bool bWordStart = true;
  for (int i = 0; i < strName.GetLength(); ++i) {
    const char ch = strName[i];
    const bool bLetter = ::IsCharAlphaA(ch) != FALSE;
    if (bLetter)
      strName.SetAt(i, bWordStart ? char(LOWORD(::CharUpperA(LPSTR(UINT_PTR(BYTE(ch))))))
                                  : char(LOWORD(::CharLowerA(LPSTR(UINT_PTR(BYTE(ch)))))));
    bWordStart = !bLetter && !(ch >= '0' && ch <= '9');
  }
  return strName;
}

void AppendName(CString& strText, const CString& strName, bool bPlus) {
  if (strName.IsEmpty()) return;
  strText += strName;
  if (bPlus) strText += "+";
}

}  // namespace

void CExtCustomizeSite::FormatKeyChord(CString& strText, const CCmdKeyInfo& key) const {
  FormatKeyChordText(strText, key);
}

void CExtCustomizeSite::FormatKeyChordText(CString& strText, const CCmdKeyInfo& key) {
  strText.Empty();
  if (key.IsCtrl()) AppendName(strText, KeyName(VK_CONTROL), true);
  if (key.IsShift()) AppendName(strText, KeyName(VK_SHIFT), true);
  if (key.IsAlt()) AppendName(strText, KeyName(VK_MENU), true);
  if (key.IsVirtualKey())
    AppendName(strText, KeyName(key.m_nKey), false);
  else if (key.m_nKey != 0)
    strText += char(key.m_nKey);
}

int CExtCustomizeSite::ChooseDisplayedKeyChord(const CExtCmdItem* pCmdItem, const CCmdKeySet& set) {
  (void)pCmdItem, (void)set;
  return 0;
}

// Installing the accelerators -------------------------------------------------------------

void CExtCustomizeSite::InstallAccelerators(bool bDeferred) {
  CWnd* pFrame = GetCustomizedWnd();
  const HWND hWndFrame = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
  if ((m_nState & STATE_ENABLED) == 0 || hWndFrame == NULL || !::IsWindow(hWndFrame) ||
      (m_dwOptions & OPTION_KEYBOARD_PAGE) == 0 || m_arrCmdSets.GetSize() == 0)
    return;
  if (bDeferred) {
    ::PostMessageA(hWndFrame, g_nMsgSyncAccelTable, 0, 0);
    return;
  }
  CFrameWnd* pFrameWnd =
      pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pFrame) : NULL;
  if (pFrameWnd != NULL) {
    // The set's keys replace every table the frame's keys would meet first.
    // Tables of others are only let go, not destroyed: a loaded one belongs
    // to its module, a set one to whoever set it.
    ReleaseFrameAccelCopy();
    pFrameWnd->m_hAccelTable = NULL;
    if (CWinApp* pApp = AfxGetApp()) {
      for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;) {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
        if (pTemplate != NULL && pTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)))
          static_cast<CMultiDocTemplate*>(pTemplate)->m_hAccelTable = NULL;
      }
    }
    CFrameWnd* pActive = pFrameWnd->GetActiveFrame();
    if (pActive != NULL && pActive != pFrameWnd) pActive->m_hAccelTable = NULL;
  }
  // A frame of another kind gets the default set's table and texts.
  CCmdSet* pSet = pFrameWnd != NULL ? FindCmdSetForActiveView() : NULL;
  if (pSet == NULL) pSet = GetDefaultCmdSet();
  if (pSet == NULL) return;
  if (HACCEL hAccel = pSet->GetAccelTable(false)) {
    const LRESULT lTaken =
        ::SendMessageA(hWndFrame, g_nMsgAssignAccelTable, reinterpret_cast<WPARAM>(hAccel), 0);
    if (pFrameWnd != NULL && lTaken == 0) {
      // The copy is the site's until the next one comes or the site lets
      // the frame go (ReleaseFrameAccelCopy).
      m_hAccelFrameCopy = pSet->GetAccelTable(true);
      m_hWndAccelFrameCopy = m_hAccelFrameCopy != NULL ? hWndFrame : NULL;
      pFrameWnd->m_hAccelTable = m_hAccelFrameCopy;
    }
  }
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(hWndFrame);
  CExtCmdProfile* pProfile = strProfile != NULL ? g_CmdManager->FindProfile(strProfile) : NULL;
  if (pProfile == NULL) return;
  for (POSITION pos = pProfile->m_cmds.GetStartPosition(); pos != NULL;) {
    UINT nCmdID = 0;
    CExtCmdItem* pCmdItem = NULL;
    pProfile->m_cmds.GetNextAssoc(pos, nCmdID, pCmdItem);
    if (pCmdItem != NULL && !(nCmdID >= 0xF000 && nCmdID <= 0xF1EF)) pCmdItem->m_sAccelText.Empty();
  }
  const CMapCmd2KeySet& map = pSet->GetCmdKeyMap();
  for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
    UINT nCmdID = 0;
    const CCmdKeySet* pKeys = NULL;
    map.GetNextAssoc(pos, nCmdID, pKeys);
    CExtCmdItem* pCmdItem = pProfile->FindCommand(nCmdID);
    if (pCmdItem == NULL || pKeys == NULL) continue;
    const int nIndex = ChooseDisplayedKeyChord(pCmdItem, *pKeys);
    if (nIndex < 0 || nIndex >= pKeys->GetSize()) continue;
    FormatKeyChord(pCmdItem->m_sAccelText, pKeys->GetAt(nIndex));
  }
}

void CExtCustomizeSite::ReleaseFrameAccelCopy() {
  if (m_hAccelFrameCopy == NULL) return;
  // The frame object is looked up by its window: one already gone left no
  // object behind to clear.
  CWnd* pFrame = m_hWndAccelFrameCopy != NULL && ::IsWindow(m_hWndAccelFrameCopy)
                     ? CWnd::FromHandlePermanent(m_hWndAccelFrameCopy)
                     : NULL;
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
      static_cast<CFrameWnd*>(pFrame)->m_hAccelTable == m_hAccelFrameCopy)
    static_cast<CFrameWnd*>(pFrame)->m_hAccelTable = NULL;
  ::DestroyAcceleratorTable(m_hAccelFrameCopy);
  m_hAccelFrameCopy = NULL;
  m_hWndAccelFrameCopy = NULL;
}
