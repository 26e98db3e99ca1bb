// Combo boxes and the popups of the themed controls: the combo box frame
// and button in each of its states, items in coloured columns, the
// auto-complete popup list with its size gripper, and the content-expand
// window as a cell's content and as drop markers.

#include "tools/painter_cases/HostedControls.h"
#include "tools/painter_cases/PainterCases.h"

#include "uilib/dialogs/CExtComboBox.h"
#include "uilib/dialogs/CExtComboBoxFilterPopupListBox.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
using painter_cases::PrintInto;
using painter_cases::SetEnabled;

typedef CExtContentExpandWnd CEW;

CExtComboBox* MakeCombo(DWORD dwStyle, std::initializer_list<const char*> items) {
  CExtComboBox* pCombo =
      painter_cases::MakeHostedControl<CExtComboBox>("COMBOBOX", "", dwStyle | WS_VSCROLL, 0, 120, 150);
  if (pCombo == NULL) return NULL;
  // The platform paints a drop-down list's text only while the combo is
  // visible: the host shows, off the screen.
  ::SetWindowPos(::GetParent(pCombo->m_hWnd), NULL, -3000, -3000, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  pCombo->EnableAnimation(false);
  for (const char* psz : items) pCombo->AddString(psz);
  return pCombo;
}

// Prints the combo into the rectangle, then paints its frame again in the
// state the case shows (the pointer and the list are not where the state
// says). Both go through a surface of the combo's own, with its origin at
// the client area's corner, as on the screen.
void PrintCombo(const Paint& p, CExtComboBox* pCombo, bool bHover, bool bPressed) {
  RECT rcClient;
  pCombo->GetClientRect(&rcClient);
  const int cx = p.rc.Width(), cy = p.rc.Height() < rcClient.bottom ? p.rc.Height() : rcClient.bottom;
  if (cx <= 0 || cy <= 0) return;
  if (!pCombo->IsWindowEnabled()) p.DisabledPart(p.rc);
  pCombo->SetWindowPos(NULL, 0, 0, cx, rcClient.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  painter_cases::Surface surface(cx, cy);
  if (!surface.IsValid()) return;
  CDC& dc = surface.dc();
  dc.BitBlt(0, 0, cx, cy, &p.dc, p.rc.left, p.rc.top, SRCCOPY);
  pCombo->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                      PRF_CLIENT | PRF_CHILDREN);
  pCombo->PaintCombo(bPressed, bHover, &dc);
  p.dc.BitBlt(p.rc.left, p.rc.top, cx, cy, &dc, 0, 0, SRCCOPY);
}

// An owner that paints a cell's text into the content-expand window.
class CCellOwner : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != CEW::g_nMsgPaintItemContent) return CWnd::WindowProc(message, wParam, lParam);
    CEW::PAINT_ITEM_CONTENT_DATA* pData = reinterpret_cast<CEW::PAINT_ITEM_CONTENT_DATA*>(wParam);
    CExtPaintManager* pPM = g_PaintManager.GetManager();
    if (pPM == NULL) return 0;
    CDC& dc = *pData->m_pDC;
    dc.FillSolidRect(&pData->m_rcItem, pPM->ColorByIndex(COLOR_WINDOW));
    CRect rcText(pData->m_rcItem);
    rcText.DeflateRect(3, 0);
    CExtDcBkModeScope mode(dc.GetSafeHdc(), TRANSPARENT);
    CExtDcTextColorScope color(dc.GetSafeHdc(), pPM->ColorByIndex(COLOR_WINDOWTEXT));
    CExtDcSelectScope font(dc.GetSafeHdc(), pPM->m_FontNormal.GetSafeHandle());
    dc.DrawText("A text cut off in its cell", &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    return 1;
  }
};

CCellOwner* CellOwner() {
  static CCellOwner* pOwner = NULL;
  if (pOwner == NULL) {
    pOwner = new CCellOwner;
    pOwner->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
  }
  return pOwner;
}

}  // namespace

PAINTER_CASES(ComboBoxes) {
  AddCase({"Combo boxes and popups", "combo box", "CExtComboBox",
           {"normal", "hovered", "dropped", "disabled", "drop-down list", "own colours"},
           CSize(120, 24), [](const Paint& p) {
             static CExtComboBox* pDropDown = MakeCombo(CBS_DROPDOWN | CBS_AUTOHSCROLL, {"Red"});
             static CExtComboBox* pList = MakeCombo(CBS_DROPDOWNLIST, {"Green", "Blue"});
             if (pDropDown == NULL || pList == NULL) return p.CouldNotMake("the combo boxes");
             const int s = p.nState;
             CExtComboBox* pCombo = s == 4 ? pList : pDropDown;
             if (pDropDown->GetCurSel() < 0) pDropDown->SetCurSel(0);
             if (pList->GetCurSel() < 0) pList->SetCurSel(1);
             SetEnabled(pDropDown, s != 3);
             pDropDown->m_clrBack = s == 5 ? RGB(255, 250, 205) : COLORREF(-1);
             pDropDown->m_clrText = s == 5 ? RGB(0, 0, 160) : COLORREF(-1);
             PrintCombo(p, pCombo, s == 1, s == 2);
           }});
  AddCase({"Combo boxes and popups", "items in columns", "CExtComboBoxBase::DrawItemRecord",
           {"plain", "coloured cells", "selected"}, CSize(190, 18), [](const Paint& p) {
             static CExtComboBox* pCombo = MakeCombo(CBS_DROPDOWNLIST, {});
             if (pCombo == NULL) return p.CouldNotMake("the combo box");
             if (pCombo->m_arrColumnWidths.GetSize() == 0) {
               pCombo->m_arrColumnWidths.Add(70);
               pCombo->m_arrColumnWidths.Add(60);
             }
             CExtComboBoxBase::LB_ITEM item("Vermilion");
             const bool bColours = p.nState != 0;
             item.AddCell("#E34234", bColours ? RGB(160, 0, 0) : COLORREF(-1),
                          bColours ? RGB(255, 228, 225) : COLORREF(-1));
             item.AddCell("warm", bColours ? RGB(0, 100, 0) : COLORREF(-1));
             // The combo's font, as the platform selects it for its items.
             CExtDcSelectScope font(p.dc.GetSafeHdc(), pCombo->GetComboFont());
             pCombo->DrawItemRecord(&p.dc, &p.rc, pCombo->GetCellTextMargin(0),
                                    p.nState == 2 ? ODS_SELECTED : 0, &item);
           }});
  AddCase({"Combo boxes and popups", "auto-complete popup", "CExtComboBoxFilterPopupListBox",
           {"matches", "one selected"}, CSize(150, 90), [](const Paint& p) {
             static CExtComboBox* pCombo = MakeCombo(
                 CBS_DROPDOWN | CBS_AUTOHSCROLL,
                 {"http://www.apple.com", "Apple pie", "pineapple", "apricot", "banana"});
             if (pCombo == NULL) return p.CouldNotMake("the combo box");
             if (pCombo->m_pFilterPopup == NULL && pCombo->CreateFilterPopup() == NULL)
               return p.CouldNotMake("the auto-complete popup");
             CExtComboBoxFilterPopupListBox* pPopup = pCombo->m_pFilterPopup;
             if (pPopup->GetCount() == 0) pCombo->UpdateFilterPopup("ap");
             pPopup->SetCurSel(p.nState == 1 ? 1 : -1);
             PrintInto(p, pPopup, WM_PRINT, PRF_NONCLIENT | PRF_CLIENT);
           }});
  AddCase({"Combo boxes and popups", "content-expand window", "CExtContentExpandWnd",
           {"cell content", "box with dots", "box with arrows", "vertical drop marker",
            "horizontal drop marker"},
           CSize(100, 50), [](const Paint& p) {
             if (CellOwner()->GetSafeHwnd() == NULL) return p.CouldNotMake("the cell's owner window");
             // The item, placed so that the window with its margins fills
             // the case's rectangle.
             const struct {
               DWORD dwFlags;
               RECT rcMargins;
             } kStates[] = {
                 {CEW::FLAG_BOX, {0, 14, 0, 14}},
                 {CEW::FLAG_BOX | CEW::FLAG_DOTS, {2, 2, 2, 2}},
                 {CEW::FLAG_BOX | CEW::FLAG_ARROWS | CEW::FLAG_DOTS, {12, 12, 12, 12}},
                 {CEW::kFlagsDropMarker | CEW::FLAG_DOTS, {6, 12, 6, 12}},
                 {CEW::kFlagsDropMarker | CEW::FLAG_DOTS, {12, 6, 12, 6}},
             };
             const auto& state = kStates[p.nState];
             CRect rcItem(p.rc);
             rcItem.DeflateRect(state.rcMargins.left, state.rcMargins.top, state.rcMargins.right,
                                state.rcMargins.bottom);
             if (p.nState == 3) rcItem.right = rcItem.left = p.rc.left + p.rc.Width() / 2;
             if (p.nState == 4) rcItem.bottom = rcItem.top = p.rc.top + p.rc.Height() / 2;
             CEW::LAYOUT layout;
             CEW::CalcLayout(layout, rcItem, state.dwFlags);
             const HDC hDC = p.dc.GetSafeHdc();
             const int nSaved = ::SaveDC(hDC);
             ::OffsetViewportOrgEx(hDC, layout.m_rcWindow.left, layout.m_rcWindow.top, NULL);
             // What the window region keeps of the window.
             if (layout.m_rgnWindow.GetSafeHandle() != NULL) {
               CRgn rgnClip;
               rgnClip.CreateRectRgn(0, 0, 0, 0);
               rgnClip.CopyRgn(&layout.m_rgnWindow);
               POINT ptOrigin = {0, 0};
               ::LPtoDP(hDC, &ptOrigin, 1);
               rgnClip.OffsetRgn(ptOrigin);
               ::ExtSelectClipRgn(hDC, static_cast<HRGN>(rgnClip.GetSafeHandle()), RGN_AND);
             }
             CEW::PaintLayout(p.dc, layout.m_rcWindow, layout.m_rcContent, layout.m_rgnMarker,
                              state.dwFlags, CellOwner()->GetSafeHwnd(), NULL, true, NULL);
             ::RestoreDC(hDC, nSaved);
           }});
}
