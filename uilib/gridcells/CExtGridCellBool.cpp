#include "uilib/gridcells/CExtGridCellBool.h"

#include "classlib/CDC.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <oleauto.h>

#include <algorithm>

IMPLEMENT_SERIAL(CExtGridCellBool, CExtGridCellEx, VERSIONABLE_SCHEMA | 1)

CExtGridCellBool::CExtGridCellBool(CExtGridDataProvider* pDataProvider)
    : CExtGridCellEx(pDataProvider),
      m_strTextTrue(CExtGridCellCatalogue::GetTrueText()),
      m_strTextFalse(CExtGridCellCatalogue::GetFalseText()) {
  ModifyStyle(__EGCS_BUTTON_DROPDOWN);
}

CExtGridCellBool::~CExtGridCellBool() {}

bool CExtGridCellBool::GetValue() const { return (GetStyle() & __EGCS_CHECKED) != 0; }

bool CExtGridCellBool::SetValue(bool bValue) {
  const bool bOld = GetValue();
  if (bValue)
    ModifyStyle(__EGCS_CHECKED);
  else
    ModifyStyle(0, __EGCS_CHECKED);
  return bOld;
}

CString CExtGridCellBool::GetValueText(bool bValue) const { return bValue ? m_strTextTrue : m_strTextFalse; }

void CExtGridCellBool::SetValueText(bool bValue, LPCSTR sText) {
  (bValue ? m_strTextTrue : m_strTextFalse) = sText != NULL ? sText : "";
}

void CExtGridCellBool::Serialize(CArchive& ar) {
  CExtGridCellEx::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strTextTrue << m_strTextFalse;
  } else {
    CString strTrue, strFalse;
    ar >> strTrue >> strFalse;
    m_strTextTrue = strTrue;
    m_strTextFalse = strFalse;
  }
}

void CExtGridCellBool::Assign(const CExtGridCell& other) {
  CExtGridCellEx::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellBool))) {
    const CExtGridCellBool& o = static_cast<const CExtGridCellBool&>(other);
    m_strTextTrue = o.m_strTextTrue;
    m_strTextFalse = o.m_strTextFalse;
  } else {
    m_strTextTrue = CExtGridCellCatalogue::GetTrueText();
    m_strTextFalse = CExtGridCellCatalogue::GetFalseText();
  }
}

int CExtGridCellBool::Compare(const CExtGridCell& other, DWORD dwStyleMask, DWORD dwStyleExMask) const {
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellBool)))
    return CExtGridCellEx::Compare(other, dwStyleMask, dwStyleExMask);
  const bool bLeft = GetValue(), bRight = static_cast<const CExtGridCellBool&>(other).GetValue();
  if (bLeft != bRight) return bLeft ? 1 : -1;
  return CExtGridCellEx::Compare(other, dwStyleMask & ~DWORD(__EGCS_CHECKED), dwStyleExMask);
}

void CExtGridCellBool::GetText(CString& strCopy) const {
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0)
    strCopy.Empty();
  else
    strCopy = GetValueText(GetValue());
}

void CExtGridCellBool::SetText(LPCSTR str, bool) {
  if (str == NULL || ParseText(str) != S_OK) return;
  const bool bValue = CExtGridCellCatalogue::IsSameTextNoCase(str, m_strTextTrue);
  if (bValue != GetValue()) SetValue(bValue);
}

HRESULT CExtGridCellBool::ParseText(LPCSTR sText) const {
  if (sText == NULL) return E_INVALIDARG;
  return CExtGridCellCatalogue::IsSameTextNoCase(sText, m_strTextTrue) ||
                 CExtGridCellCatalogue::IsSameTextNoCase(sText, m_strTextFalse)
             ? S_OK
             : E_FAIL;
}

void CExtGridCellBool::GetVariant(VARIANT& varCopy) const {
  ::VariantClear(&varCopy);
  varCopy.vt = VT_BOOL;
  varCopy.boolVal = GetValue() ? VARIANT_TRUE : VARIANT_FALSE;
}

CExtGridCell* CExtGridCellBool::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

bool CExtGridCellBool::CanIncrement() { return true; }

bool CExtGridCellBool::CanDecrement() { return true; }

bool CExtGridCellBool::Increment() {
  SetValue(!GetValue());
  return true;
}

bool CExtGridCellBool::Decrement() {
  SetValue(!GetValue());
  return true;
}

HWND CExtGridCellBool::CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                                           LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                           const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcInplaceControl,
                                           LONG nLastEditedColNo, LONG nLastEditedRowNo) {
  if ((GetStyle() & (__EGCS_BUTTON_DROPDOWN | __EGCS_CHECK)) == __EGCS_CHECK && m_strTextTrue.IsEmpty() &&
      m_strTextFalse.IsEmpty())
    return NULL;
  return CExtGridCellEx::CreateInplaceEditor(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                             nRowType, rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo,
                                             nLastEditedRowNo);
}

CExtGridCell::InplaceEditOptions_t& CExtGridCellBool::QueryInplaceEditOptions(
    HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
    LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
    InplaceEditOptions_t& options) {
  CExtGridCellEx::QueryInplaceEditOptions(hWndInplaceControl, wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                          nColType, nRowType, rcCellExtra, rcCell, options);
  options.m_bReadOnly = true;
  options.m_bPassword = false;
  return options;
}

bool CExtGridCellBool::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                 LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                                 INT nColType, INT nRowType, const RECT& rcCellExtra,
                                                 const RECT& rcCell, const RECT& rcInplaceControl) {
  const auto base = [&] {
    return CExtGridCellEx::InplaceEditorPreTranslate(pMsg, hWndInplaceControl, wndGrid, nVisibleColNo,
                                                     nVisibleRowNo, nColNo, nRowNo, nColType, nRowType, rcCellExtra,
                                                     rcCell, rcInplaceControl);
  };
  if (pMsg == NULL || pMsg->hwnd != hWndInplaceControl || (GetStyle() & __EGCS_READ_ONLY) != 0) return base();
  CExtGridInplaceEdit* pEdit = dynamic_cast<CExtGridInplaceEdit*>(CWnd::FromHandlePermanent(hWndInplaceControl));
  if (pEdit == NULL || pEdit->IsEnding()) return base();
  const auto showValue = [&] {
    pEdit->SetWindowText(GetValueText(GetValue()));
    pEdit->SetSel(0, -1);
  };
  switch (pMsg->message) {
    case WM_KEYDOWN:
      switch (pMsg->wParam) {
        case VK_RETURN:
        case VK_ESCAPE:
          // Up, Down, the wheel and double clicks changed the value already:
          // the shown text is what the edit hands back.
          pEdit->EndEditOnce(true);
          return true;
        case VK_UP:
        case VK_DOWN: {
          const bool bValue = pMsg->wParam == VK_UP;
          if (bValue != GetValue()) {
            SetValue(bValue);
            showValue();
          }
          return true;
        }
        case VK_F4: {
          if ((GetStyle() & __EGCS_BUTTON_DROPDOWN) == 0 || !IsButtonEnabled(1)) return base();
          // The editor knows where its cell is; the caller may not.
          const CRect rcExtra = pEdit->GetCellExtraRect(), rcInner = pEdit->GetCellRect();
          const LONG nVc = pEdit->GetVisibleColNo(), nVr = pEdit->GetVisibleRowNo();
          const LONG nC = pEdit->GetColNo(), nR = pEdit->GetRowNo();
          const INT nCt = pEdit->GetColType(), nRt = pEdit->GetRowType();
          pEdit->EndEditOnce(true);
          OnButtonPressed(wndGrid, 1, rcExtra, rcInner, nVc, nVr, nC, nR, nCt, nRt);
          return true;
        }
        default:
          return base();
      }
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
      SetValue(!GetValue());
      showValue();
      if (pMsg->message == WM_LBUTTONDBLCLK) pEdit->EndEditOnce(true);
      return true;
    default:
      return base();
  }
}

CSize CExtGridCellBool::CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd*) {
  CWindowDC dc(NULL);
  CFont* pOldFont = dc.SelectObject(&g_PaintManager->m_FontNormal);
  CSize sizeTotal(0, 0);
  for (int nItem = 0; nItem < 2; ++nItem) {
    const CString strText = GetValueText(nItem == 0);
    CRect rcText(0, 0, 0, 0);
    dc.DrawText(strText, &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const CSize sizeMargins = QueryListItemMargins(_tcsi, nItem);
    sizeTotal.cx = std::max<LONG>(sizeTotal.cx, rcText.Width() + sizeMargins.cx * 2);
    sizeTotal.cy += rcText.Height() + sizeMargins.cy * 2;
  }
  dc.SelectObject(pOldFont);
  sizeTotal.cx += 30;
  return sizeTotal;
}

bool CExtGridCellBool::InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) {
  const int nTrue = wndListBox.AddString(m_strTextTrue);
  if (nTrue >= 0) wndListBox.SetItemData(nTrue, 1);
  const int nFalse = wndListBox.AddString(m_strTextFalse);
  if (nFalse >= 0) wndListBox.SetItemData(nFalse, 0);
  wndListBox.SetCurSel(GetValue() ? nTrue : nFalse);
  _tcsi.m_nItemNoInitial = wndListBox.GetCurSel();
  return true;
}

bool CExtGridCellBool::OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) {
  const int nSel = wndListBox.GetCurSel();
  _tcsi.m_nItemNoConfirmed = nSel;
  _tcsi.m_nStateFlags |= __TCSI_SEL_END_OK;
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0 || nSel < 0 || nSel >= wndListBox.GetCount()) return false;
  SetValue(wndListBox.GetItemData(nSel) != 0);
  _tcsi.m_wndGrid.OnCellDataChanged(*this, _tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo,
                                    _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  return false;
}
