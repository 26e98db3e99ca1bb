#include "uilib/gridcells/CExtGridCellDuration.h"

#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/CExtGridInplaceDuration.h"

#include <oleauto.h>

#include <cmath>
#include <cstdio>

IMPLEMENT_SERIAL(CExtGridCellDuration, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

namespace {

// Half a second in days.
const double kHalfSecond = 0.5 / 86400.0;

bool IsSpanInRange(double lfDays) {
  return lfDays >= -double(CExtDurationWnd::g_nMaxDays) && lfDays <= double(CExtDurationWnd::g_nMaxDays);
}

}  // namespace

CExtGridCellDuration::CExtGridCellDuration(CExtGridDataProvider* pDataProvider)
    : CExtGridCellEx(pDataProvider), m_span(0.0), m_nDurationFlags(0) {
  ModifyStyle(__EGCS_BUTTON_DROPDOWN);
}

CExtGridCellDuration::~CExtGridCellDuration() {}

using grid_cell_steps::FocusAndSelectOnly;
using grid_cell_steps::IsGridAlive;

bool CExtGridCellDuration::TrackDropDown(TrackCellStateInfo_t& _tcsi) {
  // The record's flags name the button: other buttons go to the base.
  if (_tcsi.m_dwFlags != 1) return CExtGridCellEx::TrackDropDown(_tcsi);
  // The base list would drop down empty, a button that shows a box with
  // nothing to choose; the editor is what the cell can change by.
  // A grid that cannot open the editor presses the drop-down button in its
  // place: the guard keeps that from coming back here.
  static bool g_bOpening = false;
  if (g_bOpening) return true;
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  if (hWndGrid == NULL) return false;
  FocusAndSelectOnly(wndGrid, _tcsi.m_nColNo, _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  if (!IsGridAlive(wndGrid, hWndGrid)) return true;
  g_bOpening = true;
  wndGrid.BeginInplaceEdit(_tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo, _tcsi.m_nRowNo,
                           _tcsi.m_nColType, _tcsi.m_nRowType, _tcsi.m_rcCellExtra, _tcsi.m_rcCell,
                           CRect(0, 0, 0, 0), true, NULL);
  g_bOpening = false;
  return true;
}

bool CExtGridCellDuration::OnValueChanging(const COleDateTimeSpan&, const COleDateTimeSpan&) { return true; }

void CExtGridCellDuration::OnValueChanged(const COleDateTimeSpan&, const COleDateTimeSpan&) {}

void CExtGridCellDuration::SetValue(const COleDateTimeSpan& span) {
  COleDateTimeSpan spanNew = span;
  if (double(spanNew) < 0.0) {
    spanNew = COleDateTimeSpan(0.0);
    spanNew.SetStatus(COleDateTimeSpan::valid);
  }
  const COleDateTimeSpan spanOld = m_span;
  if (!OnValueChanging(spanOld, spanNew)) return;
  m_span = spanNew;
  OnValueChanged(spanOld, spanNew);
}

void CExtGridCellDuration::SetContinuousStep(bool bContinuous) {
  if (bContinuous)
    m_nDurationFlags |= DURATION_CONTINUOUS_STEP;
  else
    m_nDurationFlags &= BYTE(~DURATION_CONTINUOUS_STEP);
}

CString CExtGridCellDuration::FormatSpan(const COleDateTimeSpan& span) {
  CString strDays;
  if (!g_ResourceManager->LoadStringById(strDays, IDS_EXT_DURATION_DAYS)) strDays = " Days ";
  const double lfDays = double(span);
  const double r = lfDays >= 0.0 ? lfDays + kHalfSecond : lfDays - kHalfSecond;
  // Each part keeps the span's sign: -0.25 days is "0 Days -6:00:00".
  const long long nDays = (long long)(r);
  const long long nHours = (long long)(r * 24.0) % 24;
  const long long nMinutes = (long long)(r * 1440.0) % 60;
  const long long nSeconds = (long long)(r * 86400.0) % 60;
  CString strText;
  strText.Format("%lld%s%02lld:%02lld:%02lld", nDays, static_cast<LPCSTR>(strDays), nHours, nMinutes, nSeconds);
  return strText;
}

void CExtGridCellDuration::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_span.GetStatus());
    ar << double(m_span);
    ar << BYTE(IsContinuousStep() ? 1 : 0);
    return;
  }
  DWORD dwStatus = 0;
  double lfDays = 0.0;
  BYTE nFlag = 0;
  ar >> dwStatus >> lfDays >> nFlag;
  if (dwStatus > DWORD(COleDateTimeSpan::null) || !std::isfinite(lfDays))
    AfxThrowArchiveException(CArchiveException::badSchema);
  // A stored span beyond the range is read as invalid, whatever its status.
  COleDateTimeSpan span;
  span = lfDays;
  if (span.GetStatus() == COleDateTimeSpan::valid)
    span.SetStatus(COleDateTimeSpan::DateTimeSpanStatus(dwStatus));
  m_span = span;
  SetContinuousStep(nFlag != 0);
}

void CExtGridCellDuration::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellDuration))) {
    const CExtGridCellDuration& o = static_cast<const CExtGridCellDuration&>(other);
    m_span = o.m_span;
    m_nDurationFlags = o.m_nDurationFlags;
    return;
  }
  m_span = COleDateTimeSpan(0.0);
  m_span.SetStatus(COleDateTimeSpan::valid);
  m_nDurationFlags = 0;
}

int CExtGridCellDuration::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellDuration))) {
    const COleDateTimeSpan& spanOther = static_cast<const CExtGridCellDuration&>(other).m_span;
    if (m_span.GetStatus() == COleDateTimeSpan::valid && spanOther.GetStatus() == COleDateTimeSpan::valid) {
      if (double(m_span) < double(spanOther)) return -1;
      if (double(m_span) > double(spanOther)) return 1;
    }
  }
  return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellDuration::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0 || m_span.GetStatus() != COleDateTimeSpan::valid) return;
  strCopy = FormatSpan(m_span);
}

void CExtGridCellDuration::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  switch (m_span.GetStatus()) {
    case COleDateTimeSpan::valid: {
      const double lfDays = double(m_span);
      varCopy.vt = VT_R8;
      varCopy.dblVal = std::trunc((lfDays >= 0.0 ? lfDays + kHalfSecond : lfDays - kHalfSecond) * 86400.0);
      break;
    }
    case COleDateTimeSpan::invalid:
      varCopy.vt = VT_ERROR;
      varCopy.scode = 0;
      break;
    default:
      varCopy.vt = VT_EMPTY;
      break;
  }
}

CExtGridCell* CExtGridCellDuration::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

bool CExtGridCellDuration::CanIncrement() {
  return m_span.GetStatus() == COleDateTimeSpan::valid && IsSpanInRange(double(m_span) + 1.0);
}

bool CExtGridCellDuration::CanDecrement() {
  const double lfNew = double(m_span) - 1.0;
  return m_span.GetStatus() == COleDateTimeSpan::valid && IsSpanInRange(lfNew) && lfNew >= 0.0;
}

bool CExtGridCellDuration::Increment() {
  if (!CanIncrement()) return false;
  m_span = COleDateTimeSpan(double(m_span) + 1.0);
  return true;
}

bool CExtGridCellDuration::Decrement() {
  if (!CanDecrement()) return false;
  m_span = COleDateTimeSpan(double(m_span) - 1.0);
  return true;
}

HWND CExtGridCellDuration::CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                                               LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                               const RECT& rcCellExtra, const RECT& rcCell,
                                               const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                               LONG nLastEditedRowNo) {
  return CreateGridCellEditor<CExtGridInplaceDuration>(*this, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo,
                                                        nRowNo, nColType, nRowType, rcCellExtra, rcCell,
                                                        rcInplaceControl, nLastEditedColNo, nLastEditedRowNo);
}

void CExtGridCellDuration::ApplyInplaceDuration(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                                LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                double lfDuration, LPARAM, LPARAM, bool bSave) {
  if (bSave) SetValue(COleDateTimeSpan(lfDuration));
  wndGrid.OnInplaceDurationApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                   nColType, nRowType, rcCellExtra, rcCell, lfDuration, bSave);
}
