#include "uilib/gridcells/CExtGridCellCheckBox.h"

#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/gridcells/CExtGridCellCatalogue.h"


IMPLEMENT_SERIAL(CExtGridCellCheckBox, CExtGridCellString, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellRadioButton, CExtGridCellString, VERSIONABLE_SCHEMA | 1)

// CExtGridCellCheckBox ---------------------------------------------------------------------------

CExtGridCellCheckBox::CExtGridCellCheckBox(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider), m_nCheckBoxFlags(0) {
  ModifyStyle(__EGCS_CHECK, __EGCS_RADIO);
}

CExtGridCellCheckBox::~CExtGridCellCheckBox() {}

void CExtGridCellCheckBox::SetThreeState(bool bOn) {
  m_nCheckBoxFlags = bOn ? BYTE(m_nCheckBoxFlags | CHECKBOX_THREE_STATE) : BYTE(m_nCheckBoxFlags & ~CHECKBOX_THREE_STATE);
}

void CExtGridCellCheckBox::SetTextMode(bool bOn) {
  m_nCheckBoxFlags = bOn ? BYTE(m_nCheckBoxFlags | CHECKBOX_TEXT_MODE) : BYTE(m_nCheckBoxFlags & ~CHECKBOX_TEXT_MODE);
}

INT CExtGridCellCheckBox::GetCheckState() const {
  const DWORD dwStyle = GetStyle();
  if ((dwStyle & __EGCS_CHECK_MASK) == __EGCS_CHECK_INDETERMINATE) return 2;
  return (dwStyle & __EGCS_CHECKED) != 0 ? 1 : 0;
}

INT CExtGridCellCheckBox::ApplyCheckState(INT nCheck) {
  const INT nOld = GetCheckState();
  if (nCheck < 0 || nCheck > 2 || (nCheck == 2 && !IsThreeState()) || (GetStyle() & __EGCS_READ_ONLY) != 0)
    return nOld;
  switch (nCheck) {
    case 0: ModifyStyle(0x10000, 0xB0000); break;
    case 1: ModifyStyle(0x90000, 0x30000); break;
    default: ModifyStyle(0xB0000, 0x30000); break;
  }
  return nOld;
}

void CExtGridCellCheckBox::Serialize(CArchive& ar) {
  CExtGridCellString::Serialize(ar);
  if (ar.IsStoring()) {
    ar << BYTE(m_nCheckBoxFlags & (CHECKBOX_THREE_STATE | CHECKBOX_TEXT_MODE));
  } else {
    BYTE nFlags = 0;
    ar >> nFlags;
    m_nCheckBoxFlags = BYTE(nFlags & (CHECKBOX_THREE_STATE | CHECKBOX_TEXT_MODE));
  }
}

void CExtGridCellCheckBox::Assign(const CExtGridCell& other) {
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellCheckBox))) {
    const CExtGridCellCheckBox& o = static_cast<const CExtGridCellCheckBox&>(other);
    m_nCheckBoxFlags = BYTE(o.m_nCheckBoxFlags & (CHECKBOX_THREE_STATE | CHECKBOX_TEXT_MODE));
    if (o.IsTextMode())
      CExtGridCellEx::Assign(other);
    else
      CExtGridCellString::Assign(other);
    return;
  }
  CExtGridCellString::Assign(other);
  m_nCheckBoxFlags = 0;
}

int CExtGridCellCheckBox::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (IsTextMode()) return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
  return CExtGridCellString::Compare(other, dwStyleMask, dwStyleExMask);
}

void CExtGridCellCheckBox::GetText(CString& strCopy) const {
  strCopy.Empty();
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return;
  if (!IsTextMode()) {
    CExtGridCellString::GetText(strCopy);
    return;
  }
  switch (GetCheckState()) {
    case 1: strCopy = CExtGridCellCatalogue::GetTrueText(); break;
    case 0: strCopy = CExtGridCellCatalogue::GetFalseText(); break;
    default: break;
  }
}

void CExtGridCellCheckBox::SetText(LPCSTR str, bool bAllowChangeDataType) {
  if (!IsTextMode()) {
    CExtGridCellString::SetText(str, bAllowChangeDataType);
    return;
  }
  if (str != NULL && *str != '\0') {
    if (ParseText(str) != S_OK) return;
    const INT nCheck = CExtGridCellCatalogue::IsSameTextNoCase(str, CExtGridCellCatalogue::GetTrueText()) ? 1 : 0;
    if (nCheck != GetCheckState()) ApplyCheckState(nCheck);
    return;
  }
  if (IsThreeState() && (GetStyle() & __EGCS_READ_ONLY) == 0) ModifyStyle(0xB0000, 0x30000);
}

HRESULT CExtGridCellCheckBox::ParseText(LPCSTR sText) const {
  if (!IsTextMode()) return S_OK;
  if (sText == NULL) sText = "";
  return CExtGridCellCatalogue::IsSameTextNoCase(sText, CExtGridCellCatalogue::GetTrueText()) ||
                 CExtGridCellCatalogue::IsSameTextNoCase(sText, CExtGridCellCatalogue::GetFalseText())
             ? S_OK
             : E_FAIL;
}

CExtGridCell* CExtGridCellCheckBox::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

CExtGridCell::InplaceEditOptions_t& CExtGridCellCheckBox::QueryInplaceEditOptions(
    HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
    LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
    InplaceEditOptions_t& options) {
  CExtGridCellString::QueryInplaceEditOptions(hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo,
                                              nRowNo, nColType, nRowType, rcCellExtra, rcCell, options);
  if (IsTextMode()) options.m_bReadOnly = true;
  return options;
}

void CExtGridCellCheckBox::ToggleAt(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                    LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                                    const RECT& rcCell) {
  const INT nState = GetCheckState();
  const INT nNew = IsThreeState() ? (nState + 1) % 3 : (nState == 0 ? 1 : 0);
  const HWND hWndGrid = wndGrid.GetSafeHwnd();
  SetCheck(nNew, wndGrid, nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell);
  if (grid_cell_steps::IsGridAlive(wndGrid, hWndGrid))
    wndGrid.OnCellDataChanged(*this, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
}

bool CExtGridCellCheckBox::OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton,
                                   UINT nClickCount, UINT nKeyFlags) {
  const DWORD dwStyle = GetStyle();
  if ((dwStyle & __EGCS_READ_ONLY) != 0) return false;
  const bool bOnMark = nMouseButton == 1 && (nClickCount == 1 || nClickCount == 2) &&
                       (htInfo.m_dwAreaFlags & CExtGridHitTestInfo::PART_CHECK) != 0 &&
                       (dwStyle & __EGCS_CHECK_MASK) != 0 && (nKeyFlags & (MK_SHIFT | MK_CONTROL)) == 0;
  if (!bOnMark) return CExtGridCellString::OnClick(wndGrid, htInfo, nMouseButton, nClickCount, nKeyFlags);
  const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
  grid_cell_steps::FocusAndSelectOnly(wndGrid, htInfo.m_nColNo, htInfo.m_nRowNo, nColType, nRowType);
  ToggleAt(wndGrid, htInfo.m_nVisibleColNo, htInfo.m_nVisibleRowNo, htInfo.m_nColNo, htInfo.m_nRowNo, nColType,
           nRowType, htInfo.m_rcCell, htInfo.m_rcInner);
  return true;
}

bool CExtGridCellCheckBox::OnKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT nRepCnt, UINT nFlags) {
  // The key down of a toggle key starts nothing (the base leaves it to the
  // key up); the key up takes the box to its next state, three-state too.
  if (bKeyDownEvent || !IsCheckToggleKey(nChar))
    return CExtGridCellString::OnKey(wndGrid, bKeyDownEvent, nChar, nRepCnt, nFlags);
  const CPoint ptFocus = wndGrid.GetFocusedCell();
  CRect rcCellExtra, rcCell;
  LONG nVisibleCol = -1, nVisibleRow = -1;
  wndGrid.CalcCellRects(ptFocus.x, ptFocus.y, 0, 0, &rcCellExtra, &rcCell, &nVisibleCol, &nVisibleRow);
  ToggleAt(wndGrid, nVisibleCol, nVisibleRow, ptFocus.x, ptFocus.y, 0, 0, rcCellExtra, rcCell);
  return true;
}

// CExtGridCellRadioButton ------------------------------------------------------------------------

CExtGridCellRadioButton::CExtGridCellRadioButton(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider) {
  ModifyStyle(__EGCS_RADIO, __EGCS_CHECK);
}

CExtGridCellRadioButton::~CExtGridCellRadioButton() {}

CExtGridCell* CExtGridCellRadioButton::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
