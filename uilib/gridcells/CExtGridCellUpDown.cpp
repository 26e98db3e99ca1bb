#include "uilib/gridcells/CExtGridCellUpDown.h"

#include "classlib/CDC.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

IMPLEMENT_SERIAL(CExtGridCellUpDown, CExtGridCellVariant, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellUpDownRectPart, CExtGridCellUpDown, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellUpDownColorPart, CExtGridCellUpDown, VERSIONABLE_SCHEMA | 1)

namespace {

VARIANT I4(LONG n) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = n;
  return v;
}

}  // namespace

// CExtGridCellUpDown -----------------------------------------------------------------------------

CExtGridCellUpDown::CExtGridCellUpDown(CExtGridDataProvider* pDataProvider) : CExtGridCellVariant(pDataProvider) {
  ModifyStyle(__EGCS_BUTTON_UPDOWN | __EGCS_TA_HORZ_RIGHT);
}

CExtGridCellUpDown::~CExtGridCellUpDown() {}

CExtGridCell* CExtGridCellUpDown::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

void CExtGridCellUpDown::StepInplaceValue(HWND hWndInplaceControl, bool bUp, bool bSelectAll) {
  const bool bChanged = bUp ? (CanIncrement() && Increment()) : (CanDecrement() && Decrement());
  CExtGridInplaceEdit* pEdit =
      dynamic_cast<CExtGridInplaceEdit*>(CWnd::FromHandlePermanent(hWndInplaceControl));
  if (bChanged && pEdit != NULL && pEdit->GetGrid() != NULL) {
    CExtGridWnd& wndGrid = *pEdit->GetGrid();
    wndGrid.OnCellDataChanged(*this, pEdit->GetVisibleColNo(), pEdit->GetVisibleRowNo(), pEdit->GetColNo(),
                              pEdit->GetRowNo(), pEdit->GetColType(), pEdit->GetRowType());
    if (wndGrid.GetSafeHwnd() != NULL && ::IsWindow(hWndInplaceControl)) {
      // The editor's band of rows, the grid's whole width.
      CRect rcBand, rcClient;
      ::GetWindowRect(hWndInplaceControl, &rcBand);
      wndGrid.ScreenToClient(&rcBand);
      wndGrid.GetClientRect(&rcClient);
      rcBand.left = rcClient.left;
      rcBand.right = rcClient.right;
      wndGrid.InvalidateRect(&rcBand, TRUE);
    }
  }
  if (!::IsWindow(hWndInplaceControl)) return;
  CString strText;
  GetText(strText);
  ::SetWindowTextA(hWndInplaceControl, strText);
  if (bSelectAll) ::SendMessageA(hWndInplaceControl, EM_SETSEL, 0, -1);
}

bool CExtGridCellUpDown::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                   LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                                   LONG nRowNo, INT nColType, INT nRowType,
                                                   const RECT& rcCellExtra, const RECT& rcCell,
                                                   const RECT& rcInplaceControl) {
  if ((GetStyle() & __EGCS_READ_ONLY) != 0) return false;
  if (pMsg != NULL && pMsg->hwnd == hWndInplaceControl) {
    switch (pMsg->message) {
      case WM_MOUSEWHEEL: {
        const short nDelta = short(HIWORD(pMsg->wParam));
        if (nDelta != 0) StepInplaceValue(hWndInplaceControl, nDelta > 0, false);
        return true;
      }
      case WM_KEYDOWN:
        if ((pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) &&
            (wndGrid.GetBehaviorStyle() & CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN) == 0) {
          StepInplaceValue(hWndInplaceControl, pMsg->wParam == VK_UP, true);
          return true;
        }
        break;
      default:
        break;
    }
  }
  return CExtGridCellVariant::InplaceEditorPreTranslate(pMsg, hWndInplaceControl, wndGrid, nVisibleColNo,
                                                        nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                                        rcCellExtra, rcCell, rcInplaceControl);
}

LONG CExtGridCellUpDown::IntValue() const {
  const VARIANT* p = GetValue();
  if (p == NULL) return 0;
  if (p->vt == VT_I4) return p->lVal;
  VARIANT v;
  ::VariantInit(&v);
  LONG n = 0;
  if (SUCCEEDED(::VariantChangeType(&v, const_cast<VARIANT*>(p), 0, VT_I4))) n = v.lVal;
  ::VariantClear(&v);
  return n;
}

// CExtGridCellUpDownRectPart ---------------------------------------------------------------------

CExtGridCellUpDownRectPart::CExtGridCellUpDownRectPart(CExtGridDataProvider* pDataProvider)
    : CExtGridCellUpDown(pDataProvider), m_nSide(SIDE_NONE) {
  AssignValue(I4(0));
}

CExtGridCellUpDownRectPart::~CExtGridCellUpDownRectPart() {}

CExtCmdIcon* CExtGridCellUpDownRectPart::GetIcon() { return CExtGridCellCatalogue::GetRectSideIcon(m_nSide); }

void CExtGridCellUpDownRectPart::Assign(const CExtGridCell& other) {
  CExtGridCellUpDown::Assign(other);
  if (&other == this) return;
  m_nSide = other.IsKindOf(RUNTIME_CLASS(CExtGridCellUpDownRectPart))
                ? static_cast<const CExtGridCellUpDownRectPart&>(other).m_nSide
                : INT(SIDE_NONE);
}

void CExtGridCellUpDownRectPart::Serialize(CArchive& ar) {
  CExtGridCellUpDown::Serialize(ar);
  if (ar.IsStoring()) {
    ar << BYTE(m_nSide);
  } else {
    BYTE nSide = 0;
    ar >> nSide;
    m_nSide = INT(nSide);
  }
}

CExtGridCell* CExtGridCellUpDownRectPart::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

// CExtGridCellUpDownColorPart --------------------------------------------------------------------

CExtGridCellUpDownColorPart::CExtGridCellUpDownColorPart(CExtGridDataProvider* pDataProvider)
    : CExtGridCellUpDown(pDataProvider), m_nChannel(CHANNEL_NONE), m_nSwatchWidth(8), m_nSwatchHeight(8) {
  ModifyStyle(__EGCS_BUTTON_DROPDOWN | __EGCS_TA_HORZ_RIGHT);
  AssignValue(I4(0));
}

CExtGridCellUpDownColorPart::~CExtGridCellUpDownColorPart() {}

COLORREF CExtGridCellUpDownColorPart::LevelColor(INT nLevel) const {
  const BYTE v = BYTE(nLevel & 0xFF);
  switch (m_nChannel) {
    case CHANNEL_RED: return RGB(v, 0, 0);
    case CHANNEL_GREEN: return RGB(0, v, 0);
    case CHANNEL_BLUE: return RGB(0, 0, v);
    default: return RGB(0, 0, 0);
  }
}

void CExtGridCellUpDownColorPart::GetValueList(std::vector<INT>& arrValues) const {
  arrValues.clear();
  for (INT n = 0; n <= 256; n += 32) arrValues.push_back(std::min(n, 255));
}

CSize CExtGridCellUpDownColorPart::GetIconSize() {
  if (m_nChannel < CHANNEL_RED || m_nChannel > CHANNEL_BLUE) return CSize(0, 0);
  return CSize(m_nSwatchWidth, m_nSwatchHeight);
}

bool CExtGridCellUpDownColorPart::PaintIcon(CExtCmdIcon*, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc,
                                            LONG, LONG, LONG, LONG, INT, INT, const RECT&, const RECT&, const RECT&,
                                            DWORD, DWORD) const {
  const CRect rc(rcIcon);
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) {
    dc.FillSolidRect(&rc, const_cast<CExtGridWnd&>(wndGrid).GetItemColor(COLOR_3DFACE));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    dc.MoveTo(rc.left, rc.top);
    dc.LineTo(rc.right, rc.bottom);
    dc.MoveTo(rc.right - 1, rc.top);
    dc.LineTo(rc.left - 1, rc.bottom);
    dc.SelectObject(pOld);
  } else {
    if (m_nChannel < CHANNEL_RED || m_nChannel > CHANNEL_BLUE) return false;
    dc.FillSolidRect(&rc, LevelColor(INT(IntValue())));
  }
  dc.Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
  return true;
}

bool CExtGridCellUpDownColorPart::CanIncrement() { return IntValue() < 255; }

bool CExtGridCellUpDownColorPart::CanDecrement() { return IntValue() > 0; }

HRESULT CExtGridCellUpDownColorPart::ParseText(LPCSTR sText) const {
  const HRESULT hr = CExtGridCellUpDown::ParseText(sText);
  if (hr != S_OK) return hr;
  // The level the text gives, read as the value's type reads it.
  VARIANT v;
  ::VariantInit(&v);
  if (FAILED(ConvertText(sText, v))) return E_INVALIDARG;
  VARIANT n;
  ::VariantInit(&n);
  const HRESULT hrInt = ::VariantChangeType(&n, &v, 0, VT_I4);
  ::VariantClear(&v);
  if (FAILED(hrInt) || n.lVal < 0 || n.lVal > 255) return E_INVALIDARG;
  return S_OK;
}

CSize CExtGridCellUpDownColorPart::CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd*) {
  std::vector<INT> arrValues;
  GetValueList(arrValues);
  CWindowDC dc(NULL);
  CFont* pOldFont = dc.SelectObject(&g_PaintManager->m_FontNormal);
  LONG cxMax = 0, cyTotal = 0;
  for (size_t n = 0; n < arrValues.size(); ++n) {
    char sz[16];
    std::snprintf(sz, sizeof sz, "%d", std::min(arrValues[n], 255));
    CRect rcText(0, 0, 0, 0);
    dc.DrawText(sz, &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const CSize sizeMargins = QueryListItemMargins(_tcsi, INT(n));
    cxMax = std::max<LONG>(cxMax, m_nSwatchWidth + sizeMargins.cx * 2 + rcText.Width() + 3);
    if (cyTotal < 200) cyTotal += std::max<LONG>(m_nSwatchHeight, rcText.Height()) + sizeMargins.cy * 2;
  }
  dc.SelectObject(pOldFont);
  return CSize(cxMax < 20 ? 50 : cxMax + 30, std::max<LONG>(cyTotal, 15));
}

bool CExtGridCellUpDownColorPart::InitDropDownList(CExtPopupInplaceListBox& wndListBox,
                                                   TrackCellStateInfo_t& _tcsi) {
  std::vector<INT> arrValues;
  GetValueList(arrValues);
  const LONG nValue = IntValue();
  for (INT nLevel : arrValues) {
    char sz[16];
    std::snprintf(sz, sizeof sz, "%d", std::min(nLevel, 255));
    const int n = wndListBox.AddString(sz);
    if (n < 0) continue;
    wndListBox.SetItemData(n, DWORD_PTR(nLevel));
    if (nLevel == nValue) wndListBox.SetCurSel(n);
  }
  _tcsi.m_nItemNoInitial = wndListBox.GetCurSel();
  return true;
}

bool CExtGridCellUpDownColorPart::MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox,
                                                      TrackCellStateInfo_t& _tcsi, LPMEASUREITEMSTRUCT pMIS) {
  if (pMIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  pMIS->itemWidth = pMIS->itemHeight = 12;
  const INT nIndex = INT(pMIS->itemID);
  if (nIndex < 0 || nIndex >= wndListBox.GetCount()) return true;
  CString strText;
  wndListBox.GetText(nIndex, strText);
  if (strText.IsEmpty()) return true;
  CClientDC dc(&wndListBox);
  CFont* pOldFont = dc.SelectObject(&g_PaintManager->m_FontNormal);
  CRect rcText(0, 0, 0, 0);
  dc.DrawText(strText, &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  dc.SelectObject(pOldFont);
  const CSize sizeMargins = QueryListItemMargins(_tcsi, nIndex);
  pMIS->itemWidth = UINT(m_nSwatchWidth + rcText.Width() + sizeMargins.cx * 2);
  pMIS->itemHeight = UINT(std::max<LONG>(m_nSwatchHeight, rcText.Height()) + sizeMargins.cy * 2);
  return true;
}

bool CExtGridCellUpDownColorPart::DrawDropDownItem(CExtPopupInplaceListBox& wndListBox,
                                                   TrackCellStateInfo_t& _tcsi, LPDRAWITEMSTRUCT pDIS) {
  if (pDIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  const INT nIndex = INT(pDIS->itemID), nCount = wndListBox.GetCount();
  if (nIndex < 0 || nIndex >= nCount) return true;
  CDC dc;
  dc.Attach(pDIS->hDC);
  const int nSaved = dc.SaveDC();
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const bool bSelected = (pDIS->itemState & ODS_SELECTED) != 0;
  CRect rcItem(pDIS->rcItem);
  if ((pDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    CRect rcFill(rcItem);
    if (nIndex == nCount - 1) {
      CRect rcClient;
      wndListBox.GetClientRect(&rcClient);
      rcFill.bottom = std::max(rcFill.bottom, rcClient.bottom);
    }
    dc.FillSolidRect(&rcFill, wndGrid.GetItemColor(COLOR_WINDOW));
  }
  CRect rcText(rcItem);
  if (m_nChannel >= CHANNEL_RED && m_nChannel <= CHANNEL_BLUE) {
    const CRect rcSwatch(rcItem.left, rcItem.top, rcItem.left + m_nSwatchWidth + 2, rcItem.bottom);
    dc.FillSolidRect(&rcSwatch, LevelColor(INT(wndListBox.GetItemData(nIndex))));
    dc.Draw3dRect(&rcSwatch, RGB(0, 0, 0), RGB(0, 0, 0));
    rcText.left += m_nSwatchWidth + 3;
  }
  CString strText;
  wndListBox.GetText(nIndex, strText);
  if (bSelected) dc.FillSolidRect(&rcText, wndGrid.GetItemColor(COLOR_HIGHLIGHT));
  dc.SelectObject(&g_PaintManager->m_FontNormal);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
  const CSize sizeMargins = QueryListItemMargins(_tcsi, nIndex);
  CRect rcInner(rcText);
  rcInner.DeflateRect(sizeMargins.cx, sizeMargins.cy);
  UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  if (strText.Find('\t') > 0) nFormat |= DT_EXPANDTABS;
  dc.DrawText(strText, &rcInner, nFormat);
  if (bSelected) dc.DrawFocusRect(&rcText);
  dc.RestoreDC(nSaved);
  dc.Detach();
  return true;
}

void CExtGridCellUpDownColorPart::Assign(const CExtGridCell& other) {
  CExtGridCellUpDown::Assign(other);
  if (&other == this) return;
  if (other.IsKindOf(RUNTIME_CLASS(CExtGridCellUpDownColorPart))) {
    const CExtGridCellUpDownColorPart& o = static_cast<const CExtGridCellUpDownColorPart&>(other);
    m_nChannel = o.m_nChannel;
    m_nSwatchWidth = o.m_nSwatchWidth;
    m_nSwatchHeight = o.m_nSwatchHeight;
  } else {
    m_nChannel = CHANNEL_NONE;
    m_nSwatchWidth = m_nSwatchHeight = 8;
  }
}

void CExtGridCellUpDownColorPart::Serialize(CArchive& ar) {
  CExtGridCellUpDown::Serialize(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_nSwatchWidth) << DWORD(m_nSwatchHeight) << BYTE(m_nChannel);
    return;
  }
  DWORD cx = 0, cy = 0;
  BYTE nChannel = 0;
  ar >> cx >> cy >> nChannel;
  m_nSwatchWidth = INT(cx);
  m_nSwatchHeight = INT(cy);
  m_nChannel = INT(nChannel);
}

CExtGridCell* CExtGridCellUpDownColorPart::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}
