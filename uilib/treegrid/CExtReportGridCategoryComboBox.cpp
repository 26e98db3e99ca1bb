#include "uilib/treegrid/CExtReportGridCategoryComboBox.h"
#include "uilib/treegrid/TreeGridCast.h"

#include "uilib/treegrid/CExtReportGridColumnChooserWnd.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

IMPLEMENT_DYNAMIC(CExtReportGridCategoryComboBox, CExtComboBoxBase)

CExtReportGridCategoryComboBox::CExtReportGridCategoryComboBox(CExtReportGridWnd* pReportGrid)
    : m_pReportGrid(pReportGrid) {}

CExtReportGridCategoryComboBox::~CExtReportGridCategoryComboBox() {}

bool CExtReportGridCategoryComboBox::Create(CWnd* pParent, bool bVisible) {
  if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return false;
  const DWORD dwStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT |
                        CBS_HASSTRINGS | (bVisible ? WS_VISIBLE : 0);
  // The rectangle's height is the height of the dropped list.
  if (!CComboBox::Create(dwStyle, CRect(0, 0, 0, 400), pParent, IDC_CATEGORY_COMBO)) return false;
  SetFont(CFont::FromHandle(HFONT(::GetStockObject(DEFAULT_GUI_FONT))));
  // At the top of its siblings, so that it takes its band before them.
  SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return true;
}

void CExtReportGridCategoryComboBox::OnCategorySelected() {
  if (m_pReportGrid == NULL) return;
  CExtReportGridColumnChooserWnd* pList =
      TREEGRID_DOWNCAST(CExtReportGridColumnChooserWnd, m_pReportGrid->GetColumnChooser());
  if (pList == NULL) return;
  const int nSel = GetSafeHwnd() != NULL ? GetCurSel() : CB_ERR;
  if (nSel == CB_ERR) {
    pList->FillFromCategory(NULL);
    return;
  }
  CString strCategory;
  GetLBText(nSel, strCategory);
  pList->FillFromCategory(strCategory);
}

BOOL CExtReportGridCategoryComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const BOOL bResult = CExtComboBoxBase::OnChildNotify(message, wParam, lParam, pResult);
  if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELENDOK) OnCategorySelected();
  return bResult;
}

void CExtReportGridCategoryComboBox::PostNcDestroy() {
  if (m_pReportGrid != NULL && m_pReportGrid->m_pCategoryComboBox == this) m_pReportGrid->m_pCategoryComboBox = NULL;
  CExtComboBoxBase::PostNcDestroy();
  delete this;
}

LRESULT CExtReportGridCategoryComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZEPARENT) {
    AFX_SIZEPARENTPARAMS* pParams = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (pParams == NULL || (GetStyle() & WS_VISIBLE) == 0) return 0;
    CRect rcWnd;
    GetWindowRect(&rcWnd);
    const int nHeight = rcWnd.Height();
    const CRect rcBand(pParams->rect.left, pParams->rect.top, pParams->rect.right, pParams->rect.top + nHeight);
    pParams->rect.top += nHeight;
    pParams->sizeTotal.cy += nHeight;
    // The window keeps the height of its dropped list.
    if (pParams->hDWP != NULL)
      pParams->hDWP = ::DeferWindowPos(pParams->hDWP, m_hWnd, NULL, rcBand.left, rcBand.top, rcBand.Width(), 400,
                                       SWP_NOACTIVATE | SWP_NOZORDER);
    return 0;
  }
  return CExtComboBoxBase::WindowProc(message, wParam, lParam);
}
