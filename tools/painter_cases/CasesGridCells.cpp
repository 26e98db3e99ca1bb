// The grid's cell types, each as an inner cell in the states a user meets
// (normal, selected, hovered, focused, read-only, empty), and the
// editors over cells. Header cells are drawn where they belong, in the
// outer rows of the grid cases.

#include "tools/painter_cases/GridCellSample.h"

#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellBool.h"
#include "uilib/gridcells/CExtGridCellCheckBox.h"
#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellCurrency.h"
#include "uilib/gridcells/CExtGridCellDateTime.h"
#include "uilib/gridcells/CExtGridCellDuration.h"
#include "uilib/gridcells/CExtGridCellFraction.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridCellNumber.h"
#include "uilib/gridcells/CExtGridCellPassword.h"
#include "uilib/gridcells/CExtGridCellPercentage.h"
#include "uilib/gridcells/CExtGridCellProgress.h"
#include "uilib/gridcells/CExtGridCellSlider.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/gridcells/CExtGridCellUpDown.h"
#include "uilib/gridcells/CExtGridCellVariant.h"

#include <oleauto.h>

#include <functional>
#include <memory>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

typedef std::function<CExtGridCell*(bool bEmpty)> MakeCell;

VARIANT R8(double d) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = d;
  return v;
}

template <class T>
CExtGridCell* Number(bool bEmpty, double d) {
  T* p = new T;
  if (!bEmpty) p->AssignValue(R8(d));
  return p;
}

template <class T>
CExtGridCell* Text(bool bEmpty, const char* s) {
  T* p = new T;
  if (!bEmpty) p->SetText(s);
  return p;
}

CExtGridCell* Slider(bool bEmpty) {
  CExtGridCellSlider* p = new CExtGridCellSlider;
  if (!bEmpty) p->SetPos(35);
  return p;
}

CExtGridCell* DateTime(bool bEmpty) {
  CExtGridCellDateTime* p = new CExtGridCellDateTime;
  if (!bEmpty) p->SetValue(COleDateTime(2026, 12, 13, 11, 20, 0));
  return p;
}

CExtGridCell* Duration(bool bEmpty) {
  CExtGridCellDuration* p = new CExtGridCellDuration;
  if (!bEmpty) p->SetValue(COleDateTimeSpan(1.5));
  return p;
}

void PaintCell(const Paint& p, const MakeCell& make) {
  std::unique_ptr<CExtGridCell> pCell(make(p.nState == 5));
  if (!pCell) return;
  if (p.nState == 4) pCell->ModifyStyle(CExtGridCell::__EGCS_READ_ONLY);
  painter_cases::PaintOneCellGrid(p, *pCell, p.nState == 2, [&](CExtGridWnd& grid) {
    if (p.nState == 1) grid.SelectRange(CRect(0, 0, 0, 0), true, false, false);
    if (p.nState == 3) grid.SetFocusedCell(CPoint(0, 0), false, false, false, false);
  });
}

// An editor open over a cell of a shown grid (state 1: a read-only cell),
// copied from the grid's window, where the editor, a window of its own,
// lies over the cell.
void PaintEditor(const Paint& p, const MakeCell& make) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000) return;
  typedef CExtGridBaseWnd G;
  typedef CExtScrollItemWnd SIW;
  CWnd frame;
  if (!frame.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)),
                      "", WS_POPUP, 0, 0, p.rc.Width(), p.rc.Height(), NULL, NULL))
    return p.CouldNotMake("the grid's frame");
  CExtGridWnd grid;
  grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS, 0, false);
  if (!grid.Create(&frame, CRect(0, 0, p.rc.Width(), p.rc.Height()), 100,
                   SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS | G::GRID_HORZ_LINES |
                       G::GRID_VERT_LINES,
                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)) {
    frame.DestroyWindow();
    return p.CouldNotMake("the grid");
  }
  grid.SetDefaultColumnWidth(p.rc.Width() - 4, false);
  grid.SetDefaultRowHeight(p.rc.Height() / 2 - 2, false);
  grid.SetColumnCount(1, false);
  grid.SetRowCount(2, false);
  std::unique_ptr<CExtGridCell> pCell(make(false));
  if (p.nState == 1) pCell->ModifyStyle(CExtGridCell::__EGCS_READ_ONLY);
  grid.SetCellRange(0, 0, pCell.get(), 1, 2, 0, 0, false);
  grid.UpdateScrollBars();
  frame.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  CRect rcCell, rcInner;
  LONG nVc = -1, nVr = -1;
  HWND hEditor = NULL;
  CExtGridCell* pStored = grid.GetCell(0, 0);
  if (pStored != NULL && grid.CalcCellRects(0, 0, 0, 0, &rcCell, &rcInner, &nVc, &nVr))
    hEditor = pStored->CreateInplaceEditor(grid, nVc, nVr, 0, 0, 0, 0, rcCell, rcInner, rcInner, -1, -1);
  frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  if (painter_cases::PumpPending()) {
    CClientDC dcGrid(&grid);
    ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), dcGrid.GetSafeHdc(), 0, 0,
             SRCCOPY);
    // The cells show themselves, buttons and all, but where the editor lies
    // over them.
    CRect rcEditor(0, 0, 0, 0);
    if (hEditor != NULL && ::IsWindow(hEditor) && ::IsWindowVisible(hEditor)) {
      ::GetWindowRect(hEditor, &rcEditor);
      ::MapWindowPoints(NULL, grid.m_hWnd, reinterpret_cast<POINT*>(&rcEditor), 2);
    }
    painter_cases::TellStoredCellButtons(p, grid, rcEditor);
  } else {
    p.Failed("the grid's painting did not settle");
  }
  if (hEditor != NULL && ::IsWindow(hEditor)) ::SendMessageA(hEditor, WM_KEYDOWN, VK_ESCAPE, 0);
  grid.DestroyWindow();
  frame.DestroyWindow();
}

}  // namespace

namespace painter_cases {

namespace {

// One column, one row, in a hidden window for the whole run.
struct CellSample {
  CWnd frame;
  CExtGridWnd grid;
  bool bReady = false;
  CellSample() {
    typedef CExtGridBaseWnd G;
    typedef CExtScrollItemWnd SIW;
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0, 300, 100,
                        NULL, NULL))
      return;
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS | G::GRID_EX_HOVER_INNER | G::GRID_EX_HL_HOVER_INNER,
                                    0, false);
    if (!grid.Create(&frame, CRect(0, 0, 300, 100), 100,
                     SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS |
                         G::GRID_SELECTION_WITHOUT_FOCUS,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS))
      return;
    grid.SetColumnCount(1, false);
    grid.SetRowCount(1, false);
    bReady = true;
  }
};

}  // namespace

void TellDisabledCellButtons(const Paint& p, const CExtGridWnd& grid, const CExtGridCell& cell,
                             LONG nColNo, LONG nRowNo, DWORD dwAreaFlags, const CRect& rcCell,
                             const CRect& rcCovered, CPoint ptOffset) {
  if (p.pDisabledParts == nullptr) return;
  bool bAnyDisabled = false;
  for (INT nType = 0; nType <= 3; ++nType)
    bAnyDisabled = bAnyDisabled || (cell.QueryButtonInfo(nType) && !cell.IsButtonEnabled(nType));
  if (!bAnyDisabled) return;
  typedef CExtGridHitTestInfo HT;
  bool arrFound[4] = {false, false, false, false};
  // The up and down buttons share a column, one over the other; a button is
  // never narrower than the step.
  const int kStep = 3;
  for (const int y : {rcCell.top + rcCell.Height() / 4, rcCell.top + rcCell.Height() * 3 / 4})
    for (int x = rcCell.left; x < rcCell.right; x += kStep) {
      HT ht{CPoint(x, y)};
      ht.m_nColNo = ht.m_nVisibleColNo = nColNo;
      ht.m_nRowNo = ht.m_nVisibleRowNo = nRowNo;
      ht.m_dwAreaFlags = dwAreaFlags;
      ht.m_rcCell = ht.m_rcInner = rcCell;
      cell.RefineHitTest(grid, ht);
      if ((ht.m_dwAreaFlags & HT::PART_BUTTON) == 0 || ht.m_nPartIndex < 0 || ht.m_nPartIndex > 3 ||
          arrFound[ht.m_nPartIndex])
        continue;
      arrFound[ht.m_nPartIndex] = true;
      if (cell.IsButtonEnabled(ht.m_nPartIndex)) continue;
      CRect rcButton = ht.m_rcPart, rcOver;
      if (rcOver.IntersectRect(&rcButton, &rcCovered)) {
        // An editor reaching over the button's top or bottom rows leaves the
        // rest of it to show; over any more of it, the button is not told.
        if (rcOver.left > rcButton.left || rcOver.right < rcButton.right) continue;
        if (rcOver.top == rcButton.top)
          rcButton.top = rcOver.bottom;
        else if (rcOver.bottom == rcButton.bottom)
          rcButton.bottom = rcOver.top;
        else
          continue;
        if (rcButton.IsRectEmpty()) continue;
      }
      rcButton.OffsetRect(ptOffset);
      p.DisabledPart(rcButton);
    }
}

void TellStoredCellButtons(const Paint& p, CExtGridWnd& grid, const CRect& rcCovered) {
  for (LONG nRow = 0; nRow < grid.GetRowCount(); ++nRow)
    for (LONG nCol = 0; nCol < grid.GetColumnCount(); ++nCol) {
      const CExtGridCell* pStored = grid.GetCell(nCol, nRow);
      CRect rcCell, rcInner;
      LONG nVc = -1, nVr = -1;
      if (pStored == NULL || !grid.CalcCellRects(nCol, nRow, 0, 0, &rcCell, &rcInner, &nVc, &nVr))
        continue;
      TellDisabledCellButtons(p, grid, *pStored, nCol, nRow, CExtGridHitTestInfo::AREA_INNER,
                              rcCell, rcCovered, p.rc.TopLeft());
    }
}

void PaintOneCellGrid(const Paint& p, CExtGridCell& cell, bool bHovered,
                      const std::function<void(CExtGridWnd&)>& fnState) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000) return;
  static CellSample sample;
  if (!sample.bReady) return p.CouldNotMake("the one-cell grid");
  CExtGridWnd& grid = sample.grid;
  grid.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  grid.SetDefaultColumnWidth(p.rc.Width(), false);
  grid.SetDefaultRowHeight(p.rc.Height(), false);
  grid.SetCellRange(0, 0, NULL, 1, 1, 0, 0, false);
  grid.SetCellRange(0, 0, &cell, 1, 1, 0, 0, false);
  grid.UpdateScrollBars();
  grid.ClearSelection(false, false);
  grid.SetFocusedCell(CPoint(-1, -1), false, false, false, false);
  grid.m_htHover.Empty();
  if (fnState) fnState(grid);
  if (bHovered) {
    grid.m_htHover.m_dwAreaFlags = CExtGridHitTestInfo::AREA_INNER;
    grid.m_htHover.m_nColNo = 0;
    grid.m_htHover.m_nRowNo = 0;
  }
  Surface surface(p.rc.Width(), p.rc.Height());
  if (surface.IsValid()) {
    surface.dc().FillSolidRect(0, 0, p.rc.Width(), p.rc.Height(), RGB(255, 0, 255));
    grid.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc().GetSafeHdc()), PRF_CLIENT);
    ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), surface.dc().GetSafeHdc(), 0, 0,
             SRCCOPY);
    TellStoredCellButtons(p, grid, CRect(0, 0, 0, 0));
  }
  grid.m_htHover.Empty();
  grid.SetCellRange(0, 0, NULL, 1, 1, 0, 0, false);
}

}  // namespace painter_cases

PAINTER_CASES(GridCells) {
  const std::vector<std::string> kStates = {"normal", "selected", "hovered", "focused", "read-only", "empty"};
  const CSize kCell(110, 22);
  struct Kind {
    const char* name;
    MakeCell make;
  };
  const Kind kKinds[] = {
      {"text cell", [](bool e) { return Text<CExtGridCellString>(e, "Text cell"); }},
      {"text cell in provider memory", [](bool e) { return Text<CExtGridCellStringDM>(e, "Light text"); }},
      {"password cell", [](bool e) { return Text<CExtGridCellPassword>(e, "secret"); }},
      {"variant cell (number)", [](bool e) { return Number<CExtGridCellVariant>(e, 42.5); }},
      {"number cell", [](bool e) { return Number<CExtGridCellNumberBase>(e, 1234.25); }},
      {"currency cell", [](bool e) { return Number<CExtGridCellCurrency>(e, -1234.5); }},
      {"percentage cell", [](bool e) { return Number<CExtGridCellPercentage>(e, 0.125); }},
      {"fraction cell", [](bool e) { return Number<CExtGridCellFraction>(e, 2.75); }},
      {"scientific cell", [](bool e) { return Number<CExtGridCellScientific>(e, 1234.5); }},
      {"boolean cell",
       [](bool e) {
         CExtGridCellBool* p = new CExtGridCellBool;
         if (!e) p->SetValue(true);
         return static_cast<CExtGridCell*>(p);
       }},
      {"check box cell",
       [](bool e) {
         CExtGridCellCheckBox* p = new CExtGridCellCheckBox;
         if (!e) {
           p->SetText("Checked");
           p->ApplyCheckState(1);
         }
         return static_cast<CExtGridCell*>(p);
       }},
      {"check box cell, three states",
       [](bool e) {
         CExtGridCellCheckBox* p = new CExtGridCellCheckBox;
         p->SetThreeState(true);
         if (!e) {
           p->SetText("Indeterminate");
           p->ApplyCheckState(2);
         }
         return static_cast<CExtGridCell*>(p);
       }},
      {"radio cell",
       [](bool e) {
         CExtGridCellRadioButton* p = new CExtGridCellRadioButton;
         if (!e) {
           p->SetText("Chosen");
           p->ModifyStyle(CExtGridCell::__EGCS_CHECKED);
         }
         return static_cast<CExtGridCell*>(p);
       }},
      {"combo box cell",
       [](bool e) {
         CExtGridCellComboBox* p = new CExtGridCellComboBox;
         if (!e) {
           for (const char* s : {"North", "East", "South"}) p->InsertString(s);
           p->SetCurSel(1, true);
         }
         return static_cast<CExtGridCell*>(p);
       }},
      {"drop-down list cell",
       [](bool e) {
         CExtGridCellDropListComboBox* p = new CExtGridCellDropListComboBox;
         if (!e) {
           for (const char* s : {"North", "East", "South"}) p->InsertString(s);
           p->SetCurSel(2, true);
         }
         return static_cast<CExtGridCell*>(p);
       }},
      {"check-list cell",
       [](bool e) {
         CExtGridCellCheckListComboBox* p = new CExtGridCellCheckListComboBox;
         if (!e) {
           for (const char* s : {"Red", "Green", "Blue"}) p->InsertString(s);
           p->GetItemInfo(0)->m_nCheck = p->GetItemInfo(2)->m_nCheck = 1;
         }
         return static_cast<CExtGridCell*>(p);
       }},
      {"up-down cell", [](bool e) { return Number<CExtGridCellUpDown>(e, 7); }},
      {"rectangle side cell",
       [](bool e) {
         CExtGridCellUpDownRectPart* p = new CExtGridCellUpDownRectPart;
         p->m_nSide = CExtGridCellUpDownRectPart::SIDE_RIGHT;
         if (!e) p->SetText("12");
         return static_cast<CExtGridCell*>(p);
       }},
      {"colour channel cell",
       [](bool e) {
         CExtGridCellUpDownColorPart* p = new CExtGridCellUpDownColorPart;
         p->m_nChannel = CExtGridCellUpDownColorPart::CHANNEL_GREEN;
         if (!e) p->SetText("128");
         return static_cast<CExtGridCell*>(p);
       }},
      {"IP address cell", [](bool e) { return Text<CExtGridCellIPAddress>(e, "192.168.0.1"); }},
      {"slider cell", &Slider},
      {"date-time cell", &DateTime},
      {"duration cell", &Duration},
      {"progress cell, 45 %",
       [](bool e) {
         CExtGridCellProgress* p = new CExtGridCellProgress;
         p->m_nPos = e ? 0 : 45;
         p->m_nTextMode = CExtGridCellProgress::TEXT_PERCENT;
         p->ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_CENTER);
         return static_cast<CExtGridCell*>(p);
       }},
      {"progress cell, reversed, own colours",
       [](bool e) {
         CExtGridCellProgress* p = new CExtGridCellProgress;
         p->m_nOrientationFlags = CExtGridCellProgress::PROGRESS_REVERSED;
         p->m_nPos = e ? 0 : 60;
         p->m_clrBar1 = RGB(0, 96, 0);
         // The caller's own colours, chosen so that the white text reads on
         // the whole bar: a lighter end (160, 224, 160) gave 2.85 : 1.
         p->m_clrBar2 = RGB(64, 160, 64);
         p->m_clrTextOverBar = RGB(255, 255, 255);
         p->m_nTextMode = CExtGridCellProgress::TEXT_CELL_AND_PERCENT;
         p->SetText("Copy");
         p->ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_RIGHT);
         return static_cast<CExtGridCell*>(p);
       }},
  };
  for (const Kind& k : kKinds) {
    const MakeCell make = k.make;
    AddCase({"Grid cells", k.name, "PaintContent", kStates, kCell,
             [make](const Paint& p) { PaintCell(p, make); }});
  }
  const Kind kEditors[] = {
      {"text editor over a cell", [](bool) { return Text<CExtGridCellString>(false, "Edited text"); }},
      {"slider editor over a cell", [](bool) { return Slider(false); }},
      {"IP address editor over a cell", [](bool) { return Text<CExtGridCellIPAddress>(false, "10.0.12.255"); }},
      {"date-time editor over a cell", [](bool) { return DateTime(false); }},
      {"duration editor over a cell", [](bool) { return Duration(false); }},
  };
  for (const Kind& k : kEditors) {
    const MakeCell make = k.make;
    AddCase({"Grid cells", k.name, "CreateInplaceEditor", {"editing", "read-only"}, CSize(130, 48),
             [make](const Paint& p) { PaintEditor(p, make); }});
  }
}
