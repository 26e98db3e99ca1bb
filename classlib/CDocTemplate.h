#pragma once
// Document templates: one kind of document of a program.
//   CDocTemplate       the document, frame and view classes of the kind and
//                      the documents made from it
//   CMultiDocTemplate  a kind shown in MDI child frames; it keeps the menu
//                      and the accelerator table its frames share
//
// A template is made with a resource id; a multiple-document template loads
// the menu and the accelerator table of that id (LoadTemplate, run by
// CWinApp::AddDocTemplate). Its child frames take the shared menu when they
// are made (CMDIChildWnd::Create), and the MDI frame shows the active
// child's menu (CMDIChildWnd::OnUpdateFrameMenu) and translates keys with
// the active document's template's table as it is at that moment.
// The template owns the shared menu and destroys it with itself; the table,
// a module resource, is left to the module. A program that replaces the
// table (the customize site installs its own) destroys the one it set.
//
// OpenNewDocument makes a new, empty document in a new frame with its view.
// Opening and saving files is not part of this layer (see CDocument.h).

#include "classlib/CList.h"
#include "classlib/CCmdTarget.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)

 public:
  // pFrameClass names a CFrameWnd class, pViewClass a CView class (or NULL
  // for frames without a view).
  CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
               CRuntimeClass* pViewClass);
  // The documents still open stay, without a template.
  ~CDocTemplate() override;

// Attributes
  UINT m_nIDResource;
  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;

  POSITION GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }
  CDocument* GetNextDoc(POSITION& rPos) const;
  int GetDocCount() const { return int(m_docList.GetCount()); }

// Operations
  // Loads what the template shares from the resources of its id.
  virtual void LoadTemplate();
  virtual void AddDocument(CDocument* pDoc);
  virtual void RemoveDocument(CDocument* pDoc);
  // A new document of the template's class, added to the template and
  // deleted with its last view; NULL when the class cannot make one.
  virtual CDocument* CreateNewDocument();
  // A frame of the template's class showing the document through a view
  // of the template's view class; NULL (and nothing left) on failure.
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  // A new document in a new frame, titled after the template's string
  // resource (or "Document") with a running number; NULL on failure.
  virtual CDocument* OpenNewDocument();

 protected:
  CPtrList m_docList;
  UINT m_nUntitledCount;
};

class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)

 public:
  CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                    CRuntimeClass* pViewClass);
  // Destroys the shared menu.
  ~CMultiDocTemplate() override;

// Attributes
  // The menu and the accelerator table the template's frames share; NULL
  // when the resources have none of that id.
  HMENU m_hMenuShared;
  HACCEL m_hAccelTable;

// Operations
  void LoadTemplate() override;
};
