#pragma once
// CStatusBar: the platform's status control (msctls_statusbar32) as a
// control bar of a frame. The bar keeps its own pane model (command id,
// style, text width and text per pane) and hands the parts and texts to the
// native control; the frame's idle update sets the panes' texts and states
// through the panes' command ids, and the frame's status prompts go into
// pane 0.

#include "classlib/CArray.h"
#include "classlib/CControlBar.h"
#include "classlib/CString.h"

// Pane styles (the low word is the native control's drawing type).
#ifndef SBPS_NORMAL
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100   // SBT_NOBORDERS
#define SBPS_POPOUT 0x0200      // SBT_POPOUT
#define SBPS_OWNERDRAW 0x1000   // SBT_OWNERDRAW
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000  // takes the width the other panes leave
#endif

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)

 public:
  CStatusBar();
  ~CStatusBar() override;

  // dwCtrlStyle: the native control's own styles (SBARS_SIZEGRIP, ...).
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                      UINT nID = AFX_IDW_STATUS_BAR);
  virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);

// Operations
  // One pane per id, in order. A pane of id 0 is a separator pane (the
  // stretching message pane when it comes first); any other id names a
  // string whose text the pane shows and whose width it takes. False (the
  // panes unchanged) for a negative count or a null array with a positive
  // count.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

// Attributes
  int GetCount() const { return int(m_arrPanes.GetSize()); }
  // The index of the first pane of that id; -1 when none.
  int CommandToIndex(UINT nIDFind) const;
  UINT GetItemID(int nIndex) const;
  // The pane's rectangle in client coordinates as the native control lays it
  // out; empty for a bad index or without a window.
  void GetItemRect(int nIndex, LPRECT lpRect) const;
  void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
  void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
  UINT GetPaneStyle(int nIndex) const;
  void SetPaneStyle(int nIndex, UINT nStyle);
  CString GetPaneText(int nIndex) const;
  void GetPaneText(int nIndex, CString& rString) const;
  // False for a bad index.
  BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);

  // Hands the panes' parts (bUpdateRects) and texts (bUpdateText) to the
  // native control.
  void UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText);

// CControlBar overrides
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // The native control paints itself into the DC.
  void DoPaint(CDC* pDC) override;

 protected:
  struct AFX_STATUSPANE {
    UINT nID;
    UINT nStyle;
    int cxText;  // width of the text (for a stretching pane: its least width)
    CString strText;
    AFX_STATUSPANE() : nID(0), nStyle(0), cxText(0) {}
  };
  AFX_STATUSPANE* PaneAt(int nIndex) const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The width at the right end that the panes leave free for a size grip:
  // SM_CXVSCROLL with the native grip style, else none. A bar that paints a
  // grip of its own widens it to that grip.
  virtual int GetSizeGripReserve() const;
  // The text width of a string in the bar's font.
  int TextWidth(LPCSTR lpszText) const;

 private:
  CArray<AFX_STATUSPANE, const AFX_STATUSPANE&> m_arrPanes;
};
