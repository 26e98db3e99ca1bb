// The duration editor's fields: building them, their literals, the values
// they show, layout, stepping, digit input and painting.

#include <algorithm>
#include <cmath>

#include "classlib/CDC.h"
#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/pickers/CExtDurationWnd.h"

// Items ---------------------------------------------------------------------------

CExtDurationWnd::ITEM_INFO::ITEM_INFO(ITEM_TYPE eType, LPCTSTR lpszLiteral)
    : m_eType(eType),
      m_strLiteral(lpszLiteral != NULL ? lpszLiteral : ""),
      m_nValue(0),
      m_rcItem(0, 0, 0, 0),
      m_nFlags(FLAG_VISIBLE) {}

CExtDurationWnd::ITEM_INFO* CExtDurationWnd::AddField(ITEM_TYPE eType, LPCTSTR lpszBefore,
                                                      LPCTSTR lpszAfter) {
  ITEM_INFO* pField = new ITEM_INFO(eType);
  if (lpszBefore != NULL) {
    ITEM_INFO* pLiteral = new ITEM_INFO(IT_LITERAL, lpszBefore);
    pLiteral->m_nFlags |= ITEM_INFO::FLAG_BEFORE_FIELD;
    m_arrItems.Add(pLiteral);
    pField->m_arrLiterals.Add(pLiteral);
  }
  m_arrItems.Add(pField);
  if (lpszAfter != NULL) {
    ITEM_INFO* pLiteral = new ITEM_INFO(IT_LITERAL, lpszAfter);
    m_arrItems.Add(pLiteral);
    pField->m_arrLiterals.Add(pLiteral);
  }
  return pField;
}

void CExtDurationWnd::DeleteItems() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) delete m_arrItems[i];
  m_arrItems.RemoveAll();
  m_pFocusedItem = m_pInputItem = NULL;
}

CExtDurationWnd::ITEM_INFO* CExtDurationWnd::CreateYearField(LPCTSTR, LPCTSTR) { return NULL; }
CExtDurationWnd::ITEM_INFO* CExtDurationWnd::CreateMonthField(LPCTSTR, LPCTSTR) { return NULL; }
CExtDurationWnd::ITEM_INFO* CExtDurationWnd::CreateDesignatorField(LPCTSTR, LPCTSTR) {
  return NULL;
}
CExtDurationWnd::ITEM_INFO* CExtDurationWnd::CreateDayField(LPCTSTR b, LPCTSTR a) {
  return AddField(IT_DAY, b, a);
}
CExtDurationWnd::ITEM_INFO* CExtDurationWnd::CreateHourField(LPCTSTR b, LPCTSTR a) {
  return AddField(IT_HOUR, b, a);
}
CExtDurationWnd::ITEM_INFO* CExtDurationWnd::CreateMinuteField(LPCTSTR b, LPCTSTR a) {
  return AddField(IT_MINUTE, b, a);
}
CExtDurationWnd::ITEM_INFO* CExtDurationWnd::CreateSecondField(LPCTSTR b, LPCTSTR a) {
  return AddField(IT_SECOND, b, a);
}

void CExtDurationWnd::BuildFields() {
  CString strDays;
  if (!g_ResourceManager->LoadStringById(strDays, IDS_EXT_DURATION_DAYS)) strDays = " Days ";
  const CString strTime = GetLocaleTimeSeparator();
  CreateDayField(NULL, strDays);
  CreateHourField(NULL, strTime);
  CreateMinuteField(NULL, strTime);
  CreateSecondField(NULL, NULL);
}

bool CExtDurationWnd::EnsureFieldsCreated() {
  if ((m_nFlags & FLAG_ITEMS_BUILT) == 0 && m_arrItems.IsEmpty()) {
    BuildFields();
    CreateSpinButton();
    CreateDropDownButton();
    m_nFlags |= FLAG_ITEMS_BUILT;
    if (GetSafeHwnd() != NULL) {
      SyncFieldsFromValue();
      RecalcLayout();
    }
  }
  return true;
}

CExtDurationWnd::ITEM_INFO* CExtDurationWnd::FindField(ITEM_TYPE eType) const {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
    if (m_arrItems[i]->m_eType == eType && eType != IT_LITERAL) return m_arrItems[i];
  return NULL;
}

CExtDurationWnd::ITEM_INFO* CExtDurationWnd::FieldOf(ITEM_INFO* pItem) const {
  if (pItem == NULL || pItem->IsField()) return pItem;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    ITEM_INFO* pField = m_arrItems[i];
    if (!pField->IsField() || !pField->IsVisible()) continue;
    for (INT_PTR j = 0; j < pField->m_arrLiterals.GetSize(); ++j)
      if (pField->m_arrLiterals[j] == pItem) return pField;
  }
  return NULL;
}

void CExtDurationWnd::ShowField(ITEM_TYPE eType, bool bShow, bool bRedraw) {
  ITEM_INFO* pField = FindField(eType);
  if (pField == NULL || pField->IsVisible() == bShow) return;
  if (bShow)
    pField->m_nFlags |= ITEM_INFO::FLAG_VISIBLE;
  else
    pField->m_nFlags &= ~ITEM_INFO::FLAG_VISIBLE;
  if (!bShow && m_pFocusedItem == pField) m_pFocusedItem = m_pInputItem = NULL;
  Refresh(true, bRedraw);
}

void CExtDurationWnd::UpdateLiteralVisibility(ITEM_INFO* pLiteral) {
  if (pLiteral == NULL || pLiteral->IsField()) return;
  ITEM_INFO* pOwner = NULL;
  for (INT_PTR i = 0; i < m_arrItems.GetSize() && pOwner == NULL; ++i) {
    ITEM_INFO* pField = m_arrItems[i];
    if (!pField->IsField()) continue;
    for (INT_PTR j = 0; j < pField->m_arrLiterals.GetSize(); ++j)
      if (pField->m_arrLiterals[j] == pLiteral) pOwner = pField;
  }
  bool bVisible = pOwner != NULL && pOwner->IsVisible();
  if (bVisible) {
    const bool bBefore = (pLiteral->m_nFlags & ITEM_INFO::FLAG_BEFORE_FIELD) != 0;
    const bool bSeparator = pLiteral->m_strLiteral == GetLocaleTimeSeparator() ||
                            pLiteral->m_strLiteral == GetLocaleDateSeparator();
    // A separator never stands before the first or after the last field.
    if (bSeparator && bBefore && IsFirstEditableField(pOwner)) bVisible = false;
    if (bSeparator && !bBefore && IsLastEditableField(pOwner)) bVisible = false;
  }
  if (bVisible)
    pLiteral->m_nFlags |= ITEM_INFO::FLAG_VISIBLE;
  else
    pLiteral->m_nFlags &= ~ITEM_INFO::FLAG_VISIBLE;
}

bool CExtDurationWnd::IsFirstEditableField(const ITEM_INFO* pItem) const {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
    if (m_arrItems[i]->IsField() && m_arrItems[i]->IsVisible()) return m_arrItems[i] == pItem;
  return false;
}

bool CExtDurationWnd::IsLastEditableField(const ITEM_INFO* pItem) const {
  for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i)
    if (m_arrItems[i]->IsField() && m_arrItems[i]->IsVisible()) return m_arrItems[i] == pItem;
  return false;
}

// Values --------------------------------------------------------------------------

LONGLONG CExtDurationWnd::UnitSeconds(ITEM_TYPE eType) {
  switch (eType) {
    case IT_DAY:
      return 86400;
    case IT_HOUR:
      return 3600;
    case IT_MINUTE:
      return 60;
    case IT_SECOND:
      return 1;
    case IT_LITERAL:
    case IT_YEAR:
    case IT_MONTH:
    case IT_DESIGNATOR:
      return 0;
  }
  return 0;
}

LONGLONG CExtDurationWnd::GetTotalSeconds() const {
  const double v = m_duration.m_span;
  const double r = v + (v < 0 ? -0.5 : 0.5) / 86400.0;
  return LONGLONG(std::floor(r * 86400.0));
}

void CExtDurationWnd::SyncFieldsFromValue() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) m_arrItems[i]->m_nValue = 0;
  const LONGLONG t = std::max(GetTotalSeconds(), LONGLONG(0));
  LONGLONG nDays = t / 86400, nHours = t / 3600 % 24, nMinutes = t / 60 % 60,
           nSeconds = t % 60;
  // The most significant visible field absorbs the larger units.
  LONGLONG nCarried = 0;  // in the unit of the next field
  ITEM_INFO* pDay = FindField(IT_DAY);
  if (pDay != NULL && pDay->IsVisible())
    pDay->m_nValue = int(nDays);
  else
    nCarried = nDays;
  ITEM_INFO* pHour = FindField(IT_HOUR);
  nCarried = nCarried * 24 + nHours;
  if (pHour != NULL && pHour->IsVisible()) {
    pHour->m_nValue = int(nCarried);
    nCarried = 0;
  }
  ITEM_INFO* pMinute = FindField(IT_MINUTE);
  nCarried = nCarried * 60 + nMinutes;
  if (pMinute != NULL && pMinute->IsVisible()) {
    pMinute->m_nValue = int(nCarried);
    nCarried = 0;
  }
  ITEM_INFO* pSecond = FindField(IT_SECOND);
  nCarried = nCarried * 60 + nSeconds;
  if (pSecond != NULL && pSecond->IsVisible()) pSecond->m_nValue = int(nCarried);
}

bool CExtDurationWnd::SetDurationTotalSeconds(LONGLONG nSeconds) {
  // Computed in 64 bits: typed or stepped totals beyond the largest span are
  // refused rather than wrapped.
  if (nSeconds > g_nMaxDays * 86400) return false;
  SetDuration(COleDateTimeSpan(double(nSeconds) / 86400.0));
  return true;
}

void CExtDurationWnd::SetDurationSeconds(long nSeconds) {
  SetDuration(COleDateTimeSpan(double(nSeconds) * (1.0 / 86400.0)));
}

void CExtDurationWnd::SetDuration(const COleDateTimeSpan& spanIn) {
  COleDateTimeSpan span = spanIn;
  if (span.GetStatus() == COleDateTimeSpan::valid && span.m_span < 0) span = COleDateTimeSpan(0.0);
  const COleDateTimeSpan spanOld = m_duration;
  if (!NotifyChanging(spanOld, span)) return;
  m_duration = span;
  NotifyChanged(spanOld, m_duration);
  Refresh(true, true);
}

void CExtDurationWnd::StepFocusedField(int nDelta) {
  ITEM_INFO* pField = m_pFocusedItem;
  if (pField == NULL) return;
  const LONGLONG nUnit = UnitSeconds(pField->m_eType);
  if (nUnit == 0) return;
  const LONGLONG t = GetTotalSeconds();
  const LONGLONG f = pField->m_nValue;
  LONGLONG nTotal = 0;
  if (IsCarryOver()) {
    nTotal = t + nDelta * nUnit;
  } else {
    LONGLONG nNew = f + nDelta;
    switch (pField->m_eType) {
      case IT_DAY:
        nNew = std::max(nNew, LONGLONG(0));
        break;
      case IT_HOUR:
      case IT_MINUTE:
      case IT_SECOND: {
        const LONGLONG nMax = pField->m_eType == IT_HOUR ? 23 : 59;
        if (nNew > nMax && !IsFirstEditableField(pField)) nNew = 0;
        if (nNew < 0) nNew = nMax;
        break;
      }
      case IT_LITERAL:
      case IT_YEAR:
      case IT_MONTH:
      case IT_DESIGNATOR:
        return;
    }
    nTotal = t - f * nUnit + nNew * nUnit;
  }
  SetDurationTotalSeconds(nTotal);
}

void CExtDurationWnd::OnFieldKey(int nDigit) {
  ITEM_INFO* pField = m_pFocusedItem;
  if (IsReadOnly() || pField == NULL) return;
  const LONGLONG nUnit = UnitSeconds(pField->m_eType);
  if (nUnit == 0) return;
  const LONGLONG f = pField->m_nValue;
  LONGLONG n = m_pInputItem == pField ? f * 10 + nDigit : nDigit;
  switch (pField->m_eType) {
    case IT_DAY:
      // A digit that would pass the largest span is refused.
      if (n > g_nMaxDays) return;
      break;
    case IT_HOUR:
    case IT_MINUTE:
    case IT_SECOND: {
      const LONGLONG nMax = pField->m_eType == IT_HOUR ? 23 : 59;
      if (n > nMax && !IsFirstEditableField(pField)) n = nDigit;
      break;
    }
    case IT_LITERAL:
    case IT_YEAR:
    case IT_MONTH:
    case IT_DESIGNATOR:
      return;
  }
  const LONGLONG nTotal = GetTotalSeconds() - f * nUnit + n * nUnit;
  if (nTotal > g_nMaxDays * 86400) return;  // an absorbing field past the largest span
  m_pInputItem = pField;
  SetDurationTotalSeconds(nTotal);
}

// Layout ----------------------------------------------------------------------------

void CExtDurationWnd::RecalcLayout() {
  if ((m_nFlags & FLAG_IN_LAYOUT) != 0 || GetSafeHwnd() == NULL) return;
  m_nFlags |= FLAG_IN_LAYOUT;
  m_rcSpinButton.SetRectEmpty();
  m_rcDropDownButton.SetRectEmpty();
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    m_arrItems[i]->m_rcItem.SetRectEmpty();
    UpdateLiteralVisibility(m_arrItems[i]);
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  const CSize sizeBorder = GetBorderSize();
  CRect r(rcClient);
  r.DeflateRect(sizeBorder);
  const bool bEnabled = IsWindowEnabled() && !IsReadOnly();
  bool bButton = false;
  if (IsDropDownButtonShown()) {
    m_rcDropDownButton.SetRect(r.right - GetDropDownButtonWidth(), r.top, r.right, r.bottom);
    r.right = m_rcDropDownButton.left;
    if (m_wndDropDownButton.GetSafeHwnd() != NULL) {
      m_wndDropDownButton.MoveWindow(&m_rcDropDownButton);
      m_wndDropDownButton.EnableWindow(bEnabled);
    }
    bButton = true;
  }
  UpdateDropDownButton();
  if (IsSpinButtonShown()) {
    m_rcSpinButton.SetRect(r.right - GetSpinButtonWidth(), r.top, r.right, r.bottom);
    r.right = m_rcSpinButton.left;
    if (m_wndSpinButton.GetSafeHwnd() != NULL) {
      m_wndSpinButton.MoveWindow(&m_rcSpinButton);
      m_wndSpinButton.EnableWindow(bEnabled);
    }
    bButton = true;
  }
  UpdateSpinButton();
  r.right -= bButton ? 1 : 2;
  if (GetValueStatus() == COleDateTime::valid) {
    CClientDC dc(this);
    CExtDcSelectScope font(dc.GetSafeHdc(), GetEditorFont());
    SIZE sizeSpacing = {0, 0};
    GetFieldSpacing(sizeSpacing);
    int nRight = r.right;
    int nLeftmost = r.right;
    bool bFirstPlaced = true;
    for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i) {
      ITEM_INFO* pItem = m_arrItems[i];
      if (!pItem->IsVisible()) continue;
      if (!bFirstPlaced) nRight -= sizeSpacing.cx;
      bFirstPlaced = false;
      const CString strText = GetItemText(pItem);
      CRect rcText(0, 0, 0, 0);
      if (!strText.IsEmpty()) dc.DrawText(strText, &rcText, DT_CALCRECT | DT_SINGLELINE);
      const CRect rcMargins = GetTextMargins(pItem);
      const int cx = rcText.Width() + rcMargins.left + rcMargins.right;
      const int cy = rcText.Height() + rcMargins.top + rcMargins.bottom;
      const int nTop = r.top + (r.Height() - cy) / 2;
      pItem->m_rcItem.SetRect(nRight - cx, nTop, nRight, nTop + cy);
      nRight -= cx;
      nLeftmost = nRight;
    }
    if (m_nAlignment != ALIGN_RIGHT) {
      int d = nLeftmost - r.left;
      if (sizeBorder.cx > 0) d -= 2;
      const int nShift = m_nAlignment == ALIGN_CENTER ? ::MulDiv(d, 1, 2) : d;
      for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
        if (!m_arrItems[i]->m_rcItem.IsRectEmpty()) m_arrItems[i]->m_rcItem.OffsetRect(-nShift, 0);
    }
  }
  m_nFlags &= ~FLAG_IN_LAYOUT;
}

CSize CExtDurationWnd::GetFieldsExtent() const {
  const CSize sizeBorder = GetBorderSize();
  SIZE sizeSpacing = {0, 0};
  GetFieldSpacing(sizeSpacing);
  int cx = 0, cy = 0, nPlaced = 0;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    const ITEM_INFO* pItem = m_arrItems[i];
    if (!pItem->IsVisible()) continue;
    if (nPlaced++ > 0) cx += sizeSpacing.cx;
    cx += pItem->m_rcItem.Width();
    cy = std::max(cy, pItem->m_rcItem.Height());
  }
  if (IsSpinButtonShown()) cx += GetSpinButtonWidth();
  if (IsDropDownButtonShown()) cx += GetDropDownButtonWidth();
  cx += sizeBorder.cx + 4;
  cy = std::max(cy + int(sizeBorder.cy), 20);
  return CSize(cx, cy);
}

CExtDurationWnd::ITEM_INFO* CExtDurationWnd::ItemFromPoint(POINT ptClient) const {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    ITEM_INFO* pItem = m_arrItems[i];
    if (pItem->IsVisible() && !pItem->m_rcItem.IsRectEmpty() && pItem->m_rcItem.PtInRect(ptClient))
      return pItem;
  }
  return NULL;
}

// Focus ------------------------------------------------------------------------------

void CExtDurationWnd::SetFocusedField(ITEM_INFO* pItem) {
  if (m_pInputItem != NULL && m_pInputItem != pItem) OnFieldInputEnd();
  m_pFocusedItem = pItem == NULL ? NULL : FieldOf(pItem);
  m_pInputItem = NULL;
  if (GetSafeHwnd() != NULL) Invalidate(FALSE);
  OnFieldFocusChanged();
}

bool CExtDurationWnd::FocusNextField(ITEM_INFO* pItem) {
  const INT_PTR nCount = m_arrItems.GetSize();
  INT_PTR nStart = -1;
  for (INT_PTR i = 0; i < nCount; ++i)
    if (m_arrItems[i] == pItem) nStart = i;
  for (INT_PTR k = 1; k <= nCount; ++k) {
    ITEM_INFO* pNext = m_arrItems[(nStart + k + nCount) % nCount];
    if (pNext->IsField() && pNext->IsVisible()) {
      SetFocusedField(pNext);
      return true;
    }
  }
  return false;
}

bool CExtDurationWnd::FocusPrevField(ITEM_INFO* pItem) {
  const INT_PTR nCount = m_arrItems.GetSize();
  INT_PTR nStart = nCount;
  for (INT_PTR i = 0; i < nCount; ++i)
    if (m_arrItems[i] == pItem) nStart = i;
  for (INT_PTR k = 1; k <= nCount; ++k) {
    ITEM_INFO* pPrev = m_arrItems[((nStart - k) % nCount + nCount) % nCount];
    if (pPrev->IsField() && pPrev->IsVisible()) {
      SetFocusedField(pPrev);
      return true;
    }
  }
  return false;
}

bool CExtDurationWnd::FocusFirstField() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
    if (m_arrItems[i]->IsField() && m_arrItems[i]->IsVisible()) {
      SetFocusedField(m_arrItems[i]);
      return true;
    }
  return false;
}

bool CExtDurationWnd::FocusLastField() {
  for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i)
    if (m_arrItems[i]->IsField() && m_arrItems[i]->IsVisible()) {
      SetFocusedField(m_arrItems[i]);
      return true;
    }
  return false;
}

void CExtDurationWnd::OnFieldFocusChanged() {}
void CExtDurationWnd::OnFieldInputEnd() {}

// Texts and colours ------------------------------------------------------------------

CString CExtDurationWnd::GetItemText(const ITEM_INFO* pItem) const {
  CString str;
  if (pItem == NULL) return str;
  switch (pItem->m_eType) {
    case IT_LITERAL:
      str = pItem->m_strLiteral;
      break;
    case IT_DAY:
      str.Format("%d", pItem->m_nValue);
      break;
    case IT_HOUR:
    case IT_MINUTE:
    case IT_SECOND:
      str.Format("%02d", pItem->m_nValue);
      break;
    case IT_YEAR:
    case IT_MONTH:
    case IT_DESIGNATOR:
      break;
  }
  return str;
}

CString CExtDurationWnd::QueryLocale(LCTYPE nType) const {
  char szBuffer[10] = {};
  g_ResourceManager->QueryLocaleInfo(nType, szBuffer, int(sizeof(szBuffer)));
  szBuffer[sizeof(szBuffer) - 1] = '\0';
  return CString(szBuffer);
}

CString CExtDurationWnd::GetLocaleTimeSeparator() const { return QueryLocale(LOCALE_STIME); }
CString CExtDurationWnd::GetLocaleDateSeparator() const { return QueryLocale(LOCALE_SDATE); }
CString CExtDurationWnd::GetLocaleTimeLeadingZero() const { return QueryLocale(LOCALE_ITLZERO); }
CString CExtDurationWnd::GetLocaleDayLeadingZero() const { return QueryLocale(LOCALE_IDAYLZERO); }
CString CExtDurationWnd::GetLocaleMonthLeadingZero() const {
  return QueryLocale(LOCALE_IMONLZERO);
}
CString CExtDurationWnd::GetLocaleCentury() const { return QueryLocale(LOCALE_ICENTURY); }
CString CExtDurationWnd::GetLocaleAmDesignator() const { return QueryLocale(LOCALE_S1159); }
CString CExtDurationWnd::GetLocalePmDesignator() const { return QueryLocale(LOCALE_S2359); }
CString CExtDurationWnd::GetLocaleDesignatorPosition() const {
  return QueryLocale(LOCALE_ITIMEMARKPOSN);
}

void CExtDurationWnd::GetFieldSpacing(SIZE& sizeSpacing) const {
  sizeSpacing.cx = 1;
  sizeSpacing.cy = 1;
}

CRect CExtDurationWnd::GetTextMargins(const ITEM_INFO* pItem) const {
  return pItem != NULL && pItem->IsField() ? CRect(1, 1, 1, 1) : CRect(0, 1, 0, 1);
}

COLORREF CExtDurationWnd::GetItemBackColor(const ITEM_INFO* pItem) const {
  if (pItem == m_pFocusedItem && pItem != NULL && GetSafeHwnd() != NULL && ::GetFocus() == m_hWnd)
    return const_cast<CExtDurationWnd*>(this)->GetBridgePaintManager()->ColorByIndex(
        COLOR_HIGHLIGHT, const_cast<CExtDurationWnd*>(this));
  return COLORREF(-1);
}

COLORREF CExtDurationWnd::GetItemTextColor(const ITEM_INFO* pItem) const {
  if (m_clrText != COLORREF(-1)) return m_clrText;
  auto* pThis = const_cast<CExtDurationWnd*>(this);
  CExtPaintManager* pPM = pThis->GetBridgePaintManager();
  const bool bEnabled = GetSafeHwnd() == NULL || IsWindowEnabled();
  const bool bFocused =
      pItem == m_pFocusedItem && pItem != NULL && GetSafeHwnd() != NULL && ::GetFocus() == m_hWnd;
  if (bFocused) return pPM->ColorByIndex(bEnabled ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT, pThis);
  return pPM->ColorByIndex(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT, pThis);
}

// Painting -------------------------------------------------------------------------

void CExtDurationWnd::OnPaint() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  {
    CExtMemoryDC dc(&dcPaint, &rcClient,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    PaintEditor(dc, rcClient);
  }
  GetBridgePaintManager()->OnPaintSessionComplete(this, 0);
}

void CExtDurationWnd::PaintEditor(CDC& dc, const RECT& rcClient) {
  CExtDcSelectScope font(dc.GetSafeHdc(), GetEditorFont());
  CExtDcBkModeScope bkMode(dc.GetSafeHdc(), TRANSPARENT);
  PaintBackground(dc, rcClient);
  const CSize sizeBorder = GetBorderSize();
  if (sizeBorder.cx > 0 || sizeBorder.cy > 0) PaintBorder(dc, rcClient);
  for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i) {
    const ITEM_INFO* pItem = m_arrItems[i];
    if (!pItem->IsVisible() || pItem->m_rcItem.IsRectEmpty()) continue;
    const COLORREF clrBack = GetItemBackColor(pItem);
    if (clrBack != COLORREF(-1)) dc.FillSolidRect(&pItem->m_rcItem, clrBack);
    CExtDcTextColorScope color(dc.GetSafeHdc(), GetItemTextColor(pItem));
    CRect rc(pItem->m_rcItem);
    dc.DrawText(GetItemText(pItem), &rc, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  }
}

void CExtDurationWnd::PaintBackground(CDC& dc, const RECT& rcClient) {
  COLORREF clr = m_clrBackground;
  if (clr == COLORREF(-1))
    clr = GetSafeHwnd() == NULL || IsWindowEnabled()
              ? GetBridgePaintManager()->ColorByIndex(COLOR_WINDOW, this)
              : ::GetSysColor(COLOR_BTNFACE);
  dc.FillSolidRect(&rcClient, clr);
}

void CExtDurationWnd::PaintBorder(CDC& dc, const RECT& rcClient) {
  GetBridgePaintManager()->DrawContainerBorder(dc, rcClient, this, 0);
}
