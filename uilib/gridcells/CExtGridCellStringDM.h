#pragma once
// CExtGridCellStringDM: the light text cell: the base cell and one pointer
// to its text, kept in its data provider's memory (on the heap while the
// cell has no provider). The base of the header cell chain. Its archive
// data is the base cell's followed by the text as a class-library string.
// Extended style 0x8 hides the text without losing it; the value as a
// VARIANT is the text as a VT_BSTR, also when there is none.

#include "uilib/grid/CExtGridCell.h"

class CExtGridCellStringDM : public CExtGridCell {
  DECLARE_SERIAL(CExtGridCellStringDM)

 public:
  explicit CExtGridCellStringDM(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellStringDM() override;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  // Moves the text into the new provider's memory.
  CExtGridDataProvider* SetDataProvider(CExtGridDataProvider* pDataProvider) override;
  bool IsEmpty() const override;
  void Reset() override;
  void Assign(const CExtGridCell& other) override;
  void GetText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  void GetVariant(VARIANT& varCopy) const override;
  // The held text (empty when there is none); null when it is hidden.
  LPCSTR GetTextBuffer() const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;

 protected:
  // A copy of the text in the memory of the provider given (or the heap),
  // or null for an empty text; the memory exception when it cannot be had.
  static LPSTR AllocText(CExtGridDataProvider* pDataProvider, LPCSTR str);
  static void FreeText(CExtGridDataProvider* pDataProvider, LPSTR pText);

  LPSTR m_pText;
};
