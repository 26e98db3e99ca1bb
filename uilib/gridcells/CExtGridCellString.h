#pragma once
// CExtGridCellString: the general text cell: the extended cell (colours,
// font overrides, cursor) with a text of its own. Extended style 0x8 hides
// the text without losing it. Its value as a VARIANT is the text as a
// VT_BSTR, also when empty. Texts of two string cells compare byte-wise in
// the code page, case-sensitive.

#include "uilib/grid/CExtGridCellEx.h"

class CExtGridCellString : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellString)

 public:
  explicit CExtGridCellString(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellString() override;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  bool IsEmpty() const override;
  void Reset() override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  void GetText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  void GetVariant(VARIANT& varCopy) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

  // A text as a BSTR of UTF-16 in the thread's ANSI code page (an empty
  // BSTR for an empty or null text); false when it cannot be made.
  static bool TextToVariant(LPCSTR sText, VARIANT& var);
  // The text of a BSTR in the thread's ANSI code page; empty for null.
  static CString TextFromBSTR(BSTR bstr);

 protected:
  CString m_strText;
};
