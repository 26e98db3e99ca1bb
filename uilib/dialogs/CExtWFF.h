#pragma once
// CExtWFF<TBase, nNoErase, nBuffered, nExcludeChildren>: a window class
// painted without flicker. With nNoErase WM_ERASEBKGND answers 0 without
// painting; with nBuffered WM_PAINT draws through a memory surface over the
// client area, into which the window's own procedure first erases (when
// nNoErase is set) and then paints; with nExcludeChildren the visible child
// windows are left out of the painted area.

#include "classlib/CDC.h"
#include "classlib/CRect.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtPaintManager.h"

template <class TBase, int nNoErase = 1, int nBuffered = 1, int nExcludeChildren = 1>
class CExtWFF : public TBase {
 public:
  CExtWFF() {}
  ~CExtWFF() override {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_ERASEBKGND && nNoErase != 0) return 0;
    if (message == WM_PAINT && nBuffered != 0 && wParam == 0) {
      CPaintDC dcPaint(this);
      if (nExcludeChildren != 0) CExtPaintManager::ExcludeChildrenFromClip(dcPaint.GetSafeHdc(), this->m_hWnd);
      CRect rcClient;
      this->GetClientRect(&rcClient);
      CExtMemoryDC dc(&dcPaint, &rcClient);
      if (nNoErase != 0) TBase::DefWindowProc(WM_ERASEBKGND, WPARAM(dc.GetSafeHdc()), 0);
      TBase::DefWindowProc(WM_PAINT, WPARAM(dc.GetSafeHdc()), 0);
      return 0;
    }
    return TBase::WindowProc(message, wParam, lParam);
  }
};
