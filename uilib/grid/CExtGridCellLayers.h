#pragma once
// Layering templates: optional cell data added by deriving from the
// template argument and overriding only the operations the data answers.
//   CExtGCE   extents: current, minimum, maximum, extra space before/after
//   CExtGCP   proportional extent: one double
//   CExtGCC   colours: background and text for each of four states
//   CExtGCF   fonts: eight optional font overrides
// Layers stack E, P, C, F from the inside out; each calls its inner class
// for the inner data. They declare no run-time class: GetRuntimeClass
// answers the inner class's, so only the concrete classes derived from them
// are created by class and written by class reference.
//
// Compositions the library uses:
//   CExtGCF<CExtGCC<CExtGridCell>>                            CExtGridCellEx
//   CExtGCP<CExtGCE<CExtGridCellStringDM>>                    header chain
//   CExtGCF<CExtGCC<CExtGCP<CExtGCE<CExtGridCellStringDM>>>>  CExtGridCellHeader
//   CExtGCE<CExtGridCell>                                     tree grid node

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridExtentSums.h"

#include <mbstring.h>

// Extents -------------------------------------------------------------------

template <class _BC>
class CExtGCE : public _BC {
 public:
  explicit CExtGCE(CExtGridDataProvider* pDataProvider = NULL)
      : _BC(pDataProvider),
        m_nExtentCurrent(::GetSystemMetrics(SM_CYHSCROLL) + 1),
        m_nExtentMin(0),
        m_nExtentMax(0x7FFF),
        m_nExtraSpaceBefore(0),
        m_nExtraSpaceAfter(0) {
    // A cell with extents that comes or goes changes what its series measures.
    CExtGridExtentSums::Touch();
  }
  ~CExtGCE() override { CExtGridExtentSums::Touch(); }

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override {
    _BC::Serialize(ar);
    if (ar.IsStoring()) {
      ar << (LONG)m_nExtentCurrent << (LONG)m_nExtentMin << (LONG)m_nExtentMax << (LONG)m_nExtraSpaceBefore
         << (LONG)m_nExtraSpaceAfter;
    } else {
      LONG v[5];
      ar >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
      m_nExtentCurrent = v[0];
      m_nExtentMin = v[1];
      m_nExtentMax = v[2];
      m_nExtraSpaceBefore = v[3];
      m_nExtraSpaceAfter = v[4];
      CExtGridExtentSums::Touch();
    }
  }
  void Assign(const CExtGridCell& other) override {
    _BC::Assign(other);
    CExtGridCell& src = const_cast<CExtGridCell&>(other);
    INT nMin = 0, nCurrent = 0, nMax = 0;
    if (src.GetExtent(nMin, -1) && src.GetExtent(nCurrent, 0) && src.GetExtent(nMax, 1)) {
      m_nExtentMin = nMin;
      m_nExtentCurrent = nCurrent;
      m_nExtentMax = nMax;
    }
    INT nSpace = 0;
    if (src.GetExtraSpace(nSpace, true)) m_nExtraSpaceBefore = nSpace;
    if (src.GetExtraSpace(nSpace, false)) m_nExtraSpaceAfter = nSpace;
    CExtGridExtentSums::Touch();
  }
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override {
    return CExtGridCell::CloneAs(*this, pMalloc, false);
  }
  bool AccessExtent(INT* pValue, bool bGet, INT nExtentType) override {
    if (pValue == NULL) return false;
    INT& field = nExtentType < 0 ? m_nExtentMin : nExtentType > 0 ? m_nExtentMax : m_nExtentCurrent;
    if (bGet) {
      *pValue = field;
    } else {
      field = *pValue;
      CExtGridExtentSums::Touch();
    }
    return true;
  }
  bool AccessExtraSpace(INT* pValue, bool bGet, bool bBefore) override {
    if (pValue == NULL) return false;
    INT& field = bBefore ? m_nExtraSpaceBefore : m_nExtraSpaceAfter;
    if (bGet) {
      *pValue = field;
    } else {
      field = *pValue;
      CExtGridExtentSums::Touch();
    }
    return true;
  }

 protected:
  INT m_nExtentCurrent;
  INT m_nExtentMin;
  INT m_nExtentMax;
  INT m_nExtraSpaceBefore;
  INT m_nExtraSpaceAfter;
};

// Proportional extent -------------------------------------------------------

template <class _BC>
class CExtGCP : public _BC {
 public:
  explicit CExtGCP(CExtGridDataProvider* pDataProvider = NULL, double lfExtentPercent = 0.5)
      : _BC(pDataProvider), m_lfExtentPercent(lfExtentPercent) {}

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override {
    _BC::Serialize(ar);
    if (ar.IsStoring()) {
      ar << m_lfExtentPercent;
    } else {
      ar >> m_lfExtentPercent;
    }
  }
  void Assign(const CExtGridCell& other) override {
    _BC::Assign(other);
    double lf = 0.0;
    if (const_cast<CExtGridCell&>(other).GetProportionalExtent(lf)) m_lfExtentPercent = lf;
  }
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CExtGridCell::CloneAs(*this, pMalloc); }
  bool AccessProportionalExtent(double* pValue, bool bGet) override {
    if (pValue == NULL) return false;
    if (bGet) {
      *pValue = m_lfExtentPercent;
    } else {
      m_lfExtentPercent = *pValue;
    }
    return true;
  }

 protected:
  double m_lfExtentPercent;
};

// Colours -------------------------------------------------------------------

template <class _BC>
class CExtGCC : public _BC {
 public:
  explicit CExtGCC(CExtGridDataProvider* pDataProvider = NULL) : _BC(pDataProvider) {
    for (COLORREF& clr : m_arrColors) clr = COLORREF(-1);
  }

  // Orders two cells by their background, then their text colours: state 0
  // when this cell has it, else state 1; an unset state-1 background of this
  // cell makes the pair equal.
  static int CompareColors(const CExtGridCell& left, const CExtGridCell& right) {
    for (int nText = 0; nText < 2; ++nText) {
      auto get = [nText](const CExtGridCell& cell, INT nState) {
        return nText != 0 ? cell.GetTextColor(nState) : cell.GetBackColor(nState);
      };
      COLORREF clrLeft = get(left, 0), clrRight = get(right, 0);
      if (clrLeft == COLORREF(-1)) {
        clrLeft = get(left, 1);
        clrRight = get(right, 1);
        if (clrLeft == COLORREF(-1)) continue;
      }
      if (clrLeft != clrRight) return clrLeft < clrRight ? -1 : 1;
    }
    return 0;
  }

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override {
    _BC::Serialize(ar);
    for (COLORREF& clr : m_arrColors) {
      if (ar.IsStoring()) {
        ar << (DWORD)clr;
      } else {
        DWORD dw;
        ar >> dw;
        clr = dw;
      }
    }
  }
  void Assign(const CExtGridCell& other) override {
    _BC::Assign(other);
    for (INT nState = 0; nState < 4; ++nState) {
      m_arrColors[nState * 2] = other.GetBackColor(nState);
      m_arrColors[nState * 2 + 1] = other.GetTextColor(nState);
    }
  }
  COLORREF SetTextColor(INT nState, COLORREF clr = COLORREF(-1)) override { return SetColor(nState, 1, clr); }
  COLORREF GetTextColor(INT nState) const override {
    return (nState < 0 || nState > 3) ? COLORREF(-1) : m_arrColors[nState * 2 + 1];
  }
  COLORREF SetBackColor(INT nState, COLORREF clr = COLORREF(-1)) override { return SetColor(nState, 0, clr); }
  COLORREF GetBackColor(INT nState) const override {
    return (nState < 0 || nState > 3) ? COLORREF(-1) : m_arrColors[nState * 2];
  }

 protected:
  COLORREF SetColor(INT nState, INT nText, COLORREF clr) {
    if (nState < 0 || nState > 3) return COLORREF(-1);
    COLORREF clrOld = m_arrColors[nState * 2 + nText];
    m_arrColors[nState * 2 + nText] = clr;
    return clrOld;
  }

  // Background, text of state 0, then of states 1, 2 and 3.
  COLORREF m_arrColors[8];
};

// Fonts ---------------------------------------------------------------------

// Builds the font of a cell with font overrides; shared by every CExtGCF.
HFONT ExtGridCellBuildOverrideFont(const CExtGridCell& cell, const CExtGridWnd& wndGrid, HFONT hFontBase,
                                   bool bDeleteBase);

template <class _BC>
class CExtGCF : public _BC {
 public:
  enum : BYTE { __NOT_SET = 0x01 };

  explicit CExtGCF(CExtGridDataProvider* pDataProvider = NULL)
      : _BC(pDataProvider),
        m_nHeight(-1),
        m_nHeightState(__NOT_SET),
        m_nWidth(-1),
        m_nWidthState(__NOT_SET),
        m_nWeight(-1),
        m_nWeightState(__NOT_SET),
        m_nItalic(-1),
        m_nUnderline(-1),
        m_nStrikeOut(-1),
        m_nQuality(-1),
        m_nFaceNameState(__NOT_SET) {}
  ~CExtGCF() override { m_strFaceName.Empty(); }

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override {
    _BC::Serialize(ar);
    if (ar.IsStoring()) {
      StoreInt(ar, m_nHeight, m_nHeightState);
      StoreInt(ar, m_nWidth, m_nWidthState);
      StoreInt(ar, m_nWeight, m_nWeightState);
      ar << m_nItalic << m_nUnderline << m_nStrikeOut << m_nQuality;
      ar << (BYTE)(m_nFaceNameState & __NOT_SET);
      if ((m_nFaceNameState & __NOT_SET) == 0) ar << m_strFaceName;
      return;
    }
    ResetAllFontOverrides();
    LoadInt(ar, m_nHeight, m_nHeightState);
    LoadInt(ar, m_nWidth, m_nWidthState);
    LoadInt(ar, m_nWeight, m_nWeightState);
    ar >> m_nItalic >> m_nUnderline >> m_nStrikeOut >> m_nQuality;
    BYTE nState = 0;
    ar >> nState;
    if ((nState & __NOT_SET) == 0) {
      CString strFaceName;
      ar >> strFaceName;
      SetFontFaceName(strFaceName);
    }
  }
  void Assign(const CExtGridCell& other) override {
    _BC::Assign(other);
    ResetAllFontOverrides();
    INT n = 0;
    bool b = false;
    BYTE q = 0;
    CString s;
    if (other.GetFontHeight(n)) SetFontHeight(n);
    if (other.GetFontWidth(n)) SetFontWidth(n);
    if (other.GetFontWeight(n)) SetFontWeight(n);
    if (other.GetFontItalic(b)) SetFontItalic(b);
    if (other.GetFontUnderline(b)) SetFontUnderline(b);
    if (other.GetFontStrikeOut(b)) SetFontStrikeOut(b);
    if (other.GetFontQuality(q)) SetFontQuality(q);
    if (other.GetFontFaceName(s)) SetFontFaceName(s);
  }
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = CExtGridCell::__EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override {
    INT a = 0, b = 0;
    bool x = false, y = false;
    auto cmpInt = [](INT l, INT r) { return l < r ? -1 : l > r ? 1 : 0; };
    int n;
    a = b = 0;
    GetFontHeight(a);
    other.GetFontHeight(b);
    if ((n = cmpInt(a, b)) != 0) return n;
    a = b = 0;
    GetFontWidth(a);
    other.GetFontWidth(b);
    if ((n = cmpInt(a, b)) != 0) return n;
    a = b = 0;
    GetFontWeight(a);
    other.GetFontWeight(b);
    if ((n = cmpInt(a, b)) != 0) return n;
    x = y = false;
    GetFontItalic(x);
    other.GetFontItalic(y);
    if ((n = cmpInt(x, y)) != 0) return n;
    x = y = false;
    GetFontUnderline(x);
    other.GetFontUnderline(y);
    if ((n = cmpInt(x, y)) != 0) return n;
    x = y = false;
    GetFontStrikeOut(x);
    other.GetFontStrikeOut(y);
    if ((n = cmpInt(x, y)) != 0) return n;
    BYTE q1 = 0, q2 = 0;
    GetFontQuality(q1);
    other.GetFontQuality(q2);
    if ((n = cmpInt(q1, q2)) != 0) return n;
    CString s1, s2;
    GetFontFaceName(s1);
    other.GetFontFaceName(s2);
    n = _mbscmp((const unsigned char*)(LPCSTR)s1, (const unsigned char*)(LPCSTR)s2);
    if (n != 0) return n < 0 ? -1 : 1;
    if ((n = _BC::CompareColors(*this, other)) != 0) return n;
    return _BC::Compare(other, dwStyleMask, dwStyleExMask);
  }
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CExtGridCell::CloneAs(*this, pMalloc); }
  HFONT QueryCellFont(const CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                      LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags, bool& bFontMustBeDestroyed,
                      DWORD dwHelperPaintFlags = 0) const override {
    HFONT hFont = _BC::QueryCellFont(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                                     dwAreaFlags, bFontMustBeDestroyed, dwHelperPaintFlags);
    if (!HasFontOverrides()) return hFont;
    HFONT hBuilt = ExtGridCellBuildOverrideFont(*this, wndGrid, hFont, bFontMustBeDestroyed);
    bFontMustBeDestroyed = hBuilt != NULL;
    return hBuilt;
  }
  void SetFontHeight(INT nHeight) override { SetInt(m_nHeight, m_nHeightState, nHeight); }
  bool GetFontHeight(INT& nHeight) const override { return GetInt(m_nHeight, m_nHeightState, nHeight); }
  void ResetFontHeight() override { SetInt(m_nHeight, m_nHeightState, -1, true); }
  void SetFontWidth(INT nWidth) override { SetInt(m_nWidth, m_nWidthState, nWidth); }
  bool GetFontWidth(INT& nWidth) const override { return GetInt(m_nWidth, m_nWidthState, nWidth); }
  void ResetFontWidth() override { SetInt(m_nWidth, m_nWidthState, -1, true); }
  void SetFontWeight(INT nWeight) override { SetInt(m_nWeight, m_nWeightState, nWeight); }
  bool GetFontWeight(INT& nWeight) const override { return GetInt(m_nWeight, m_nWeightState, nWeight); }
  void ResetFontWeight() override { SetInt(m_nWeight, m_nWeightState, -1, true); }
  void SetFontItalic(bool bItalic) override { m_nItalic = bItalic ? 1 : 0; }
  bool GetFontItalic(bool& bItalic) const override { return GetFlag(m_nItalic, bItalic); }
  void ResetFontItalic() override { m_nItalic = -1; }
  void SetFontUnderline(bool bUnderline) override { m_nUnderline = bUnderline ? 1 : 0; }
  bool GetFontUnderline(bool& bUnderline) const override { return GetFlag(m_nUnderline, bUnderline); }
  void ResetFontUnderline() override { m_nUnderline = -1; }
  void SetFontStrikeOut(bool bStrikeOut) override { m_nStrikeOut = bStrikeOut ? 1 : 0; }
  bool GetFontStrikeOut(bool& bStrikeOut) const override { return GetFlag(m_nStrikeOut, bStrikeOut); }
  void ResetFontStrikeOut() override { m_nStrikeOut = -1; }
  void SetFontQuality(BYTE nQuality) override { m_nQuality = nQuality; }
  bool GetFontQuality(BYTE& nQuality) const override {
    if (m_nQuality < 0) return false;
    nQuality = (BYTE)m_nQuality;
    return true;
  }
  void ResetFontQuality() override { m_nQuality = -1; }
  void SetFontFaceName(LPCSTR sFaceName) override {
    m_strFaceName = sFaceName != NULL ? sFaceName : "";
    m_nFaceNameState &= (BYTE)~__NOT_SET;
  }
  bool GetFontFaceName(CString& sFaceName) const override {
    if ((m_nFaceNameState & __NOT_SET) != 0) return false;
    sFaceName = m_strFaceName;
    return true;
  }
  void ResetFontFaceName() override {
    m_strFaceName.Empty();
    m_nFaceNameState |= __NOT_SET;
  }

  // Operations
  bool HasFontOverrides() const {
    return (m_nHeightState & __NOT_SET) == 0 || (m_nWidthState & __NOT_SET) == 0 ||
           (m_nWeightState & __NOT_SET) == 0 || m_nItalic >= 0 || m_nUnderline >= 0 || m_nStrikeOut >= 0 ||
           m_nQuality >= 0 || (m_nFaceNameState & __NOT_SET) == 0;
  }
  void ResetAllFontOverrides() {
    ResetFontHeight();
    ResetFontWidth();
    ResetFontWeight();
    ResetFontItalic();
    ResetFontUnderline();
    ResetFontStrikeOut();
    ResetFontQuality();
    ResetFontFaceName();
  }

 protected:
  static void SetInt(INT& field, BYTE& state, INT value, bool bReset = false) {
    field = value;
    if (bReset) {
      state |= __NOT_SET;
    } else {
      state &= (BYTE)~__NOT_SET;
    }
  }
  static bool GetInt(INT field, BYTE state, INT& value) {
    if ((state & __NOT_SET) != 0) return false;
    value = field;
    return true;
  }
  static bool GetFlag(SHORT field, bool& value) {
    if (field < 0) return false;
    value = field != 0;
    return true;
  }
  static void StoreInt(CArchive& ar, INT field, BYTE state) {
    bool bNotSet = (state & __NOT_SET) != 0;
    ar << (BYTE)(bNotSet ? 1 : 0);
    if (!bNotSet) ar << (LONG)field;
  }
  static void LoadInt(CArchive& ar, INT& field, BYTE& state) {
    BYTE flag = 0;
    ar >> flag;
    if (flag != 0) return;
    LONG value = 0;
    ar >> value;
    SetInt(field, state, value);
  }

  INT m_nHeight;
  BYTE m_nHeightState;
  INT m_nWidth;
  BYTE m_nWidthState;
  INT m_nWeight;
  BYTE m_nWeightState;
  SHORT m_nItalic;
  SHORT m_nUnderline;
  SHORT m_nStrikeOut;
  SHORT m_nQuality;
  CString m_strFaceName;
  BYTE m_nFaceNameState;
};
