#pragma once
// CCard: one colour card of the test, a static control painted as a rounded
// rectangle of its colour on white. A picked card turns white and stops
// reacting; the page it sits on does the picking.

#include "classlib/CStdControls.h"

class CCard : public CStatic {
  DECLARE_DYNAMIC(CCard)

 public:
  enum { kNoIndex = 10 };

  CCard();

// Attributes
  COLORREF m_clrCard;   // white when not set or after the card was picked
  int m_nColourIndex;   // into the page's colour or grey table; kNoIndex when none
  bool m_bSelectable;   // the card can still be picked

// Operations
  void SetColour(COLORREF clr, int nIndex);
  // Marks the card picked: white and no longer selectable.
  void Clear();

// CStatic overrides
  // The card's text is always empty.
  BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID = 0xFFFF) override;

 protected:
  void OnPaint();

  DECLARE_MESSAGE_MAP()
};
