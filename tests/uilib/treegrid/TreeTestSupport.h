#pragma once
// The invariant checker every tree test runs after each operation, and a
// few helpers that build trees of a known shape.

#include <gtest/gtest.h>

#include <vector>

#include "uilib/treegrid/CExtTreeGridDataProvider.h"

namespace treegrid_tests {

struct Recount {
  ULONG nAll = 0;
  ULONG nShown = 0;
};

// Checks one subtree; answers its true counts and appends its shown nodes
// (depth-first, below expanded nodes) to arrShown when bShownPath.
inline Recount CheckSubtree(const CExtTreeGridCellNode* pNode, bool bShownPath,
                            std::vector<const CExtTreeGridCellNode*>& arrShown,
                            std::vector<const CExtTreeGridCellNode*>& arrAll, ::testing::AssertionResult& result) {
  Recount total;
  const INT n = pNode->GetChildCount();
  for (INT i = 0; i < n; ++i) {
    const CExtTreeGridCellNode* pChild = pNode->GetChildAt(i);
    if (pChild->GetParent() != pNode || pChild->GetSiblingIndex() != i ||
        pChild->GetPrevSibling() != (i > 0 ? pNode->GetChildAt(i - 1) : NULL) ||
        pChild->GetNextSibling() != (i + 1 < n ? pNode->GetChildAt(i + 1) : NULL)) {
      result = ::testing::AssertionFailure() << "links of child " << i << " at level " << pNode->GetLevel() + 1;
    }
    if (bShownPath) arrShown.push_back(pChild);
    arrAll.push_back(pChild);
    const Recount sub = CheckSubtree(pChild, bShownPath && pChild->IsExpanded(), arrShown, arrAll, result);
    total.nAll += 1 + sub.nAll;
    total.nShown += 1 + (pChild->IsExpanded() ? sub.nShown : 0);
  }
  if (pNode->GetDescendantCount() != total.nAll)
    result = ::testing::AssertionFailure() << "descendant count " << pNode->GetDescendantCount() << " != recount "
                                           << total.nAll << " at level " << pNode->GetLevel();
  const ULONG nShownExpected = pNode->IsExpanded() ? total.nShown : 0;
  if (pNode->GetShownDescendantCount() != nShownExpected)
    result = ::testing::AssertionFailure() << "shown count " << pNode->GetShownDescendantCount()
                                           << " != recount " << nShownExpected << " at level " << pNode->GetLevel();
  return total;
}

// Every count equals a recount, sibling links and indexes agree, the shown
// list is the depth-first walk of expanded nodes, and storage rows hold the
// nodes in pre-order.
inline ::testing::AssertionResult TreeIsConsistent(CExtTreeGridDataProvider& dp) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  CExtTreeGridCellNode* pRoot = dp.GetRootNode();
  if (pRoot == NULL) return ::testing::AssertionFailure() << "no root";
  if (!pRoot->IsExpanded()) return ::testing::AssertionFailure() << "root collapsed";
  std::vector<const CExtTreeGridCellNode*> arrShown, arrAll;
  CheckSubtree(pRoot, true, arrShown, arrAll, result);
  if (!result) return result;
  const auto& shown = dp.GetShownNodes();
  if (size_t(shown.GetSize()) != arrShown.size())
    return ::testing::AssertionFailure() << "shown list has " << shown.GetSize() << " entries, walk "
                                         << arrShown.size();
  for (size_t i = 0; i < arrShown.size(); ++i) {
    if (shown[INT_PTR(i)] != arrShown[i]) return ::testing::AssertionFailure() << "shown entry " << i << " differs";
    if (arrShown[i]->CalcFlatIndex(true) != INT(i))
      return ::testing::AssertionFailure() << "shown flat index of entry " << i;
  }
  CExtGridDataProviderMemory& storage = dp.GetStorageProvider();
  ULONG nResRows = 0;
  storage.GetReservedCounts(NULL, &nResRows);
  if (storage.GetRowCount() != nResRows + arrAll.size())
    return ::testing::AssertionFailure() << "storage rows " << storage.GetRowCount() << " for " << arrAll.size()
                                         << " nodes";
  if (storage.GetCell(0, 0) != pRoot) return ::testing::AssertionFailure() << "root not in storage row 0";
  for (size_t i = 0; i < arrAll.size(); ++i) {
    if (storage.GetCell(0, nResRows + ULONG(i)) != arrAll[i])
      return ::testing::AssertionFailure() << "storage row of node " << i;
    if (arrAll[i]->CalcFlatIndex(false) != INT(i)) return ::testing::AssertionFailure() << "flat index of node " << i;
  }
  return result;
}

}  // namespace treegrid_tests
