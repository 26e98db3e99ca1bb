#pragma once
// CExtGridCellHyperLink: a text cell that behaves as a link. It turns blue
// and underlined under the mouse, shows the hand cursor, and opens its URL
// (or, without one, its text) through the shell when clicked or on Space;
// an opened link is drawn in the visited colour. It has no editor.

#include "uilib/gridcells/CExtGridCellString.h"

class CExtGridCellHyperLink : public CExtGridCellString {
  DECLARE_SERIAL(CExtGridCellHyperLink)

 public:
  explicit CExtGridCellHyperLink(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtGridCellHyperLink() override;

  enum : int { VERB_OPEN = 0, VERB_EDIT = 1, VERB_PRINT = 2 };
  enum : BYTE { STATE_VISITED = 0x01 };
  // The command line the browser path may run, terminator included.
  enum : int { COMMAND_LINE_BUFFER = 524 };

  COLORREF m_clrVisited;
  BYTE m_nUnderlineOnHover;
  CString m_strURL;
  BYTE m_nUseVisitedColor;
  BYTE m_nStateFlags;  // not archived

  bool IsVisited() const { return (m_nStateFlags & STATE_VISITED) != 0; }
  // The trimmed URL, else the trimmed text; empty when there is nothing to
  // open.
  CString GetLinkTarget() const;

  // Overrideables: the ways a link opens; true when it was opened.
  virtual bool OpenHyperLink(LPCSTR sTarget, int nVerb, bool bShowErrors);
  virtual bool OpenUrlViaShortcut(LPCSTR sTarget, int nVerb, bool bShowErrors);
  virtual bool OpenUrlViaShellExecute(LPCSTR sTarget, int nVerb, bool bShowErrors);
  virtual bool OpenUrlViaBrowserCommand(LPCSTR sTarget, int nVerb, bool bShowErrors);

  // The registered browser command with the target as one quoted argument:
  // the command is cut at its first "%1" (with the quotes around it), a
  // space and the quoted target follow. False when the line would not fit
  // the command-line buffer.
  static bool BuildBrowserCommandLine(const CString& strRegistered, LPCSTR sTarget, CString& strCommandLine);
  // "Unable to open hyper link:\n" and the reason of a start result.
  static CString FormatOpenError(UINT nCode);

  // CExtGridCell overrides
  void Serialize(CArchive& ar) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  COLORREF QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                          LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                          DWORD dwHelperPaintFlags) const override;
  HFONT QueryCellFont(const CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                      INT nColType, INT nRowType, DWORD dwAreaFlags, bool& bFontMustBeDestroyed,
                      DWORD dwHelperPaintFlags = 0) const override;
  bool OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton, UINT nClickCount,
               UINT nKeyFlags) override;
  bool OnKey(CExtGridWnd& wndGrid, bool bKeyDownEvent, UINT nChar, UINT nRepCnt, UINT nFlags) override;
  bool OnSetCursor(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo) override;
  HWND CreateInplaceEditor(CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                           INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                           const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo) override;

 protected:
  // The steps of the browser path, replaceable so that nothing real is run
  // where that is not wanted: the registered command of the verb, and the
  // start of a command line (its result as WinExec gives it).
  virtual bool QueryBrowserCommand(int nVerb, CString& strCommand);
  virtual UINT StartCommandLine(LPCSTR sCommandLine);
  virtual void ShowOpenError(UINT nCode);
};
