#pragma once
// CExtPopupMenuTipWnd: the library's tip balloon, shown for an owner window
// beside a target rectangle (caption buttons, menu items, tool bar buttons).
// It never takes the activation or the input.
//
// FIXME: this first tip is a plain box in the system's tip colours below the
// target; the painter's balloon shapes, the styles and the shadow come with
// the popup-menu work (SetStyle and SetShadowSize are only kept until then).

#include "classlib/CString.h"
#include "uilib/menus/CExtPopupBaseWnd.h"

class CExtPopupMenuTipWnd : public CExtPopupBaseWnd {
  DECLARE_DYNAMIC(CExtPopupMenuTipWnd)

 public:
  CExtPopupMenuTipWnd();
  ~CExtPopupMenuTipWnd() override;

// Attributes
  int GetStyle() const { return m_nStyle; }
  void SetStyle(int nStyle) { m_nStyle = nStyle; }
  int GetShadowSize() const { return m_nShadowSize; }
  void SetShadowSize(int nShadowSize) { m_nShadowSize = nShadowSize; }
  const CString& GetText() const { return m_strText; }
  void SetText(LPCTSTR lpszText);
  bool IsShown() const;

// Operations
  // Shows the tip for the owner below rcTarget (screen coordinates), inside
  // the monitor's work area; an empty text hides it.
  void Show(CWnd* pWndOwner, const RECT& rcTarget);
  void Hide();

 protected:
// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  CString m_strText;
  int m_nStyle;
  int m_nShadowSize;
};
