#pragma once
// Sample ribbon trees for the ribbon cases: commands with the sample icon
// shown with their text, and tab pages whose first page holds the groups.

#include <windows.h>

#include <initializer_list>
#include <vector>

class CExtRibbonNode;
class CExtRibbonPage;
class CExtRibbonNodeTabPageCollection;

namespace painter_cases {

// A group of the first tab page and the captions of its commands.
struct RibbonSampleGroup {
  const char* name;
  std::vector<const char*> commands;
};

// A command node with the next id (nId is advanced).
CExtRibbonNode* NewRibbonSampleCommand(UINT& nId, const char* pszText);

// A tab page collection appended to the root, with the named pages; the
// first page holds the groups and is selected.
CExtRibbonNodeTabPageCollection* AddRibbonSampleTabPages(CExtRibbonNode& root, UINT& nId,
                                                         std::initializer_list<const char*> tabs,
                                                         const std::vector<RibbonSampleGroup>& groups);

// The ribbon page case's page placed as its cell of the state (0 every
// group at its fullest, 1 reduced, 2 partly collapsed, 3 collapsed) in the
// current look; null when the page could not be made.
CExtRibbonPage* PlaceRibbonSamplePage(int nState);

}  // namespace painter_cases
