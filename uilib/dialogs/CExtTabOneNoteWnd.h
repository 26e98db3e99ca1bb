#pragma once
// CExtTabOneNoteWnd: a tab strip drawn like the coloured tabs of a notebook.
//
// Every item has its own pair of fill colours, light and dark: the caller
// gives them, or they come in turn from a table of seven pastel pairs.
// Items are slanted tabs with a gradient fill; the selected one lies on top
// of its neighbours, and the area between the strip and its page is
// painted in the selected item's dark colour so that the tab merges with
// the page. Items keep their colours when they are dragged.

#include "uilib/dialogs/CExtTabWnd.h"

class CExtTabOneNoteWnd : public CExtTabWnd {
  DECLARE_DYNCREATE(CExtTabOneNoteWnd)

 public:
  // An item with its two fill colours.
  class TAB_ITEM_INFO_ONENOTE : public TAB_ITEM_INFO {
   public:
    TAB_ITEM_INFO_ONENOTE(CExtTabWnd* pWndTab, LPCTSTR lpszText, const CExtCmdIcon* pIcon,
                          DWORD dwStyle, LPARAM lParam, COLORREF clrLight, COLORREF clrDark);

    COLORREF GetColorLight() const { return m_clrLight; }
    COLORREF GetColorDark() const { return m_clrDark; }
    void SetColors(COLORREF clrLight, COLORREF clrDark) {
      m_clrLight = clrLight;
      m_clrDark = clrDark;
    }

   private:
    COLORREF m_clrLight;
    COLORREF m_clrDark;
  };

  // Layout numbers of the notebook tabs.
  enum : INT {
    kSlant = 16,          // the slanted leading edge
    kItemThickness = 19,  // every item, across the strip
    kItemGrowth = 3,      // every item, along the strip
    kGradientOvershoot = 20,
  };
  static const INT kDefaultColorCount = 7;

  CExtTabOneNoteWnd();
  ~CExtTabOneNoteWnd() override;

  // The colour pair of the table row colourIndex modulo 7; a negative index
  // gives the look's face colour for both.
  static void GetDefaultItemColors(INT nColorIndex, COLORREF* pclrLight, COLORREF* pclrDark);

  // As the base insertion, with the item's colours: when either is
  // COLORREF(-1) both come from the table at the next colour index, which
  // then moves on by one.
  TAB_ITEM_INFO_ONENOTE* InsertItem(LPCTSTR lpszText, const CExtCmdIcon* pIcon = NULL,
                                    DWORD dwItemStyle = 0, INT nIndex = -1, LPARAM lParam = 0,
                                    COLORREF clrLight = COLORREF(-1),
                                    COLORREF clrDark = COLORREF(-1), bool bUpdate = false);
  INT GetNextColorIndex() const { return m_nNextColorIndex; }

// Overrideables
  // The five colours of an item in a state; any pointer may be NULL. The
  // fills are the item's own unless it is hovered and enabled.
  virtual void GetItemColors(INT nIndex, bool bSelected, bool bHover, bool bEnabled,
                             COLORREF* pclrBorderOuter, COLORREF* pclrBorderInner,
                             COLORREF* pclrFillLight, COLORREF* pclrFillDark,
                             COLORREF* pclrText);

// CExtTabWnd overrides
  // Items of the strip take the table's colours in turn.
  TAB_ITEM_INFO* NewItem(LPCTSTR lpszText, const CExtCmdIcon* pIcon, DWORD dwItemStyle,
                         LPARAM lParam) override;
  bool IsOneNoteTabStrip() const override;
  bool RepaintsOnItemHover() override;
  void GetStripMargins(INT& nMarginBefore, INT& nMarginAfter, INT& nMarginAcross) override;
  void AdjustItemSize(TAB_ITEM_INFO* pTii, CDC* pDC, CSize& size) override;
  void PaintStripBackground(CDC& dc, const CRect& rcClient, const CRect& rcTabItemsArea,
                            const CRect& rcTabNearBorderArea, DWORD dwOrientation,
                            bool bGroupedMode) override;
  void PaintItem(CDC& dc, const CRect& rcTabItemsArea, INT nIndex, TAB_ITEM_INFO* pTii,
                 bool bTopLeft, bool bHorizontal, bool bSelected, bool bCenteredText,
                 bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
                 const CRect& rcItem, const CSize& sizeText, CFont* pFont, LPCTSTR lpszText,
                 CExtCmdIcon* pIcon) override;
  BOOL Create(CWnd* pParentWnd, const RECT& rcWnd = CRect(0, 0, 0, 0),
              UINT nDlgCtrlID = UINT(-1),
              DWORD dwWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
              DWORD dwTabStyle = ORIENT_TOP, CCreateContext* pContext = NULL) override;

// CWnd overrides
  void PreSubclassWindow() override;

 protected:
  // The strip style a subclassed notebook strip starts with.
  static const DWORD kSubclassedStyle = 0x00405340;

  INT m_nNextColorIndex;
};
