#include "tools/painter_cases/RibbonSamples.h"

#include "tools/painter_cases/PainterCases.h"
#include "uilib/ribbon/CExtRibbonNode.h"

namespace painter_cases {

namespace {

// The node flags of a command shown with its image and text.
const DWORD kImageAndText = 3;

}  // namespace

CExtRibbonNode* NewRibbonSampleCommand(UINT& nId, const char* pszText) {
  auto* pNode = new CExtRibbonNode(nId, nId, NULL, kImageAndText, pszText);
  ++nId;
  pNode->m_iconSmall.AssignFrom(SampleIcon());
  return pNode;
}

CExtRibbonNodeTabPageCollection* AddRibbonSampleTabPages(CExtRibbonNode& root, UINT& nId,
                                                         std::initializer_list<const char*> tabs,
                                                         const std::vector<RibbonSampleGroup>& groups) {
  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  root.InsertChild(NULL, pTabs);
  for (const char* pszTab : tabs) {
    auto* pTab = new CExtRibbonNodeTabPage(nId, nId, NULL, 0, pszTab);
    ++nId;
    pTabs->InsertChild(NULL, pTab);
    if (pTabs->GetChildCount() > 1) continue;
    for (const RibbonSampleGroup& g : groups) {
      auto* pGroup = new CExtRibbonNodeGroup(nId, nId, NULL, kImageAndText, g.name);
      ++nId;
      pGroup->m_iconSmall.AssignFrom(SampleIcon());
      pTab->InsertChild(NULL, pGroup);
      for (const char* pszCommand : g.commands) pGroup->InsertChild(NULL, NewRibbonSampleCommand(nId, pszCommand));
    }
  }
  pTabs->SetSelectedPageIndex(0);
  return pTabs;
}

}  // namespace painter_cases
