#include "uilib/gridcells/CExtGridInplaceSlider.h"

#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridCellSlider.h"

#include <oleauto.h>

// The run-time class names the frame's control class as its base.
IMPLEMENT_DYNAMIC(CExtGridInplaceSlider, CExtSliderWnd)

CExtGridInplaceSlider::CExtGridInplaceSlider(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo,
                                             LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                             INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                             const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                             LONG nLastEditedRowNo)
    : CExtGIE<CExtSliderWnd>(wndGrid, cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                             rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo),
      m_nPosLastValid(0),
      m_nPosInitial(0) {
  CExtGridCellCatalogue::EnsureLinked();
}

CExtGridInplaceSlider::~CExtGridInplaceSlider() {}

COLORREF CExtGridInplaceSlider::GetEditorBackColor() const { return m_clrBackground; }

bool CExtGridInplaceSlider::CreateEditorWindow() {
  CExtGridCell::InplaceEditOptions_t options;
  if (!BeginEditorWindow(options)) return false;
  CExtGridWnd* pGrid = m_pWndGrid;
  CExtGridCell& cell = *m_pCell;
  COLORREF clrText = COLORREF(-1), clrBack = COLORREF(-1);
  QueryEditorColors(options, clrText, clrBack);
  if (clrBack == COLORREF(-1)) clrBack = pGrid->GetItemColor(COLOR_WINDOW);
  SetBkColor(clrBack);

  m_nFrameFlags |= GIE_FRAME_CREATING;
  if (!Create(WS_CHILD | TBS_TOOLTIPS, m_rcInplaceControl, pGrid, 0xFFFF)) {
    delete this;
    return false;
  }
  SendMessage(WM_SETFONT, WPARAM(m_fontEditor.GetSafeHandle()), TRUE);
  SendMessage(TBM_SETTIPSIDE, TBTS_BOTTOM, 0);
  if ((cell.GetStyle() & CExtGridCell::__EGCS_READ_ONLY) != 0 || options.m_bReadOnly) EnableWindow(FALSE);
  // Slider cells keep their sizes and range in public members; other cells
  // edited by a slider get the slider cell's defaults.
  INT nLine = 1, nPage = 20, nMin = 0, nMax = 100, nPos = 0;
  if (const CExtGridCellSlider* pSlider =
          cell.IsKindOf(RUNTIME_CLASS(CExtGridCellSlider))
              ? static_cast<const CExtGridCellSlider*>(&cell)
              : NULL) {
    nLine = pSlider->m_nLineSize;
    nPage = pSlider->m_nPageSize;
    nMin = pSlider->m_nRangeMin;
    nMax = pSlider->m_nRangeMax;
  }
  VARIANT v;
  ::VariantInit(&v);
  cell.GetVariant(v);
  if (v.vt == VT_I4) nPos = INT(v.lVal);
  ::VariantClear(&v);
  SendMessage(TBM_SETLINESIZE, 0, LPARAM(nLine));
  SendMessage(TBM_SETPAGESIZE, 0, LPARAM(nPage));
  SendMessage(TBM_SETRANGEMIN, FALSE, LPARAM(nMin));
  SendMessage(TBM_SETRANGEMAX, FALSE, LPARAM(nMax));
  SendMessage(TBM_SETPOS, TRUE, LPARAM(nPos));
  m_nPosInitial = m_nPosLastValid = nPos;
  return ShowEditorWindow();
}

bool CExtGridInplaceSlider::VerifyPos(INT, INT, INT& nPosNew, bool bEndEdit) {
  return m_pCell->VerifyInplaceSliderPos(m_hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                         m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, nPosNew, bEndEdit);
}

bool CExtGridInplaceSlider::VerifyCurrentPos(bool bEndEdit) {
  const HWND hWnd = m_hWnd;
  if (hWnd == NULL) return false;
  INT nPos = INT(SendMessage(TBM_GETPOS, 0, 0));
  const bool bAccepted = VerifyPos(m_nPosInitial, m_nPosLastValid, nPos, bEndEdit);
  // A hook that destroyed the window took the object with it.
  if (!::IsWindow(hWnd)) return false;
  if (bAccepted) m_nPosLastValid = nPos;
  return bAccepted;
}

void CExtGridInplaceSlider::EndEdit(bool bSave) {
  const HWND hWnd = m_hWnd;
  m_pCell->ApplyInplaceSliderPos(hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                 m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, m_nPosLastValid, bSave);
  // From here on the object may be gone with its window.
  if (hWnd != NULL && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}

LRESULT CExtGridInplaceSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The cell is asked first, also while the edit ends.
  LRESULT lResult = 0;
  if (CellWindowProc(lResult, message, wParam, lParam) || HandleEndMessage(lResult, message, wParam, lParam))
    return lResult;
  return CExtGIE<CExtSliderWnd>::WindowProc(message, wParam, lParam);
}
