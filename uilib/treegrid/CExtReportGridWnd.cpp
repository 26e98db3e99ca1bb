#include "uilib/treegrid/CExtReportGridWnd.h"
#include "uilib/treegrid/TreeGridCast.h"

#include <string.h>

#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/treegrid/CExtReportGridCategoryComboBox.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridColumnChooserMiniFrameWnd.h"
#include "uilib/treegrid/CExtReportGridColumnChooserWnd.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridItem.h"

IMPLEMENT_DYNCREATE(CExtReportGridWnd, CExtTreeGridWnd)

BEGIN_MESSAGE_MAP(CExtReportGridWnd, CExtTreeGridWnd)
ON_COMMAND_RANGE(ID_EXT_REPORT_SORT_ASCENDING, ID_EXT_REPORT_ALIGN_BY_TYPE, OnHeaderMenuCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_EXT_REPORT_SORT_ASCENDING, ID_EXT_REPORT_ALIGN_BY_TYPE, OnUpdateHeaderMenuCommand)
END_MESSAGE_MAP()

CExtBitmap CExtReportGridWnd::g_bmpHeaderImage;

namespace {

typedef CExtTreeGridDataProvider TreeDP;
typedef CExtReportGridWnd::ColumnArray ColumnArray;

const int kHeaderWidth = 8;
const int kHeaderHeight = 22;

COLORREF HeaderRowColor(int y) {
  switch (y) {
    case 19:
      return RGB(220, 216, 200);
    case 20:
      return RGB(210, 207, 190);
    case 21:
      return RGB(197, 194, 178);
    default:
      return RGB(236, 233, 216);
  }
}

CString Text(LPCSTR s) { return CString(s != NULL ? s : ""); }

}  // namespace

bool CExtReportGridWnd::LoadHeaderImage() {
  // A bottom-up 24-bit BMP file in memory: 582 bytes.
  const int kStride = (kHeaderWidth * 3 + 3) & ~3;
  const int kOffset = int(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
  BYTE arrFile[kOffset + kStride * kHeaderHeight];
  memset(arrFile, 0, sizeof(arrFile));
  BITMAPFILEHEADER bfh = {};
  bfh.bfType = 0x4D42;  // "BM"
  bfh.bfSize = DWORD(sizeof(arrFile));
  bfh.bfOffBits = DWORD(kOffset);
  BITMAPINFOHEADER bih = {};
  bih.biSize = sizeof(bih);
  bih.biWidth = kHeaderWidth;
  bih.biHeight = kHeaderHeight;
  bih.biPlanes = 1;
  bih.biBitCount = 24;
  bih.biCompression = BI_RGB;
  bih.biSizeImage = DWORD(kStride * kHeaderHeight);
  memcpy(arrFile, &bfh, sizeof(bfh));
  memcpy(arrFile + sizeof(bfh), &bih, sizeof(bih));
  for (int y = 0; y < kHeaderHeight; ++y) {
    const COLORREF clr = HeaderRowColor(y);
    BYTE* pRow = arrFile + kOffset + kStride * (kHeaderHeight - 1 - y);
    for (int x = 0; x < kHeaderWidth; ++x) {
      pRow[x * 3 + 0] = GetBValue(clr);
      pRow[x * 3 + 1] = GetGValue(clr);
      pRow[x * 3 + 2] = GetRValue(clr);
    }
  }
  return g_bmpHeaderImage.LoadBmpFromMemory(arrFile, sizeof(arrFile));
}

CExtReportGridWnd::CExtReportGridWnd()
    : m_dwReportGridStyle(REPORT_STYLE_DEFAULT),
      m_dwReportGridStyleEx(0),
      m_nReportGridFlags(0),
      m_nColumnsMenuFirstId(15000),
      m_nCellPaintDepth(0),
      m_nRebuildDepth(0),
      m_nGroupRowPaintDepth(0),
      m_nLockEnsureColumnVisible(0),
      m_nLockEnsureRowVisible(0),
      m_nMaxGroupColumns(0x7FFF),
      m_mapCategories(10),
      m_setColumns(10),
      m_nReportState(0),
      m_pCategoryComboBox(NULL),
      m_pColumnChooser(NULL),
      m_pGroupArea(NULL),
      m_pContextMenuColumn(NULL),
      m_nHeaderState(0),
      m_dwHeaderStyle(0),
      m_pPreviewCell(NULL),
      m_clrPreviewText(COLORREF(-1)) {
  m_strCommandProfileName.Format("Vantrex-Report-Grid-%p", (void*)this);
  if (g_bmpHeaderImage.IsEmpty()) LoadHeaderImage();
  // Rows measure their preview text and group look, which no cell records.
  m_bSumColumnExtents = m_bSumRowExtents = false;
}

CExtReportGridWnd::~CExtReportGridWnd() {
  try {
    UnregisterColumnsByName(NULL, NULL, false);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  POSITION pos = m_mapCategories.GetStartPosition();
  while (pos != NULL) {
    CString strKey;
    void* pValue = NULL;
    m_mapCategories.GetNextAssoc(pos, strKey, pValue);
    delete static_cast<ColumnArray*>(pValue);
  }
  m_mapCategories.RemoveAll();
  m_setColumns.RemoveAll();
}

// Provider ---------------------------------------------------------------------------------------

CExtGridDataProvider* CExtReportGridWnd::GetDataProvider() {
  if (m_pDataProvider == NULL) {
    try {
      m_pDataProvider = new CExtReportGridDataProvider;
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
  }
  return m_pDataProvider;
}

CExtReportGridDataProvider* CExtReportGridWnd::GetReportDataProvider() {
  return static_cast<CExtReportGridDataProvider*>(GetDataProvider());
}

LONG CExtReportGridWnd::GetColumnCount() const {
  if (m_pDataProvider == NULL) return 0;
  const LONG n = LONG(m_pDataProvider->GetColumnCount()) - GetOuterColumnCountLeft() - GetOuterColumnCountRight();
  const_cast<CExtReportGridWnd*>(this)->m_nCountColumns = n;
  return n;
}

LONG CExtReportGridWnd::GetRowCount() const { return CExtTreeGridWnd::GetRowCount(); }

INT CExtReportGridWnd::GetOuterColumnWidth(bool bLeft, LONG nIndex, bool) const {
  return CExtTreeGridWnd::GetOuterColumnWidth(bLeft, nIndex, false);
}

INT CExtReportGridWnd::GetOuterRowHeight(bool bTop, LONG nIndex, bool) const {
  return CExtTreeGridWnd::GetOuterRowHeight(bTop, nIndex, false);
}

bool CExtReportGridWnd::EnsureColumnVisible(LONG nColumn, bool bRedraw) {
  if (m_nLockEnsureColumnVisible != 0) return false;
  return CExtTreeGridWnd::EnsureColumnVisible(nColumn, bRedraw);
}

bool CExtReportGridWnd::EnsureRowVisible(LONG nRow, bool bRedraw) {
  if (m_nLockEnsureRowVisible != 0) return false;
  return CExtTreeGridWnd::EnsureRowVisible(nRow, bRedraw);
}

void CExtReportGridWnd::UpdateScrollBars() {
  if (m_nRebuildDepth != 0) return;
  CExtTreeGridWnd::UpdateScrollBars();
}

bool CExtReportGridWnd::ApplySortOrder(bool, const CExtGridDataSortOrder&, bool, bool, bool) { return true; }

CScrollBar* CExtReportGridWnd::GetScrollBarCtrl(int nBar) const {
  if (GetSafeHwnd() == NULL) return NULL;
  CExtReportGridWnd* self = const_cast<CExtReportGridWnd*>(this);
  if (nBar == SB_VERT && m_wndScrollBarV.GetSafeHwnd() != NULL) return &self->m_wndScrollBarV;
  if (nBar == SB_HORZ && m_wndScrollBarH.GetSafeHwnd() != NULL) return &self->m_wndScrollBarH;
  return NULL;
}

bool CExtReportGridWnd::RedrawIfAsked(bool bRedraw) {
  if (!bRedraw || GetSafeHwnd() == NULL) return false;
  UpdateScrollBars();
  RedrawAfterLayout();
  return true;
}

void CExtReportGridWnd::RelayoutAndRedraw() {
  CalcViewRect(true, NULL);
  UpdateScrollBars();
  RedrawAfterLayout();
}

void CExtReportGridWnd::RaiseRebuildCounters() {
  ++m_nRebuildDepth;
  ++m_nLockEnsureColumnVisible;
  ++m_nLockEnsureRowVisible;
}

void CExtReportGridWnd::LowerRebuildCounters() {
  --m_nRebuildDepth;
  --m_nLockEnsureColumnVisible;
  --m_nLockEnsureRowVisible;
}

// Styles and texts -------------------------------------------------------------------------------

DWORD CExtReportGridWnd::GetReportStyle() const { return m_dwReportGridStyle; }
DWORD CExtReportGridWnd::GetReportStyleEx() const { return m_dwReportGridStyleEx; }

DWORD CExtReportGridWnd::ModifyReportStyle(DWORD dwAdd, DWORD dwRemove, bool bRedraw) {
  const bool bWindow = bRedraw && GetSafeHwnd() != NULL;
  if (bWindow) SendMessage(WM_CANCELMODE);
  const DWORD dwOld = m_dwReportGridStyle;
  m_dwReportGridStyle = dwAdd | (dwOld & ~dwRemove);
  if (bWindow) RedrawIfAsked(true);
  return dwOld;
}

DWORD CExtReportGridWnd::ModifyReportStyleEx(DWORD dwAdd, DWORD dwRemove, bool bRedraw) {
  const bool bWindow = bRedraw && GetSafeHwnd() != NULL;
  if (bWindow) SendMessage(WM_CANCELMODE);
  const DWORD dwOld = m_dwReportGridStyleEx;
  m_dwReportGridStyleEx = dwAdd | (dwOld & ~dwRemove);
  if (bWindow) RedrawIfAsked(true);
  return dwOld;
}

namespace {
void LoadText(CString& strText, UINT nId, LPCSTR sEnglish) {
  if (!g_ResourceManager->LoadStringById(strText, nId) || strText.IsEmpty()) strText = sEnglish;
}
}  // namespace

void CExtReportGridWnd::GetFieldChooserCaption(CString& strText) { LoadText(strText, 30501, "Field Chooser"); }
void CExtReportGridWnd::GetGroupAreaEmptyText(CString& strText) {
  LoadText(strText, 30502, "Drag a column header here to group by that content.");
}
void CExtReportGridWnd::GetNoItemsText(CString& strText) {
  LoadText(strText, 30503, "There are no items to show in this view.");
}
void CExtReportGridWnd::GetNoFieldsText(CString& strText) { LoadText(strText, 30508, "(no fields available)"); }

void CExtReportGridWnd::ShowCannotGroupMessage(const CExtReportGridSortOrder& order, INT nIndex, bool bGroup) {
  CExtReportGridColumn* pColumn = order.GetAt(nIndex);
  const CString strName = pColumn != NULL ? pColumn->GetColumnName() : CString();
  CString strText;
  if (!strName.IsEmpty()) {
    CString strFormat;
    if (bGroup)
      LoadText(strFormat, 30506, "You cannot group items by the \"%s\" column.");
    else
      LoadText(strFormat, 30507, "You cannot sort items by the \"%s\" column.");
    strText.Format(strFormat, (LPCSTR)strName);
  } else if (bGroup) {
    LoadText(strText, 30504, "You cannot group items by this column.");
  } else {
    LoadText(strText, 30505, "You cannot sort items by this column.");
  }
  OnReportMessageBox(strText, MB_OK | MB_ICONINFORMATION);
}

void CExtReportGridWnd::ShowGroupLimitMessage() {
  CString strFormat, strText;
  LoadText(strFormat, 30509, "You cannot group items by more than %d fields.");
  strText.Format(strFormat, GetMaxGroupColumns());
  OnReportMessageBox(strText, MB_OK | MB_ICONINFORMATION);
}

int CExtReportGridWnd::OnReportMessageBox(LPCSTR sText, UINT nType) { return ::AfxMessageBox(sText, nType); }

// Window -----------------------------------------------------------------------------------------

bool CExtReportGridWnd::RefreshScrolling() {
  if ((m_nReportState & REPORT_STATE_SCROLLING_READY) != 0) return true;
  m_nReportState |= REPORT_STATE_SCROLLING_READY;
  if (!CExtTreeGridWnd::RefreshScrolling()) return false;
  GetColumnChooser();
  GetCategoryComboBox();
  GetGroupArea();
  ModifyScrollItemWndStyle(0x27142808, 0, false);
  ModifyScrollItemWndStyleEx(0x820F0082, 0, false);
  ModifyBehaviorStyle(0x01800080, 0x081E0090, false);
  ModifyBehaviorStyleEx(0x003054D2, 0, false);
  if (GetOuterRowCountTop() == 0) SetOuterRowCountTop(1, false);
  SetOuterRowHeight(true, 0, GetOuterRowHeight(true, 0) + 3);
  if (GetSafeHwnd() != NULL) {
    if (m_wndScrollBarV.GetSafeHwnd() == NULL) {
      if (!m_wndScrollBarV.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 0, 0), this, 1))
        return false;
      m_wndScrollBarV.m_nSide = 3;
    }
    if (m_wndScrollBarH.GetSafeHwnd() == NULL) {
      if (!m_wndScrollBarH.Create(WS_CHILD | WS_VISIBLE | SBS_BOTTOMALIGN, CRect(0, 0, 0, 0), this, 2)) return false;
      m_wndScrollBarH.m_nSide = 1;
    }
    m_wndScrollBarH.LinkWithSiblingBar(&m_wndScrollBarV);
    m_wndScrollBarV.LinkWithSiblingBar(&m_wndScrollBarH);
    CalcViewRect(true, NULL);
  }
  return true;
}

void CExtReportGridWnd::PreSubclassWindow() {
  CExtTreeGridWnd::PreSubclassWindow();
  m_nReportState &= BYTE(~REPORT_STATE_LAYOUT_ON_MENU_CLOSE);
  RegisterMenuCommands();
}

void CExtReportGridWnd::PostNcDestroy() {
  UnregisterMenuCommands();
  m_pContextMenuColumn = NULL;
  m_nReportState &= BYTE(~(REPORT_STATE_LAYOUT_ON_MENU_CLOSE | REPORT_STATE_SCROLLING_READY));
  m_pCategoryComboBox = m_pColumnChooser = m_pGroupArea = NULL;
  CExtTreeGridWnd::PostNcDestroy();
}

LRESULT CExtReportGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (!RefreshScrolling()) return 0;
  } else if (message == WM_DESTROY) {
    // The floating chooser's frame is owned by the top-level window, not by
    // the grid: it goes with the grid, and the list and its box with it.
    CWnd* pList = m_pColumnChooser;
    CWnd* pFrame = pList != NULL && pList->GetSafeHwnd() != NULL ? pList->GetParent() : NULL;
    if (pFrame != NULL && pFrame != this && TREEGRID_DOWNCAST(CExtReportGridColumnChooserMiniFrameWnd, pFrame))
      pFrame->DestroyWindow();
  } else if (message == CExtPopupMenuWnd::g_nMsgNotifyMenuClosed) {
    if ((m_nReportState & REPORT_STATE_LAYOUT_ON_MENU_CLOSE) != 0) {
      m_nReportState &= BYTE(~REPORT_STATE_LAYOUT_ON_MENU_CLOSE);
      UpdateScrollBars();
      RedrawAfterLayout();
    }
    return 0;
  }
  return CExtTreeGridWnd::WindowProc(message, wParam, lParam);
}

bool CExtReportGridWnd::PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) {
  // A dragged column's header paints with the header state set, and only
  // then.
  CExtReportGridColumn* pDragged = TREEGRID_DOWNCAST(CExtReportGridColumn, GetCellFromHit(GetPressedOuterHit()));
  if (pDragged == NULL || !IsOwnColumn(pDragged)) return CExtTreeGridWnd::PaintCellContentExpand(data);
  const BYTE nOld = m_nHeaderState;
  m_nHeaderState |= HEADER_STATE_DRAG | HEADER_STATE_HOT;
  bool bResult = false;
  try {
    bResult = CExtTreeGridWnd::PaintCellContentExpand(data);
  } catch (...) {
    m_nHeaderState = nOld;
    throw;
  }
  m_nHeaderState = nOld;
  return bResult;
}

// Companions -------------------------------------------------------------------------------------

CWnd* CExtReportGridWnd::GetGroupArea() {
  if (GetSafeHwnd() == NULL) return NULL;
  if (m_pGroupArea == NULL) m_pGroupArea = CreateGroupArea();
  return m_pGroupArea;
}

CWnd* CExtReportGridWnd::GetColumnChooser() {
  if (GetSafeHwnd() == NULL) return NULL;
  if (m_pColumnChooser == NULL) {
    m_pColumnChooser = CreateColumnChooserList();
    if (m_pColumnChooser != NULL) CreateColumnChooserFrame();
  }
  return m_pColumnChooser;
}

CWnd* CExtReportGridWnd::GetCategoryComboBox() {
  if (GetSafeHwnd() == NULL) return NULL;
  if (m_pCategoryComboBox == NULL) m_pCategoryComboBox = CreateCategoryComboBox();
  return m_pCategoryComboBox;
}

CWnd* CExtReportGridWnd::CreateGroupArea() {
  if (GetSafeHwnd() == NULL) return NULL;
  CExtReportGridGroupAreaWnd* pArea = new CExtReportGridGroupAreaWnd(this);
  try {
    if (AfxCreateOrDelete(pArea, [&] {
          return pArea->Create(this, CRect(0, 0, 0, 0), IDC_GROUP_AREA, WS_CHILD | WS_CLIPSIBLINGS);
        }))
      return pArea;
  } catch (CException* e) {
    e->Delete();
  }
  return NULL;
}

CWnd* CExtReportGridWnd::CreateColumnChooserList() {
  if (GetSafeHwnd() == NULL) return NULL;
  CExtReportGridColumnChooserWnd* pList = new CExtReportGridColumnChooserWnd(this);
  try {
    if (AfxCreateOrDelete(pList, [&] {
          return pList->Create(this, CRect(0, 0, 0, 0), IDC_COLUMN_CHOOSER, 0,
                               WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP);
        })) {
      ModifyStyleEx(0, WS_EX_CONTROLPARENT);
      return pList;
    }
  } catch (CException* e) {
    e->Delete();
  }
  return NULL;
}

CWnd* CExtReportGridWnd::CreateCategoryComboBox() {
  CWnd* pList = GetColumnChooser();
  if (pList == NULL || pList->GetSafeHwnd() == NULL) return NULL;
  CExtReportGridCategoryComboBox* pBox = new CExtReportGridCategoryComboBox(this);
  if (!AfxCreateOrDelete(pBox, [&] { return pBox->Create(pList, true); })) return NULL;
  pList->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  // Categories registered before the box existed are listed too.
  POSITION pos = m_mapCategories.GetStartPosition();
  while (pos != NULL) {
    CString strCategory;
    void* pValue = NULL;
    m_mapCategories.GetNextAssoc(pos, strCategory, pValue);
    pBox->AddString(strCategory);
  }
  if (pBox->GetCount() > 0) {
    pBox->SetCurSel(0);
    pBox->OnCategorySelected();
  } else {
    pBox->EnableWindow(FALSE);
  }
  return pBox;
}

CWnd* CExtReportGridWnd::CreateColumnChooserFrame() {
  if (GetSafeHwnd() == NULL) return NULL;
  CExtReportGridColumnChooserWnd* pList = TREEGRID_DOWNCAST(CExtReportGridColumnChooserWnd, m_pColumnChooser);
  if (pList != NULL && pList->GetSafeHwnd() != NULL) {
    CWnd* pParent = pList->GetParent();
    CExtReportGridColumnChooserMiniFrameWnd* pFrame =
        TREEGRID_DOWNCAST(CExtReportGridColumnChooserMiniFrameWnd, pParent);
    if (pList->GetDockSide() != AFX_IDW_DOCKBAR_FLOAT) {
      if (pFrame != NULL) {
        pList->SetParent(this);
        pFrame->DestroyWindow();
      }
    } else if (pParent == this) {
      pFrame = new CExtReportGridColumnChooserMiniFrameWnd(this);
      AfxCreateOrDelete(pFrame, [pFrame] { return pFrame->CreateChooserFrame(); });
    }
  }
  RelayoutAndRedraw();
  return m_pColumnChooser;
}

namespace {
bool CompanionVisible(CWnd* pWnd, CWnd* pGrid) {
  if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || (pWnd->GetStyle() & WS_VISIBLE) == 0) return false;
  CWnd* pParent = pWnd->GetParent();
  if (pParent == NULL || pParent->GetSafeHwnd() == pGrid->GetSafeHwnd()) return true;
  return (pParent->GetStyle() & WS_VISIBLE) != 0;
}
}  // namespace

bool CExtReportGridWnd::IsGroupAreaVisible() {
  return GetSafeHwnd() != NULL && CompanionVisible(m_pGroupArea, this);
}
bool CExtReportGridWnd::IsColumnChooserVisible() {
  return GetSafeHwnd() != NULL && CompanionVisible(m_pColumnChooser, this);
}
bool CExtReportGridWnd::IsCategoryComboBoxVisible() {
  return GetSafeHwnd() != NULL && CompanionVisible(m_pCategoryComboBox, this);
}

void CExtReportGridWnd::ShowGroupArea(bool bShow) {
  CWnd* pArea = GetGroupArea();
  if (pArea == NULL || IsGroupAreaVisible() == bShow) return;
  const bool bChildOfGrid = pArea->GetParent() == this;
  pArea->ShowWindow(bShow ? (bChildOfGrid ? SW_SHOWNA : SW_SHOWNOACTIVATE) : SW_HIDE);
  RelayoutAndRedraw();
}

void CExtReportGridWnd::ShowColumnChooser(bool bShow) {
  CWnd* pList = GetColumnChooser();
  if (pList == NULL || IsColumnChooserVisible() == bShow) return;
  if (pList->GetParent() == this) {
    pList->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RelayoutAndRedraw();
    return;
  }
  pList->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (CWnd* pFrame = pList->GetParent()) pFrame->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CExtReportGridWnd::ShowCategoryComboBox(bool bShow) {
  CWnd* pBox = GetCategoryComboBox();
  if (pBox == NULL || IsCategoryComboBoxVisible() == bShow) return;
  if (pBox->GetParent() == this) {
    pBox->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RelayoutAndRedraw();
    return;
  }
  pBox->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CExtReportGridWnd::RunCategorySelectionHandler() {
  CExtReportGridCategoryComboBox* pBox = TREEGRID_DOWNCAST(CExtReportGridCategoryComboBox, m_pCategoryComboBox);
  if (pBox != NULL && pBox->GetSafeHwnd() != NULL) pBox->OnCategorySelected();
}

void CExtReportGridWnd::OnCategoryAdded(LPCSTR sCategory) {
  CWnd* pBox = m_pCategoryComboBox;
  if (pBox == NULL || pBox->GetSafeHwnd() == NULL) return;
  const LRESULT nIndex = pBox->SendMessage(CB_ADDSTRING, 0, LPARAM(sCategory != NULL ? sCategory : ""));
  if (nIndex < 0) return;
  pBox->EnableWindow(TRUE);
  pBox->SendMessage(CB_SETCURSEL, WPARAM(nIndex), 0);
  RunCategorySelectionHandler();
}

void CExtReportGridWnd::OnCategoryRemoved(LPCSTR sCategory) {
  CWnd* pBox = m_pCategoryComboBox;
  if (pBox == NULL || pBox->GetSafeHwnd() == NULL) return;
  const LRESULT nIndex = pBox->SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(sCategory != NULL ? sCategory : ""));
  if (nIndex < 0) return;
  pBox->SendMessage(CB_DELETESTRING, WPARAM(nIndex), 0);
  const LRESULT nCount = pBox->SendMessage(CB_GETCOUNT, 0, 0);
  if (nCount > 0) {
    pBox->SendMessage(CB_SETCURSEL, WPARAM(nIndex < nCount ? nIndex : nCount - 1), 0);
    RunCategorySelectionHandler();
  } else {
    pBox->SetWindowText("");
    pBox->EnableWindow(FALSE);
  }
}

void CExtReportGridWnd::AutoExpandGroups() {
  if ((GetReportStyle() & REPORT_STYLE_AUTO_EXPAND) != 0)
    ExpandNodeRecursive(GetRootNode(), TreeDP::EXPAND_EXPAND, false);
}

const CString& CExtReportGridWnd::GetCommandProfileName() const { return m_strCommandProfileName; }

CExtReportGridColumn* CExtReportGridWnd::GetContextMenuColumn() { return m_pContextMenuColumn; }


// Sort order -------------------------------------------------------------------------------------

INT CExtReportGridWnd::GetMaxGroupColumns() const { return m_nMaxGroupColumns; }

void CExtReportGridWnd::SetMaxGroupColumns(INT nCount, bool bRedraw) {
  m_nMaxGroupColumns = nCount;
  CExtReportGridSortOrder& order = GetReportSortOrder();
  if (order.GetGroupCount() > nCount) {
    order.SetGroupCount(nCount < 0 ? 0 : nCount);
    RebuildGroups(bRedraw && GetSafeHwnd() != NULL);
  }
}

CExtReportGridSortOrder& CExtReportGridWnd::GetReportSortOrder() { return GetReportDataProvider()->GetReportSortOrder(); }

bool CExtReportGridWnd::ApplyReportSortOrder(const CExtReportGridSortOrder& order, bool bInteractive) {
  const bool bMessages = bInteractive && GetSafeHwnd() != NULL;
  if (!order.IsValid(this, true, true)) return false;
  if (!GetReportDataProvider()->IsReportSortOrderValid(order, bMessages ? this : NULL)) return false;
  if (order.GetGroupCount() > GetMaxGroupColumns()) {
    if (bMessages) ShowGroupLimitMessage();
    return false;
  }
  return true;
}

bool CExtReportGridWnd::SetReportSortOrder(const CExtReportGridSortOrder& order, bool bInteractive, bool bRedraw) {
  if (!ApplyReportSortOrder(order, bInteractive)) return false;
  for (INT i = 0; i < order.GetGroupCount(); ++i) {
    CExtReportGridColumn* pColumn = order.GetAt(i);
    if (pColumn->IsActiveFlag() && !ActivateOne(pColumn, false, -1)) return false;
  }
  const bool bMessages = bInteractive && GetSafeHwnd() != NULL;
  if (!GetReportDataProvider()->SetReportSortOrder(order, false, bMessages ? this : NULL)) return false;
  const bool bRebuilt = RebuildGroups(bRedraw);
  // Columns that left or joined the groups leave or join the chooser.
  if (m_pCategoryComboBox != NULL) RunCategorySelectionHandler();
  return bRebuilt;
}

bool CExtReportGridWnd::RebuildGroups(bool bRedraw) {
  RaiseRebuildCounters();
  bool bLowered = false;
  try {
    CExtTreeGridCellNode* pFocus = GetFocusedNode();
    if (pFocus != NULL && pFocus->GetChildCount() > 0) pFocus = NULL;
    const LONG nFocusCol = GetFocusedCell().x;
    ClearSelection(false, false);
    if (!GetReportDataProvider()->RegroupAndSort(this)) {
      LowerRebuildCounters();
      GetRowCount();
      return false;
    }
    GetRowCount();
    AutoExpandGroups();
    if (GetSafeHwnd() != NULL) {
      if (pFocus != NULL && pFocus->IsShownInTree()) {
        SetFocusedCell(CPoint(nFocusCol, GetNodeShownRow(pFocus)), false, false, true, false);
      } else if (GetFocusedCell().y >= GetRowCount()) {
        SetFocusedCell(CPoint(-1, -1), false, false, false, false);
      }
      if (bRedraw) {
        if (pFocus != NULL) EnsureNodeVisible(pFocus, false);
        LowerRebuildCounters();
        bLowered = true;
        if (pFocus != NULL) EnsureRowVisible(GetNodeShownRow(pFocus), false);
        CalcViewRect(true, NULL);
        UpdateScrollBars();
        if (nFocusCol >= 0) EnsureColumnVisible(nFocusCol, false);
        CloseTipsAndExpand();
        RedrawAfterLayout();
        if (IsGroupAreaVisible()) m_pGroupArea->Invalidate();
      }
    }
    if (!bLowered) LowerRebuildCounters();
    return true;
  } catch (...) {
    if (!bLowered) LowerRebuildCounters();
    throw;
  }
}

// Registry ---------------------------------------------------------------------------------------

bool CExtReportGridWnd::IsOwnColumn(const CExtReportGridColumn* pColumn) const {
  return pColumn != NULL && pColumn->GetReportGrid() == this;
}

void CExtReportGridWnd::AddToCategory(CExtReportGridColumn* pColumn, const CString& strCategory) {
  void* pValue = NULL;
  ColumnArray* pList = NULL;
  if (m_mapCategories.Lookup(strCategory, pValue)) {
    pList = static_cast<ColumnArray*>(pValue);
    pList->Add(pColumn);
    return;
  }
  pList = new ColumnArray;
  pList->Add(pColumn);
  m_mapCategories.SetAt(strCategory, pList);
  OnCategoryAdded(strCategory);
}

bool CExtReportGridWnd::IsInCategory(const CExtReportGridColumn* pColumn,
                                     const CString& strCategory) const {
  void* pValue = NULL;
  if (!m_mapCategories.Lookup(strCategory, pValue)) return false;
  const ColumnArray* pList = static_cast<const ColumnArray*>(pValue);
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    if (pList->GetAt(i) == pColumn) return true;
  return false;
}

void CExtReportGridWnd::RemoveFromCategory(CExtReportGridColumn* pColumn, const CString& strCategory) {
  void* pValue = NULL;
  if (!m_mapCategories.Lookup(strCategory, pValue)) return;
  ColumnArray* pList = static_cast<ColumnArray*>(pValue);
  for (INT_PTR i = 0; i < pList->GetSize(); ++i) {
    if (pList->GetAt(i) == pColumn) {
      pList->RemoveAt(i);
      break;
    }
  }
  if (pList->GetSize() > 0) return;
  delete pList;
  m_mapCategories.RemoveKey(strCategory);
  OnCategoryRemoved(strCategory);
}

CExtReportGridColumn* CExtReportGridWnd::RegisterColumn(LPCSTR sName, LPCSTR sCategory, bool bActive, bool bRedraw,
                                                        CRuntimeClass* pClass) {
  if (pClass == NULL) pClass = RUNTIME_CLASS(CExtReportGridColumn);
  if (!pClass->IsDerivedFrom(RUNTIME_CLASS(CExtReportGridColumn))) return NULL;
  // The header row is made on demand, so columns can be registered before
  // the window exists.
  if (GetOuterRowCountTop() == 0) {
    SetOuterRowCountTop(1, false);
    if (GetOuterRowCountTop() == 0) return NULL;
  }
  const LONG nCol = GetColumnCount();
  if (!InsertColumns(nCol, 1, false)) return NULL;
  CExtReportGridColumn* pColumn = TREEGRID_DOWNCAST(CExtReportGridColumn, GetCell(nCol, 0, 0, -1, pClass));
  if (pColumn == NULL) {
    RemoveColumns(nCol, 1, false);
    return NULL;
  }
  pColumn->SetNameAndCategory(sName, sCategory);
  pColumn->m_pReportGrid = this;
  pColumn->SetFlag(CExtReportGridColumn::FLAG_ACTIVE, true);
  AddToCategory(pColumn, Text(sCategory));
  m_setColumns.SetAt(pColumn, pColumn);
  // By pointer: a name may repeat within a category.
  if (!bActive) ActivateOne(pColumn, false, -1);
  GetColumnCount();
  RedrawIfAsked(bRedraw);
  return pColumn;
}

bool CExtReportGridWnd::ReregisterColumn(CExtReportGridColumn* pColumn, LPCSTR sOldName, LPCSTR sOldCategory,
                                         LPCSTR sNewName, LPCSTR sNewCategory, bool bRedraw) {
  if (!IsOwnColumn(pColumn)) return false;
  const CString strOldCategory = Text(sOldCategory), strNewCategory = Text(sNewCategory);
  const bool bSameCategory = strOldCategory == strNewCategory;
  if (bSameCategory && Text(sOldName) == Text(sNewName)) return true;
  if (!IsInCategory(pColumn, strOldCategory)) return false;
  if (!bSameCategory) {
    RemoveFromCategory(pColumn, strOldCategory);
    AddToCategory(pColumn, strNewCategory);
  }
  m_setColumns.SetAt(pColumn, pColumn);
  RedrawIfAsked(bRedraw);
  return true;
}

CExtReportGridColumn* CExtReportGridWnd::FindColumn(LPCSTR sName, LPCSTR sCategory) {
  void* pValue = NULL;
  if (!m_mapCategories.Lookup(Text(sCategory), pValue)) return NULL;
  const ColumnArray* pList = static_cast<const ColumnArray*>(pValue);
  const CString strName = Text(sName);
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    if (pList->GetAt(i)->GetColumnName() == strName) return pList->GetAt(i);
  return NULL;
}

bool CExtReportGridWnd::IsColumnActive(LPCSTR sName, LPCSTR sCategory) {
  const CExtReportGridColumn* pColumn = FindColumn(sName, sCategory);
  return pColumn != NULL && pColumn->IsActiveFlag();
}

INT CExtReportGridWnd::GetColumnCount(bool bActive, bool bInactive) {
  CExtReportGridDataProvider* pDP = GetReportDataProvider();
  return (bActive ? pDP->GetActiveColumnCount() : 0) + (bInactive ? pDP->GetInactiveColumnCount() : 0);
}

namespace {
bool PassesFilter(const CExtReportGridColumn* pColumn, LPCSTR sCategory, bool bActive, bool bInactive) {
  const bool bIsActive = pColumn->IsActiveFlag();
  if (!((bActive && bIsActive) || (bInactive && !bIsActive))) return false;
  return sCategory == NULL || pColumn->GetCategoryName() == sCategory;
}
}  // namespace

POSITION CExtReportGridWnd::FindFirstColumnPos(LPCSTR sCategory, bool bActive, bool bInactive) {
  POSITION pos = m_setColumns.GetStartPosition();
  while (pos != NULL) {
    const POSITION posHere = pos;
    void* pKey = NULL;
    void* pValue = NULL;
    m_setColumns.GetNextAssoc(pos, pKey, pValue);
    if (PassesFilter(static_cast<CExtReportGridColumn*>(pValue), sCategory, bActive, bInactive)) return posHere;
  }
  return NULL;
}

CExtReportGridColumn* CExtReportGridWnd::FindNextColumn(POSITION& pos, LPCSTR sCategory, bool bActive,
                                                        bool bInactive) {
  if (pos == NULL) return NULL;
  void* pKey = NULL;
  void* pValue = NULL;
  m_setColumns.GetNextAssoc(pos, pKey, pValue);
  while (pos != NULL) {
    const POSITION posHere = pos;
    void* pNextKey = NULL;
    void* pNextValue = NULL;
    m_setColumns.GetNextAssoc(pos, pNextKey, pNextValue);
    if (PassesFilter(static_cast<CExtReportGridColumn*>(pNextValue), sCategory, bActive, bInactive)) {
      pos = posHere;
      break;
    }
  }
  return static_cast<CExtReportGridColumn*>(pValue);
}

void CExtReportGridWnd::GetColumns(LPCSTR sCategory, ColumnArray& arrColumns, bool bActive, bool bInactive) {
  arrColumns.RemoveAll();
  POSITION pos = FindFirstColumnPos(sCategory, bActive, bInactive);
  while (pos != NULL) arrColumns.Add(FindNextColumn(pos, sCategory, bActive, bInactive));
}

bool CExtReportGridWnd::UnregisterColumn(CExtReportGridColumn* pColumn, bool bRedraw) {
  if (!IsOwnColumn(pColumn)) return false;
  if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
  if (m_pContextMenuColumn == pColumn) m_pContextMenuColumn = NULL;
  m_setColumns.RemoveKey(pColumn);
  RemoveFromCategory(pColumn, pColumn->GetCategoryName());
  pColumn->m_pReportGrid = NULL;
  // The header cell goes with its storage column.
  GetReportDataProvider()->RemoveColumn(pColumn);
  GetColumnCount();
  if (bRedraw && GetSafeHwnd() != NULL) {
    RebuildGroups(false);
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  if (m_pCategoryComboBox != NULL) RunCategorySelectionHandler();
  return true;
}

INT CExtReportGridWnd::UnregisterColumnsByName(LPCSTR sName, LPCSTR sCategory, bool bRedraw) {
  INT nCount = 0;
  if (sName != NULL || sCategory != NULL) {
    CExtReportGridColumn* pColumn = FindColumn(sName, sCategory);
    if (pColumn != NULL && UnregisterColumn(pColumn, false)) nCount = 1;
  } else {
    while (m_setColumns.GetCount() > 0) {
      POSITION pos = m_setColumns.GetStartPosition();
      void* pKey = NULL;
      void* pValue = NULL;
      m_setColumns.GetNextAssoc(pos, pKey, pValue);
      if (!UnregisterColumn(static_cast<CExtReportGridColumn*>(pValue), false)) break;
      ++nCount;
    }
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    RebuildGroups(false);
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return nCount;
}

bool CExtReportGridWnd::ActivateOne(CExtReportGridColumn* pColumn, bool bActivate, INT nPos) {
  CExtReportGridDataProvider* pDP = GetReportDataProvider();
  if (!bActivate) {
    if (!pColumn->IsActiveFlag()) return true;
    const INT nIndex = pDP->FindActiveColumn(pColumn);
    if (nIndex < 0 || !pDP->DeactivateColumnAt(nIndex, nPos)) return false;
    pColumn->SetFlag(CExtReportGridColumn::FLAG_ACTIVE, false);
  } else {
    const INT nActive = pDP->GetActiveColumnCount();
    if (pColumn->IsActiveFlag()) {
      if (nPos < 0 || nPos > nActive) nPos = nActive;
      const INT nOld = pDP->FindActiveColumn(pColumn);
      if (nOld < 0) return false;
      if (nOld != nPos) {
        if (!pDP->DeactivateColumnAt(nOld, 0)) return false;
        pColumn->SetFlag(CExtReportGridColumn::FLAG_ACTIVE, false);
        if (!pDP->ActivateColumnAt(0, nOld < nPos ? nPos - 1 : nPos)) return false;
        pColumn->SetFlag(CExtReportGridColumn::FLAG_ACTIVE, true);
      }
    } else {
      if (nPos < 0 || nPos > nActive) nPos = nActive;
      const INT nIndex = pDP->FindInactiveColumn(pColumn);
      if (nIndex < 0 || !pDP->ActivateColumnAt(nIndex, nPos)) return false;
      pColumn->SetFlag(CExtReportGridColumn::FLAG_ACTIVE, true);
    }
  }
  GetColumnCount();
  if (m_pCategoryComboBox != NULL && m_pCategoryComboBox->GetSafeHwnd() != NULL) {
    CString strShown;
    m_pCategoryComboBox->GetWindowText(strShown);
    if (strShown == pColumn->GetCategoryName()) RunCategorySelectionHandler();
  }
  return true;
}

bool CExtReportGridWnd::ActivateColumn(LPCSTR sName, LPCSTR sCategory, bool bActivate, INT nPos, bool bRedraw) {
  bool bResult = true;
  if (sName != NULL) {
    CExtReportGridColumn* pColumn = FindColumn(sName, sCategory);
    if (pColumn == NULL) return false;
    bResult = ActivateOne(pColumn, bActivate, nPos);
  } else {
    // One category, or every column of this grid, in map order.
    ColumnArray arrColumns;
    GetColumns(sCategory, arrColumns, true, true);
    if (arrColumns.GetSize() == 0) bResult = false;
    INT nNext = nPos;
    for (INT_PTR i = 0; i < arrColumns.GetSize(); ++i) {
      if (!ActivateOne(arrColumns[i], bActivate, nNext)) {
        bResult = false;
      } else if (bActivate && nNext >= 0) {
        ++nNext;
      }
    }
  }
  RedrawIfAsked(bRedraw);
  return bResult;
}

bool CExtReportGridWnd::ActivateColumnCell(CExtReportGridColumn* pColumn, bool bActivate, INT nPos, bool bRedraw) {
  if (!IsOwnColumn(pColumn)) return false;
  const bool bResult = ActivateOne(pColumn, bActivate, nPos);
  RedrawIfAsked(bRedraw);
  return bResult;
}

bool CExtReportGridWnd::IsColumnCellActive(CExtReportGridColumn* pColumn) {
  return IsOwnColumn(pColumn) && pColumn->IsActiveFlag();
}

// Cell styles of a column ------------------------------------------------------------------------

INT CExtReportGridWnd::ModifyColumnCellsStyle(CExtReportGridColumn* pColumn, CExtTreeGridCellNode* pNode,
                                              DWORD dwValue, DWORD dwMask, bool bEx) {
  if (pNode == NULL) return 0;
  if (pNode->GetChildCount() > 0) {
    INT nCount = 0;
    for (INT i = 0; i < pNode->GetChildCount(); ++i)
      nCount += ModifyColumnCellsStyle(pColumn, pNode->GetChildAt(i), dwValue, dwMask, bEx);
    return nCount;
  }
  if (pNode->GetParent() == NULL) return 0;
  CExtGridCell* pCell = GetItemCell(pColumn, ItemFromNode(pNode), NULL);
  if (pCell == NULL) return 0;
  const DWORD dwStyle = bEx ? pCell->GetStyleEx() : pCell->GetStyle();
  if ((dwStyle & dwMask) == dwValue) return 0;
  if (bEx)
    pCell->ModifyStyleEx(dwValue, dwMask);
  else
    pCell->ModifyStyle(dwValue, dwMask);
  return 1;
}

void CExtReportGridWnd::ModifyColumnCellsStyleAll(CExtReportGridColumn* pColumn, DWORD dwValue, DWORD dwMask,
                                                  bool bEx, bool bRedraw) {
  if (dwMask == 0 || (dwValue & ~dwMask) != 0 || pColumn == NULL) return;
  INT nCount = ModifyColumnCellsStyle(pColumn, GetRootNode(), dwValue, dwMask, bEx);
  const DWORD dwStyle = bEx ? pColumn->GetStyleEx() : pColumn->GetStyle();
  if ((dwStyle & dwMask) != dwValue) {
    if (bEx)
      pColumn->ModifyStyleEx(dwValue, dwMask);
    else
      pColumn->ModifyStyle(dwValue, dwMask);
    ++nCount;
  }
  if (bRedraw && nCount > 0 && GetSafeHwnd() != NULL) RedrawAfterLayout();
}

void CExtReportGridWnd::SetColumnCellsStyleBits300(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw) {
  ModifyColumnCellsStyleAll(pColumn, dwValue, 0x300, false, bRedraw);
}
void CExtReportGridWnd::SetColumnCellsStyleBits3000(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw) {
  ModifyColumnCellsStyleAll(pColumn, dwValue, 0x3000, false, bRedraw);
}
void CExtReportGridWnd::SetColumnCellsHorzAlign(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw) {
  ModifyColumnCellsStyleAll(pColumn, dwValue, 0x3, false, bRedraw);
}
void CExtReportGridWnd::SetColumnCellsVertAlign(CExtReportGridColumn* pColumn, DWORD dwValue, bool bRedraw) {
  ModifyColumnCellsStyleAll(pColumn, dwValue, 0x30, false, bRedraw);
}

// Items ------------------------------------------------------------------------------------------

CExtReportGridItem* CExtReportGridWnd::ItemFromNode(CExtTreeGridCellNode* pNode) {
  return TREEGRID_DOWNCAST(CExtReportGridItem, pNode);
}

bool CExtReportGridWnd::IsTopLevelItem(CExtTreeGridCellNode* pNode) {
  return pNode != NULL && pNode->GetParent() != NULL && pNode->GetParent() == GetRootNode();
}

CExtGridCell* CExtReportGridWnd::GetItemCell(const CExtReportGridColumn* pColumn, CExtReportGridItem* pItem,
                                             CRuntimeClass* pInitRTC) {
  if (pColumn == NULL || pItem == NULL) return NULL;
  return GetReportDataProvider()->GetItemCell(pColumn, pItem, pInitRTC);
}

CExtReportGridItem* CExtReportGridWnd::GetFocusedItem() { return ItemFromNode(GetFocusedNode()); }

bool CExtReportGridWnd::InsertItems(CTypedPtrArray<CPtrArray, CExtReportGridItem*>& arrItems, bool bRebuild,
                                    bool bRedraw) {
  const INT_PTR nCount = arrItems.GetSize();
  if (nCount == 0) return true;
  CExtTreeGridCellNode* pFirst = GetReportDataProvider()->InsertNodes(NULL, -1, ULONG(nCount));
  if (pFirst == NULL) return false;
  CExtTreeGridCellNode* pNode = pFirst;
  for (INT_PTR i = 0; i < nCount && pNode != NULL; ++i, pNode = pNode->GetNextSibling()) {
    CExtReportGridItem* pItem = ItemFromNode(pNode);
    if (pItem != NULL) {
      pItem->SetReportGrid(this);
      pItem->SetIndent(0);
    }
    arrItems.SetAt(i, pItem);
  }
  GetRowCount();
  ClearSelection(false, false);
  if (bRebuild) RebuildGroups(bRedraw);
  return true;
}

bool CExtReportGridWnd::RemoveItem(CExtReportGridItem* pItem, bool bMoveFocus, bool bRedraw) {
  if (pItem == NULL || pItem->GetParent() == NULL) return false;
  CExtReportGridDataProvider* pDP = GetReportDataProvider();
  const LONG nFocusCol = GetFocusedCell().x;
  const bool bMove = bMoveFocus && GetFocusedNode() == pItem;
  // The next node outside the removed subtree and outside any group row
  // that goes with it.
  CExtTreeGridCellNode* pNext = bMove ? pItem->FindNextNode(false, true, false) : NULL;
  CExtTreeGridCellNode* pParent = pItem->GetParent();
  CExtTreeGridCellNode* pRoot = GetRootNode();
  pDP->RemoveNode(pItem, false);
  while (pParent != pRoot && pParent != NULL && pParent->GetChildCount() == 0) {
    CExtTreeGridCellNode* pUp = pParent->GetParent();
    if (pNext == pParent) pNext = pParent->FindNextNode(false, true, false);
    pDP->RemoveNode(pParent, false);
    pParent = pUp;
  }
  const LONG nRows = GetRowCount();
  if (bMove) {
    if (pNext != NULL && pNext->IsShownInTree()) {
      SetFocusedCell(CPoint(nFocusCol, GetNodeShownRow(pNext)), false, false, false, false);
    } else if (nRows > 0) {
      SetFocusedCell(CPoint(nFocusCol, nRows - 1), false, false, false, false);
    } else {
      SetFocusedCell(CPoint(-1, -1), false, false, false, false);
    }
  } else if (GetFocusedCell().y >= nRows) {
    SetFocusedCell(nRows > 0 ? CPoint(nFocusCol, nRows - 1) : CPoint(-1, -1), false, false, false, false);
  }
  ClearSelection(true, false);
  RedrawIfAsked(bRedraw);
  return true;
}

void CExtReportGridWnd::RemoveItemAndRedraw(CExtReportGridItem* pItem, bool bRedraw) {
  RemoveItem(pItem, true, bRedraw);
}

LONG CExtReportGridWnd::SelectItem(CExtTreeGridCellNode* pNode) {
  const LONG nRow = GetNodeShownRow(pNode);
  if (nRow < 0) return -1;
  const LONG nLastCol = GetColumnCount() - 1;
  if (!IsCellSelected(-1, nRow)) SelectRange(CRect(0, nRow, nLastCol < 0 ? 0 : nLastCol, nRow), false, false, false);
  LONG nLast = nRow;
  if (pNode->GetChildCount() > 0 && pNode->IsExpanded()) {
    for (INT i = 0; i < pNode->GetChildCount(); ++i) {
      const LONG n = SelectItem(pNode->GetChildAt(i));
      if (n >= 0) nLast = n;
    }
  }
  return nLast;
}

bool CExtReportGridWnd::FindRowBesideSelection(bool bRedraw, CExtTreeGridCellNode** ppNode) {
  if (ppNode != NULL) *ppNode = NULL;
  const LONG nRows = GetRowCount(), nCols = GetColumnCount();
  if (IsSelectionEmpty() || nRows == 0 || nCols == 0) return false;
  LONG nFirst = -1, nLast = -1;
  for (LONG nRow = 0; nRow < nRows; ++nRow) {
    if (!IsCellSelected(-1, nRow) && !IsCellSelected(0, nRow)) continue;
    if (nFirst < 0) nFirst = nRow;
    CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
    nLast = nRow;
    if (pNode != NULL && pNode->GetChildCount() > 0) {
      nLast = SelectItem(pNode);
      nRow = nLast;
    }
  }
  if (nFirst < 0) return false;
  CExtTreeGridCellNode* pBeside = NULL;
  if (nLast + 1 < nRows)
    pBeside = NodeOfInnerRow(nLast + 1);
  else if (nFirst > 0)
    pBeside = NodeOfInnerRow(nFirst - 1);
  if (ppNode != NULL) *ppNode = pBeside;
  RedrawIfAsked(bRedraw);
  return true;
}

bool CExtReportGridWnd::RemoveSelectedItems(bool bRedraw) {
  if (IsSelectionEmpty() || GetRowCount() == 0 || GetColumnCount() == 0) return false;
  CExtTreeGridCellNode* pBeside = NULL;
  if (!FindRowBesideSelection(false, &pBeside)) return false;
  RaiseRebuildCounters();
  CArray<CExtTreeGridCellNode*, CExtTreeGridCellNode*> arrNodes;
  try {
    const LONG nRows = GetRowCount();
    for (LONG nRow = 0; nRow < nRows; ++nRow) {
      if (!IsCellSelected(-1, nRow) && !IsCellSelected(0, nRow)) continue;
      CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
      if (pNode == NULL) continue;
      arrNodes.Add(pNode);
      // A selected group row goes with its subtree.
      if (pNode->GetChildCount() > 0 && pNode->IsExpanded()) nRow += LONG(pNode->GetShownDescendantCount());
    }
    ClearSelection(false, false);
    for (INT_PTR i = 0; i < arrNodes.GetSize(); ++i) {
      CExtTreeGridCellNode* pNode = arrNodes[i];
      if (pNode == pBeside) pBeside = NULL;
      RemoveItem(ItemFromNode(pNode), false, false);
    }
  } catch (...) {
    LowerRebuildCounters();
    throw;
  }
  LowerRebuildCounters();
  const LONG nRows = GetRowCount();
  const LONG nFocusCol = GetFocusedCell().x < 0 ? 0 : GetFocusedCell().x;
  LONG nFocusRow = -1;
  if (pBeside != NULL && pBeside->IsShownInTree()) {
    nFocusRow = GetNodeShownRow(pBeside);
    if (nFocusRow >= nRows) nFocusRow = nRows - 1;
  } else if (nRows > 0) {
    nFocusRow = 0;
  }
  if (nFocusRow >= 0) SetFocusedCell(CPoint(nFocusCol, nFocusRow), false, false, true, false);
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    if (nFocusRow >= 0)
      EnsureRowVisible(nFocusRow, true);
    else
      RedrawAfterLayout();
  }
  return true;
}
