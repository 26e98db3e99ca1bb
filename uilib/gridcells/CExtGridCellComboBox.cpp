#include "uilib/gridcells/CExtGridCellComboBox.h"

#include "classlib/CDC.h"
#include "classlib/CFile.h"
#include "classlib/CImageList.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/grid/CExtArchiveIStream.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <commctrl.h>
#include <mbstring.h>

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_SERIAL(CExtGridCellComboBox, CExtGridCellString, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtGridCellDropListComboBox, CExtGridCellComboBox, VERSIONABLE_SCHEMA | 1)

namespace {

// The least room beside a list row's text (see QueryListItemMargins).
const LONG kListTextMargin = 4;

// The characters that search the items in enumeration mode, besides
// letters and digits.
const char kSearchSet[] = "~`!@#$%^&*()_-+={}[]:;\"'|\\<,>.?/ ";

CString LowerCopy(LPCSTR s) {
  CString str(s != NULL ? s : "");
  if (!str.IsEmpty()) {
    _mbslwr(reinterpret_cast<unsigned char*>(str.GetBuffer(str.GetLength())));
    str.ReleaseBuffer();
  }
  return str;
}

bool Contains(LPCSTR sWhole, LPCSTR sPart) {
  return _mbsstr(reinterpret_cast<const unsigned char*>(sWhole), reinterpret_cast<const unsigned char*>(sPart)) !=
         NULL;
}

// Visits the items once, cyclically, from the one after nStartAfter.
template <class Match>
INT WalkItems(INT nCount, INT nStartAfter, Match match) {
  if (nCount <= 0 || nStartAfter < -1 || nStartAfter >= nCount) return -1;
  const INT nFirst = (nStartAfter == -1 || nStartAfter == nCount - 1) ? 0 : nStartAfter + 1;
  for (INT n = 0; n < nCount; ++n) {
    const INT nIndex = (nFirst + n) % nCount;
    if (match(nIndex)) return nIndex;
  }
  return -1;
}

void ReadExactly(CArchive& ar, void* p, UINT cb) {
  if (cb != 0 && ar.Read(p, cb) != cb) AfxThrowArchiveException(CArchiveException::endOfFile);
}

// Appends cb bytes from the archive in steps, so a declared length larger
// than what the archive holds ends in the archive exception before much is
// allocated.
void AppendFromArchive(CArchive& ar, std::vector<BYTE>& block, DWORD cb) {
  const DWORD kStep = 64 * 1024;
  while (cb > 0) {
    const DWORD n = std::min(cb, kStep);
    const size_t nAt = block.size();
    block.resize(nAt + n);
    ReadExactly(ar, block.data() + nAt, n);
    cb -= n;
  }
}

// A device context lent by the caller: its drawing state is put back and
// the handle given back when this goes.
struct CLentDC : CDC {
  int nSaved;
  explicit CLentDC(HDC hDC) {
    Attach(hDC);
    nSaved = SaveDC();
  }
  ~CLentDC() override {
    RestoreDC(nSaved);
    Detach();
  }
};

UINT TextFlags(LPCSTR sText) {
  UINT nFlags = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
  if (sText != NULL && std::strchr(sText, '\t') != NULL) nFlags |= DT_EXPANDTABS;
  return nFlags;
}

}  // namespace

// ITEM_INFO --------------------------------------------------------------------------------------

CExtGridCellComboBox::ITEM_INFO::ITEM_INFO(LPCSTR sText, DWORD dwUserValue)
    : m_strText(sText != NULL ? sText : ""),
      m_dwUserValue(dwUserValue),
      m_nImageList(-1),
      m_nImageCell(-1),
      m_nImageSelected(-1),
      m_nIndent(0),
      m_nCheck(0) {}

CExtGridCellComboBox::ITEM_INFO::~ITEM_INFO() {}

// CExtGridCellComboBox ---------------------------------------------------------------------------

CExtGridCellComboBox::CExtGridCellComboBox(CExtGridDataProvider* pDataProvider)
    : CExtGridCellString(pDataProvider), m_nComboFlags(0), m_pImageList(NULL), m_pCurrItem(NULL) {
  ModifyStyle(__EGCS_BUTTON_DROPDOWN);
}

CExtGridCellComboBox::~CExtGridCellComboBox() {
  DeleteItems();
  delete m_pImageList;
}

void CExtGridCellComboBox::DeleteItems() {
  m_pCurrItem = NULL;
  for (ITEM_INFO* p : m_arrItems) delete p;
  m_arrItems.clear();
}

void CExtGridCellComboBox::SetEnumMode(bool bOn) {
  m_nComboFlags = bOn ? BYTE(m_nComboFlags | COMBO_ENUMERATION) : BYTE(m_nComboFlags & ~COMBO_ENUMERATION);
}

CExtGridCellComboBox::ITEM_INFO* CExtGridCellComboBox::GetItemInfo(INT nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrItems[size_t(nIndex)] : NULL;
}

INT CExtGridCellComboBox::InsertString(LPCSTR sText, DWORD dwUserValue, INT nPos) {
  std::unique_ptr<ITEM_INFO> pItem(new ITEM_INFO(sText, dwUserValue));
  if (nPos < 0 || nPos > GetCount()) nPos = GetCount();
  m_arrItems.insert(m_arrItems.begin() + nPos, pItem.get());
  pItem.release();
  return nPos;
}

void CExtGridCellComboBox::ResetContent() { DeleteItems(); }

INT CExtGridCellComboBox::FindItemIndex(const ITEM_INFO* pItem) const {
  if (pItem == NULL) return -1;
  const auto it = std::find(m_arrItems.begin(), m_arrItems.end(), pItem);
  return it == m_arrItems.end() ? -1 : INT(it - m_arrItems.begin());
}

LPCSTR CExtGridCellComboBox::GetItemString(INT nIndex) const {
  const ITEM_INFO* p = GetItemInfo(nIndex);
  return p != NULL ? static_cast<LPCSTR>(p->m_strText) : NULL;
}

DWORD CExtGridCellComboBox::GetItemLParam(INT nIndex) const {
  const ITEM_INFO* p = GetItemInfo(nIndex);
  return p != NULL ? p->m_dwUserValue : 0;
}

INT CExtGridCellComboBox::GetItemCheck(INT nIndex) const {
  const ITEM_INFO* p = GetItemInfo(nIndex);
  return p != NULL ? p->m_nCheck : 0;
}

void CExtGridCellComboBox::SetAllChecks(INT nCheck) {
  for (ITEM_INFO* p : m_arrItems) p->m_nCheck = nCheck;
}

bool CExtGridCellComboBox::SetCurSel(INT nIndex, bool bApplyText) {
  if (nIndex != -1 && GetItemInfo(nIndex) == NULL) return false;
  m_pCurrItem = GetItemInfo(nIndex);
  if (bApplyText) SetText(m_pCurrItem != NULL ? static_cast<LPCSTR>(m_pCurrItem->m_strText) : "");
  return true;
}

INT CExtGridCellComboBox::FindStringExact(LPCSTR sText, INT nStartAfter) const {
  if (sText == NULL) return -1;
  return WalkItems(GetCount(), nStartAfter, [&](INT n) {
    return CExtGridCellCatalogue::IsSameTextNoCase(m_arrItems[size_t(n)]->m_strText, sText);
  });
}

INT CExtGridCellComboBox::FindString(LPCSTR sText, INT nStartAfter, bool bCaseSensitive) const {
  if (sText == NULL) return -1;
  const CString strPart = bCaseSensitive ? CString(sText) : LowerCopy(sText);
  return WalkItems(GetCount(), nStartAfter, [&](INT n) {
    const CString& strItem = m_arrItems[size_t(n)]->m_strText;
    return bCaseSensitive ? Contains(strItem, strPart) : Contains(LowerCopy(strItem), strPart);
  });
}

void CExtGridCellComboBox::SetImageList(CImageList* pImageList) {
  delete m_pImageList;
  m_pImageList = NULL;
  if (pImageList == NULL || pImageList->GetSafeHandle() == NULL) return;
  HIMAGELIST hCopy = ::ImageList_Duplicate(pImageList->GetSafeHandle());
  if (hCopy == NULL) return;
  std::unique_ptr<CImageList> pCopy(new CImageList);
  pCopy->Attach(hCopy);
  m_pImageList = pCopy.release();
}

void CExtGridCellComboBox::SelectAdjacentItem(HWND hWndInplaceControl, bool bPrevious, bool bSelectAll) {
  if (bPrevious)
    Increment();
  else
    Decrement();
  ::SetWindowTextA(hWndInplaceControl, m_pCurrItem != NULL ? static_cast<LPCSTR>(m_pCurrItem->m_strText) : "");
  if (bSelectAll) ::SendMessageA(hWndInplaceControl, EM_SETSEL, 0, -1);
}

HFONT CExtGridCellComboBox::GetItemFont(INT) { return NULL; }

void CExtGridCellComboBox::GetItemIcons(INT nIndex, CExtCmdIcon& iconList, CExtCmdIcon& iconListSelected,
                                        CExtCmdIcon& iconCell) {
  iconList.Empty();
  iconListSelected.Empty();
  iconCell.Empty();
  const ITEM_INFO* pItem = GetItemInfo(nIndex);
  if (m_pImageList == NULL || pItem == NULL) return;
  const auto fill = [&](CExtCmdIcon& icon, INT nImage) {
    if (nImage < 0 || nImage >= m_pImageList->GetImageCount()) return;
    HICON hIcon = m_pImageList->ExtractIcon(nImage);
    if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, false);
  };
  fill(iconList, pItem->m_nImageList);
  fill(iconListSelected, pItem->m_nImageSelected);
  fill(iconCell, pItem->m_nImageCell);
}

INT CExtGridCellComboBox::GetItemIndent(INT nIndex) {
  const ITEM_INFO* p = GetItemInfo(nIndex);
  return p != NULL ? p->m_nIndent * GetIndentStep() : 0;
}

INT CExtGridCellComboBox::GetIndentStep() { return 10; }

// Text, value and stepping -----------------------------------------------------------------------

void CExtGridCellComboBox::SetText(LPCSTR str, bool bAllowChangeDataType) {
  if (str == NULL) str = "";
  CExtGridCellString::SetText(str, bAllowChangeDataType);
  if (!IsEnumMode()) return;
  const INT nFound = FindStringExact(str, -1);
  if (nFound < 0) {
    if (*str != '\0') SetCurSel(-1, true);
    return;
  }
  if (GetItemInfo(nFound) != m_pCurrItem) SetCurSel(nFound, true);
}

HRESULT CExtGridCellComboBox::ParseText(LPCSTR sText) const {
  if (sText == NULL) return E_INVALIDARG;
  if (IsEnumMode() && FindStringExact(sText, -1) < 0) return DISP_E_PARAMNOTFOUND;
  return S_OK;
}

void CExtGridCellComboBox::ApplyInplaceText(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                            LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                            INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                            LPCSTR sTextNew, bool bSave) {
  if (sTextNew == NULL) sTextNew = "";
  if (bSave) {
    CString strCurrent;
    GetText(strCurrent);
    if (std::strcmp(strCurrent, sTextNew) != 0) SetCurSel(FindStringExact(sTextNew, -1), false);
    SetText(sTextNew);
  }
  wndGrid.OnInplaceTextApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                               nRowType, rcCellExtra, rcCell, sTextNew, bSave);
}

bool CExtGridCellComboBox::CanIncrement() { return IsEnumMode(); }

bool CExtGridCellComboBox::CanDecrement() { return IsEnumMode(); }

bool CExtGridCellComboBox::Increment() {
  INT nIndex = GetCurSel() - 1;
  if (nIndex < 0) nIndex = GetCount() - 1;
  SetCurSel(nIndex, true);
  return true;
}

bool CExtGridCellComboBox::Decrement() {
  const INT nCurrent = GetCurSel();
  INT nIndex = nCurrent + 1;
  if (nCurrent < 0 || nIndex >= GetCount()) nIndex = 0;
  SetCurSel(nIndex, true);
  return true;
}

bool CExtGridCellComboBox::QueryButtonInfo(INT nButtonType, bool* pbEnabled, bool* pbPressed, bool* pbStayPressed,
                                           UINT* pnTimerElapseValue) const {
  const bool bExists =
      CExtGridCellString::QueryButtonInfo(nButtonType, pbEnabled, pbPressed, pbStayPressed, pnTimerElapseValue);
  if (nButtonType == 1 && m_arrItems.empty() && pbEnabled != NULL) *pbEnabled = false;
  return bExists;
}

// The item's image in the cell -------------------------------------------------------------------

CSize CExtGridCellComboBox::GetIconSize() {
  if (m_pCurrItem == NULL) return CExtGridCellString::GetIconSize();
  CExtCmdIcon iconList, iconSelected, iconCell;
  GetItemIcons(GetCurSel(), iconList, iconSelected, iconCell);
  return iconCell.IsEmpty() ? CSize(0, 0) : iconCell.GetSize();
}

bool CExtGridCellComboBox::PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc,
                                     LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                     INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                     const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                     DWORD dwHelperPaintFlags) const {
  if (m_pCurrItem != NULL) {
    CExtCmdIcon iconList, iconSelected, iconCell;
    const_cast<CExtGridCellComboBox*>(this)->GetItemIcons(GetCurSel(), iconList, iconSelected, iconCell);
    if (!iconCell.IsEmpty()) {
      iconCell.PaintState(g_PaintManager.GetManager(), dc.GetSafeHdc(), rcIcon.left, rcIcon.top);
      return true;
    }
  }
  return CExtGridCellString::PaintIcon(pIcon, rcIcon, wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                       nColType, nRowType, rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags,
                                       dwHelperPaintFlags);
}

// Keys in the editor -----------------------------------------------------------------------------

bool CExtGridCellComboBox::OpenListByF4(const MSG& msg, CExtGridInplaceEdit& wndEdit, CExtGridWnd& wndGrid) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_F4 || (GetStyle() & __EGCS_BUTTON_DROPDOWN) == 0 ||
      !IsButtonEnabled(1))
    return false;
  // The editor knows where its cell is; the caller may not.
  const CRect rcExtra = wndEdit.GetCellExtraRect(), rcInner = wndEdit.GetCellRect();
  const LONG nVc = wndEdit.GetVisibleColNo(), nVr = wndEdit.GetVisibleRowNo();
  const LONG nC = wndEdit.GetColNo(), nR = wndEdit.GetRowNo();
  const INT nCt = wndEdit.GetColType(), nRt = wndEdit.GetRowType();
  wndEdit.EndEditOnce(true);
  OnButtonPressed(wndGrid, 1, rcExtra, rcInner, nVc, nVr, nC, nR, nCt, nRt);
  return true;
}

bool CExtGridCellComboBox::InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid,
                                                     LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                                     LONG nRowNo, INT nColType, INT nRowType,
                                                     const RECT& rcCellExtra, const RECT& rcCell,
                                                     const RECT& rcInplaceControl) {
  if ((GetStyle() & __EGCS_READ_ONLY) != 0) return false;
  const auto base = [&] {
    return CExtGridCellString::InplaceEditorPreTranslate(pMsg, hWndInplaceControl, wndGrid, nVisibleColNo,
                                                         nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                                         rcCellExtra, rcCell, rcInplaceControl);
  };
  if (pMsg == NULL || pMsg->hwnd != hWndInplaceControl) return base();
  CExtGridInplaceEdit* pEdit = dynamic_cast<CExtGridInplaceEdit*>(CWnd::FromHandlePermanent(hWndInplaceControl));
  if (pEdit == NULL || pEdit->IsEnding()) return base();
  if (OpenListByF4(*pMsg, *pEdit, wndGrid)) return true;
  if (!IsEnumMode()) return base();
  const auto showCurrent = [&] {
    pEdit->SetWindowText(m_pCurrItem != NULL ? static_cast<LPCSTR>(m_pCurrItem->m_strText) : "");
  };
  switch (pMsg->message) {
    case WM_LBUTTONDBLCLK:
      Increment();
      showCurrent();
      pEdit->EndEditOnce(true);
      return true;
    case WM_MOUSEWHEEL: {
      const short nDelta = short(HIWORD(pMsg->wParam));
      if (nDelta != 0) SelectAdjacentItem(hWndInplaceControl, nDelta < 0, false);
      return true;
    }
    case WM_KEYDOWN:
      switch (pMsg->wParam) {
        case VK_UP:
        case VK_DOWN:
          if ((wndGrid.GetBehaviorStyle() & CExtGridInplaceEdit::GRID_BSE_LEAVE_UP_DOWN) != 0) return base();
          SelectAdjacentItem(hWndInplaceControl, pMsg->wParam == VK_DOWN, true);
          return true;
        case VK_DELETE:
          return true;
        default:
          return base();
      }
    case WM_CHAR: {
      const char ch = char(pMsg->wParam);
      if (::IsCharAlphaNumericA(ch) || (ch != '\0' && std::strchr(kSearchSet, ch) != NULL)) {
        const char sz[2] = {ch, '\0'};
        const INT nFound = FindString(sz, GetCurSel(), false);
        if (nFound >= 0) {
          SetCurSel(nFound, true);
          showCurrent();
          pEdit->SetSel(0, -1);
        }
      }
      return true;
    }
    default:
      return base();
  }
}

// The drop-down list -----------------------------------------------------------------------------

CSize CExtGridCellComboBox::MeasureItemText(CDC& dc, INT nIndex, LPCSTR sText) {
  HFONT hFont = GetItemFont(nIndex);
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(),
                                hFont != NULL ? HGDIOBJ(hFont) : HGDIOBJ(g_PaintManager->m_FontNormal.GetSafeHandle()));
  CRect rcText(0, 0, 0, 0);
  ::DrawTextA(dc.GetSafeHdc(), sText, -1, &rcText, (TextFlags(sText) & ~DT_VCENTER) | DT_CALCRECT);
  ::SelectObject(dc.GetSafeHdc(), hOld);
  if (hFont != NULL) ::DeleteObject(hFont);
  return rcText.Size();
}

CSize CExtGridCellComboBox::CalcDropDownSize(TrackCellStateInfo_t& _tcsi, CExtPopupListBoxMenuWnd*) {
  CWindowDC dc(NULL);
  CSize sizeTotal(0, 0);
  for (INT nIndex = 0; nIndex < GetCount(); ++nIndex) {
    const CSize sizeText = MeasureItemText(dc, nIndex, m_arrItems[size_t(nIndex)]->m_strText);
    const CSize sizeMargins = QueryListItemMargins(_tcsi, nIndex);
    CExtCmdIcon iconList, iconSelected, iconCell;
    GetItemIcons(nIndex, iconList, iconSelected, iconCell);
    const CSize sizeList = iconList.IsEmpty() ? CSize(0, 0) : iconList.GetSize();
    const CSize sizeSelected = iconSelected.IsEmpty() ? CSize(0, 0) : iconSelected.GetSize();
    const LONG cxIcon = std::max(sizeList.cx, sizeSelected.cx), cyIcon = std::max(sizeList.cy, sizeSelected.cy);
    sizeTotal.cx =
        std::max<LONG>(sizeTotal.cx, GetItemIndent(nIndex) + cxIcon + sizeMargins.cx * 2 + sizeText.cx + 3);
    // Items count while the running height is below 200; the one that
    // crosses it still counts.
    if (sizeTotal.cy < 200) sizeTotal.cy += std::max(cyIcon, sizeText.cy) + sizeMargins.cy * 2;
  }
  sizeTotal.cx = std::max<LONG>(sizeTotal.cx + 30, 50);
  sizeTotal.cy = std::max<LONG>(sizeTotal.cy, 15);
  return sizeTotal;
}

bool CExtGridCellComboBox::InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) {
  for (const ITEM_INFO* pItem : m_arrItems) {
    const int n = wndListBox.AddString(pItem->m_strText);
    if (n >= 0) wndListBox.SetItemData(n, pItem->m_dwUserValue);
  }
  wndListBox.SetCurSel(GetCurSel());
  _tcsi.m_nItemNoInitial = wndListBox.GetCurSel();
  return true;
}

bool CExtGridCellComboBox::MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                               LPMEASUREITEMSTRUCT pMIS) {
  if (pMIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  pMIS->itemWidth = pMIS->itemHeight = 12;
  const INT nIndex = INT(pMIS->itemID);
  if (nIndex < 0 || nIndex >= wndListBox.GetCount()) return true;
  CString strText;
  wndListBox.GetText(nIndex, strText);
  if (strText.IsEmpty()) return true;
  CClientDC dc(&wndListBox);
  const CSize sizeText = MeasureItemText(dc, nIndex, strText);
  CExtCmdIcon iconList, iconSelected, iconCell;
  if (GetItemInfo(nIndex) != NULL) GetItemIcons(nIndex, iconList, iconSelected, iconCell);
  const CSize sizeList = iconList.IsEmpty() ? CSize(0, 0) : iconList.GetSize();
  const CSize sizeSelected = iconSelected.IsEmpty() ? CSize(0, 0) : iconSelected.GetSize();
  const CSize sizeMargins = QueryListItemMargins(_tcsi, nIndex);
  pMIS->itemWidth = UINT(std::max(sizeList.cx, sizeSelected.cx) + sizeText.cx + sizeMargins.cx * 2);
  pMIS->itemHeight = UINT(std::max({sizeList.cy, sizeSelected.cy, sizeText.cy}) + sizeMargins.cy * 2);
  return true;
}

CSize CExtGridCellComboBox::QueryListItemMargins(TrackCellStateInfo_t& _tcsi, INT nItemNo) {
  const CSize size = CExtGridCellString::QueryListItemMargins(_tcsi, nItemNo);
  return CSize(std::max<LONG>(size.cx, kListTextMargin), size.cy);
}

bool CExtGridCellComboBox::DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                            LPDRAWITEMSTRUCT pDIS) {
  return DrawListItem(wndListBox, _tcsi, pDIS, -1, CSize(0, 0));
}

bool CExtGridCellComboBox::DrawListItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi,
                                        LPDRAWITEMSTRUCT pDIS, INT nCheck, CSize sizeBox) {
  if (pDIS == NULL || (wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return false;
  const INT nIndex = INT(pDIS->itemID);
  if (nIndex < 0 || nIndex >= wndListBox.GetCount()) return true;
  CLentDC dcLent(pDIS->hDC);
  CDC* pDC = &dcLent;
  CExtGridWnd& wndGrid = _tcsi.m_wndGrid;
  const bool bSelected = (pDIS->itemState & ODS_SELECTED) != 0;
  CRect rcItem(pDIS->rcItem);
  if ((pDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0 && nIndex == wndListBox.GetCount() - 1) {
    CRect rcClient;
    wndListBox.GetClientRect(&rcClient);
    CRect rcRest(rcItem.left, rcItem.top, rcItem.right, std::max(rcItem.bottom, rcClient.bottom));
    pDC->FillSolidRect(&rcRest, wndGrid.GetItemColor(COLOR_WINDOW));
  }
  rcItem.left += GetItemIndent(nIndex);
  if (nCheck >= 0) {
    CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
    info.m_pSource = &wndGrid;
    info.m_rcItem = rcItem;
    info.m_rcGlyph.SetRect(rcItem.left + 2, rcItem.top + (rcItem.Height() - sizeBox.cy) / 2, 0, 0);
    info.m_rcGlyph.right = info.m_rcGlyph.left + sizeBox.cx;
    info.m_rcGlyph.bottom = info.m_rcGlyph.top + sizeBox.cy;
    // Check state plus 3 x the visual state (2: hot).
    info.m_nGlyphState = (nCheck > 0 ? 1 : 0) + (bSelected ? 6 : 0);
    g_PaintManager->DrawCheckBoxGlyph(*pDC, info);
    rcItem.left += sizeBox.cx + 4;
  }
  CExtCmdIcon iconList, iconSelected, iconCell;
  if (GetItemInfo(nIndex) != NULL) GetItemIcons(nIndex, iconList, iconSelected, iconCell);
  CExtCmdIcon& icon = bSelected ? iconSelected : iconList;
  if (!icon.IsEmpty()) {
    const CSize sizeIcon = icon.GetSize();
    CRect rcIcon(rcItem.left + 1, rcItem.top + (rcItem.Height() - sizeIcon.cy) / 2, 0, 0);
    rcIcon.right = rcIcon.left + sizeIcon.cx;
    rcIcon.bottom = rcIcon.top + sizeIcon.cy;
    pDC->FillSolidRect(&rcIcon, wndGrid.GetItemColor(COLOR_WINDOW));
    icon.PaintState(g_PaintManager.GetManager(), pDC->GetSafeHdc(), rcIcon.left, rcIcon.top);
    rcItem.left += sizeIcon.cx + 3;
  }
  CString strText;
  wndListBox.GetText(nIndex, strText);
  if (!strText.IsEmpty()) {
    HFONT hFont = GetItemFont(nIndex);
    ::SelectObject(pDC->GetSafeHdc(),
                   hFont != NULL ? HGDIOBJ(hFont) : HGDIOBJ(g_PaintManager->m_FontNormal.GetSafeHandle()));
    pDC->SetTextColor(wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(&rcItem, wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const CSize sizeMargins = QueryListItemMargins(_tcsi, nIndex);
    CRect rcText(rcItem);
    rcText.DeflateRect(sizeMargins.cx, sizeMargins.cy);
    pDC->DrawText(strText, &rcText, TextFlags(strText));
    if (bSelected) {
      pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
      pDC->SetBkColor(RGB(0, 0, 0));
      pDC->DrawFocusRect(&rcItem);
    }
    // The font goes out of the context before it is deleted.
    ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(SYSTEM_FONT));
    if (hFont != NULL) ::DeleteObject(hFont);
  }
  return true;
}

bool CExtGridCellComboBox::OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& _tcsi) {
  const INT nSel = wndListBox.GetCurSel();
  _tcsi.m_nStateFlags |= __TCSI_SEL_END_OK;
  _tcsi.m_nItemNoConfirmed = nSel;
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0 || wndListBox.GetCount() <= 0 || nSel < 0 ||
      nSel >= wndListBox.GetCount())
    return false;
  SetCurSel(nSel, true);
  CString strText;
  wndListBox.GetText(nSel, strText);
  SetText(strText);
  _tcsi.m_wndGrid.OnCellDataChanged(*this, _tcsi.m_nVisibleColNo, _tcsi.m_nVisibleRowNo, _tcsi.m_nColNo,
                                    _tcsi.m_nRowNo, _tcsi.m_nColType, _tcsi.m_nRowType);
  return false;
}

// Copy and storage -------------------------------------------------------------------------------

void CExtGridCellComboBox::Assign(const CExtGridCell& other) {
  CExtGridCellString::Assign(other);
  if (&other == this) return;
  DeleteItems();
  if (!other.IsKindOf(RUNTIME_CLASS(CExtGridCellComboBox))) return;
  const CExtGridCellComboBox& o = static_cast<const CExtGridCellComboBox&>(other);
  for (const ITEM_INFO* pFrom : o.m_arrItems) {
    std::unique_ptr<ITEM_INFO> pItem(new ITEM_INFO(pFrom->m_strText, pFrom->m_dwUserValue));
    pItem->m_nImageList = pFrom->m_nImageList;
    pItem->m_nImageCell = pFrom->m_nImageCell;
    pItem->m_nImageSelected = pFrom->m_nImageSelected;
    pItem->m_nIndent = pFrom->m_nIndent;
    m_arrItems.push_back(pItem.get());
    pItem.release();
  }
  m_pCurrItem = GetItemInfo(o.GetCurSel());
  SetEnumMode(o.IsEnumMode());
  SetImageList(o.m_pImageList);
}

CExtGridCell* CExtGridCellComboBox::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

HIMAGELIST CExtGridCellComboBox::LoadImageListBlock(CArchive& ar) {
  // The header: magic "IL", version, image count, capacity, growth, image
  // width and height, background, flags (ILC_MASK: a mask bitmap follows
  // the image bitmap), overlays.
#pragma pack(push, 2)
  struct Header {
    WORD nMagic, nVersion, nCount, nMax, nGrow, cx, cy;
    COLORREF clrBk;
    WORD nFlags;
    SHORT arrOverlays[4];
  };
#pragma pack(pop)
  static_assert(sizeof(Header) == 28, "the image list header is 28 bytes");
  // Sizes no sane list reaches; larger ones are damage, refused before
  // anything is allocated for them.
  const ULONGLONG kMaxPixels = 16u * 1024u * 1024u;
  const auto bad = [] { AfxThrowArchiveException(CArchiveException::badSchema); };
  Header header = {};
  ReadExactly(ar, &header, sizeof header);
  if (header.nMagic != 0x4C49 || header.cx == 0 || header.cy == 0 || header.cx > 1024 || header.cy > 1024 ||
      header.nCount > header.nMax ||
      ULONGLONG(header.cx) * header.cy * (ULONGLONG(header.nMax) + header.nGrow) > kMaxPixels)
    bad();
  std::vector<BYTE> block(sizeof header);
  std::memcpy(block.data(), &header, sizeof header);
  const int nBitmaps = (header.nFlags & ILC_MASK) != 0 ? 2 : 1;
  // Each bitmap: file header, info header, the palette of a bitmap of 8 or
  // fewer bits per pixel, the rows. The length comes from the info header
  // (writers differ in what the file header's size field counts).
  for (int n = 0; n < nBitmaps; ++n) {
    BITMAPFILEHEADER bfh = {};
    BITMAPINFOHEADER bih = {};
    ReadExactly(ar, &bfh, sizeof bfh);
    if (bfh.bfType != 0x4D42) bad();
    ReadExactly(ar, &bih, sizeof bih);
    const LONG cyBitmap = bih.biHeight < 0 ? -bih.biHeight : bih.biHeight;
    if (bih.biSize != sizeof bih || bih.biWidth <= 0 || cyBitmap <= 0 ||
        ULONGLONG(bih.biWidth) * ULONGLONG(cyBitmap) > kMaxPixels ||
        (bih.biBitCount != 1 && bih.biBitCount != 4 && bih.biBitCount != 8 && bih.biBitCount != 16 &&
         bih.biBitCount != 24 && bih.biBitCount != 32))
      bad();
    const ULONGLONG nPalette = bih.biBitCount <= 8 ? (ULONGLONG(1) << bih.biBitCount) * sizeof(RGBQUAD) : 0;
    const ULONGLONG nStride = (ULONGLONG(bih.biWidth) * bih.biBitCount + 31) / 32 * 4;
    const ULONGLONG nRest = nPalette + nStride * ULONGLONG(cyBitmap);
    const size_t nAt = block.size();
    block.resize(nAt + sizeof bfh + sizeof bih);
    std::memcpy(block.data() + nAt, &bfh, sizeof bfh);
    std::memcpy(block.data() + nAt + sizeof bfh, &bih, sizeof bih);
    AppendFromArchive(ar, block, DWORD(nRest));
  }
  // The whole block is here: the reader sees it through the grid's stream
  // adapter over an archive of it.
  CMemFile file(block.data(), UINT(block.size()));
  HIMAGELIST hImageList = NULL;
  {
    CArchive arBlock(&file, CArchive::load);
    CExtArchiveIStream* pStream = new CExtArchiveIStream(&arBlock);
    hImageList = ::ImageList_Read(pStream);
    pStream->Release();
  }
  if (hImageList == NULL) AfxThrowArchiveException(CArchiveException::badSchema);
  return hImageList;
}

void CExtGridCellComboBox::Serialize(CArchive& ar) {
  CExtGridCellString::Serialize(ar);
  if (ar.IsStoring()) {
    ar << DWORD(m_arrItems.size());
    for (const ITEM_INFO* p : m_arrItems)
      ar << p->m_strText << DWORD(p->m_dwUserValue) << DWORD(p->m_nImageList) << DWORD(p->m_nImageCell)
         << DWORD(p->m_nImageSelected) << DWORD(p->m_nIndent) << DWORD(p->m_nCheck);
    ar << DWORD(GetCurSel()) << BYTE(IsEnumMode() ? 1 : 0);
    const bool bImages = m_pImageList != NULL && m_pImageList->GetSafeHandle() != NULL;
    ar << BYTE(bImages ? 1 : 0);
    if (bImages) {
      CExtArchiveIStream* pStream = new CExtArchiveIStream(&ar);
      const BOOL bWritten = ::ImageList_Write(m_pImageList->GetSafeHandle(), pStream);
      pStream->Release();
      if (!bWritten) AfxThrowArchiveException(CArchiveException::genericException);
    }
    return;
  }
  DeleteItems();
  DWORD nCount = 0;
  ar >> nCount;
  // Items come one by one: a count larger than the archive ends in the
  // archive exception, with what was read so far kept by the cell.
  for (DWORD n = 0; n < nCount; ++n) {
    std::unique_ptr<ITEM_INFO> pItem(new ITEM_INFO);
    DWORD dwUser = 0, nList = 0, nCell = 0, nSelected = 0, nIndent = 0, nCheck = 0;
    ar >> pItem->m_strText >> dwUser >> nList >> nCell >> nSelected >> nIndent >> nCheck;
    pItem->m_dwUserValue = dwUser;
    pItem->m_nImageList = INT(nList);
    pItem->m_nImageCell = INT(nCell);
    pItem->m_nImageSelected = INT(nSelected);
    pItem->m_nIndent = INT(nIndent);
    pItem->m_nCheck = INT(nCheck);
    m_arrItems.push_back(pItem.get());
    pItem.release();
  }
  DWORD nCurrent = 0;
  BYTE nEnum = 0, nImages = 0;
  ar >> nCurrent >> nEnum >> nImages;
  // Making the item current sets the text, which in a check-list cell sets
  // the checks: the stored ones are put back after it.
  std::vector<INT> arrChecks;
  for (const ITEM_INFO* p : m_arrItems) arrChecks.push_back(p->m_nCheck);
  // A text that is no item is stored with index -1: it stays as loaded
  // rather than being emptied, and so does the text of an index out of range.
  const INT nStoredIndex = INT(nCurrent);
  if (nStoredIndex >= 0 && nStoredIndex < GetCount())
    SetCurSel(nStoredIndex, true);
  else
    SetCurSel(-1, false);
  for (size_t n = 0; n < arrChecks.size() && n < m_arrItems.size(); ++n) m_arrItems[n]->m_nCheck = arrChecks[n];
  SetEnumMode(nEnum == 1);
  delete m_pImageList;
  m_pImageList = NULL;
  if (nImages == 1) {
    HIMAGELIST hImageList = LoadImageListBlock(ar);
    std::unique_ptr<CImageList> pList(new CImageList);
    pList->Attach(hImageList);
    m_pImageList = pList.release();
  }
}

// CExtGridCellDropListComboBox -------------------------------------------------------------------

CExtGridCellDropListComboBox::CExtGridCellDropListComboBox(CExtGridDataProvider* pDataProvider)
    : CExtGridCellComboBox(pDataProvider) {
  ModifyStyle(__EGCS_NO_INPLACE_CONTROL);
}

CExtGridCellDropListComboBox::~CExtGridCellDropListComboBox() {}

CExtGridCell* CExtGridCellDropListComboBox::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs(*this, pMalloc);
  return CExtGridCell::Clone(NULL);
}

bool CExtGridCellDropListComboBox::OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                           UINT nMouseButton, UINT nClickCount, UINT nKeyFlags) {
  if (nMouseButton == 1 && (nClickCount == 1 || nClickCount == 2) && (nKeyFlags & (MK_SHIFT | MK_CONTROL)) == 0) {
    CExtGridHitTestInfo htButton(htInfo);
    htButton.m_dwAreaFlags = (htButton.m_dwAreaFlags & ~DWORD(CExtGridHitTestInfo::PART_MASK)) |
                             CExtGridHitTestInfo::PART_BUTTON;
    htButton.m_nPartIndex = 1;
    // Released anywhere over the cell opens the list.
    htButton.m_rcPart = htButton.m_rcCell;
    return wndGrid.TrackCellButtonPress(this, htButton);
  }
  return CExtGridCellComboBox::OnClick(wndGrid, htInfo, nMouseButton, nClickCount, nKeyFlags);
}
