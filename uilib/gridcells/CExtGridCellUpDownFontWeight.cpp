#include "uilib/gridcells/CExtGridCellUpDownFontWeight.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

IMPLEMENT_SERIAL(CExtGridCellUpDownFontWeight, CExtGridCellUpDown, VERSIONABLE_SCHEMA | 1)

CExtGridCellUpDownFontWeight::CExtGridCellUpDownFontWeight(CExtGridDataProvider* pDataProvider)
    : CExtGridCellUpDown(pDataProvider) {
  ModifyStyle(__EGCS_BUTTON_DROPDOWN);
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = 400;
  AssignValue(v);
}

CExtGridCellUpDownFontWeight::~CExtGridCellUpDownFontWeight() {}

void CExtGridCellUpDownFontWeight::GetFontWeightList(CStringArray& arrNames, CArray<INT, INT>& arrWeights) const {
  static const struct {
    INT nWeight;
    const char* pszName;
  } kWeights[] = {
      {100, "100 - Thin"},   {200, "200 - Ultra Light"}, {300, "300 - Light"},
      {400, "400 - Normal"}, {500, "500 - Medium"},      {600, "600 - Semi Bold"},
      {700, "700 - Bold"},   {800, "800 - Ultra Bold"},  {900, "900 - Heavy"},
  };
  for (const auto& w : kWeights) {
    arrNames.Add(w.pszName);
    arrWeights.Add(w.nWeight);
  }
}

bool CExtGridCellUpDownFontWeight::CanIncrement() { return IntValue() < 900; }

bool CExtGridCellUpDownFontWeight::CanDecrement() { return IntValue() > 1; }

HRESULT CExtGridCellUpDownFontWeight::ParseText(LPCSTR sText) const {
  const HRESULT hr = CExtGridCellUpDown::ParseText(sText);
  if (hr != S_OK) return hr;
  const long n = sText != NULL ? std::atol(sText) : 0;
  return n >= 1 && n <= 900 ? S_OK : E_INVALIDARG;
}

CSize CExtGridCellUpDownFontWeight::CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd*) {
  CStringArray arrNames;
  CArray<INT, INT> arrWeights;
  GetFontWeightList(arrNames, arrWeights);
  CWindowDC dc(NULL);
  CFont* pOldFont = dc.SelectObject(&g_PaintManager->m_FontNormal);
  LONG cxMax = 0, cyTotal = 0;
  for (INT n = 0; n < arrNames.GetSize(); ++n) {
    CRect rcText(0, 0, 0, 0);
    dc.DrawText(arrNames[n], &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const CSize sizeMargins = QueryListItemMargins(_tcsi, n);
    cxMax = std::max<LONG>(cxMax, sizeMargins.cx * 2 + rcText.Width() + 3);
    if (cyTotal < 200) cyTotal += rcText.Height() + sizeMargins.cy * 2;
  }
  dc.SelectObject(pOldFont);
  return CSize(std::max<LONG>(cxMax + 30, 50), std::max<LONG>(cyTotal, 15));
}

bool CExtGridCellUpDownFontWeight::InitDropDownList(CExtPopupInplaceListBox& wndListBox,
                                                    TrackCellStateInfo_t& _tcsi) {
  CStringArray arrNames;
  CArray<INT, INT> arrWeights;
  GetFontWeightList(arrNames, arrWeights);
  const LONG nValue = IntValue();
  for (INT i = 0; i < arrNames.GetSize() && i < arrWeights.GetSize(); ++i) {
    const int n = wndListBox.AddString(arrNames[i]);
    if (n < 0) continue;
    wndListBox.SetItemData(n, DWORD_PTR(arrWeights[i]));
    if (arrWeights[i] == nValue) wndListBox.SetCurSel(n);
  }
  _tcsi.m_nItemNoInitial = wndListBox.GetCurSel();
  return true;
}

bool CExtGridCellUpDownFontWeight::OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox,
                                                      TrackCellStateInfo_t& _tcsi) {
  const INT nSel = wndListBox.GetCurSel();
  _tcsi.m_nItemNoConfirmed = nSel;
  _tcsi.m_nStateFlags |= __TCSI_SEL_END_OK;
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0 || nSel < 0 || nSel >= wndListBox.GetCount()) return false;
  char sz[16];
  std::snprintf(sz, sizeof sz, "%d", int(wndListBox.GetItemData(nSel)));
  SetText(sz);
  _tcsi.m_wndGrid.OnCellDataChanged(*this, _tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo,
                                    _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  return false;
}

CExtGridCell* CExtGridCellUpDownFontWeight::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
