#pragma once
// What several customize tests ask of command trees and accelerator tables.

#include <windows.h>

#include <vector>

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"

namespace customize_tests {

// The command ids of the node's children, in order; none for no node.
inline std::vector<UINT> ChildIds(const CExtCustomizeCmdTreeNode* pNode) {
  std::vector<UINT> ids;
  for (int i = 0; pNode != NULL && i < pNode->GetChildCount(); ++i)
    ids.push_back(pNode->GetChildAt(i)->GetCmdId(false));
  return ids;
}

// The entries of an accelerator table.
inline std::vector<ACCEL> Entries(HACCEL hAccel) {
  std::vector<ACCEL> entries(size_t(::CopyAcceleratorTableA(hAccel, NULL, 0)));
  if (!entries.empty()) ::CopyAcceleratorTableA(hAccel, entries.data(), int(entries.size()));
  return entries;
}

}  // namespace customize_tests
