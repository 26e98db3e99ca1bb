#pragma once
// CExtCustomizeCommandListBox: the owner-drawn list of command nodes on the
// customize form's Commands and Keyboard pages. Each row is drawn like an
// item of a popup menu of the current look (icon column, text, sub-menu
// arrow, field); a separator row stands for no node. Commands are dragged
// out of the list into bars and menus (copy only) once the pointer moved 3
// pixels away from the press.

#include "classlib/CArray.h"
#include "classlib/CStdControls.h"
#include "classlib/CString.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtCustomizeCmdTreeNode;

class CExtCustomizeCommandListBox : public CListBox,
                                    public CExtCustomizeSite::ICustomizeDropSource,
                                    public CExtPmBridge {
  DECLARE_DYNCREATE(CExtCustomizeCommandListBox)

 public:
  // Option bits.
  enum : BYTE {
    // Commands may be dragged out (set by the constructor).
    OPTION_DRAG_COMMANDS = 0x01,
    // A row is highlighted when selected (else when it has the focus).
    OPTION_HIGHLIGHT_SELECTED = 0x02,
  };
  // How far (in x or y) the pointer moves from the press before a drag.
  enum : int { DRAG_START_DISTANCE = 3 };

  CExtCustomizeCommandListBox();
  ~CExtCustomizeCommandListBox() override;

// Attributes
  BYTE m_nListOptions;
  // The command profile whose items describe the nodes (the window's own
  // when empty).
  CString m_strProfileName;
  int m_nIconWidth;
  int m_nIconHeight;

  // The node of the row; NULL for a separator row or a bad index.
  CExtCustomizeCmdTreeNode* GetRowNode(int nRow) const;
  int GetIconColumnWidth() const { return m_nIconColumn; }

// Operations
  // Inserts a row for the node (NULL: a separator) at the index (negative or
  // past the end: appended). The row's text is the command's, with line
  // breaks and tabs as blanks. -1 for a node without a command, a command
  // the profile does not know, or a node that gives no text.
  int AddNode(CExtCustomizeCmdTreeNode* pNode, int nIndex = -1);
  void RemoveAllNodes();

// CListBox overrides
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// ICustomizeDropSource overrides
  // A drag from the list only copies.
  bool IsMoveAllowed() override { return false; }

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override { return m_hWnd; }
  CExtPaintManager* GetBridgePaintManager() override;

 protected:
  enum : BYTE { TRACK_PRESSED = 0x01 };
  CArray<CExtCustomizeCmdTreeNode*, CExtCustomizeCmdTreeNode*> m_arrNodes;
  int m_nIconColumn;
  BYTE m_nTracking;
  CPoint m_ptPress;
  // The row the press hit: the one dragged, whichever row the list has
  // selected by the time the pointer has moved far enough.
  int m_nPressedRow;

  // The text of a separator row.
  static CString SeparatorText();
  LPCTSTR ProfileName();
  void OnMouseMessage(UINT message, LPARAM lParam);
};
