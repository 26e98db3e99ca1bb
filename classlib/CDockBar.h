#pragma once
// Dock bars and the floating frame:
//   CDockBar          the bar along one frame side (or inside a floating
//                     frame) that holds docked bars in rows
//   CMiniDockFrameWnd the small frame a floating bar lives in, around one
//                     floating dock bar
//
// Rows. m_arrBars holds the docked bars in rows: a NULL entry separates two
// rows, and the array begins and ends with a NULL. An entry below 0x10000 is
// a placeholder: the control id of a bar that left and may come back to the
// same place. GetDockedControlBar answers NULL for separators and
// placeholders.

#include "classlib/CArray.h"
#include "classlib/CControlBar.h"
#include "classlib/CDockContext.h"
#include "classlib/CFrameWnd.h"

class CDockBar : public CControlBar {
  DECLARE_DYNAMIC(CDockBar)

 public:
  explicit CDockBar(BOOL bFloating = FALSE);
  ~CDockBar() override;

  // A child of pParentWnd with the side's id; the bar style is dwStyle's
  // CBRS_ALL part, the rest the window style.
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

// Attributes
  BOOL m_bFloating;     // the dock bar of a floating frame
  CPtrArray m_arrBars;  // rows of bars, see the header
  // Set while the parent only measures its layout (WM_SIZEPARENT without a
  // deferred-position handle), with the rectangle offered.
  BOOL m_bLayoutQuery;
  CRect m_rectLayout;

  // The bar at nPos; NULL for a separator or a placeholder.
  CControlBar* GetDockedControlBar(int nPos) const;
  int GetDockedCount() const;
  int GetDockedVisibleCount() const;
  // The position of the bar (or of the placeholder when pBar is an id),
  // skipping nPosExclude; -1 when absent.
  int FindBar(CControlBar* pBar, int nPosExclude = -1) const;
  static bool IsPlaceholder(const void* pEntry) {
    return pEntry != NULL && reinterpret_cast<UINT_PTR>(pEntry) <= 0xFFFF;
  }

// Operations
  // Docks the bar: at the place of lpRect (screen) when given, else in a new
  // last row. The bar leaves its former dock bar.
  void DockControlBar(CControlBar* pBar, LPCRECT lpRect = NULL);
  // Inserts the bar where a bar of rect (client coordinates) with its middle
  // at ptMid belongs: into the row across which ptMid lies, after the bars
  // that start before it, or into a new row. Answers its position.
  int Insert(CControlBar* pBar, CRect rect, CPoint ptMid);
  // Removes the bar's entry (skipping nPosExclude). nAddPlaceHolder 1 leaves
  // its id in its place; 0 removes it and the bar's placeholder; -1 removes
  // it only. An emptied row goes too. FALSE when the bar is not here.
  virtual BOOL RemoveControlBar(CControlBar* pBar, int nPosExclude = -1,
                                int nAddPlaceHolder = 0);
  // Removes the placeholder of the bar's id; true when there was one.
  bool RemovePlaceHolder(CControlBar* pBar);

// CControlBar overrides
  BOOL IsDockBar() const override;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void DoPaint(CDC* pDC) override;
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

// Implementation
  LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

 protected:
  // The first steps of every docking: false when the bar already sits here
  // (at lpRect, when given); otherwise this dock bar takes the bar's floating
  // and size styles and its title, and the bar this side's alignment.
  bool BeginDocking(CControlBar* pBar, LPCRECT lpRect);
  // The bar takes this side's alignment with all its borders, floating or not.
  void TakeBarStyle(CControlBar* pBar);
  // A bar coming from elsewhere is hidden while it moves, so it does not
  // flash at its old place in its new parent; true when it was hidden.
  bool HideForMove(CControlBar* pBar);
  // Hooks of the row layout: the smallest length a bar keeps along its row
  // before it wraps, and whether it may wrap at all.
  virtual int GetBarMinLength(CControlBar* pBar, bool bHorz);
  virtual bool CanWrapBar(CControlBar* pBar);
  // Removes the NULL that follows an emptied row at nPos.
  void RemoveEmptyRowAt(int nPos);

  DECLARE_MESSAGE_MAP()
};

class CMiniDockFrameWnd : public CMiniFrameWnd {
  DECLARE_DYNCREATE(CMiniDockFrameWnd)

 public:
  CMiniDockFrameWnd();
  ~CMiniDockFrameWnd() override;

  // A popup tool window owned by pParent (WS_CAPTION, MFS_MOVEFRAME,
  // FWS_SNAPTOBARS), with a floating dock bar of the bar style dwBarStyle as
  // its first child.
  virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);

// Attributes
  CDockBar m_wndDockBar;
  // The first bar docked in the frame's dock bar, or NULL.
  CControlBar* GetFirstDockedBar() const;

// CFrameWnd overrides
  // With FWS_SNAPTOBARS the frame first takes the size of its dock bar's
  // layout; the dock bar fills the client area.
  void RecalcLayout(BOOL bNotify = TRUE) override;

// CWnd overrides
  // The caption: a press drags the bar (MFS_MOVEFRAME), a double click
  // docks it again. WM_CLOSE hides the bars instead of destroying them.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
