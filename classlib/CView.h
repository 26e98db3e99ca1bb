#pragma once
// CView: a child window of a frame that shows one document. A frame made
// with a context naming a view class (CCreateContext::m_pNewViewClass)
// makes its view as the pane (AFX_IDW_PANE_FIRST) and activates it; the
// view joins the context's document.
//
// Command routing: the active view of a frame is offered every command
// first; what the view leaves goes to its document, then to the frame and
// the application (CFrameWnd::OnCmdMsg).
//
// A view is made with new and deletes its object after its window is
// destroyed; a destroyed view leaves its document and stops being its
// frame's active view.

#include "classlib/CWnd.h"

// The style a frame makes its view with.
#ifndef AFX_WS_DEFAULT_VIEW
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)
#endif

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd {
  DECLARE_DYNCREATE(CView)

 public:
  CView();
  ~CView() override;

// Attributes
  CDocument* GetDocument() const { return m_pDocument; }

// Overrideables
  // Draws the document; the base draws nothing.
  virtual void OnDraw(CDC* pDC);
  // The frame's active view changed: this view became active (bActivate)
  // or stopped being active.
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

// CCmdTarget overrides
  // The view's own tables, then its document's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;

// Implementation
  int OnCreate(LPCREATESTRUCT lpcs);
  void OnDestroy();
  void OnPaint();
  // A click into an inactive view makes it its frame's active view.
  int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

 protected:
  CDocument* m_pDocument;
  friend class CDocument;

  DECLARE_MESSAGE_MAP()
};
