// CDocument: the title and the list of views.
#include "classlib/CDocument.h"

#include "classlib/CDocTemplate.h"
#include "classlib/CView.h"

IMPLEMENT_DYNCREATE(CDocument, CCmdTarget)

CDocument::CDocument() : m_bAutoDelete(FALSE), m_pDocTemplate(NULL) {}

CDocument::~CDocument() {
  if (m_pDocTemplate != NULL) m_pDocTemplate->RemoveDocument(this);
  while (!m_viewList.IsEmpty()) {
    CView* pView = static_cast<CView*>(m_viewList.RemoveHead());
    pView->m_pDocument = NULL;
  }
}

void CDocument::SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle != NULL ? lpszTitle : ""; }

void CDocument::AddView(CView* pView) {
  if (pView == NULL) return;
  if (pView->m_pDocument == this && m_viewList.Find(pView) != NULL) return;
  if (pView->m_pDocument != NULL) pView->m_pDocument->RemoveView(pView);
  m_viewList.AddTail(pView);
  pView->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
  if (pView == NULL) return;
  POSITION pos = m_viewList.Find(pView);
  if (pos == NULL) return;
  m_viewList.RemoveAt(pos);
  pView->m_pDocument = NULL;
  OnChangedViewList();
  if (m_bAutoDelete && m_viewList.IsEmpty()) delete this;
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
  return static_cast<CView*>(m_viewList.GetNext(rPosition));
}
