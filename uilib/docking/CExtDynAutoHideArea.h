#pragma once
// CExtDynAutoHideArea: the thin tab strip along one side of a frame that
// stands for the side's auto-hidden bars, one tab per bar (user data: the
// bar). Hovering or clicking a tab shows its bar in the frame's slider
// (CExtDynAutoHideSlider). The strip takes part in the frame's layout just
// inside the outer dock bars and is shown only while it has tabs.

#include "classlib/COleDropTarget.h"
#include "uilib/dialogs/CExtTabWnd.h"

class CExtControlBar;
class CExtDynAutoHideSlider;
class CFrameWnd;

class CExtDynAutoHideArea : public CExtTabWnd {
  DECLARE_DYNAMIC(CExtDynAutoHideArea)

 public:
  CExtDynAutoHideArea();
  ~CExtDynAutoHideArea() override;

  // Flags (m_nAreaFlags).
  enum : BYTE {
    FLAG_NO_SHOW = 0x01,       // selection changes do not show a bar
    FLAG_FRAME_ACTIVE = 0x02,  // treat the frame as active
  };
  // Item styles of the docking code.
  enum : DWORD { ITEM_TEMPORARY = 0x10 };
  // The strip style: hover selects, grouped, scroll buttons when needed.
  enum : DWORD { kStripStyle = 0xC080 };

  // Selecting a tab while data is dragged over the strip.
  class CDynDropTarget : public COleDropTarget {
   public:
    explicit CDynDropTarget(CExtDynAutoHideArea* pArea) : m_pArea(pArea) {}
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                           CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                          CPoint point) override;
    CExtDynAutoHideArea* m_pArea;
  };

// Overrideables (slot order)
  // Pass the call on to the slider's reserved operations.
  virtual void ForwardToSliderA();
  virtual void ForwardToSliderB();
  // Creates the strip of the side (AFX_IDW_DOCKBAR_TOP ... _BOTTOM) in the
  // frame, enters it in every dock bar of the side and places it in z-order.
  virtual bool Create(CFrameWnd* pFrame, CExtDynAutoHideSlider* pSlider, UINT nDockBarID);
  using CExtTabWnd::Create;

// Attributes
  CExtDynAutoHideSlider* GetSlider() const { return m_pSlider; }
  BYTE GetAreaFlags() const { return m_nAreaFlags; }
  void ModifyAreaFlags(BYTE nRemove, BYTE nAdd) {
    m_nAreaFlags = static_cast<BYTE>((m_nAreaFlags & ~nRemove) | nAdd);
  }
  // The next selection shows its bar without sliding.
  void SetNoSlideOnce() { m_bNoSlideOnce = true; }
  // Related to the active window (or flagged so) with the focus in the frame.
  bool IsFrameActive() const;
  // The bar of a tab, NULL for none.
  CExtControlBar* GetBarAt(INT nIndex) const;

// Operations
  // Adds the bar's tab and, unless bNoShow, lays the frame out and shows it
  // in the slider without sliding.
  void AppendBar(CExtControlBar* pBar, bool bNoShow);
  // Removes the bar's tab, clears its auto-hidden bit and, unless
  // bKeepHidden, shows it docked again.
  void RestoreBar(CExtControlBar* pBar, bool bKeepHidden);
  // The four strips of a frame (any window: its frame, the parent frame of
  // a floating frame); missing ones are NULL.
  static void FindAreas(CFrameWnd* pFrame, CExtDynAutoHideArea** ppTop,
                        CExtDynAutoHideArea** ppBottom, CExtDynAutoHideArea** ppLeft,
                        CExtDynAutoHideArea** ppRight);
  static void FindAreas(HWND hWnd, CExtDynAutoHideArea** ppTop, CExtDynAutoHideArea** ppBottom,
                        CExtDynAutoHideArea** ppLeft, CExtDynAutoHideArea** ppRight);
  // The strip holding the bar's tab and the index, or NULL and -1.
  static CExtDynAutoHideArea* FindBarTab(CExtControlBar* pBar, INT* pnIndex = NULL);
  // Puts the frame's strips after its ring-0 dock bars in z-order.
  static void PlaceInZOrder(CFrameWnd* pFrame);

// CExtTabWnd overrides
  void ShowOrHideStrip() override;
  bool NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) override;
  CExtCmdIcon* GetItemIcon(const TAB_ITEM_INFO* pTii) override;
  LPCTSTR GetItemText(const TAB_ITEM_INFO* pTii) override;
  void OnItemInserted(INT nIndex, TAB_ITEM_INFO* pTii) override;
  void GetStripMargins(INT& nMarginBefore, INT& nMarginAfter, INT& nMarginAcross) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  CFrameWnd* GetFrame() const;
  // Ctrl+Page Up / Page Down: the previous or next auto-hidden bar.
  bool HandleKeyboardSwitch(bool bNext);
  void OnContextMenu(CPoint ptScreen);
  // The tab style bit of the alternate look, as the options or painter say.
  void SyncTabStyle();

  CExtDynAutoHideSlider* m_pSlider;
  BYTE m_nAreaFlags;
  CRect m_rcLastWnd;
  bool m_bNoSlideOnce;
  CString m_strItemText;  // the text GetItemText answers
  CDynDropTarget m_dropTarget;
};
