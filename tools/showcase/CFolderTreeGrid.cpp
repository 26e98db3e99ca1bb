#include "tools/showcase/CFolderTreeGrid.h"

#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellNumber.h"
#include "uilib/gridcells/CExtGridCellString.h"

bool CFolderTreeGrid::CreateInPane(CWnd* pPane, UINT nID) {
  if (!Create(pPane, CRect(0, 0, 200, 200), nID, SCROLL_TYPE_PIXEL | (SCROLL_TYPE_ITEM << 2) | GRID_FOCUS_CELLS | GRID_HORZ_LINES,
              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS))
    return false;
  // Two columns below one header row.
  InsertColumns(0, 2, false);
  SetOuterRowCountTop(1, false);
  const struct {
    const char* pszHeader;
    int cxWidth;
  } kColumns[] = {{"Folder", 140}, {"Items", 50}};
  for (LONG c = 0; c < 2; ++c) {
    CExtGridCellHeader header;
    header.SetText(kColumns[c].pszHeader);
    header.SetExtent(kColumns[c].cxWidth);
    SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
  }

  // Each folder names its parent by its index in this table (-1: top level).
  const struct {
    const char* pszName;
    int nParent;
    int nItems;
  } kFolders[] = {
      {"Mailbox", -1, 0},  {"Inbox", 0, 42},      {"Projects", 1, 12}, {"Library", 2, 7},
      {"Showcase", 2, 5},  {"Customers", 1, 9},   {"Drafts", 0, 3},    {"Sent Items", 0, 118},
      {"Archive", -1, 0},  {"2025", 8, 640},      {"2026", 8, 512},
  };
  const int nCount = int(sizeof(kFolders) / sizeof(kFolders[0]));
  CExtTreeGridCellNode* nodes[nCount] = {};
  for (int i = 0; i < nCount; ++i) {
    CExtTreeGridCellNode* pParent = kFolders[i].nParent < 0 ? NULL : nodes[kFolders[i].nParent];
    nodes[i] = InsertNodes(pParent, -1, 1, false);
    if (nodes[i] == NULL) return false;
    GetNodeCell(nodes[i], 0, 0, RUNTIME_CLASS(CExtGridCellString))->SetText(kFolders[i].pszName);
    if (kFolders[i].nItems > 0) {
      CString strItems;
      strItems.Format("%d", kFolders[i].nItems);
      GetNodeCell(nodes[i], 1, 0, RUNTIME_CLASS(CExtGridCellString))->SetText(strItems);
    }
  }
  // The mailbox opens down to the projects; the archive stays closed.
  for (int i : {0, 1, 2}) ExpandNode(nodes[i], CExtTreeGridDataProvider::EXPAND_EXPAND, false);
  FocusNode(nodes[1], 0, false);
  UpdateScrollBars();
  return true;
}
