#pragma once
// CDocument: the data a program shows in one or more views. A document
// knows its title and its views; the frames it is shown in are its views'
// parent frames. A document takes part in command routing after its active
// view: a command no view handles is offered to the view's document before
// the frame (CView::OnCmdMsg).
//
// A document made by its template (CDocTemplate.h) knows the template and
// goes with its last view (m_bAutoDelete); one a program makes itself is
// the program's to delete.
//
// Reading and writing files and the modified flag are not part of this
// layer: the programs built on it keep their data themselves.

#include "classlib/CCmdTarget.h"
#include "classlib/CList.h"
#include "classlib/CString.h"

class CDocTemplate;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNCREATE(CDocument)

 public:
  CDocument();
  // The views stay, without a document.
  ~CDocument() override;

// Attributes
  // Deleted when its last view leaves; set for documents a template makes.
  BOOL m_bAutoDelete;
  // The template that made the document, or NULL.
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCSTR lpszTitle);

// Views
  // Attaches the view to this document (taking it from another document
  // first); a view already attached stays once.
  virtual void AddView(CView* pView);
  // Detaches the view; nothing when it is not this document's. An
  // auto-deleting document without views is deleted (and leaves its
  // template).
  virtual void RemoveView(CView* pView);
  POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  CView* GetNextView(POSITION& rPosition) const;
  int GetViewCount() const { return int(m_viewList.GetCount()); }

// Overrideables
  // After a view came or went.
  virtual void OnChangedViewList() {}

 protected:
  CString m_strTitle;
  CPtrList m_viewList;
  CDocTemplate* m_pDocTemplate;
  friend class CDocTemplate;
};
