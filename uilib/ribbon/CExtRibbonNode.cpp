#include "uilib/ribbon/CExtRibbonNode.h"

IMPLEMENT_DYNCREATE(CExtRibbonNode, CObject)
IMPLEMENT_DYNCREATE(CExtRibbonNodeRightButtonsCollection, CExtRibbonNode)
IMPLEMENT_DYNCREATE(CExtRibbonNodeQuickAccessButtonsCollection, CExtRibbonNode)

CExtRibbonNode::CExtRibbonNode(CExtRibbonNode* pParentNode)
    : m_nLevelValue(2), m_pParentNode(pParentNode) {}

CExtRibbonNode::~CExtRibbonNode() {}
