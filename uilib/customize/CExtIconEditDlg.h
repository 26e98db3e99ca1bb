#pragma once
// CExtIconEditDlg: the modal "Icon Editor" dialog (template 30058) that
// edits one command icon. Around a large image edit window it places the
// tools toolbar, a colour palette, a small live preview and two information
// panes (cursor position, image or selection size). It binds its own
// command profile "CExtIconEditDlg", so that its toolbar buttons get their
// images, drop-down menus and tips, and it can remember its placement and
// the editor's state in the application profile.
//
// The implementation is spread over one source file per concern:
//   CExtIconEditDlg.cpp          dialog, layout, OK and Cancel, commands
//   CExtIconEditDlgKeys.cpp      the editor's keys
//   CExtIconEditDlgParts.cpp     editor, preview, palette and info panes
//   CExtIconEditDlgImage.cpp     the image the editor is given and the icon it makes
//   CExtIconEditDlgState.cpp     the editor state in the application profile

#include <vector>

#include "classlib/CString.h"
#include "uilib/customize/CExtImageEditWnd.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/pickers/CExtColorPaletteWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#ifndef ID_EDIT_SELECT_ALL
#define ID_EDIT_SELECT_ALL 0xE12A
#endif

class CExtIconEditDlg : public CExtNCW<CExtResizableDialog> {
 public:
  // The command profile the dialog binds to itself.
  static const char* const g_lpszProfileName;  // "CExtIconEditDlg"
  // The timer of the editor's cursor tracking.
  enum : UINT { TIMER_CURSOR = 1075 };
  // The tool families whose button stands for the chosen entry.
  enum e_family_t : int {
    FAMILY_BRUSH,
    FAMILY_AIRBRUSH,
    FAMILY_LINE,
    FAMILY_RECT,
    FAMILY_RECT_FILLED,
    FAMILY_ROUND_RECT,
    FAMILY_ROUND_RECT_FILLED,
    FAMILY_ELLIPSE,
    FAMILY_ELLIPSE_FILLED,
    FAMILY_COUNT
  };
  // The editor state value: sixteen numbers.
  enum : int { STATE_VALUE_COUNT = 16 };

  // The large editing surface.
  class CSurfaceEditor : public CExtImageEditWnd {
   public:
    CSurfaceEditor();
    CExtIconEditDlg* GetDlg() const;
    int m_nCursorX, m_nCursorY;  // image point under the cursor, -1 outside
    int m_nSelectionWidth, m_nSelectionHeight;
    BYTE m_nEchoGuard;  // bit 0 primary, bit 1 secondary colour
    HBRUSH m_hPatternBrush;

    // CExtImageEditWnd overrides
    void StepHistory(int nSteps) override;
    void SetImage(HBITMAP hBitmap, bool bRedraw) override;
    bool PasteFromClipboard(bool bRedraw) override;
    void PaintImageBackground(CDC& dc) override;
    void CancelTracking(bool bRevert) override;
    void QueryToolInfo(UINT nFlags, bool bImageResize, bool& bStretch, bool& bHalftone,
                       COLORREF& clrTransparent, COLORREF& clrFill) override;
    void OnColorChanged(bool bPrimary, COLORREF clrOld, COLORREF clrNew) override;
    void OnSelectionChanged(const RECT& rcSelection, bool bFlag) override;
    // CWnd overrides
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Tracks the image point under the cursor; updates the panes on a change.
    void TrackCursor();

   protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  };

  // The live preview: only its window procedure is the scroll window's.
  class CSurfaceViewer : public CExtImageEditWnd {
   public:
    CExtIconEditDlg* GetDlg() const;
    // CExtImageEditWnd overrides
    void PaintImageBackground(CDC& dc) override;

   protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  };

  // The colour palette; its cells carry the transparent colour's pattern.
  class CPaletteViewer : public CExtColorPaletteWnd {
   public:
    CPaletteViewer();
    CExtIconEditDlg* GetDlg() const;
    HBRUSH m_hPatternBrush;
    BYTE m_nEchoGuard;
    COLORREF m_clrTransparent;

    // CExtColorPaletteWnd overrides
    CString GetCellTipText(INT nIndex, CPoint pt, const RECT& rcCell, COLORREF clr) const override;
    bool RepaintCellChange(bool bSelected, COLORREF clrOld, COLORREF clrNew,
                           bool bRepaint) override;
    void PaintCellSwatch(CDC* pDC, INT nIndex, const RECT& rcCell, COLORREF clrFill,
                         COLORREF clrFrame) override;
  };

  // The tools toolbar; never with large icons. Its rows are the ones its
  // wrap bits give, without a chevron: the panel layout of a tool bar.
  class CIconToolsToolbar : public CExtToolControlBar {
   public:
    CIconToolsToolbar() { m_nToolBarFlags |= FLAG_PANEL_LAYOUT; }
    bool AreIconsLarge() const override { return false; }

   protected:
    // The idle update of a bar finds no frame in a dialog: the bar updates
    // its buttons from the dialog itself.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  };

  // An information pane: an icon and the text formatted from the format
  // string its window had when it was made.
  class CInfoWnd : public CWnd {
   public:
    static const char* const g_lpszClassName;  // "Vantrex-IconEditDlg-InfoWnd"
    static void RegisterInfoWndClass();
    explicit CInfoWnd(UINT nIconId);
    CExtCmdIcon m_icon;
    CString m_strFormat;
    // Formats the two numbers (or shows nothing with bShow false).
    void SetInfo(bool bShow, int n1, int n2);

   protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(CDC& dc);
  };

// Construction
  explicit CExtIconEditDlg(CWnd* pParent = NULL);
  ~CExtIconEditDlg() override;

  // Edits the icon in place in the modal dialog: IDOK when the user changed
  // the image and the icon took it, IDCANCEL otherwise (also for an empty
  // icon, for which nothing opens). A caption replaces "Icon Editor".
  static INT_PTR EditIcon(CExtCmdIcon& icon, CWnd* pParent, LPCSTR lpszCaption = NULL);

// Attributes
  CExtCmdIcon m_icon;  // filled by the caller; receives the result
  CBitmap m_bmpPattern;
  CBrush m_brushPattern;
  CSurfaceEditor m_wndEditor;
  CSurfaceViewer m_wndPreview;
  CPaletteViewer m_wndPalette;
  CIconToolsToolbar m_wndToolbar;
  CInfoWnd m_wndInfoPosition;
  CInfoWnd m_wndInfoSize;
  int m_arrFamilyTools[FAMILY_COUNT];
  DWORD m_dwEditorStyle;   // 0xED
  DWORD m_dwPreviewStyle;  // 0x103
  DWORD m_dwPaletteStyle;  // 0x57
  BYTE m_nOptions;         // bit 0: the export reports the icon's colours too
  CString m_strCaption;
  CString m_strProfileSection;
  CString m_strPlacementEntry;
  CString m_strEditorStateEntry;
  CExtButton m_btnOK, m_btnCancel;
  HICON m_hIcon;
  // The icon's partly transparent pixels, the others clear: what the
  // editors blend where their image is transparent.
  CExtBitmap m_bmpPartlyTransparent;

// Overrideables
  // Asked by Cancel when the image changed: whether the dialog may close,
  // and whether OK should run first.
  virtual void QueryCloseModified(bool& bAllowClose, bool& bSaveFirst);
  // The name of an action type, empty outside 1-22.
  virtual CString GetActionName(int nActionType) const;
  virtual void UpdateInfoPanes();

// Operations
  // The family whose button stands for the tool, or -1.
  static int FamilyOfTool(int nTool);
  // The first and last tool of a family.
  static void FamilyRange(int nFamily, int& nFirst, int& nLast);
  // The zoom an image of the size opens at.
  static int InitialZoom(CSize sizeImage);
  // The editor state as its profile text, and back: false (and nothing
  // written) unless the text holds exactly sixteen decimal numbers.
  static CString FormatEditorState(const long (&values)[STATE_VALUE_COUNT]);
  static bool ParseEditorState(LPCTSTR lpszText, long (&values)[STATE_VALUE_COUNT]);
  // The icon the edited image makes out of the icon it was made from: a
  // pixel the image shows as the icon's export showed it keeps the icon's
  // colour and alpha, a changed one takes the edited colour, opaque, or is
  // transparent in the transparent colour. False when the image's size is
  // not the icon's.
  static bool MergeEditedImage(const CExtCmdIcon& iconBefore, HBITMAP hEdited,
                               COLORREF clrTransparent, CExtCmdIcon& iconResult);
  // The image the editor is given of the icon: its export keyed with a
  // colour the icon does not hold, in which a partly transparent pixel is
  // keyed too (the editors show it blended from the icon). The colours are
  // the key and then the icon's own. False when the icon is empty.
  static bool ExportIcon(const CExtCmdIcon& icon, HBITMAP* phBitmap, COLORREF* pclrKey,
                         std::vector<COLORREF>* pColors);
  // Over what the window painted under its image: every partly transparent
  // pixel of the icon that the window's image still shows transparent,
  // blended as the icon holds it, one zoomed cell each.
  void PaintPartlyTransparentPixels(const CExtImageEditWnd& wnd, CDC& dc);
  void GetEditorState(long (&values)[STATE_VALUE_COUNT]) const;
  // Applies the values field by field, skipping each that is out of range.
  void ApplyEditorState(const long (&values)[STATE_VALUE_COUNT]);
  void SaveEditorState();
  void LoadEditorState();
  // Copies the editor's image (with a floating selection) into the preview.
  void RefreshPreview();
  // Runs a command of the dialog (the keys post them).
  void SelectTool(int nTool);

// CExtWS overrides
  void SavePlacementToProfile() override;
  void LoadPlacementFromProfile(bool bHide) override;

// CExtResDlg overrides
  bool QueryDialogOption() const override { return true; }

// CDialog overrides
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Implementation
  bool SetupProfile();
  bool BuildPatternBrush();
  bool SetupToolbar();
  void LayoutBars();
  // The dialog's command, and its update.
  bool OnDialogCommand(UINT nID);
  void OnDialogCommandUI(CCmdUI* pCmdUI);
  // The editor's unhandled key as a command posted to the dialog; false
  // when the key means nothing here.
  bool HandleEditorKey(UINT nVirtKey);
  bool IsImageChanged() const;
  // Keeps the icon's partly transparent pixels for the editors; false when
  // the icon's picture cannot be read.
  bool MakePartlyTransparentPixels();
  // The gap between the toolbar and the editor in the template.
  int m_nToolbarGap;
  bool m_bProfileBound;
};
