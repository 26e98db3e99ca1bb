// The colour control in each of its sixteen modes, painted by the control
// itself (background through the installed painter, then the picker) without
// a window: the picker is laid out over the case's rectangle.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/pickers/CExtColorCtrl.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

void PaintColourControl(const Paint& p, int nMode) {
  CExtColorCtrl ctrl(nMode);
  ctrl.m_selClrs.m_clrCurrent = RGB(40, 120, 200);
  // White and a grey show the selected cells of the honeycomb and the grey mixer.
  ctrl.m_selClrs.m_clrNew =
      nMode == 0 ? RGB(255, 255, 255) : nMode == 6 ? RGB(128, 128, 128) : RGB(220, 150, 30);
  CExtColorCtrl::any_picker_data_t* pPicker = ctrl.m_arrPickers[nMode];
  const HDC hDC = p.dc.GetSafeHdc();
  const int nSaved = ::SaveDC(hDC);
  ::OffsetViewportOrgEx(hDC, p.rc.left, p.rc.top, NULL);
  pPicker->SetCurrentColor(ctrl.m_selClrs.m_clrCurrent);
  pPicker->RecalcLayout(&p.dc, NULL, p.rc.Width(), p.rc.Height(), false);
  pPicker->SetColorRGB(ctrl.m_selClrs.m_clrNew);
  ctrl.PaintControl(&p.dc, CRect(0, 0, p.rc.Width(), p.rc.Height()));
  ::RestoreDC(hDC, nSaved);
}

std::vector<std::string> ModeNames(int nFirst, int nCount) {
  std::vector<std::string> names;
  for (int nMode = nFirst; nMode < nFirst + nCount; ++nMode) {
    const CString strName = CExtColorCtrl::GetModeName(nMode);
    names.push_back(strName.IsEmpty() ? "comparison" : std::string(LPCSTR(strName) + 1));
  }
  return names;
}

}  // namespace

PAINTER_CASES(ColourControl) {
  for (int nFirst : {0, 8}) {
    AddCase({"Colour pickers",
             nFirst == 0 ? "colour control, modes 0-7" : "colour control, modes 8-15",
             "CExtColorCtrl::PaintControl", ModeNames(nFirst, 8), CSize(170, 170),
             [nFirst](const Paint& p) { PaintColourControl(p, nFirst + p.nState); }});
  }
}
