// The colour menu (plain, a hovered cell, the initial colour's pressed
// cell, the default and the custom button hot) and the colour palette
// window (plain, a selected colour, a highlighted colour beside it).

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CWnd.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/pickers/CExtColorPaletteWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

enum : int { kMenuPlain, kMenuHovered, kMenuPressed, kMenuDefaultHot, kMenuCustomHot };
enum : int { kPalettePlain, kPaletteSelected, kPaletteHighlighted };

// A colour menu painted into the case's rectangle without being tracked.
class CaseColourMenu : public CExtPopupColorMenuWnd {
 public:
  CaseColourMenu() { InitTopLevel(NULL); }

  void PaintState(const Paint& p) {
    // Laid out as the window would be: the buttons move with the content.
    const CSize sizeWnd = CalcWindowSize();
    m_rcContent.SetRect(p.rc.left, p.rc.top, p.rc.left + sizeWnd.cx - GetShadowSize(),
                        p.rc.top + sizeWnd.cy - GetShadowSize());
    m_rcDefaultButton.OffsetRect(m_rcContent.TopLeft());
    m_rcCustomButton.OffsetRect(m_rcContent.TopLeft());
    m_nPressedCell = p.nState == kMenuPressed ? 13 : -1;
    switch (p.nState) {
      case kMenuHovered:
        m_nCurrentCell = 20;
        break;
      case kMenuPressed:
        m_nCurrentCell = 13;
        break;
      case kMenuDefaultHot:
        m_nCurrentCell = CELL_DEFAULT_BUTTON;
        break;
      case kMenuCustomHot:
        m_nCurrentCell = CELL_CUSTOM_BUTTON;
        break;
      default:
        m_nCurrentCell = CELL_NONE;
        break;
    }
    PaintContent(p.dc, false);
  }
};

// The palette lives in a hidden top-level window for the whole run.
struct PaletteSample {
  CWnd frame;
  CExtColorPaletteWnd palette;
  bool bReady = false;

  PaletteSample() {
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP,
                        0, 0, 300, 200, NULL, NULL))
      return;
    if (!palette.CreateEx(0, CExtColorPaletteWnd::g_lpszClassName, "",
                          WS_CHILD | WS_VISIBLE | CExtColorPaletteWnd::STYLE_DEFAULT,
                          CRect(0, 0, 200, 120), &frame, 100))
      return;
    CArray<COLORREF, COLORREF> arr;
    for (int i = 0; i < 40; ++i) arr.Add(CExtPopupColorMenuWnd::g_DefaultColorTable[i].m_clr);
    palette.SetColors(arr);
    bReady = true;
  }
};

void PaintPalette(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000)
    return;
  static PaletteSample sample;
  if (!sample.bReady) return p.CouldNotMake("the palette window");
  CExtColorPaletteWnd& palette = sample.palette;
  palette.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  palette.SetSelectedColor(p.nState == kPalettePlain ? RGB(0, 0, 0) : RGB(255, 173, 91), false);
  palette.SetHighlightedColor(p.nState == kPaletteHighlighted ? RGB(0, 147, 0)
                                                              : RGB(255, 255, 255),
                              false);
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (!surface.IsValid()) return;
  const HDC hDC = surface.dc().GetSafeHdc();
  palette.SendMessage(WM_PRINTCLIENT, WPARAM(hDC), PRF_CLIENT);
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), hDC, 0, 0,
           SRCCOPY);
}

}  // namespace

PAINTER_CASES(ColourMenus) {
  AddCase({"Popup menus",
           "colour menu",
           "CExtPopupColorMenuWnd::PaintItems",
           {"plain", "hovered cell", "initial cell", "default button hot", "custom button hot"},
           CSize(175, 175),
           [](const Paint& p) {
             static CaseColourMenu menu;
             menu.PaintState(p);
           }});
  AddCase({"Colour pickers",
           "palette window",
           "CExtColorPaletteWnd",
           {"plain", "selected", "selected and highlighted"},
           CSize(200, 110),
           [](const Paint& p) { PaintPalette(p); }});
}
