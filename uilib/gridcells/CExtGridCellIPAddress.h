#pragma once
// CExtGridCellIPAddress: one IPv4 address, the first octet in the most
// significant byte (192.168.0.1 is 0xC0A80001), shown in dotted decimal
// form, sorted numerically and edited in place in the system's IP address
// control (CExtGridInplaceEditIPAddress). Typed text is read leniently: blanks are
// ignored, each octet is the leading digits of its part clamped to 0..255,
// an empty fourth part is 0; three dots must be there.

#include "uilib/grid/CExtGridCellEx.h"

class CExtGridCellIPAddress : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellIPAddress)

 public:
  explicit CExtGridCellIPAddress(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellIPAddress() override;

  DWORD GetAddress() const { return m_dwAddress; }
  void SetAddress(DWORD dwAddress) { m_dwAddress = dwAddress; }
  // False (and dwAddress unchanged) when the text is not an address.
  static bool ParseAddress(LPCSTR sText, DWORD& dwAddress);

  // Overrideables
  virtual void FormatAddress(CString& strText, DWORD dwAddress) const;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  void GetText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  void GetVariant(VARIANT& varCopy) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  HRESULT ParseText(LPCSTR sText) const override;
  // The IP address editor (CExtGridInplaceEditIPAddress).
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;
  void ApplyInplaceIPAddress(HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo,
                             LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                             const RECT& rcCell, DWORD dwIPAddress, bool bSave) override;

 protected:
  DWORD m_dwAddress;
};
