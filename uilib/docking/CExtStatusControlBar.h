#pragma once
// CExtStatusControlBar: the library's status bar. It is the class library's
// status bar (the native status control with its pane model and the frame's
// idle update of the pane texts) painted through the installed painter, with
// extra data per pane (text format, tip text, kind), controls embedded in
// panes, balloon tips over panes through the shared tip window, a size grip
// that works only when the parent can be resized, and the frame's bars menu
// on a right click. In a frame that has one it is the one window that relays
// system colour, setting, display and theme changes to the paint-manager
// holder.

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "classlib/CRect.h"
#include "classlib/CStatusBar.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtPopupMenuTipWnd;

class CExtStatusControlBar : public CStatusBar, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtStatusControlBar)

 public:
  // Bits of m_nStatusBarOptions.
  enum : BYTE {
    OPTION_BORDER_PANE_0 = 0x01,      // pane 0 gets a border too
    OPTION_PAINTER_DRAWING = 0x02,    // the bar paints itself through the painter
    OPTION_PANE_SEPARATORS = 0x04,    // separators between panes instead of borders
    OPTION_HIDE_DISABLED_TEXT = 0x08, // disabled panes show no text
    OPTION_NO_PANE_ICONS = 0x10,      // the native control is not asked for icons
  };
  // Pane kinds: the status bar's main part and its right part, which the
  // Office 2007 looks draw on different backgrounds.
  enum : INT { PANE_KIND_MAIN = 1, PANE_KIND_RIGHT = 2 };

  // Extra data of a pane, keyed by the pane's command id.
  struct _ED_ {
    UINT m_nTextFormat;  // DrawText flags
    CString m_strTipText;
    INT m_nKind;  // 0: not set
    _ED_() : m_nTextFormat(DT_SINGLELINE | DT_VCENTER), m_nKind(0) {}
  };
  // A control embedded in a pane.
  struct _STATUSBAR_PANE_CTRL_ {
    HWND m_hWnd;
    UINT m_nID;  // the pane's id
    bool m_bAutoDestroy;  // destroyed when the record is removed, else hidden
    _STATUSBAR_PANE_CTRL_() : m_hWnd(NULL), m_nID(0), m_bAutoDestroy(false) {}
  };

  CExtStatusControlBar();
  ~CExtStatusControlBar() override;

// Attributes
  CMap<UINT, UINT, _ED_, const _ED_&> m_mapPaneED;
  INT m_nTipStyle;  // CExtPopupMenuTipWnd style; 0: the class library's tool tips
  BYTE m_nStatusBarOptions;
  UINT m_nDefaultTextFormat;
  COLORREF m_clrStatusBk;       // painter colour 1000; -1 before the first update
  COLORREF m_clrStatus1010;     // painter colour 1010
  COLORREF m_clrPaneRect;       // pane border colour
  COLORREF m_clrPaneTextNormal;
  COLORREF m_clrPaneTextDisabled;
  CArray<_STATUSBAR_PANE_CTRL_*, _STATUSBAR_PANE_CTRL_*> m_arrPaneControls;

  // The number of panes (asked by the Office 2007 painters).
  INT GetPaneCount() const { return GetCount(); }
  // The text format of the pane's extra data, else the default format.
  UINT GetPaneTextFormat(INT nIndex) const;
  // The tip text of the pane's extra data, else empty.
  CString GetPaneTipText(INT nIndex) const;

// Operations: pane extra data and embedded controls
  // Each stores into the extra data of the pane's id; false for a bad index.
  bool SetPaneTextFormat(INT nIndex, UINT nTextFormat);
  bool SetPaneTipText(INT nIndex, LPCSTR lpszTipText);
  bool SetPaneKind(INT nIndex, INT nKind);
  // Embeds a child window of the bar in the pane of that id; false without
  // such a pane or for a window that is not the bar's child.
  bool AddPaneControl(HWND hWnd, UINT nPaneID, bool bAutoDestroy);
  // Hides (and with its auto-destroy flag destroys) the first control of the
  // pane id and removes its record; false when none.
  bool RemovePaneControl(UINT nPaneID);
  void RepositionPaneControls(bool bRedraw = true);
  void UpdateColors();

// Overrideables (slot order)
  // The part the pane belongs to: PANE_KIND_RIGHT without a window or for a
  // bad index; else the kind in the pane's extra data, or PANE_KIND_MAIN for
  // a separator pane (id 0) and PANE_KIND_RIGHT for any other.
  virtual INT GetPaneKind(INT nIndex) const;
  virtual void RemoveAllPaneControls();
  // The pane under the point (client); -1 when none or when the window under
  // the point is neither the bar nor its child.
  virtual INT PaneFromPoint(INT x, INT y) const;
  virtual bool UsesPaneSeparators() const;
  virtual CExtPopupMenuTipWnd* GetPaneTipWnd() const;
  virtual void ShowPaneTip(CExtPopupMenuTipWnd* pTipWnd, const RECT& rcScreen, LPCSTR lpszText);
  virtual void DrawBackground(CDC* pDC, const RECT& rc);
  virtual void DrawPaneBorderHook(CDC* pDC, INT nIndex, const RECT& rc);
  virtual void DrawPane(CDC* pDC, INT nIndex, const RECT& rc, UINT nStyle, HICON hIcon,
                        LPCSTR lpszText, UINT nTextFormat);
  virtual COLORREF GetPaneTextColor(INT nIndex) const;
  virtual bool IsSizeGripVisible() const;
  virtual void DrawSizeGrip(CDC* pDC, const RECT& rc);
  virtual void DrawPaneSeparator(CDC* pDC, INT nIndex, const RECT& rcPrevious, const RECT& rc);

// CStatusBar / CControlBar overrides
  void DoPaint(CDC* pDC) override;
  void DrawBorders(CDC* pDC, CRect& rect) override;
  // The column the bar paints its grip in, whenever the grip applies.
  int GetSizeGripReserve() const override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  void PostNcDestroy() override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The parent exists, is not maximised and can be resized.
  bool SizeGripApplies() const;
  // The pane's item rectangle, the last pane reaching as far as painting
  // takes it.
  CRect PaneRectForDrawing(INT nIndex) const;
  _ED_* FindPaneED(INT nIndex) const;
  _ED_* PaneEDForUpdate(INT nIndex);
  void OnContextMenu(CPoint ptScreen);
};
