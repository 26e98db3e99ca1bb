#pragma once
// CExtScrollItemWnd: a scrolling window whose two axes scroll independently
// in one of four ways: not at all, by pixels, by whole items (rows or
// columns), or "virtually", where the window does not know how many items
// there are and the bar only shows whether the beginning or the end of the
// data is reached (thumb at 0, at 0x7FFFFFFE, or in the middle, 0x3FFFFFFF).
//
// It walks the visible items for painting (columns or rows, then their
// cells), each step an overrideable that the grids replace piece by piece,
// and it keeps a record of the visible range (VIRTUAL_RANGE) that every
// scroll, bar update and explicit positioning goes through: a derived class
// is asked (PrepareVirtualRange) before the visible window changes and may
// refuse, so that a data source can prepare the rows that come into view.
//
// The scroll-item style (SCROLL_ITEM_STYLE_*) is kept apart from the window
// style; a window subclassed from a dialog template takes it from the low
// word of its window style.

#include "uilib/dialogs/CExtScrollWnd.h"

class CBrush;
class CCreateContext;
class CFont;

class CExtScrollItemWnd : public CExtScrollWnd {
  DECLARE_DYNCREATE(CExtScrollItemWnd)

 public:
  // How an axis scrolls.
  enum SCROLL_TYPE : DWORD {
    SCROLL_TYPE_NONE = 0,
    SCROLL_TYPE_PIXEL = 1,
    SCROLL_TYPE_ITEM = 2,
    SCROLL_TYPE_VIRTUAL = 3,
  };
  // Scroll-item style bits; higher bits are free for derived classes.
  enum : DWORD {
    SCROLL_ITEM_STYLE_HORZ_TYPE_MASK = 0x0003,  // SCROLL_TYPE
    SCROLL_ITEM_STYLE_VERT_TYPE_MASK = 0x000C,  // SCROLL_TYPE << 2
    SCROLL_ITEM_STYLE_NO_HORZ_THUMB_TRACK = 0x0010,
    SCROLL_ITEM_STYLE_NO_VERT_THUMB_TRACK = 0x0020,
    // An unneeded bar is disabled rather than hidden.
    SCROLL_ITEM_STYLE_HORZ_KEEP_BAR = 0x0040,
    SCROLL_ITEM_STYLE_VERT_KEEP_BAR = 0x0080,
    // Paint the visible items column by column (see PaintVisibleItems).
    SCROLL_ITEM_STYLE_PAINT_BY_COLUMNS = 0x0100,
  };
  // Extended style: item colours and brushes from the painter instead of
  // the system colours.
  enum : DWORD { SCROLL_ITEM_STYLE_EX_PAINTER_COLORS = 0x80000000 };

  // The window class of the window.
  static const char* const g_szClassName;

  // The visible window onto the data: per axis the scroll position, the
  // scroll limit and the page, and whether the position is at the
  // beginning or at the end. Records are compared by their six numbers.
  struct VIRTUAL_RANGE {
    enum : BYTE {
      FLAG_HORZ_AT_BEGIN = 0x01,
      FLAG_HORZ_AT_END = 0x02,
      FLAG_VERT_AT_BEGIN = 0x04,
      FLAG_VERT_AT_END = 0x08,
      FLAGS_HORZ = FLAG_HORZ_AT_BEGIN | FLAG_HORZ_AT_END,
      FLAGS_VERT = FLAG_VERT_AT_BEGIN | FLAG_VERT_AT_END,
    };
    INT m_nHorzPos, m_nHorzLimit, m_nHorzPage;
    // One more than the page while a vertical item or virtual axis is
    // enabled and below its limit: the partly shown row after the page.
    INT m_nVertPos, m_nVertLimit, m_nVertPage;
    BYTE m_nFlags;  // FLAG_*

    VIRTUAL_RANGE() { Clear(); }
    // Copy or clear the three numbers and the two flags of one axis, as a
    // derived class hides the axes that do not scroll virtually.
    void CopyHorz(const VIRTUAL_RANGE& other);
    void CopyVert(const VIRTUAL_RANGE& other);
    void ClearHorz();
    void ClearVert();
    void Clear();
    bool HasSameNumbers(const VIRTUAL_RANGE& other) const;
  };

  CExtScrollItemWnd();
  ~CExtScrollItemWnd() override;

// Attributes
  // A subclassed window takes its scroll-item style from the low word of
  // its window style (which loses it).
  bool m_bStyleFromWindowStyle : 1;
  // The window is being made or was made by Create.
  bool m_bCreatedByCreate : 1;
  // The last accepted visible-range record.
  VIRTUAL_RANGE m_VirtualRange;

  SCROLL_TYPE GetHorzScrollType() const;
  SCROLL_TYPE GetVertScrollType() const;
  // Each returns the previous type; only a different type changes the style.
  SCROLL_TYPE SetHorzScrollType(SCROLL_TYPE eType, bool bUpdate = true);
  SCROLL_TYPE SetVertScrollType(SCROLL_TYPE eType, bool bUpdate = true);
  bool IsPaintingByColumns() const;

// Operations
  // Registers the window class once per process; false when it cannot.
  static bool RegisterScrollItemWndClass();
  using CWnd::Create;
  // False when the class cannot be registered or the window not created.
  bool Create(CWnd* pParent, const RECT& rc, UINT nID, DWORD dwScrollItemStyle = 0,
              DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN |
                                    WS_CLIPSIBLINGS,
              CCreateContext* pContext = NULL);

// Overrideables
  virtual DWORD GetScrollItemWndStyle() const;
  // The old style; the new one is dwAdd | (old & ~dwRemove). With bUpdate
  // the bars and the view follow while the window exists.
  virtual DWORD ModifyScrollItemWndStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate = false);
  virtual DWORD GetScrollItemWndStyleEx() const;
  virtual DWORD ModifyScrollItemWndStyleEx(DWORD dwAdd, DWORD dwRemove, bool bUpdate = false);
  // Bars and view; false makes Create and subclassing fail with a memory
  // exception.
  virtual bool RefreshScrolling();
  // Moves to item position (x, y); a negative coordinate keeps that axis.
  // bApply sets the positions and updates the bars. Always asks
  // PrepareVirtualRange unless all six numbers are 0.
  virtual bool ScrollToItemPosition(int x, int y, bool bApply = true);
  // The size of one item in pixels; (0, 0) here.
  virtual CSize GetItemExtent();
  virtual CSize GetPageSizeInItems(int nDirection);
  // Data-source state of a virtual axis: false here for a virtual axis,
  // true for the others.
  virtual bool IsBeginOfDataReached(bool bHorz);
  virtual bool IsEndOfDataReached(bool bHorz);
  // First and last visible column (left, right) and row (top, bottom),
  // inclusive.
  virtual CRect GetVisibleRange();
  // Extent of a column or row and the parts of it before and after its
  // item area (either pointer may be NULL); 0 here.
  virtual int GetColumnExtent(int nColumn, int* pExtraBefore, int* pExtraAfter);
  virtual int GetRowExtent(int nRow, int* pExtraBefore, int* pExtraAfter);
  // Asked before a column's or row's cells are walked; true skips it and
  // ends the painting walk.
  virtual bool OnPreWalkColumn(int nColumn, DWORD dwFlags);
  virtual bool OnPreWalkRow(int nRow, DWORD dwFlags);
  // Paints one cell; setting either stop flag ends the walk. The row walk
  // passes the row's own flag first, the column walk the overall flag.
  virtual bool PaintItemCell(CDC& dc, LPARAM lReserved, int nColumnOrdinal, int nRowOrdinal,
                             int nColumn, int nRow, const RECT& rcCell, const RECT& rcItem,
                             const RECT& rcVisibleRange, bool& bStopFirst, bool& bStopSecond,
                             DWORD dwFlags, bool bFocus);
  // Walk the visible columns of one row, or the visible rows of one column.
  virtual bool PaintItemsAlongRow(CDC& dc, LPARAM lReserved, const RECT& rcRow,
                                  const RECT& rcItemArea, int nRowOrdinal, int nRow,
                                  const RECT& rcVisibleRange, bool& bStop, DWORD dwFlags,
                                  bool bFocus);
  virtual bool PaintItemsAlongColumn(CDC& dc, LPARAM lReserved, const RECT& rcColumn,
                                     const RECT& rcItemArea, int nColumnOrdinal, int nColumn,
                                     const RECT& rcVisibleRange, bool& bStop, DWORD dwFlags,
                                     bool bFocus);
  virtual void PaintViewBackground(CDC& dc, bool bFocus);
  virtual void PaintVisibleItems(CDC& dc, bool bFocus);
  // The focus is this window or one of its descendants.
  virtual bool HasFocusWithin();
  virtual void PaintFocusRect(CDC& dc, const RECT& rc, LPARAM lParam1 = 0, LPARAM lParam2 = 0);
  // A system colour, or the painter's with the extended style's bit 31.
  virtual COLORREF GetItemColor(int nSysColor);
  // One of the painter's twelve face brushes: kind 1, 2, other (0
  // included) mix the face towards the highlight by 1/2, 3/5, 4/5; kinds
  // -1, -2, -3 the shadow towards the face by 1/2, 2/5, 1/5. The painter
  // owns it.
  virtual CBrush* GetItemBrush(int nKind);
  virtual CFont* GetDefaultFont();
  // Asked before a new visible-range record is accepted; true here.
  virtual bool PrepareVirtualRange(const VIRTUAL_RANGE& next, const VIRTUAL_RANGE& prev);
  // Builds the record; an equal one is accepted without asking, a new one
  // only when PrepareVirtualRange agrees.
  virtual bool UpdateVirtualRange(int xPos, int xPosOld, int xLimit, int xPage, int yPos,
                                  int yPosOld, int yLimit, int yPage, bool xAtBegin, bool xAtEnd,
                                  bool yAtBegin, bool yAtEnd);

// CExtScrollWnd overrides
  CSize GetScrollTotalSize() override;
  CSize GetScrollPageSize(int nDirection) override;
  CSize GetScrollLineSize(int nDirection) override;
  bool AutoHidesScrollBars(bool bHorz) override;
  bool TracksThumbPosition(bool bHorz) override;
  CPoint GetPaintOffset() override;
  void GetScrollBarState(CSize sizeClient, CSize& needBars, CSize& range, CPoint& move,
                         bool bInsideClient) override;
  bool OnScrollCode(UINT nScrollCode, int nPos, bool bDoScroll) override;
  bool ScrollByOffset(int dx, int dy, bool bDoScroll) override;
  void UpdateScrollBars() override;
  void OnPaintScrollContent(CDC& dc) override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;

 protected:
  DWORD m_dwScrollItemWndStyle;
  DWORD m_dwScrollItemWndStyleEx;

// Implementation
  SCROLL_TYPE ScrollTypeOf(bool bHorz) const;
  // One axis of UpdateScrollBars: enables or disables its bar and sets its
  // range, page and (virtual axes) position marker.
  void UpdateAxisBar(bool bHorz, bool bNeeded, const CSize& sizeClient, const CSize& sizeBars,
                     const CSize& range, bool bBothWereScrollable);
};
