// Auto-hide strips and the slider as they paint themselves: a strip of each
// side with two bars' tabs, and the slider's frame and caption with its
// buttons, inactive and active, from a real slider showing a real bar.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/foundation/CExtMemoryDC.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// The hidden window the strips of the cases live in.
CWnd* CaseParent() {
  static CWnd* s_pParent = [] {
    CWnd* pWnd = new CWnd;
    pWnd->CreateEx(0, NULL, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
    return pWnd;
  }();
  return s_pParent;
}

void PaintStrip(const Paint& p, DWORD dwOrientation) {
  CRect rc(p.rc);
  rc.NormalizeRect();
  if (rc.IsRectEmpty()) return;
  CWnd* pParent = CaseParent();
  if (pParent->GetSafeHwnd() == NULL) return p.CouldNotMake("the strips' parent window");
  pParent->SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  DWORD dwStyle = CExtDynAutoHideArea::kStripStyle | dwOrientation;
  int nStyle = CExtControlBar::g_nAutoHideTabStyle;
  if (nStyle == -1) nStyle = p.pm.GetDefaultAutoHideTabStyle();
  if (nStyle == 1) dwStyle |= 0x00800000;
  CExtDynAutoHideArea strip;
  if (!strip.Create(pParent, CRect(0, 0, rc.Width(), rc.Height()), 1, WS_CHILD | WS_VISIBLE,
                    dwStyle))
    return p.CouldNotMake("the auto-hide strip");
  // Each bar is a group whose tab is its group's current one, as auto-hiding
  // makes it.
  const DWORD dwItem = CExtTabWnd::ITEM_GROUP_START | CExtTabWnd::ITEM_IN_GROUP_ACTIVE;
  strip.InsertItem("Files", &painter_cases::SampleIcon(), dwItem);
  strip.InsertItem("Classes", NULL, dwItem);
  if (p.nState == 1) strip.SelectItem(1);
  strip.RefreshStrip(true);
  {
    // The strip draws in its client coordinates, on a surface of the cell.
    CExtMemoryDC dc(&p.dc, &rc,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_COPY_TARGET |
                        CExtMemoryDC::MEMDC_NO_MAPPING);
    strip.DrawStrip(dc, CRect(0, 0, rc.Width(), rc.Height()));
  }
  strip.DestroyWindow();
}

// A slider whose caption can be drawn active.
class CCaseSlider : public CExtDynAutoHideSlider {
 public:
  void SetActive(bool bActive) {
    m_nSliderFlags = static_cast<BYTE>((m_nSliderFlags & ~FLAG_FOCUS_INSIDE) |
                                       (bActive ? FLAG_FOCUS_INSIDE : 0));
  }
};

// A hidden frame with a left strip, a slider and an auto-hidden bar.
struct SliderScene {
  CFrameWnd* pFrame = NULL;
  CCaseSlider* pSlider = NULL;
  CExtControlBar* pBar = NULL;
  bool bReady = false;
  SliderScene() {
    pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, "scene", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400))) return;
    if (!CExtControlBar::FrameEnableDocking(pFrame)) return;
    pSlider = new CCaseSlider;
    if (!pSlider->Create(pFrame)) return;
    CExtDynAutoHideArea* pArea = new CExtDynAutoHideArea;
    if (!pArea->Create(pFrame, pSlider, AFX_IDW_DOCKBAR_LEFT)) return;
    pBar = new CExtControlBar;
    if (!pBar->Create("Files", pFrame, 0xE900)) return;
    ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                      pBar->m_hWnd, NULL, NULL, NULL);
    pFrame->DockControlBar(pBar, CExtDockBar::FindRingDockBar(pFrame, 1, AFX_IDW_DOCKBAR_LEFT, true));
    pFrame->RecalcLayout();
    bReady = pBar->SetAutoHide(true, 0, true, true);
  }
};

void PaintSlider(const Paint& p) {
  CRect rc(p.rc);
  rc.NormalizeRect();
  if (rc.Width() < 40 || rc.Height() < 40) return;
  static SliderScene s_scene;
  if (!s_scene.bReady) return p.CouldNotMake("the slider's frame and auto-hidden bar");
  CCaseSlider* pSlider = s_scene.pSlider;
  if (!pSlider->Activate(s_scene.pBar, true, false, false)) return p.Failed("the slider did not open over its bar");
  pSlider->SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  pSlider->SetActive(p.nState == 1);
  {
    // A surface of the cell's size: the slider draws in its window
    // coordinates and nothing lands outside the cell.
    CExtMemoryDC dc(&p.dc, &rc,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_COPY_TARGET |
                        CExtMemoryDC::MEMDC_NO_MAPPING);
    pSlider->PaintNcArea(dc);
  }
  pSlider->Activate(s_scene.pBar, false, false, false);
}

}  // namespace

PAINTER_CASES(AutoHide) {
  struct Side {
    const char* pszElement;
    DWORD dwOrientation;
    CSize cell;
  };
  static const Side kSides[] = {
      {"strip at the top", CExtTabWnd::ORIENT_TOP, CSize(220, 28)},
      {"strip at the bottom", CExtTabWnd::ORIENT_BOTTOM, CSize(220, 28)},
      {"strip at the left", CExtTabWnd::ORIENT_LEFT, CSize(28, 220)},
      {"strip at the right", CExtTabWnd::ORIENT_RIGHT, CSize(28, 220)},
  };
  for (const Side& side : kSides) {
    const DWORD dwOrientation = side.dwOrientation;
    AddCase({"Auto-hide", side.pszElement, "CExtDynAutoHideArea::DrawStrip",
             {"two bars", "second selected"}, side.cell,
             [dwOrientation](const Paint& p) { PaintStrip(p, dwOrientation); }});
  }
  AddCase({"Auto-hide", "slider frame and caption", "CExtDynAutoHideSlider::PaintNcArea",
           {"inactive", "active"}, CSize(180, 120), [](const Paint& p) { PaintSlider(p); }});
}
