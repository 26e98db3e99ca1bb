#include "uilib/customize/CExtCustomizeSite.h"

#include "classlib/CArray.h"

namespace {

// Every site from its construction to its destruction.
CArray<CExtCustomizeSite*, CExtCustomizeSite*>& LiveSites() {
  static CArray<CExtCustomizeSite*, CExtCustomizeSite*> s_arrSites;
  return s_arrSites;
}

}  // namespace

const UINT CExtCustomizeSite::g_nMsgQueryCustomizeSite =
    ::RegisterWindowMessageA("CExtCustomizeSite::g_nMsgQueryCustomizeSite");

CExtCustomizeSite::CExtCustomizeSite()
    : m_pNodeExclusiveContext(NULL), m_pNodeResizing(NULL) {
  LiveSites().Add(this);
}

CExtCustomizeSite::~CExtCustomizeSite() {
  CArray<CExtCustomizeSite*, CExtCustomizeSite*>& arrSites = LiveSites();
  for (INT_PTR i = arrSites.GetSize() - 1; i >= 0; --i) {
    if (arrSites[i] == this) arrSites.RemoveAt(i);
  }
}

bool CExtCustomizeSite::IsLiveSite(const CExtCustomizeSite* pSite) {
  const CArray<CExtCustomizeSite*, CExtCustomizeSite*>& arrSites = LiveSites();
  for (INT_PTR i = 0; i < arrSites.GetSize(); ++i) {
    if (arrSites[i] == pSite) return true;
  }
  return false;
}

CExtCustomizeSite* CExtCustomizeSite::LookupSiteForWindow(HWND hWnd) {
  // GetParent gives the parent of a child window and the owner of a
  // top-level one, so a popup owned by a frame finds the frame's site.
  for (; hWnd != NULL && ::IsWindow(hWnd); hWnd = ::GetParent(hWnd)) {
    const LRESULT lResult = ::SendMessageA(hWnd, g_nMsgQueryCustomizeSite, 0, 0);
    CExtCustomizeSite* pSite = reinterpret_cast<CExtCustomizeSite*>(lResult);
    if (pSite != NULL && IsLiveSite(pSite)) return pSite;
  }
  return NULL;
}

bool CExtCustomizeSite::IsCustomizeMode() const { return false; }

CExtCustomizeCmdTreeNode* CExtCustomizeSite::GetExclusiveContext() const {
  return m_pNodeExclusiveContext;
}

bool CExtCustomizeSite::TrySetExclusiveContext(CExtCustomizeCmdTreeNode* pNode) {
  if (pNode != NULL && m_pNodeExclusiveContext != NULL && m_pNodeExclusiveContext != pNode)
    return false;
  m_pNodeExclusiveContext = pNode;
  return true;
}

CExtCustomizeCmdTreeNode* CExtCustomizeSite::GetResizingButton() const { return m_pNodeResizing; }
