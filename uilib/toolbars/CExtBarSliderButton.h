#pragma once
// CExtBarSliderButton: a bar button with a small slider at its end (a zoom
// factor in a tool bar, say). The slider strip is a track with optional
// arrow buttons at both ends, the page areas and a thumb; a press on one of
// them runs the button's tracking loop, stepping with timer 401 (50 ms) or
// dragging the thumb. Total, position and page size are plain values the
// application reads and writes; no command is sent when they change.
//
// Parts: 0 the icon and caption area, 1 the slider strip, 2 the track, 3
// and 4 the page areas before and after the thumb, 5 and 6 the arrow
// buttons at the start and end, 7 the thumb.

#include "uilib/toolbars/CExtBarButton.h"

class CExtBarSliderButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarSliderButton)

 public:
  enum : int {
    PART_BUTTON = 0,
    PART_STRIP = 1,
    PART_TRACK = 2,
    PART_PAGE_BACK = 3,
    PART_PAGE_FORWARD = 4,
    PART_ARROW_BACK = 5,
    PART_ARROW_FORWARD = 6,
    PART_THUMB = 7,
    PART_COUNT = 8,
  };
  // The auto-repeat timer of the tracking loop, on the bar window.
  static constexpr UINT_PTR g_nTimerStep = 401;
  static constexpr UINT g_nStepPeriod = 50;

  CExtBarSliderButton();
  CExtBarSliderButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle, UINT nScrollTotal,
                      UINT nScrollPos, UINT nScrollPageSize, int nArrowExtentH,
                      int nArrowExtentV, int nSliderExtentH, int nSliderExtentV);

  // 0 when the page covers the total; the total without arrow buttons;
  // total - page with them.
  UINT GetScrollLimit() const;
  CRect GetPartRect(int nPart) const;
  // The part drawn pressed, or -1.
  int GetPressedPart() const { return m_nPressedPart; }
  // The tracking loop runs.
  bool IsTracking() const { return m_nTrackedPart >= 0; }

// Overrideables (in slot order)
  virtual UINT GetScrollTotal() const { return m_nScrollTotal; }
  virtual UINT SetScrollTotal(UINT nScrollTotal);
  virtual UINT GetScrollPos() const { return m_nScrollPos; }
  // Stored as given, even above the scroll limit.
  virtual UINT SetScrollPos(UINT nScrollPos);
  virtual UINT GetScrollPageSize() const { return m_nScrollPageSize; }
  virtual UINT SetScrollPageSize(UINT nScrollPageSize);
  virtual int GetArrowExtentH() const { return m_nArrowExtentH; }
  virtual int SetArrowExtentH(int nExtent);
  virtual int GetArrowExtentV() const { return m_nArrowExtentV; }
  virtual int SetArrowExtentV(int nExtent);
  virtual int GetSliderExtentH() const { return m_nSliderExtentH; }
  virtual int SetSliderExtentH(int nExtent);
  virtual int GetSliderExtentV() const { return m_nSliderExtentV; }
  virtual int SetSliderExtentV(int nExtent);
  virtual void RecalcSliderLayout();
  virtual void DrawSliderPart(CDC* pDC, int nPart, bool bHorizontal);

// CExtBarButton overrides
  void PlaceAt(const RECT& rc) override;
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  void HandleClick(CPoint point, bool bDown) override;
  void HandleHover(CPoint point, bool bEnter, BYTE& bSuppressTips) override;
  void ExecuteCommand() override;
  UINT OpenPopup(CPoint /*point*/, bool /*bSelectFirst*/, bool /*bNoAnimation*/) override {
    return UINT(-1);
  }
  void AttachControl(CWnd* /*pCtrl*/, bool /*bCtrlDeletesItself*/ = false) override {}
  void AttachMenu(HMENU /*hMenu*/, bool /*bFromFirstSubMenu*/ = false,
                  bool /*bOwned*/ = true) override {}
  HMENU AttachedMenu() const override { return NULL; }
  bool HasPopupMenu(bool /*bCustomizeMode*/ = false) const override { return false; }
  bool CanTrackMenu() const override { return false; }
  bool IsSplitDropDown() const override { return false; }
  void SetSplitDropDown(bool /*bSet*/) override {}
  bool IsAutoChangeCommand() const override { return false; }
  void SetAutoChangeCommand(bool /*bSet*/) override {}
  bool IsPopupFromFirstSubMenu() const override { return false; }

 protected:
  // The slider runs along the bar unless the bar stands at the left or
  // right (a button that keeps horizontal layout always runs horizontally).
  bool IsSliderHorizontal() const;
  // The tracking loop of a press on nPart at the client point.
  void TrackPart(int nPart, CPoint ptPress);
  // Stores the value in the member, lays the parts out again and answers
  // the old value.
  template <class T>
  T ExchangeAndRelayout(T& member, T value) {
    const T old = member;
    member = value;
    RecalcSliderLayout();
    return old;
  }

  UINT m_nScrollTotal;
  UINT m_nScrollPos;
  UINT m_nScrollPageSize;
  int m_nArrowExtentH;
  int m_nArrowExtentV;
  int m_nSliderExtentH;
  int m_nSliderExtentV;
  CRect m_arrPartRects[PART_COUNT];
  int m_nTrackedPart;
  int m_nPressedPart;
};
