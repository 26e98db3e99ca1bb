#include "uilib/grid/CExtGridCell.h"

#include "uilib/grid/CExtGridWnd.h"

IMPLEMENT_SERIAL(CExtGridCell, CObject, VERSIONABLE_SCHEMA | 1)

CExtGridCell* CExtGridCell::g_GridCellWithOpenPopup = NULL;

// Construction ---------------------------------------------------------------

CExtGridCell::CExtGridCell(CExtGridDataProvider* pDataProvider)
    : m_pDataProvider(pDataProvider),
      m_dwStyle(__EGCS_DEFAULT_STYLES),
      m_dwStyleEx(0),
      m_nIconIndex(-1),
      m_nFontIndex(-1),
      m_lParam(0) {}

CExtGridCell::~CExtGridCell() {
  if (g_GridCellWithOpenPopup == this) g_GridCellWithOpenPopup = NULL;
}

void CExtGridCell::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << (DWORD)m_dwStyle << (DWORD)m_dwStyleEx << (LONG)m_nIconIndex << (LONG)m_nFontIndex
       << (DWORD)m_lParam;
  } else {
    DWORD dwStyle, dwStyleEx, dwLParam;
    LONG nIconIndex, nFontIndex;
    ar >> dwStyle >> dwStyleEx >> nIconIndex >> nFontIndex >> dwLParam;
    m_dwStyle = dwStyle;
    m_dwStyleEx = dwStyleEx;
    m_nIconIndex = nIconIndex;
    m_nFontIndex = nFontIndex;
    m_lParam = (LPARAM)(LONG)dwLParam;
  }
}

// Fields ---------------------------------------------------------------------

LPARAM CExtGridCell::GetLParam() const { return m_lParam; }

LPARAM CExtGridCell::SetLParam(LPARAM lParamNew) {
  LPARAM lParamOld = m_lParam;
  m_lParam = lParamNew;
  return lParamOld;
}

DWORD CExtGridCell::GetStyle() const { return m_dwStyle; }

DWORD CExtGridCell::ModifyStyle(DWORD dwStyleAdd, DWORD dwStyleRemove) {
  DWORD dwOld = m_dwStyle;
  if (dwStyleAdd != 0 || dwStyleRemove != 0) m_dwStyle = dwStyleAdd | (m_dwStyle & ~dwStyleRemove);
  return dwOld;
}

DWORD CExtGridCell::GetStyleEx() const { return m_dwStyleEx; }

DWORD CExtGridCell::ModifyStyleEx(DWORD dwStyleExAdd, DWORD dwStyleExRemove) {
  DWORD dwOld = m_dwStyleEx;
  if (dwStyleExAdd != 0 || dwStyleExRemove != 0) m_dwStyleEx = dwStyleExAdd | (m_dwStyleEx & ~dwStyleExRemove);
  return dwOld;
}

CExtGridDataProvider* CExtGridCell::GetDataProvider() { return m_pDataProvider; }

CExtGridDataProvider* CExtGridCell::SetDataProvider(CExtGridDataProvider* pDataProvider) {
  CExtGridDataProvider* pOld = m_pDataProvider;
  m_pDataProvider = pDataProvider;
  return pOld;
}

bool CExtGridCell::IsEmpty() const { return true; }

void CExtGridCell::Reset() {
  m_dwStyle = __EGCS_DEFAULT_STYLES;
  m_dwStyleEx = 0;
  m_nIconIndex = -1;
  m_nFontIndex = -1;
  m_lParam = 0;
  m_pDataProvider = NULL;
}

void CExtGridCell::Assign(const CExtGridCell& other) {
  m_dwStyle = other.GetStyle();
  m_dwStyleEx = other.GetStyleEx();
  m_nIconIndex = other.GetIconIndex();
  m_nFontIndex = other.GetFontIndex();
  m_lParam = other.GetLParam();
}

void CExtGridCell::GetText(CString& strCopy) const { strCopy.Empty(); }

void CExtGridCell::SetText(LPCSTR, bool) {}

LPCSTR CExtGridCell::GetTextBuffer() const { return NULL; }

CExtGridCell* CExtGridCell::Clone(IMalloc* pMalloc) const {
  if (pMalloc != NULL) return CloneAs<CExtGridCell>(*this, pMalloc);
  // Without an allocator the copy is of this cell's own class.
  CExtGridCell* pCell = NULL;
  try {
    CObject* pObject = GetRuntimeClass()->CreateObject();
    pCell = static_cast<CExtGridCell*>(pObject);
    if (pCell == NULL) return NULL;
    pCell->SetDataProvider(m_pDataProvider);
    pCell->Assign(*this);
    return pCell;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  delete pCell;
  return NULL;
}

// Fonts, margins and measures ------------------------------------------------

HFONT CExtGridCell::QueryCellFont(const CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                  LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                  bool& bFontMustBeDestroyed, DWORD dwHelperPaintFlags) const {
  bFontMustBeDestroyed = false;
  HFONT hFont = const_cast<CExtGridCell*>(this)->GetFont();
  if (hFont != NULL) return hFont;
  return wndGrid.OnQueryCellFontHook(*this, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                     dwAreaFlags, bFontMustBeDestroyed, dwHelperPaintFlags);
}

CRect CExtGridCell::QueryContentMargins(const CExtGridWnd&, CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                        DWORD) const {
  CSize sizeIcon = const_cast<CExtGridCell*>(this)->GetIconSize();
  return CRect(sizeIcon.cx > 0 ? 2 : 1, 1, 1, 1);
}

CRect CExtGridCell::QueryTextMargins(const CExtGridWnd&, CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                     DWORD) const {
  return CRect(2, 0, 2, 0);
}

CSize CExtGridCell::MeasureSortArrow(const CExtGridWnd&, CDC&, LONG, LONG, LONG, LONG, INT nColType,
                                     INT nRowType, DWORD, DWORD) const {
  if ((nColType != 0 || nRowType != 0) && (GetStyle() & __EGCS_SORT_ARROW) != 0) return CSize(14, 14);
  return CSize(0, 0);
}

CSize CExtGridCell::MeasureFocusMarker(const CExtGridWnd&, CDC&, LONG, LONG, LONG, LONG, INT nColType,
                                       INT nRowType, DWORD, DWORD) const {
  if ((nColType != 0 || nRowType != 0) &&
      (GetStyle() & (__EGCS_HDR_FOCUS_ARROW_RESERVE_SPACE | __EGCS_HDR_FOCUS_ARROW_DISPLAY)) != 0)
    return CSize(12, 12);
  return CSize(0, 0);
}

void CExtGridCell::FormatOuterCellNumber(CString& strText, const CExtGridWnd&, LONG, LONG, LONG nColNo,
                                         LONG nRowNo, INT nColType, INT, DWORD) const {
  strText.Format("%ld", (long)((nColType != 0 ? nRowNo : nColNo) + 1));
}

// Values and steps -----------------------------------------------------------

bool CExtGridCell::CanIncrement() { return false; }
bool CExtGridCell::CanDecrement() { return false; }
bool CExtGridCell::Increment() { return false; }
bool CExtGridCell::Decrement() { return false; }

bool CExtGridCell::OnSetCursor(CExtGridWnd&, const CExtGridHitTestInfo&) { return false; }

bool CExtGridCell::AccessProportionalExtent(double* pValue, bool bGet) {
  if (bGet && pValue != NULL) *pValue = 0.0;
  return false;
}

bool CExtGridCell::AccessExtent(INT*, bool, INT) { return false; }

bool CExtGridCell::AccessExtraSpace(INT*, bool, bool) { return false; }

LONG CExtGridCell::GetIconIndex() const { return m_nIconIndex; }

LONG CExtGridCell::SetIconIndex(LONG nIconIndex) {
  LONG nOld = m_nIconIndex;
  m_nIconIndex = nIconIndex;
  return nOld;
}

LONG CExtGridCell::GetFontIndex() const { return m_nFontIndex; }

LONG CExtGridCell::SetFontIndex(LONG nFontIndex) {
  LONG nOld = m_nFontIndex;
  m_nFontIndex = nFontIndex;
  return nOld;
}

CExtCmdIcon* CExtGridCell::GetIcon() {
  CExtGridDataProvider* pDataProvider = GetDataProvider();
  LONG nIndex = GetIconIndex();
  if (pDataProvider == NULL || nIndex < 0 || nIndex >= pDataProvider->GetIconCount()) return NULL;
  return pDataProvider->GetIcon(nIndex);
}

CSize CExtGridCell::GetIconSize() {
  CExtCmdIcon* pIcon = GetIcon();
  if (pIcon == NULL || pIcon->IsEmpty()) return CSize(0, 0);
  return pIcon->GetSize();
}

HFONT CExtGridCell::GetFont() {
  CExtGridDataProvider* pDataProvider = GetDataProvider();
  LONG nIndex = GetFontIndex();
  if (pDataProvider == NULL || nIndex < 0 || nIndex >= pDataProvider->GetFontCount()) return NULL;
  return pDataProvider->GetFont(nIndex);
}

bool CExtGridCell::VerifyInplaceText(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                     LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                     const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sTextNew, bool bEndEdit) {
  bool bValid = true;
  if (wndGrid.OnVerifyInplaceTextHook(bValid, *this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                      nColType, nRowType, rcCellExtra, rcCell, sTextNew, bEndEdit))
    return bValid;
  if (!bEndEdit) return true;
  return SUCCEEDED(ParseText(sTextNew != NULL ? sTextNew : ""));
}

void CExtGridCell::ApplyInplaceText(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                    LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                    const RECT& rcCellExtra, const RECT& rcCell, LPCSTR sTextNew, bool bSave) {
  if (bSave) SetText(sTextNew != NULL ? sTextNew : "");
  wndGrid.OnInplaceTextApplied(*this, hWndInplaceControl, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                               nRowType, rcCellExtra, rcCell, sTextNew, bSave);
}

void CExtGridCell::GetEditText(CString& strCopy) const { GetText(strCopy); }

char CExtGridCell::GetPasswordChar() const { return '*'; }

HRESULT CExtGridCell::ParseText(LPCSTR sText) const { return sText == NULL ? E_INVALIDARG : S_OK; }

// Outer cell press, drag and drop: the grid's own behaviour ------------------

bool CExtGridCell::OnOuterPressStart(CExtGridWnd&, const CExtGridHitTestInfo&, INT, UINT) { return false; }
void CExtGridCell::OnOuterPressStateChange(CExtGridWnd&, const CExtGridHitTestInfo&, INT, UINT, bool) {}
bool CExtGridCell::OnOuterPressEnd(CExtGridWnd&, const CExtGridHitTestInfo&, INT, UINT, bool, bool) {
  return false;
}
bool CExtGridCell::OnOuterDragStart(CExtGridWnd&, const CExtGridHitTestInfo&, INT, UINT) { return false; }
bool CExtGridCell::OnOuterDrop(CExtGridWnd&, bool, const CExtGridHitTestInfo&, const CExtGridHitTestInfo&) {
  return false;
}
bool CExtGridCell::OnOuterRemoveByDrag(CExtGridWnd&, const CExtGridHitTestInfo&) { return false; }

// Colours and font overrides: none in the base -------------------------------

COLORREF CExtGridCell::SetTextColor(INT, COLORREF) { return COLORREF(-1); }
COLORREF CExtGridCell::GetTextColor(INT) const { return COLORREF(-1); }
COLORREF CExtGridCell::SetBackColor(INT, COLORREF) { return COLORREF(-1); }
COLORREF CExtGridCell::GetBackColor(INT) const { return COLORREF(-1); }
void CExtGridCell::SetFontHeight(INT) {}
bool CExtGridCell::GetFontHeight(INT&) const { return false; }
void CExtGridCell::ResetFontHeight() {}
void CExtGridCell::SetFontWidth(INT) {}
bool CExtGridCell::GetFontWidth(INT&) const { return false; }
void CExtGridCell::ResetFontWidth() {}
void CExtGridCell::SetFontWeight(INT) {}
bool CExtGridCell::GetFontWeight(INT&) const { return false; }
void CExtGridCell::ResetFontWeight() {}
void CExtGridCell::SetFontItalic(bool) {}
bool CExtGridCell::GetFontItalic(bool&) const { return false; }
void CExtGridCell::ResetFontItalic() {}
void CExtGridCell::SetFontUnderline(bool) {}
bool CExtGridCell::GetFontUnderline(bool&) const { return false; }
void CExtGridCell::ResetFontUnderline() {}
void CExtGridCell::SetFontStrikeOut(bool) {}
bool CExtGridCell::GetFontStrikeOut(bool&) const { return false; }
void CExtGridCell::ResetFontStrikeOut() {}
void CExtGridCell::SetFontQuality(BYTE) {}
bool CExtGridCell::GetFontQuality(BYTE&) const { return false; }
void CExtGridCell::ResetFontQuality() {}
void CExtGridCell::SetFontFaceName(LPCSTR) {}
bool CExtGridCell::GetFontFaceName(CString&) const { return false; }
void CExtGridCell::ResetFontFaceName() {}

// Storage in allocators ------------------------------------------------------

void* CExtGridCell::AllocFromAllocator(SIZE_T nSize, IMalloc* pMalloc, bool bThrowException) {
  void* p = (pMalloc != NULL && nSize != 0) ? pMalloc->Alloc(nSize) : NULL;
  if (p == NULL && bThrowException) AfxThrowMemoryException();
  return p;
}

void CExtGridCell::FreeToAllocator(void* pMemory, IMalloc* pMalloc, bool bThrowException) {
  if (pMemory != NULL && pMalloc != NULL && pMalloc->DidAlloc(pMemory) == 1) {
    pMalloc->Free(pMemory);
    return;
  }
  if (bThrowException) AfxThrowMemoryException();
}

CExtGridCell* CExtGridCell::CreateInAllocator(CRuntimeClass* pRTC, IMalloc* pMalloc, bool bThrowException) {
  CExtGridCell* pTemp = NULL;
  try {
    if (pRTC == NULL || !pRTC->IsDerivedFrom(RUNTIME_CLASS(CExtGridCell))) {
      if (bThrowException) AfxThrowMemoryException();
      return NULL;
    }
    pTemp = static_cast<CExtGridCell*>(pRTC->CreateObject());
    if (pTemp == NULL) {
      if (bThrowException) AfxThrowMemoryException();
      return NULL;
    }
    CExtGridCell* pCell = pTemp->Clone(pMalloc);
    delete pTemp;
    pTemp = NULL;
    if (pCell == NULL && bThrowException) AfxThrowMemoryException();
    return pCell;
  } catch (CException* e) {
    delete pTemp;
    if (bThrowException) throw;
    e->Delete();
  }
  return NULL;
}

void CExtGridCell::DestroyInAllocator(CExtGridCell* pCell, IMalloc* pMalloc, bool bThrowException) {
  if (pCell == NULL) {
    if (bThrowException) AfxThrowMemoryException();
    return;
  }
  pCell->~CExtGridCell();
  FreeToAllocator(pCell, pMalloc, bThrowException);
}
