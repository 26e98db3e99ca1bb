#include "uilib/customize/CExtCustomizeCmdTreeNode.h"

IMPLEMENT_DYNCREATE(CExtCustomizeCmdTreeNode, CObject)

CExtCustomizeCmdTreeNode::CExtCustomizeCmdTreeNode(UINT nCmdIdBasic, UINT nCmdIdEffective,
                                                   DWORD dwFlags)
    : m_nCmdIdBasic(nCmdIdBasic), m_nCmdIdEffective(nCmdIdEffective), m_dwFlags(dwFlags) {}

CExtCustomizeCmdTreeNode::~CExtCustomizeCmdTreeNode() {}

void CExtCustomizeCmdTreeNode::SetCmdId(UINT nCmdId, bool bEffectiveOnly) {
  m_nCmdIdEffective = nCmdId;
  if (!bEffectiveOnly) m_nCmdIdBasic = nCmdId;
}

DWORD CExtCustomizeCmdTreeNode::ModifyFlags(DWORD dwAdd, DWORD dwRemove) {
  const DWORD dwOld = m_dwFlags;
  m_dwFlags = (m_dwFlags | dwAdd) & ~dwRemove;
  return dwOld;
}
