#pragma once
// CExtGridCellVariant: a cell that is an automation VARIANT: it shows,
// edits, compares, steps and stores its value through the platform's
// variant conversions. Text typed into it keeps the value's type unless
// the caller allows a change; numbers are right-aligned, dates and
// booleans centred; Up/Down-style stepping moves one unit within the
// type's bounds (a decimal by one unit of its scale). A value that cannot
// be cleared or copied becomes VT_ERROR with the failure code.

#include "uilib/grid/CExtGridCellEx.h"

#include <oaidl.h>

class CExtGridCellVariant : public CExtGridCellEx, public VARIANT {
  DECLARE_SERIAL(CExtGridCellVariant)

 public:
  explicit CExtGridCellVariant(CExtGridDataProvider* pDataProvider = NULL);
  CExtGridCellVariant(const VARIANT& varSource, CExtGridDataProvider* pDataProvider = NULL);
  // A temporary copy: the five base words and the value; no provider, no
  // layer data.
  CExtGridCellVariant(const CExtGridCellVariant& other);
  ~CExtGridCellVariant() override;

  // Operations
  // Copies the value; a value the cell could not save (an array, a record,
  // a reference to nowhere) is refused with DISP_E_BADVARTYPE. On failure
  // with bSetError the value becomes VT_ERROR with the failure code.
  bool AssignValue(const VARIANT& varSource, bool bSetError = true);
  // The value becomes the text as a VT_BSTR (a null text: a null BSTR).
  bool AssignString(LPCSTR sText);
  // The value, followed through a VT_VARIANT reference; null when that
  // reference points nowhere.
  const VARIANT* GetValue() const;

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
  UINT QueryDrawTextFlags(LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                          INT nRowType, DWORD dwAreaFlags, bool bIncludeHorzFlags = true,
                          bool bIncludeVertFlags = true, bool bIncludeOtherFlags = true) const override;
  bool CanIncrement() override;
  bool CanDecrement() override;
  bool Increment() override;
  bool Decrement() override;
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;
  HRESULT ParseText(LPCSTR sText) const override;

 protected:
  VARIANT& Value() { return *static_cast<VARIANT*>(this); }
  const VARIANT& Value() const { return *static_cast<const VARIANT*>(this); }
  // Clears the value; a failure leaves VT_ERROR with its code.
  void ClearValue();
  // The text converted to the value's type into varOut; the conversion's
  // result.
  HRESULT ConvertText(LPCSTR sText, VARIANT& varOut) const;
  bool CanStep(bool bUp);
  bool Step(bool bUp);
};
