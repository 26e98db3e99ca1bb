#pragma once
// The ribbon's model nodes, as far as the painters read them:
//   CExtRibbonNode                               one node: its current
//                                                button size and its icons
//   CExtRibbonNodeRightButtonsCollection         the buttons at the right end
//                                                of the tab row
//   CExtRibbonNodeQuickAccessButtonsCollection   the quick access buttons
//
// FIXME: only the parent link, the current size and the two icons stand
// yet; the level rules, the archive and building buttons from nodes come
// with the ribbon work, and the node will derive from the command tree node
// when the customization subsystem exists.

#include "classlib/CObject.h"
#include "uilib/foundation/CExtCmdIcon.h"

class CExtRibbonNode : public CObject {
  DECLARE_DYNCREATE(CExtRibbonNode)

 public:
  explicit CExtRibbonNode(CExtRibbonNode* pParentNode = NULL);
  ~CExtRibbonNode() override;

// Attributes
  CExtRibbonNode* GetParentNode() const { return m_pParentNode; }
  void SetParentNode(CExtRibbonNode* pParentNode) { m_pParentNode = pParentNode; }
  // The current button size: 0 small, 1 medium, 2 large.
  INT m_nLevelValue;
  CExtCmdIcon m_iconLarge;
  CExtCmdIcon m_iconSmall;

 private:
  CExtRibbonNode* m_pParentNode;  // not owned
};

class CExtRibbonNodeRightButtonsCollection : public CExtRibbonNode {
  DECLARE_DYNCREATE(CExtRibbonNodeRightButtonsCollection)
};

class CExtRibbonNodeQuickAccessButtonsCollection : public CExtRibbonNode {
  DECLARE_DYNCREATE(CExtRibbonNodeQuickAccessButtonsCollection)
};
