#pragma once
// CExtGIE<T>: the frame every in-place editor of a grid cell shares, laid
// over a control class T. It keeps the cell's address in its grid, the
// editor rectangle (one pixel larger than the grid asked for on each side),
// margins round the client area, the editor's own font and two small flag
// bytes:
//   ending flags  bit 0 set once the editor starts to end; from then on no
//                 further end request, verification or cell hook runs
//   frame flags   bit 0 draws the dark one-pixel frame (cells whose
//                 extended style has 0x4 go without), bit 1 is set while
//                 the window is being made and filled
// The non-client area is the margins, painted in the editor's background
// colour. The cell sees every pre-translated message first. Editors live
// on the heap and own themselves once their window exists: PostNcDestroy
// deletes the object.

#include "classlib/CGdiObject.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"

#include <algorithm>

template <class T>
class CExtGIE : public T {
 public:
  enum : BYTE { GIE_ENDING = 0x01 };
  enum : BYTE { GIE_FRAME_DARK = 0x01, GIE_FRAME_CREATING = 0x02 };
  // The cell's extended style bit that takes the dark frame away.
  enum : DWORD { GIE_CELL_NO_DARK_FRAME = 0x00000004 };

  CExtGIE(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
          LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
          const RECT& rcInplaceControl, LONG nLastEditedColNo, LONG nLastEditedRowNo)
      : m_pWndGrid(&wndGrid),
        m_pCell(&cell),
        m_nVisibleColNo(nVisibleColNo),
        m_nVisibleRowNo(nVisibleRowNo),
        m_nColNo(nColNo),
        m_nRowNo(nRowNo),
        m_nColType(nColType),
        m_nRowType(nRowType),
        m_nEndingFlags(0),
        m_nLastEditedColNo(nLastEditedColNo),
        m_nLastEditedRowNo(nLastEditedRowNo),
        m_rcCellExtra(rcCellExtra),
        m_rcCell(rcCell),
        m_rcInplaceControl(rcInplaceControl),
        m_rcMargins(3, 2, 2, 2),
        m_nFrameFlags(0) {
    m_rcInplaceControl.InflateRect(1, 1);
    if ((cell.GetStyleEx() & GIE_CELL_NO_DARK_FRAME) == 0) m_nFrameFlags |= GIE_FRAME_DARK;
  }
  ~CExtGIE() override {
    if (m_fontEditor.GetSafeHandle() != NULL) m_fontEditor.DeleteObject();
  }

  // The background of the frame area, or -1 for the grid's window colour.
  virtual COLORREF GetEditorBackColor() const = 0;

  bool IsEnding() const { return (m_nEndingFlags & GIE_ENDING) != 0; }
  bool HasDarkFrame() const { return (m_nFrameFlags & GIE_FRAME_DARK) != 0; }
  CExtGridWnd* GetGrid() const { return m_pWndGrid; }
  CExtGridCell* GetCell() const { return m_pCell; }
  // The cell's address and rectangles as the grid gave them.
  LONG GetVisibleColNo() const { return m_nVisibleColNo; }
  LONG GetVisibleRowNo() const { return m_nVisibleRowNo; }
  LONG GetColNo() const { return m_nColNo; }
  LONG GetRowNo() const { return m_nRowNo; }
  INT GetColType() const { return m_nColType; }
  INT GetRowType() const { return m_nRowType; }
  const CRect& GetCellExtraRect() const { return m_rcCellExtra; }
  const CRect& GetCellRect() const { return m_rcCell; }
  // The area flags the cell hooks get: 0x104 left, 0x108 right outer, with
  // 0x101 or 0x102 for top or bottom outer; 0x200 inner.
  DWORD GetAreaFlags() const { return CExtGridHitTestInfo::GetAreaFlags(m_nColType, m_nRowType); }

  // CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (IsEnding()) return FALSE;
    if (m_pCell != NULL && m_pWndGrid != NULL &&
        m_pCell->InplaceEditorPreTranslate(pMsg, this->m_hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo,
                                           m_nColNo, m_nRowNo, m_nColType, m_nRowType, m_rcCellExtra, m_rcCell,
                                           m_rcInplaceControl))
      return TRUE;
    return T::PreTranslateMessage(pMsg);
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_NCCALCSIZE: {
        RECT* pRect = reinterpret_cast<RECT*>(lParam);
        if (pRect != NULL) {
          pRect->left += std::max<LONG>(m_rcMargins.left, 0);
          pRect->top += std::max<LONG>(m_rcMargins.top, 0);
          pRect->right -= std::max<LONG>(m_rcMargins.right, 0);
          pRect->bottom -= std::max<LONG>(m_rcMargins.bottom, 0);
          if (pRect->right < pRect->left) pRect->right = pRect->left;
          if (pRect->bottom < pRect->top) pRect->bottom = pRect->top;
        }
        return 0;
      }
      case WM_NCPAINT:
        PaintFrameArea();
        return 0;
      case WM_CONTEXTMENU: {
        const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
        this->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), pt);
        return 0;
      }
      default:
        return T::WindowProc(message, wParam, lParam);
    }
  }
  void PostNcDestroy() override { delete this; }

  void PaintFrameArea() {
    const HWND hWnd = this->m_hWnd;
    CRect rcWindow, rcClient;
    ::GetWindowRect(hWnd, &rcWindow);
    ::GetClientRect(hWnd, &rcClient);
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rcClient.left));
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rcClient.right));
    if (rcWindow == rcClient) return;
    HDC hDC = ::GetWindowDC(hWnd);
    if (hDC == NULL) return;
    rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
    rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
    ::ExcludeClipRect(hDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    COLORREF clrBack = GetEditorBackColor();
    if (clrBack == COLORREF(-1) && m_pWndGrid != NULL) clrBack = m_pWndGrid->GetItemColor(COLOR_WINDOW);
    const COLORREF clrOld = ::SetBkColor(hDC, clrBack);
    ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcWindow, NULL, 0, NULL);
    if (HasDarkFrame() && m_pWndGrid != NULL) {
      HBRUSH hBrush = ::CreateSolidBrush(m_pWndGrid->GetItemColor(COLOR_3DDKSHADOW));
      if (hBrush != NULL) {
        ::FrameRect(hDC, &rcWindow, hBrush);
        ::DeleteObject(hBrush);
      }
    }
    ::SetBkColor(hDC, clrOld);
    ::ReleaseDC(hWnd, hDC);
  }

  CExtGridWnd* m_pWndGrid;
  CExtGridCell* m_pCell;
  LONG m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo;
  INT m_nColType, m_nRowType;
  BYTE m_nEndingFlags;
  LONG m_nLastEditedColNo, m_nLastEditedRowNo;
  CRect m_rcCellExtra, m_rcCell, m_rcInplaceControl;
  CRect m_rcMargins;
  CFont m_fontEditor;
  BYTE m_nFrameFlags;
};
