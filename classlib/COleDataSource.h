#pragma once
// OLE drag and drop, giving side:
//   COleDataSource  data offered by format (global memory) and the modal
//                   drag that offers it
//   COleDropSource  the source's say in a drag: when it starts, whether it
//                   goes on, and the cursor feedback
//
// A drag started with a start rectangle waits until the pointer leaves it
// with the left button held (COleDropSource::OnBeginDrag); releasing the
// button or pressing Esc before that cancels it.

#include <ole2.h>

#include <vector>

#include "classlib/CCmdTarget.h"
#include "classlib/COleDropTarget.h"
#include "classlib/CRect.h"

class CWnd;

// COleDropSource ----------------------------------------------------------------

class COleDropSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropSource)

 public:
  COleDropSource();
  ~COleDropSource() override;

// Overridables
  // S_OK goes on, DRAGDROP_S_DROP drops, DRAGDROP_S_CANCEL cancels: Esc or
  // the right button cancels, releasing the left button drops.
  virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
  // DRAGDROP_S_USEDEFAULTCURSORS unless the source set a cursor itself.
  virtual SCODE GiveFeedback(DROPEFFECT dropEffect);
  // Called with a start rectangle: TRUE once the pointer leaves it with the
  // button held, FALSE when the button is released or Esc pressed first.
  virtual BOOL OnBeginDrag(CWnd* pWnd);

// Implementation
  class CDropSourceObject;
  friend class COleDataSource;
  CRect m_rectStartDrag;  // screen coordinates; empty when none
  BOOL m_bDragStarted;
};

// COleDataSource ----------------------------------------------------------------

class COleDataSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDataSource)

 public:
  COleDataSource();
  ~COleDataSource() override;
  COleDataSource(const COleDataSource&) = delete;
  COleDataSource& operator=(const COleDataSource&) = delete;

// Operations
  // Offers the memory under the format; the source owns hGlobal from now on
  // (a second block for the same format replaces the first).
  void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = NULL);
  // Frees everything offered.
  void Empty();
  // Runs the modal drag; the effect the target took, DROPEFFECT_NONE when
  // the drag was cancelled or never started. lpRectStartDrag is in screen
  // coordinates; pDropSource NULL uses a plain COleDropSource.
  DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                        LPCRECT lpRectStartDrag = NULL, COleDropSource* pDropSource = NULL);
  // The data object (with a reference for the caller when bAddRef).
  LPDATAOBJECT GetDataObject(BOOL bAddRef);

// Implementation
  class CDataObject;
  friend class CDataObject;

 protected:
  struct CEntry {
    FORMATETC m_formatEtc;
    HGLOBAL m_hGlobal;
  };
  std::vector<CEntry> m_entries;
  CDataObject* m_pDataObject;  // the COM face, created on first use
};
