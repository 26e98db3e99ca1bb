#pragma once
// Path cells: a text cell holding a path, chosen in a system dialog that
// the ellipsis button (or F4 in the editor) opens.
//   CExtGridCellFolder     the shell's folder browser
//   CExtGridCellFile       the open or save file dialog
//   CExtGridCellFileImage  a file cell for icon files that previews the icon

#include "uilib/gridcells/CExtGridCellString.h"

class CFileDialog;

class CExtGridCellFolder : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellFolder)

 public:
  explicit CExtGridCellFolder(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellFolder() override;

  // The common controls version as (major << 16 | minor); replaceable.
  typedef DWORD (*PFN_COMMON_CONTROLS_VERSION)();
  static PFN_COMMON_CONTROLS_VERSION g_pfnCommonControlsVersion;

  UINT m_nBrowseFlags;
  CString m_strTitle;
  CString m_strRootFolder;

  // The flags the browser is shown with: the status text joins the old
  // dialog style.
  UINT GetDialogBrowseFlags() const;

  // Overrideables
  // szPath: MAX_PATH characters, the start folder in, the chosen one out.
  virtual bool BrowseForFolder(LPCSTR sTitle, LPSTR szPath, LPCSTR sRootFolder, HWND hWndOwner);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell,
                                 const RECT& rcInplaceControl) override;
  void OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra, const RECT& rcCell,
                       LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                       INT nRowType) override;

 protected:
  // Runs the cell's dialog; true with the chosen path.
  virtual bool ChoosePath(CExtGridWnd& wndGrid, CString& strPath);
};

class CExtGridCellFile : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellFile)

 public:
  explicit CExtGridCellFile(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellFile() override;

  BOOL m_bOpenFileDialog;
  DWORD m_dwFileDialogFlags;
  CString m_strDefExt;
  CString m_strFilter;

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  bool InplaceEditorPreTranslate(MSG* pMsg, HWND hWndInplaceControl, CExtGridWnd& wndGrid, LONG nVisibleColNo,
                                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                 const RECT& rcCellExtra, const RECT& rcCell,
                                 const RECT& rcInplaceControl) override;
  void OnButtonPressed(CExtGridWnd& wndGrid, INT nButtonType, const RECT& rcCellExtra, const RECT& rcCell,
                       LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                       INT nRowType) override;

 protected:
  // Runs the cell's dialog; true with the chosen path.
  virtual bool ChoosePath(CExtGridWnd& wndGrid, CString& strPath);
  // Shows the prepared dialog; replaceable where no dialog may open.
  virtual INT_PTR RunFileDialog(CFileDialog& dlg);
};

class CExtGridCellFileImage : public CExtGridCellFile {
  DECLARE_SERIAL(CExtGridCellFileImage)

 public:
  explicit CExtGridCellFileImage(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellFileImage() override;

  // CExtGridCell overrides
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  CSize GetIconSize() override;
  CRect QueryContentMargins(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                            LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                            DWORD dwHelperPaintFlags) const override;
  bool PaintIcon(CExtCmdIcon* pIcon, const RECT& rcIcon, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                 LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                 const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                 DWORD dwHelperPaintFlags) const override;
};
