#pragma once
// CFolderTreeGrid: the Folders pane's content, a tree grid of mail folders
// with the number of messages in each. A tree grid keeps its rows as nodes:
// a node is inserted under its parent, and collapsing a node hides its
// branch without touching the cells.

#include "uilib/treegrid/CExtTreeGridWnd.h"

class CFolderTreeGrid : public CExtTreeGridWnd {
 public:
  CFolderTreeGrid() = default;

  // Creates the tree as a child of the pane and fills it.
  bool CreateInPane(CWnd* pPane, UINT nID);
};
