// CExtPopupColorMenuWnd: the colour grid popup. Its registered messages and
// its default colour table are made with the popup subsystem's other
// process-wide objects (CExtPopupMenuSubsystem.cpp).

#include "uilib/menus/CExtPopupColorMenuWnd.h"

#include <algorithm>

#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtSoundPlayer.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/pickers/CExtColorDlg.h"

IMPLEMENT_DYNCREATE(CExtPopupColorMenuWnd, CExtPopupMenuWnd)

INT CExtPopupColorMenuWnd::g_nTipStyle = 4;
const COLORREF CExtPopupColorMenuWnd::RESULT_CUSTOM_COLOR = COLORREF(-2);

namespace {

bool IsKeyDown(int nVirtualKey) { return (::GetAsyncKeyState(nVirtualKey) & 0x8000) != 0; }

bool IsChoosableCell(INT nCell) {
  return nCell >= 0 || nCell == CExtPopupColorMenuWnd::CELL_DEFAULT_BUTTON ||
         nCell == CExtPopupColorMenuWnd::CELL_CUSTOM_BUTTON;
}

// The painter's COLOR_3DDKSHADOW that outlines the swatches.
const INT kColorSwatchOutline = COLOR_3DDKSHADOW;

}  // namespace

// Table entries -------------------------------------------------------------------------------

CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY::COLORREF_TABLE_ENTRY(INT nStringId, COLORREF clr,
                                                                  LPCTSTR lpszName)
    : m_nStringId(nStringId), m_clr(clr), m_sName(lpszName != NULL ? lpszName : "") {}

CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY::COLORREF_TABLE_ENTRY(
    const COLORREF_TABLE_ENTRY& other)
    : m_nStringId(other.m_nStringId), m_clr(other.m_clr), m_sName(other.m_sName) {}

CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY& CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY::operator=(
    const COLORREF_TABLE_ENTRY& other) {
  m_nStringId = other.m_nStringId;
  m_clr = other.m_clr;
  m_sName = other.m_sName;
  return *this;
}

CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY::~COLORREF_TABLE_ENTRY() {}

CString CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY::GetName() const {
  CString sName;
  if (m_nStringId != 0 && g_ResourceManager->LoadStringById(sName, UINT(m_nStringId)))
    return sName;
  return m_sName;
}

// Construction --------------------------------------------------------------------------------

CExtPopupColorMenuWnd::CExtPopupColorMenuWnd()
    : m_hWndNotifyColorChanged(NULL),
      m_lParamCookie(0),
      m_pClrResult(NULL),
      m_clrDefault(0),
      m_clrInitial(COLORREF(-1)),
      m_nButtonFlags(BUTTON_DEFAULT | BUTTON_CUSTOM),
      m_nCurrentCell(CELL_NONE),
      m_nPressedCell(CELL_NONE),
      m_nColumns(8),
      m_sizeCell(16, 16),
      m_sizeGap(2, 2),
      m_nNotifyFlags(0),
      m_rcDefaultButton(0, 0, 0, 0),
      m_rcCustomButton(0, 0, 0, 0) {
  if (!g_ResourceManager->LoadStringById(m_sDefaultButtonText, IDS_EXT_COLOR_DEFAULT))
    m_sDefaultButtonText = "Default Color";
  if (!g_ResourceManager->LoadStringById(m_sCustomButtonText, IDS_EXT_COLOR_CUSTOM))
    m_sCustomButtonText = "Custom Color ...";
  CExtPopupColorMenuWnd::SetColumnCount(8);
  CExtPopupColorMenuWnd::RemoveAllColors();
  for (const COLORREF_TABLE_ENTRY& entry : g_DefaultColorTable) AddColor(entry);
}

CExtPopupColorMenuWnd::~CExtPopupColorMenuWnd() { CExtPopupColorMenuWnd::RemoveAllColors(); }

// The grid ------------------------------------------------------------------------------------

CSize CExtPopupColorMenuWnd::GetCellSize() const { return m_sizeCell; }
CSize CExtPopupColorMenuWnd::GetCellGap() const { return m_sizeGap; }
INT CExtPopupColorMenuWnd::GetColorCount() const { return INT(m_arrColors.GetSize()); }
INT CExtPopupColorMenuWnd::GetColumnCount() const { return m_nColumns; }

void CExtPopupColorMenuWnd::SetColumnCount(INT nColumns) {
  // Kept at one column at least: every cell position divides by it.
  m_nColumns = std::max(nColumns, INT(1));
}

CSize CExtPopupColorMenuWnd::CalcGridSize() const {
  const INT nCount = GetColorCount();
  INT nColumns = std::max(GetColumnCount(), INT(1));
  const INT nRows = (nCount + nColumns - 1) / nColumns;
  if (nRows == 1) nColumns = nCount;
  return CSize(nColumns, nRows);
}

CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY* CExtPopupColorMenuWnd::GetColorEntry(
    INT nIndex) const {
  if (nIndex < 0 || nIndex >= GetColorCount()) return NULL;
  return m_arrColors[nIndex];
}

COLORREF CExtPopupColorMenuWnd::GetColorAt(INT nIndex) const {
  const COLORREF_TABLE_ENTRY* pEntry = GetColorEntry(nIndex);
  return pEntry != NULL ? pEntry->m_clr : COLORREF(0);
}

CString CExtPopupColorMenuWnd::GetColorName(INT nIndex) const {
  const COLORREF_TABLE_ENTRY* pEntry = GetColorEntry(nIndex);
  return pEntry != NULL ? pEntry->GetName() : CString();
}

void CExtPopupColorMenuWnd::RemoveAllColors() {
  for (INT i = 0; i < INT(m_arrColors.GetSize()); ++i) delete m_arrColors[i];
  m_arrColors.RemoveAll();
}

void CExtPopupColorMenuWnd::AddColor(const COLORREF_TABLE_ENTRY& entry) {
  m_arrColors.Add(new COLORREF_TABLE_ENTRY(entry));
}

INT CExtPopupColorMenuWnd::GetNextCellByKey(INT nIndex, UINT nVirtualKey) const {
  const INT n = GetColorCount();
  if (n == 0) return -1;
  if (nIndex < 0 || nIndex >= n) return 0;
  const INT c = std::max(GetColumnCount(), INT(1));
  const INT d = n % c;
  const bool bFull = d == 0;
  const INT e = n / c - (bFull ? 1 : 0);  // the last row
  const INT nRows = e + 1;
  const INT b = nRows == 1 ? n : c;
  const INT g = nIndex / c, h = nIndex % c;
  // Cells in the row of nIndex: the short last row has d.
  const INT nRowWidth = (g == e && !bFull) ? d : b;
  switch (nVirtualKey) {
    case VK_UP: {
      if (nRows == 1) return nIndex;
      const INT nRow = g == 0 ? ((bFull || h < d) ? e : e - 1) : g - 1;
      return h + b * nRow;
    }
    case VK_DOWN: {
      if (nRows == 1) return nIndex;
      INT nRow = g + 1;
      if (nRow > e || (nRow == e && !bFull && h >= d)) nRow = 0;
      return h + b * nRow;
    }
    case VK_RIGHT:
      if (nRowWidth <= 1) return nIndex;
      return g * c + (h + 1) % nRowWidth;
    case VK_LEFT:
      if (nRowWidth <= 1) return nIndex;
      return g * c + (h + nRowWidth - 1) % nRowWidth;
    default:
      return nIndex;
  }
}

CPoint CExtPopupColorMenuWnd::GridOrigin() const {
  RECT rcM;
  GetContentMargins(rcM);
  CRect rcContent;
  GetContentRect(rcContent);
  CPoint pt(rcContent.left + rcM.left + GetItemsLeftOffset(), rcContent.top + rcM.top);
  if ((m_nButtonFlags & BUTTON_DEFAULT) != 0)
    pt.y += m_rcDefaultButton.Height() +
            g_PaintManager.GetManager()->GetSeparatorExtraHeight() + 6;
  if (HasTearOffBar()) pt.y += GetTearOffBarHeight();
  return pt;
}

CRect CExtPopupColorMenuWnd::GetCellRect(INT nIndex) const {
  if (nIndex < 0 || nIndex >= GetColorCount()) return CRect(0, 0, 0, 0);
  const CSize sizeGrid = CalcGridSize();
  const CSize sizeCell = GetCellSize(), sizeGap = GetCellGap();
  const INT nColumns = std::max(INT(sizeGrid.cx), INT(1));
  const INT nRow = nIndex / nColumns, nColumn = nIndex % nColumns;
  const CPoint ptOrigin = GridOrigin();
  const INT x = ptOrigin.x + sizeGap.cx + nColumn * (sizeCell.cx + 2 * sizeGap.cx);
  const INT y = ptOrigin.y + sizeGap.cy + nRow * (sizeCell.cy + 2 * sizeGap.cy);
  return CRect(x, y, x + sizeCell.cx, y + sizeCell.cy);
}

INT CExtPopupColorMenuWnd::CellFromPoint(POINT ptClient) const {
  for (INT i = 0; i < GetColorCount(); ++i)
    if (GetCellRect(i).PtInRect(ptClient)) return i;
  if ((m_nButtonFlags & BUTTON_DEFAULT) != 0 && m_rcDefaultButton.PtInRect(ptClient))
    return CELL_DEFAULT_BUTTON;
  if ((m_nButtonFlags & BUTTON_CUSTOM) != 0 && m_rcCustomButton.PtInRect(ptClient))
    return CELL_CUSTOM_BUTTON;
  return CELL_NONE;
}

// Size and window -----------------------------------------------------------------------------

CSize CExtPopupColorMenuWnd::MeasureButtonText(const CString& sText, INT nMinHeight) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CRect rcText(0, 0, 0, 0);
  const HDC hDC = ::GetDC(NULL);
  if (hDC != NULL) {
    const HGDIOBJ hOldFont = ::SelectObject(hDC, pPM->m_FontNormal.GetSafeHandle());
    ::DrawTextA(hDC, sText.IsEmpty() ? "" : LPCSTR(sText), -1, &rcText,
                DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(NULL, hDC);
  }
  return CSize(rcText.Width(), std::max(INT(rcText.Height()), nMinHeight));
}

CSize CExtPopupColorMenuWnd::CalcWindowSize() const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  RECT rcM;
  GetContentMargins(rcM);
  const INT s = GetShadowSize();
  const INT nSeparator = pPM->GetSeparatorExtraHeight();
  const CSize sizeGrid = CalcGridSize();
  const CSize sizeCell = GetCellSize(), sizeGap = GetCellGap();
  const INT nGridHeight = sizeGrid.cy * (sizeCell.cy + 2 * sizeGap.cy);
  INT cx = sizeGrid.cx * (sizeCell.cx + 2 * sizeGap.cx) + rcM.left + rcM.right + s;
  INT cy = nGridHeight + rcM.top + rcM.bottom + s;
  const INT nTearOff = HasTearOffBar() ? GetTearOffBarHeight() : 0;
  // The tear-off bar pushes the grid down, so the window grows by it.
  cy += nTearOff;
  const INT nMinButtonHeight = pPM->ScaleForDpi(22, 0);
  const bool bDefault = (m_nButtonFlags & BUTTON_DEFAULT) != 0;
  const bool bCustom = (m_nButtonFlags & BUTTON_CUSTOM) != 0;
  CSize sizeDefault(0, 0), sizeCustom(0, 0);
  if (bDefault) {
    sizeDefault = MeasureButtonText(m_sDefaultButtonText, nMinButtonHeight);
    cy += nSeparator + 6 + sizeDefault.cy;
    cx = std::max(cx, INT(sizeDefault.cx + pPM->ScaleForDpi(6, 2)));
  }
  if (bCustom) {
    sizeCustom = MeasureButtonText(m_sCustomButtonText, nMinButtonHeight);
    cy += nSeparator + 7 + sizeCustom.cy;
    cx = std::max(cx, INT(sizeCustom.cx + 6));
  }
  // Both buttons span the final width, also when the second text widened it.
  const INT nRight = cx - rcM.right - s - 3;
  m_rcDefaultButton.SetRectEmpty();
  m_rcCustomButton.SetRectEmpty();
  if (bDefault) {
    m_rcDefaultButton.SetRect(rcM.left + 3, rcM.top + 3, nRight, rcM.top + 3 + sizeDefault.cy);
    m_rcDefaultButton.OffsetRect(0, nTearOff);
  }
  if (bCustom) {
    m_rcCustomButton.SetRect(rcM.left + 3, rcM.top + 3, nRight, rcM.top + 3 + sizeCustom.cy);
    if (bDefault) m_rcCustomButton.OffsetRect(0, sizeDefault.cy + nSeparator + 6);
    m_rcCustomButton.OffsetRect(0, rcM.top + nGridHeight + sizeGap.cy + nTearOff);
  }
  return CSize(cx + GetItemsLeftOffset(), cy);
}

bool CExtPopupColorMenuWnd::CreatePopupWindow() {
  if (!CExtPopupMenuWnd::CreatePopupWindow()) return false;
  for (INT i = 0; i < GetColorCount(); ++i) {
    if (GetColorAt(i) != m_clrInitial) continue;
    m_nCurrentCell = m_nPressedCell = i;
    break;
  }
  Invalidate();
  CRect rcContent;
  GetContentRect(rcContent);
  const CPoint ptShift(rcContent.left + GetItemsLeftOffset(), rcContent.top);
  if (!m_rcDefaultButton.IsRectEmpty()) m_rcDefaultButton.OffsetRect(ptShift);
  if (!m_rcCustomButton.IsRectEmpty()) m_rcCustomButton.OffsetRect(ptShift);
  return true;
}

LRESULT CExtPopupColorMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT lResult = CExtPopupMenuWnd::WindowProc(message, wParam, lParam);
  if (message == WM_PALETTECHANGED && GetSafeHwnd() != NULL &&
      reinterpret_cast<HWND>(wParam) != m_hWnd)
    Invalidate(TRUE);
  return lResult;
}

// Notifications -------------------------------------------------------------------------------

void CExtPopupColorMenuWnd::NotifyColorChanged(bool bFinal) {
  if ((m_nNotifyFlags & 0x01) != 0) return;
  struct Guard {
    BYTE& nFlags;
    explicit Guard(BYTE& n) : nFlags(n) { nFlags |= 0x01; }
    ~Guard() { nFlags &= BYTE(~0x01); }
  } guard(m_nNotifyFlags);

  const HWND hWndTarget =
      m_hWndNotifyColorChanged != NULL ? m_hWndNotifyColorChanged : GetSafeHwnd();
  CExtCustomizeCmdTreeNode* pNode = GetCmdNode();
  CExtCustomizeSite* pSite = NULL;
  if (pNode != NULL) {
    pSite = GetCustomizeSite();
    if (pSite == NULL) pSite = CExtCustomizeSite::LookupSiteForWindow(GetCmdReceiverHWND());
  }
  if (m_nCurrentCell == CELL_CUSTOM_BUTTON) {
    if (!bFinal) return;
    if (m_pClrResult != NULL) *m_pClrResult = RESULT_CUSTOM_COLOR;
    if (pSite != NULL && pSite->QueryColorItemHook(pNode)) return;
    ::PostMessageA(hWndTarget, g_nMsgNotifyCustColor, 0, m_lParamCookie);
    // A colour item of a command tree asks for the colour itself once the
    // menu has closed, and reports it to its site.
    if (pSite != NULL)
      RequestCustomColor(pNode, GetCmdReceiverHWND(),
                         m_clrInitial != COLORREF(-1) ? m_clrInitial : m_clrDefault,
                         m_lParamCookie);
    return;
  }
  COLORREF clr = 0;
  if (m_nCurrentCell == CELL_DEFAULT_BUTTON)
    clr = m_clrDefault;
  else if (m_nCurrentCell >= 0)
    clr = GetColorAt(m_nCurrentCell);
  else
    return;
  if (bFinal && m_pClrResult != NULL) *m_pClrResult = clr;
  if (pSite != NULL && pSite->NotifyColorItemChanged(NULL, pNode, bFinal, clr, m_lParamCookie))
    return;
  ::PostMessageA(hWndTarget, bFinal ? g_nMsgNotifyColorChangedFinally : g_nMsgNotifyColorChanged,
                 WPARAM(clr), m_lParamCookie);
}

void CExtPopupColorMenuWnd::SetCurrentCell(INT nCell, bool bPreview) {
  if (nCell == m_nCurrentCell) return;
  m_nCurrentCell = nCell;
  if (bPreview && nCell != CELL_CUSTOM_BUTTON) NotifyColorChanged(false);
  if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

bool CExtPopupColorMenuWnd::ChooseCurrentCell() {
  if (!IsChoosableCell(m_nCurrentCell) || IsCustomizeMode()) return false;
  NotifyColorChanged(true);
  g_SoundPlayer->PlayUiSound(CExtSoundPlayer::SOUND_MENU_COMMAND);
  return true;
}

void CExtPopupColorMenuWnd::ReturnToParent() {
  CExtPopupMenuWnd* pParent = GetParentPopup();
  if (pParent == NULL) return;
  INT nOpener = -1;
  for (INT i = 0; i < pParent->GetItemCount() && nOpener < 0; ++i)
    if (pParent->GetItemSubMenu(i) == this) nOpener = i;
  pParent->MakeKeyboardFocus();
  pParent->ClearCurrentItem(true, true);
  if (nOpener >= 0) pParent->SetCurrentItem(nOpener, false, true, false);
  pParent->MakeKeyboardFocus();
}

// Input ---------------------------------------------------------------------------------------

bool CExtPopupColorMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags,
                                           bool& bNoEat) {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn) || IsChainAnimating()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nVirtualKey, INT(nRepeatCount), INT(nKeyFlags),
                                        bNoEat);
  if (notification.NotifyKeyboard()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!::IsWindow(hWndOwn)) return true;
  switch (nVirtualKey) {
    case VK_TAB:
      if (IsKeyDown(VK_CONTROL) || IsKeyDown(VK_MENU)) return false;
      nVirtualKey = IsKeyDown(VK_SHIFT) ? VK_LEFT : VK_RIGHT;
      // fall through
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      const INT nNext = GetNextCellByKey(m_nCurrentCell, nVirtualKey);
      if (nNext == m_nCurrentCell) return false;
      HideTip(false);
      SetCurrentCell(nNext, true);
      return true;
    }
    case VK_RETURN:
      ChooseCurrentCell();
      if (::IsWindow(hWndOwn)) EndTracking(0);
      return true;
    case VK_ESCAPE:
      if (!IsTopLevel() && GetParentPopup() != NULL) {
        ReturnToParent();
        return true;
      }
      EndTracking(0);
      return true;
    case VK_MENU:
      EndTracking(0);
      return true;
    default:
      return false;
  }
}

bool CExtPopupColorMenuWnd::OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn)) return false;
  if (!IsAnimationFinished() || IsChainAnimating()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseMove()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!::IsWindow(hWndOwn)) return true;
  POINT ptScreen = {x, y};
  ::ClientToScreen(hWndOwn, &ptScreen);
  if (IsOverOwnControl(ptScreen)) {
    bNoEat = true;
    return false;
  }
  if (!IsPointInWindow(x, y)) {
    CExtPopupMenuWnd* pParent = GetParentPopup();
    if (pParent == NULL || !::IsWindow(pParent->GetSafeHwnd())) return false;
    POINT pt = ptScreen;
    ::ScreenToClient(pParent->GetSafeHwnd(), &pt);
    bool bParentNoEat = false;
    if (pParent->OnHookMouseMove(nMessage, pt.x, pt.y, bParentNoEat)) {
      bNoEat = bParentNoEat;
      return !bParentNoEat;
    }
    if (::IsWindow(hWndOwn)) DestroyPopupChain(false);
    return false;
  }
  // Hovering the grid gives it the keys, as hovering an item does.
  if (g_TrackingState.GetKeyboardFocusPopup() != this) MakeKeyboardFocus();
  const POINT ptClient = {x, y};
  if (ItemFromPoint(ptClient) == AREA_TEAR_OFF) {
    // The size-all cursor comes with WM_SETCURSOR (the menu's own).
    if (m_nCurrentCell >= 0) SetCurrentCell(-1, false);
    if (!::IsWindow(hWndOwn)) return true;
    ShowTearOffTip(g_nTipStyle);
    return true;
  }
  const INT nCell = CellFromPoint(ptClient);
  if (nCell == m_nCurrentCell) return false;
  SetCurrentCell(nCell, true);
  if (!::IsWindow(hWndOwn)) return true;
  if (m_nCurrentCell < 0) {
    HideTip(false);
    return true;
  }
  if (g_bShowMenuScreenTips != 0 && !m_bTipsSuppressed &&
      g_TrackingState.GetKeyboardFocusPopup() == this && !IsChainAnimating()) {
    CRect rcCell = GetCellRect(m_nCurrentCell);
    ClientToScreen(&rcCell);
    m_wndTip.SetStyle(g_nTipStyle);
    m_wndTip.SetText(GetColorName(m_nCurrentCell));
    m_wndTip.Show(this, rcCell);
  }
  return true;
}

bool CExtPopupColorMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  const HWND hWndOwn = GetSafeHwnd();
  if (!::IsWindow(hWndOwn)) return false;
  if (g_TrackingState.IsResetting() || !IsMenuTracking() || IsChainAnimating()) return true;
  INPUT_EVENT_NOTIFICATION notification(this, nMessage, x, y, bNoEat);
  if (notification.NotifyMouseClick()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  if (!::IsWindow(hWndOwn)) return true;
  POINT ptScreen = {x, y};
  ::ClientToScreen(hWndOwn, &ptScreen);
  const bool bRelease = nMessage == WM_LBUTTONUP || nMessage == WM_NCLBUTTONUP;
  if (IsTopLevel() && IsExcludeAreaJoined() && GetExcludeArea().PtInRect(ptScreen)) {
    if (bRelease) return false;
    DestroyPopupChain(false);
    return true;
  }
  if (IsPointInWindow(x, y)) {
    const POINT ptClient = {x, y};
    if (ItemFromPoint(ptClient) == AREA_TEAR_OFF) {
      if (!bRelease) ::PostMessageA(hWndOwn, WM_EXT_START_TEAR_OFF, 0, 0);
      return true;
    }
  }
  if (!bRelease) return false;
  bool bChosen = false;
  if (IsPointInWindow(x, y)) {
    const POINT ptClient = {x, y};
    const INT nCell = CellFromPoint(ptClient);
    if (IsChoosableCell(nCell) && !IsCustomizeMode()) {
      if (nCell != m_nCurrentCell) SetCurrentCell(nCell, false);
      bChosen = ChooseCurrentCell();
    }
  }
  if (!::IsWindow(hWndOwn)) return true;
  CExtPopupMenuWnd* pParent = GetParentPopup();
  if (pParent != NULL && ::IsWindow(pParent->GetSafeHwnd()) &&
      ::WindowFromPoint(ptScreen) == pParent->GetSafeHwnd()) {
    POINT pt = ptScreen;
    ::ScreenToClient(pParent->GetSafeHwnd(), &pt);
    return pParent->OnHookMouseClick(nMessage, pt.x, pt.y, bNoEat);
  }
  // The choice was reported by the notification; no command goes to the
  // receiver.
  if (bChosen) EndTracking(0);
  return true;
}

bool CExtPopupColorMenuWnd::OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS,
                                             bool& bNoEat) {
  WHEEL_EVENT_NOTIFICATION notification(this, nMessage, pMHS, bNoEat);
  if (notification.Notify()) bNoEat = notification.IsPassOn();
  return true;
}

// Painting ------------------------------------------------------------------------------------

void CExtPopupColorMenuWnd::PaintItems(CDC& dc) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const INT nSeparator = pPM->GetSeparatorExtraHeight();
  auto paintButton = [&](const CRect& rc, const CString& sText, bool bHot) {
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    // A flat button: the menu's background shows until it is hot.
    info.Init(this, true, rc, sText.IsEmpty() ? "" : LPCTSTR(sText), NULL, true, bHot, bHot,
              false, true, true, false, false, 1 | 8, NULL, false, 0, !bHot);
    pPM->DrawPushButton(dc, info);
  };
  if ((m_nButtonFlags & BUTTON_DEFAULT) != 0 && !m_rcDefaultButton.IsRectEmpty()) {
    paintButton(m_rcDefaultButton, m_sDefaultButtonText, m_nCurrentCell == CELL_DEFAULT_BUTTON);
    const INT y = m_rcDefaultButton.bottom + 3 + nSeparator / 2;
    pPM->DrawSeparator(dc, CRect(m_rcDefaultButton.left, y, m_rcDefaultButton.right, y + 2), false,
                       true, this);
  }
  if ((m_nButtonFlags & BUTTON_CUSTOM) != 0 && !m_rcCustomButton.IsRectEmpty()) {
    paintButton(m_rcCustomButton, m_sCustomButtonText, m_nCurrentCell == CELL_CUSTOM_BUTTON);
    const INT y = m_rcCustomButton.top - GetCellGap().cy - nSeparator / 2 - 2;
    pPM->DrawSeparator(dc, CRect(m_rcCustomButton.left, y, m_rcCustomButton.right, y + 2), false,
                       true, this);
  }
  const CSize sizeGap = GetCellGap();
  const COLORREF clrOutline = pPM->ColorByIndex(kColorSwatchOutline, this);
  for (INT i = 0; i < GetColorCount(); ++i) {
    const CRect rcCell = GetCellRect(i);
    if (!dc.RectVisible(&rcCell)) continue;
    const bool bHot = i == m_nCurrentCell || i == m_nPressedCell;
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(this, true, rcCell, "", NULL, true, bHot, bHot, false, true, true, false, false,
              1 | 8, NULL, false, 0, !bHot);
    pPM->DrawPushButton(dc, info);
    CRect rcSwatch(rcCell);
    rcSwatch.DeflateRect(sizeGap.cx, sizeGap.cy);
    dc.FillSolidRect(&rcSwatch, GetColorAt(i));
    dc.Draw3dRect(&rcSwatch, clrOutline, clrOutline);
  }
}

// The custom colour of a command-tree colour item ----------------------------------------------

namespace {

struct PendingCustomColor {
  CExtCustomizeCmdTreeNode* pNode = NULL;
  HWND hWndReceiver = NULL;
  COLORREF clr = 0;
  LPARAM lParam = 0;
  UINT_PTR nTimer = 0;
} g_PendingCustomColor;

// The library's "Select color ..." dialog, starting from the colour.
bool RunColorDialog(HWND hWndParent, COLORREF& clr) {
  CExtColorDlg dlg(clr, clr, CWnd::FromHandle(hWndParent));
  if (dlg.DoModal() != IDOK) return false;
  clr = dlg.m_clrNew;
  return true;
}

}  // namespace

CExtPopupColorMenuWnd::PFN_CUSTOM_COLOR_DIALOG CExtPopupColorMenuWnd::g_pfnCustomColorDialog =
    &RunColorDialog;

void CALLBACK CExtPopupColorMenuWnd::CustomColorTimerProc(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
  ::KillTimer(NULL, nIDEvent);
  const PendingCustomColor pending = g_PendingCustomColor;
  g_PendingCustomColor = PendingCustomColor();
  if (pending.pNode == NULL) return;
  try {
    COLORREF clr = pending.clr;
    if (g_pfnCustomColorDialog == NULL || !g_pfnCustomColorDialog(pending.hWndReceiver, clr))
      return;
    CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(pending.hWndReceiver);
    if (pSite != NULL) pSite->NotifyColorItemChanged(NULL, pending.pNode, true, clr, pending.lParam);
  } catch (CException* pException) {
    AfxProcessWndProcException(pException, NULL);
    pException->Delete();
  } catch (...) {
    AfxCoreMessageBox("An unexpected error occurred; the operation was not completed.",
                      MB_OK | MB_ICONEXCLAMATION);
  }
}

void CExtPopupColorMenuWnd::RequestCustomColor(CExtCustomizeCmdTreeNode* pNode,
                                               HWND hWndReceiver, COLORREF clrStart,
                                               LPARAM lParam) {
  if (g_PendingCustomColor.nTimer != 0) ::KillTimer(NULL, g_PendingCustomColor.nTimer);
  g_PendingCustomColor.pNode = pNode;
  g_PendingCustomColor.hWndReceiver = hWndReceiver;
  g_PendingCustomColor.clr = clrStart;
  g_PendingCustomColor.lParam = lParam;
  g_PendingCustomColor.nTimer = ::SetTimer(NULL, 0, 0, &CustomColorTimerProc);
  if (g_PendingCustomColor.nTimer == 0) g_PendingCustomColor = PendingCustomColor();
}
