#pragma once
// CExtGridCellColor: one colour, shown as a filled box in the icon area and
// as text in one of nine forms (numbers, a name, hexadecimal, with or
// without the top byte, HSL, CMY), read back from the same forms. The
// drop-down button opens the colour popup, the ellipsis the colour dialog.
// Every cell carries its own tables between 168 colour names and values.

#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "uilib/grid/CExtGridCellEx.h"

class CExtGridCellColor : public CExtGridCellEx {
  DECLARE_SERIAL(CExtGridCellColor)

 public:
  // The colour and its name tables.
  class COLOR_DATA {
   public:
    // Keeps the top byte of clr only with bKeepTopByte.
    explicit COLOR_DATA(COLORREF clr = 0, bool bKeepTopByte = true);
    COLOR_DATA(const COLOR_DATA&) = delete;
    COLOR_DATA& operator=(const COLOR_DATA&) = delete;

    enum : BYTE { FLAG_SYSTEM_COLOR = 0x01 };  // the value is a GetSysColor index

    COLORREF GetValue() const;
    // The value, or the system colour it names.
    COLORREF GetResolved() const;
    // Sets the value and clears the system flag.
    void SetValue(COLORREF clr);
    // The first name entered for the colour; false without one.
    bool LookupName(COLORREF clr, CString& strName) const;
    // The first colour entered for the lower-cased name.
    bool LookupColor(LPCSTR sLowerName, COLORREF& clr) const;

    // From the most significant: top, blue, green and red of a COLORREF, so
    // that comparing the bytes in order compares the values.
    BYTE m_arrValue[4];
    BYTE m_nFlags;
    CMap<COLORREF, COLORREF, CString, LPCSTR> m_mapColorToName;
    CMap<CString, LPCSTR, COLORREF, COLORREF> m_mapNameToColor;
  };

  // Button options (m_nButtons); the random and default buttons share the
  // popup's one button.
  enum : BYTE { BUTTON_RANDOM = 0x01, BUTTON_CUSTOM = 0x02, BUTTON_DEFAULT = 0x04 };
  // Text forms (m_nTextMode).
  enum : INT {
    TEXT_NONE = 0, TEXT_RGB = 1, TEXT_NAME = 2, TEXT_HEX = 3, TEXT_RGBA = 4, TEXT_NAME_ALPHA = 5,
    TEXT_HEX_ALPHA = 6, TEXT_HSL = 7, TEXT_CMY = 8
  };
  // What the popup reports for its random button.
  static const COLORREF RANDOM_COLOR;

  explicit CExtGridCellColor(CExtGridDataProvider* pDataProvider = NULL, COLORREF clr = 0, INT nBoxWidth = 20,
                             INT nBoxHeight = 13, bool bRandomButton = false, bool bCustomButton = true,
                             bool bDefaultButton = false);
  ~CExtGridCellColor() override;

  // The generator of "Random Color" (the C library's rand by default).
  typedef int (*PFN_RANDOM)();
  static PFN_RANDOM g_pfnRandom;

  // Attributes
  COLORREF GetColor() const { return m_data.GetResolved(); }
  void SetColor(COLORREF clr) { m_data.SetValue(clr); }
  // The value is a system colour index from now on.
  void SetSysColorIndex(INT nIndex);
  const COLOR_DATA& GetColorData() const { return m_data; }

  // Overrideables
  virtual bool ParseColor(LPCSTR sText, COLORREF& clr) const;
  virtual void FormatColor(CString& strText, COLORREF clr) const;
  virtual void GetListSeparator(CString& strSeparator) const;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  int Compare(const CExtGridCell& other, DWORD dwStyleMask = __EGCS_COMPARE_MASK,
              DWORD dwStyleExMask = 0) const override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  void GetText(CString& strCopy) const override;
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  HRESULT ParseText(LPCSTR sText) const override;
  void GetVariant(VARIANT& varCopy) const override;
  CSize GetIconSize() override;
  CRect QueryContentMargins(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                            LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                            DWORD dwHelperPaintFlags) const override;
  bool PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell,
                                 const RECT& rcInplaceControl) override;
  void OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra, const RECT& rcCell,
                       LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                       INT nRowType) override;
  bool TrackDropDown(TrackCellStateInfo_t& _tcsi) override;

  COLOR_DATA m_data;
  BYTE m_nButtons;
  CString m_sRandomButtonText;
  CString m_sCustomButtonText;
  CString m_sDefaultButtonText;
  COLORREF m_clrDefault;
  INT m_nTextMode;
  CSize m_sizeBox;

 protected:
  // Runs the colour dialog from the cell's colour; on OK the colour's red,
  // green and blue change (the top byte stays). False when cancelled.
  bool ChooseInDialog(CExtGridWnd& wndGrid);
};
