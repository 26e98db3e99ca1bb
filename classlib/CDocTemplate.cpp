// Document templates: the documents of one kind, their frames and views, and
// the menu and accelerator table the frames of an MDI kind share.
#include "classlib/CDocTemplate.h"

#include "classlib/CDocument.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CWinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

// CDocTemplate ----------------------------------------------------------------------

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass),
      m_nUntitledCount(0) {}

CDocTemplate::~CDocTemplate() {
  while (!m_docList.IsEmpty())
    static_cast<CDocument*>(m_docList.RemoveHead())->m_pDocTemplate = NULL;
}

CDocument* CDocTemplate::GetNextDoc(POSITION& rPos) const {
  return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

void CDocTemplate::LoadTemplate() {}

void CDocTemplate::AddDocument(CDocument* pDoc) {
  if (pDoc == NULL || m_docList.Find(pDoc) != NULL) return;
  if (pDoc->m_pDocTemplate != NULL && pDoc->m_pDocTemplate != this)
    pDoc->m_pDocTemplate->RemoveDocument(pDoc);
  m_docList.AddTail(pDoc);
  pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
  if (pDoc == NULL) return;
  POSITION pos = m_docList.Find(pDoc);
  if (pos == NULL) return;
  m_docList.RemoveAt(pos);
  pDoc->m_pDocTemplate = NULL;
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (m_pDocClass == NULL || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument))) {
    TRACE("document template: no document class to make a document of\n");
    return NULL;
  }
  CObject* pObject = m_pDocClass->CreateObject();
  if (pObject == NULL) return NULL;
  CDocument* pDoc = static_cast<CDocument*>(pObject);
  pDoc->m_bAutoDelete = TRUE;
  AddDocument(pDoc);
  return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (m_pFrameClass == NULL || !m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd))) {
    TRACE("document template: no frame class to make a frame of\n");
    return NULL;
  }
  CObject* pObject = m_pFrameClass->CreateObject();
  if (pObject == NULL) return NULL;
  CFrameWnd* pFrame = static_cast<CFrameWnd*>(pObject);
  CCreateContext context;
  context.m_pCurrentDoc = pDoc;
  context.m_pCurrentFrame = pOther;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  const CString strTitle = pDoc != NULL ? pDoc->GetTitle() : CString();
  // Made hidden: the caller shows it once it is complete. A frame whose
  // window is not made has deleted its object.
  BOOL bMade = FALSE;
  if (pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
    bMade = static_cast<CMDIChildWnd*>(pFrame)->Create(
        NULL, strTitle, WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, NULL, &context);
  else
    bMade = pFrame->Create(NULL, strTitle, WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, NULL, NULL,
                           0, &context);
  if (!bMade) {
    TRACE("document template: the frame window could not be made\n");
    return NULL;
  }
  return pFrame;
}

CDocument* CDocTemplate::OpenNewDocument() {
  CDocument* pDoc = CreateNewDocument();
  if (pDoc == NULL) return NULL;
  CString strName;
  if (!strName.LoadString(m_nIDResource) || strName.IsEmpty()) strName = "Document";
  CString strTitle;
  strTitle.Format("%s%u", static_cast<LPCSTR>(strName), ++m_nUntitledCount);
  pDoc->SetTitle(strTitle);
  CFrameWnd* pFrame = CreateNewFrame(pDoc, NULL);
  if (pFrame == NULL) {
    // No view took the document: it goes here.
    RemoveDocument(pDoc);
    delete pDoc;
    return NULL;
  }
  // Shown now, and the active document of its MDI frame.
  if (pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
    pFrame->ShowWindow(SW_SHOW);
    static_cast<CMDIChildWnd*>(pFrame)->MDIActivate();
  } else {
    pFrame->ShowWindow(SW_SHOW);
  }
  return pDoc;
}

// CMultiDocTemplate -----------------------------------------------------------------

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass,
                                     CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass),
      m_hMenuShared(NULL),
      m_hAccelTable(NULL) {}

CMultiDocTemplate::~CMultiDocTemplate() {
  if (m_hMenuShared != NULL && ::IsMenu(m_hMenuShared)) ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate() {
  CDocTemplate::LoadTemplate();
  LPCSTR lpszName = MAKEINTRESOURCEA(m_nIDResource);
  if (m_hMenuShared == NULL) {
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, MAKEINTRESOURCEA(4) /* RT_MENU */);
    if (hInst != NULL) m_hMenuShared = ::LoadMenuA(hInst, lpszName);
  }
  if (m_hAccelTable == NULL) {
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, MAKEINTRESOURCEA(9) /* RT_ACCELERATOR */);
    if (hInst != NULL) m_hAccelTable = ::LoadAcceleratorsA(hInst, lpszName);
  }
}
