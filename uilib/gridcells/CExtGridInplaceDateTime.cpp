#include "uilib/gridcells/CExtGridInplaceDateTime.h"

#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridCellDateTime.h"

// The run-time class names the field editor as its base.
IMPLEMENT_DYNAMIC(CExtGridInplaceDateTime, CExtDateTimeWnd)

namespace {

COleDateTime NullDateTime() {
  COleDateTime dt(0.0);
  dt.SetStatus(COleDateTime::null);
  return dt;
}

}  // namespace

CExtGridInplaceDateTime::CExtGridInplaceDateTime(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo,
                                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                 INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                 const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                                 LONG nLastEditedRowNo)
    : CExtGIED<CExtGIE<CExtDateTimeWnd>>(wndGrid, cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                         nRowType, rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo,
                                         nLastEditedRowNo),
      m_dtLastValid(NullDateTime()),
      m_dtInitial(NullDateTime()) {
  CExtGridCellCatalogue::EnsureLinked();
}

CExtGridInplaceDateTime::~CExtGridInplaceDateTime() {}

bool CExtGridInplaceDateTime::CreateEditorWindow() {
  CExtGridCell::InplaceEditOptions_t options;
  if (!CreateFieldEditorWindow(options)) return false;
  if (const CExtGridCellDateTime* pCell =
          m_pCell->IsKindOf(RUNTIME_CLASS(CExtGridCellDateTime))
              ? static_cast<const CExtGridCellDateTime*>(m_pCell)
              : NULL) {
    const int nMode = pCell->GetMode();
    SetMode(nMode);
    const INT nClock = pCell->GetTimeFormat();
    SetTimeFormat(nClock == CLOCK_12 || nClock == CLOCK_24 ? nClock : CLOCK_LOCALE);
    if (nMode != MODE_TIME)
      for (int i = 0; i < 3; ++i) ShowField(ITEM_TYPE(IT_YEAR + i), pCell->IsFieldVisible(i), false);
    if (nMode != MODE_DATE)
      for (int i = 3; i < 7; ++i) ShowField(ITEM_TYPE(IT_YEAR + i), pCell->IsFieldVisible(i), false);
    m_dtInitial = m_dtLastValid = pCell->GetValue();
  }
  SetDateTime(m_dtInitial, false, true);
  return FinishEditorWindow();
}

bool CExtGridInplaceDateTime::VerifyDateTime(const COleDateTime&, const COleDateTime&, COleDateTime& dtNew,
                                             bool bEndEdit) {
  return m_pCell->VerifyInplaceDateTime(m_hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                        m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, dtNew, bEndEdit);
}

bool CExtGridInplaceDateTime::VerifyCurrentDateTime(bool bEndEdit) {
  const HWND hWnd = m_hWnd;
  if (hWnd == NULL) return false;
  COleDateTime dt = GetDateTime();
  const bool bAccepted = VerifyDateTime(m_dtInitial, m_dtLastValid, dt, bEndEdit);
  // A hook that destroyed the window took the object with it.
  if (!::IsWindow(hWnd)) return false;
  if (bAccepted) m_dtLastValid = dt;
  return bAccepted;
}

void CExtGridInplaceDateTime::EndEdit(bool bSave) {
  const HWND hWnd = m_hWnd;
  const COleDateTime dt = m_dtLastValid;
  m_pCell->ApplyInplaceDateTime(hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, dt, bSave);
  // From here on the object may be gone with its window.
  if (hWnd != NULL && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}
