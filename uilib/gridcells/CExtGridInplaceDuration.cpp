#include "uilib/gridcells/CExtGridInplaceDuration.h"

#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridCellDuration.h"

// The run-time class names the field editor as its base.
IMPLEMENT_DYNAMIC(CExtGridInplaceDuration, CExtDurationWnd)

namespace {

COleDateTimeSpan NullSpan() {
  COleDateTimeSpan span(0.0);
  span.SetStatus(COleDateTimeSpan::null);
  return span;
}

}  // namespace

CExtGridInplaceDuration::CExtGridInplaceDuration(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo,
                                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                 INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                 const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                                 LONG nLastEditedRowNo)
    : CExtGIED<CExtGIE<CExtDurationWnd>>(wndGrid, cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                         nRowType, rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo,
                                         nLastEditedRowNo),
      m_spanLastValid(NullSpan()),
      m_spanInitial(NullSpan()) {
  CExtGridCellCatalogue::EnsureLinked();
}

CExtGridInplaceDuration::~CExtGridInplaceDuration() {}

bool CExtGridInplaceDuration::CreateEditorWindow() {
  CExtGridCell::InplaceEditOptions_t options;
  if (!CreateFieldEditorWindow(options)) return false;
  if (const CExtGridCellDuration* pCell =
          m_pCell->IsKindOf(RUNTIME_CLASS(CExtGridCellDuration))
              ? static_cast<const CExtGridCellDuration*>(m_pCell)
              : NULL) {
    SetContinuousStep(pCell->IsContinuousStep());
    m_spanInitial = m_spanLastValid = pCell->GetValue();
  }
  SetDuration(m_spanInitial);
  return FinishEditorWindow();
}

bool CExtGridInplaceDuration::VerifyDuration(const COleDateTimeSpan&, const COleDateTimeSpan&,
                                             COleDateTimeSpan& spanNew, bool bEndEdit) {
  return m_pCell->VerifyInplaceDuration(m_hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                        m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, double(spanNew),
                                        bEndEdit);
}

bool CExtGridInplaceDuration::VerifyCurrentDuration(bool bEndEdit) {
  const HWND hWnd = m_hWnd;
  if (hWnd == NULL) return false;
  COleDateTimeSpan span = GetDuration();
  const bool bAccepted = VerifyDuration(m_spanInitial, m_spanLastValid, span, bEndEdit);
  // A hook that destroyed the window took the object with it.
  if (!::IsWindow(hWnd)) return false;
  if (bAccepted) m_spanLastValid = span;
  return bAccepted;
}

void CExtGridInplaceDuration::EndEdit(bool bSave) {
  const HWND hWnd = m_hWnd;
  m_pCell->ApplyInplaceDuration(hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, double(m_spanLastValid), 0, 0,
                                bSave);
  // From here on the object may be gone with its window.
  if (hWnd != NULL && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}
