#pragma once
// CSimpleHtmlView: a scrolling window that shows a CSimpleHtmlDocument: the
// tiled background bitmap the body names (a bitmap resource of a module the
// process has loaded), bold headings and word-wrapped paragraphs. It scrolls
// by its scroll bar, the wheel and the keys (arrows, Page Up, Page Down,
// Home, End, Space).

#include <vector>

#include "app/CSimpleHtmlDocument.h"
#include "classlib/CGdiObject.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"

class CSimpleHtmlView : public CWnd {
 public:
  CSimpleHtmlView();
  ~CSimpleHtmlView() override;

// Attributes
  CSimpleHtmlDocument m_document;
  std::vector<CSimpleHtmlDocument::Line> m_lines;
  int m_nContentHeight;
  int m_nScrollY;
  int m_cxLayout;  // the width the lines were laid out for
  HBITMAP m_hBackground;  // owned; null when the page has none
  CFont m_fontBody;
  CFont m_fontHeading;

  int GetLineHeight() const;

// Operations
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
  // Shows a new text from its top.
  void SetHtml(const CString& strHtml);
  // Scrolls so that document row y is at the top (clamped).
  void ScrollTo(int y);
  int GetMaxScroll() const;
  // Paints the part of the page the client rectangle shows at the scroll
  // position.
  void Paint(CDC& dc, const CRect& rcClient);

 protected:
// CWnd overrides
  void PostNcDestroy() override;

  void LoadBackground();
  void Relayout();
  void UpdateScrollBar();

  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnLButtonDown(UINT nFlags, CPoint point);
  UINT OnGetDlgCode();

  DECLARE_MESSAGE_MAP()
};
