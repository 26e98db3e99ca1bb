#pragma once
// CExtGridWnd: the grid window, on the grid base window. So far it adds the
// cell background-colour hook that the painters ask while they fill a cell.
//
// FIXME: only the base window and what the painters read stand yet; the
// data provider, cells and their painting, editing and sorting come with
// the grid window work.

#include "uilib/grid/CExtGridBaseWnd.h"

class CExtGridWnd : public CExtGridBaseWnd {
  DECLARE_DYNCREATE(CExtGridWnd)

 public:
  CExtGridWnd();
  ~CExtGridWnd() override;

// Overrideables
  // A data cell's own background colour (flags: the paint flags), or -1 for
  // the look's.
  virtual COLORREF OnGridQueryBackgroundColor(LONG nColNo, LONG nRowNo, DWORD dwFlags);
};
