// The library's themed controls as windows paint themselves: push buttons,
// check boxes, radio buttons, hyperlink buttons, labels, group boxes and
// edits, each a real control window (hidden, in a host of its own) printed
// into the case's rectangle in each of its states.

#include "tools/painter_cases/HostedControls.h"
#include "tools/painter_cases/PainterCases.h"

#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtCheckBox.h"
#include "uilib/dialogs/CExtCheckListWnd.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/dialogs/CExtGroupBox.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/dialogs/CExtSliderWnd.h"
#include "uilib/dialogs/CExtSpinWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
using painter_cases::PrintInto;
using painter_cases::SetEnabled;

// A sheet shows each state as it is reached: no cross-fade from the state
// printed before it.
void NoAnimation(CExtButton* pButton) { pButton->EnableAnimation(false); }
void NoAnimation(CExtSpinWnd* pSpin) { pSpin->EnableAnimation(false); }
void NoAnimation(CWnd*) {}

template <class TControl>
TControl* MakeHosted(LPCSTR lpszClass, LPCSTR lpszText, DWORD dwStyle, DWORD dwExStyle = 0) {
  TControl* pControl =
      painter_cases::MakeHostedControl<TControl>(lpszClass, lpszText, dwStyle, dwExStyle);
  if (pControl != NULL) NoAnimation(pControl);
  return pControl;
}

const BYTE kIdle = CExtButton::STATE_FOCUS_RECT | CExtButton::STATE_BORDER;

}  // namespace

PAINTER_CASES(ThemedControls) {
  AddCase({"Themed controls", "push button", "CExtButton",
           {"normal", "hovered", "pushed", "default", "disabled"}, CSize(90, 26),
           [](const Paint& p) {
             static CExtButton* pButton = MakeHosted<CExtButton>("BUTTON", "&Start", 0);
             if (pButton == NULL) return p.CouldNotMake("the push button");
             const int s = p.nState;
             SetEnabled(pButton, s != 4);
             pButton->m_nButtonType = s == 3 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
             pButton->m_dwButtonState =
                 BYTE(kIdle | (s == 1 || s == 2 ? CExtButton::STATE_HOVER : 0) |
                      (s == 2 ? CExtButton::STATE_PUSHED : 0));
             PrintInto(p, pButton);
             pButton->m_dwButtonState = kIdle;
           }});
  AddCase({"Themed controls", "split button with a menu", "CExtButton",
           {"normal", "main part pushed", "arrow pushed"}, CSize(100, 26), [](const Paint& p) {
             static CExtButton* pButton = MakeHosted<CExtButton>("BUTTON", "Options", 0);
             if (pButton == NULL) return p.CouldNotMake("the split button");
             if (!pButton->HasDropDownMenu()) {
               CMenu menu;
               menu.CreatePopupMenu();
               menu.AppendMenu(MF_STRING, 1, "Item");
               pButton->m_menu.CreateMenu();
               pButton->m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(menu.Detach()),
                                          "Menu");
             }
             const int s = p.nState;
             pButton->m_dwButtonState =
                 BYTE(kIdle | CExtButton::STATE_SPLIT |
                      (s != 0 ? CExtButton::STATE_HOVER | CExtButton::STATE_PUSHED : 0));
             pButton->m_nPressedPart = s == 2 ? CExtButton::PART_DROP_DOWN : CExtButton::PART_MAIN;
             PrintInto(p, pButton);
             pButton->m_dwButtonState = kIdle;
           }});
  AddCase({"Themed controls", "check box", "CExtCheckBox",
           {"unchecked", "checked", "indeterminate", "hovered", "pressed", "disabled, checked"},
           CSize(110, 20), [](const Paint& p) {
             static CExtCheckBox* pBox = MakeHosted<CExtCheckBox>("BUTTON", "Check box", BS_AUTO3STATE);
             if (pBox == NULL) return p.CouldNotMake("the check box");
             const int s = p.nState;
             SetEnabled(pBox, s != 5);
             pBox->SendMessage(BM_SETCHECK, s == 1 || s == 5 ? 1 : s == 2 ? 2 : 0, 0);
             pBox->m_dwButtonState =
                 BYTE(kIdle | (s == 3 || s == 4 ? CExtButton::STATE_HOVER : 0) |
                      (s == 4 ? CExtButton::STATE_TRACKING | CExtButton::STATE_PUSHED : 0));
             PrintInto(p, pBox);
             pBox->m_dwButtonState = kIdle;
           }});
  AddCase({"Themed controls", "radio button", "CExtCheckBox",
           {"unchecked", "checked", "hovered"}, CSize(110, 20), [](const Paint& p) {
             static CExtCheckBox* pBox =
                 MakeHosted<CExtCheckBox>("BUTTON", "Radio button", BS_AUTORADIOBUTTON);
             if (pBox == NULL) return p.CouldNotMake("the radio button");
             pBox->SendMessage(BM_SETCHECK, p.nState == 1 ? 1 : 0, 0);
             pBox->m_dwButtonState = BYTE(kIdle | (p.nState == 2 ? CExtButton::STATE_HOVER : 0));
             PrintInto(p, pBox);
             pBox->m_dwButtonState = kIdle;
           }});
  AddCase({"Themed controls", "hyperlink button", "CExtHyperLinkButton",
           {"normal", "hovered", "visited", "disabled"}, CSize(120, 20), [](const Paint& p) {
             static CExtHyperLinkButton* pLink =
                 MakeHosted<CExtHyperLinkButton>("BUTTON", "www.example.com", 0);
             if (pLink == NULL) return p.CouldNotMake("the hyperlink button");
             const int s = p.nState;
             SetEnabled(pLink, s != 3);
             pLink->m_dwUnderlineOptions = CExtHyperLinkButton::UNDERLINE_HOVER;
             pLink->m_dwButtonState = BYTE(kIdle | (s == 1 ? CExtButton::STATE_HOVER : 0));
             if (s == 2)
               pLink->m_dwLinkOptions |= CExtHyperLinkButton::LINK_OPTION_VISITED;
             else
               pLink->m_dwLinkOptions &= BYTE(~CExtHyperLinkButton::LINK_OPTION_VISITED);
             PrintInto(p, pLink);
             pLink->m_dwButtonState = kIdle;
           }});
  AddCase({"Themed controls", "label", "CExtLabel", {"left", "centred, wrapped", "disabled", "bold"},
           CSize(120, 32), [](const Paint& p) {
             static CExtLabel* pLabel =
                 MakeHosted<CExtLabel>("STATIC", "Choose the colour you like most", SS_LEFT);
             if (pLabel == NULL) return p.CouldNotMake("the label");
             const int s = p.nState;
             SetEnabled(pLabel, s != 2);
             pLabel->ModifyStyle(SS_TYPEMASK, s == 1 ? SS_CENTER : SS_LEFT);
             pLabel->m_nFontStyle = s == 3 ? CExtLabel::FONT_BOLD : 0;
             PrintInto(p, pLabel);
           }});
  AddCase({"Themed controls", "group box", "CExtGroupBox",
           {"themed", "centred caption", "no caption", "etched", "rounded", "header band"},
           CSize(120, 60), [](const Paint& p) {
             static CExtGroupBox* pBox = MakeHosted<CExtGroupBox>("BUTTON", "Group", BS_GROUPBOX);
             if (pBox == NULL) return p.CouldNotMake("the group box");
             const int s = p.nState;
             const int kStyles[] = {CExtGroupBox::FRAME_STYLE_THEMED, CExtGroupBox::FRAME_STYLE_THEMED,
                                    CExtGroupBox::FRAME_STYLE_THEMED, CExtGroupBox::FRAME_STYLE_ETCHED,
                                    CExtGroupBox::FRAME_STYLE_ROUNDED,
                                    CExtGroupBox::FRAME_STYLE_HEADER_BAND};
             pBox->m_eFrameStyle = kStyles[s];
             pBox->m_eCaptionAlign =
                 s == 1 ? CExtGroupBox::CAPTION_ALIGN_CENTER : CExtGroupBox::CAPTION_ALIGN_FROM_STYLE;
             // The window text is the platform's: set without a repaint.
             pBox->DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s == 2 ? "" : "Group"));
             PrintInto(p, pBox);
           }});
  AddCase({"Themed controls", "edit", "CExtEdit", {"normal", "hovered", "read-only", "disabled"},
           CSize(110, 24), [](const Paint& p) {
             static CExtEdit* pEdit = MakeHosted<CExtEdit>("EDIT", "Some text", ES_AUTOHSCROLL,
                                                           WS_EX_CLIENTEDGE);
             if (pEdit == NULL) return p.CouldNotMake("the edit");
             const int s = p.nState;
             SetEnabled(pEdit, s != 3);
             pEdit->SetReadOnly(s == 2);
             pEdit->m_bMouseOver = s == 1;
             PrintInto(p, pEdit, WM_PRINT, PRF_NONCLIENT | PRF_CLIENT);
             pEdit->m_bMouseOver = false;
           }});
  AddCase({"Themed controls", "spin button", "CExtSpinWnd",
           {"normal", "up hovered", "up pressed", "down pressed", "horizontal", "disabled"},
           CSize(18, 32), [](const Paint& p) {
             static CExtSpinWnd* pSpin = MakeHosted<CExtSpinWnd>(UPDOWN_CLASSA, "", 0);
             if (pSpin == NULL) return p.CouldNotMake("the spin button");
             const int s = p.nState;
             SetEnabled(pSpin, s != 5);
             if (s == 4)
               pSpin->ModifyStyle(0, UDS_HORZ);
             else
               pSpin->ModifyStyle(UDS_HORZ, 0);
             pSpin->m_bHoverFirst = s == 1 || s == 2;
             pSpin->m_bPressedFirst = s == 2;
             pSpin->m_bHoverSecond = pSpin->m_bPressedSecond = s == 3;
             PrintInto(p, pSpin);
             pSpin->m_bHoverFirst = pSpin->m_bPressedFirst = false;
             pSpin->m_bHoverSecond = pSpin->m_bPressedSecond = false;
           }});
  AddCase({"Themed controls", "slider", "CExtSliderWnd",
           {"system channel and thumb", "themed", "themed, disabled", "themed, ticks both sides"},
           CSize(120, 32), [](const Paint& p) {
             static CExtSliderWnd* pSlider =
                 MakeHosted<CExtSliderWnd>(TRACKBAR_CLASSA, "", TBS_AUTOTICKS);
             if (pSlider == NULL) return p.CouldNotMake("the slider");
             const int s = p.nState;
             pSlider->SetRange(0, 10, FALSE);
             pSlider->SetTicFreq(2);
             pSlider->SetPos(4);
             SetEnabled(pSlider, s != 2);
             if (s == 3)
               pSlider->ModifyStyle(0, TBS_BOTH);
             else
               pSlider->ModifyStyle(TBS_BOTH, 0);
             pSlider->m_nSliderStyle =
                 s == 0 ? CExtSliderWnd::STYLE_SYSTEM : CExtSliderWnd::STYLE_THEMED;
             PrintInto(p, pSlider);
           }});
  AddCase({"Themed controls", "check list", "CExtCheckListWnd",
           {"check boxes", "three states", "radio marks"}, CSize(120, 60), [](const Paint& p) {
             static CExtCheckListWnd* pList = MakeHosted<CExtCheckListWnd>(
                 "LISTBOX", "", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT);
             if (pList == NULL) return p.CouldNotMake("the check list");
             if (pList->GetCount() == 0) {
               pList->AddString("Red");
               pList->AddString("Green");
               pList->AddString("Blue");
               pList->SetCurSel(1);
               pList->EnableItem(2, false);
             }
             const int kStyles[] = {BS_AUTOCHECKBOX, BS_AUTO3STATE, BS_AUTORADIOBUTTON};
             pList->m_nCheckStyle = kStyles[p.nState];
             pList->SetCheck(0, 1);
             pList->SetCheck(1, p.nState == 1 ? 2 : 0);
             pList->SetCheck(2, 1);
             // A printed list box need not ask its owner to draw its items (this
             // platform's does not), so each item is drawn as the list's own
             // paint draws it.
             const int cx = p.rc.Width(), cy = p.rc.Height();
             pList->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
             const HDC hDC = p.dc.GetSafeHdc();
             const int nSaved = ::SaveDC(hDC);
             ::IntersectClipRect(hDC, p.rc.left, p.rc.top, p.rc.right, p.rc.bottom);
             p.dc.FillSolidRect(&p.rc, p.pm.ColorByIndex(COLOR_WINDOW, pList));
             for (int i = 0; i < pList->GetCount(); ++i) {
               CRect rcItem;
               if (pList->GetItemRect(i, &rcItem) == LB_ERR) continue;
               rcItem.OffsetRect(p.rc.left, p.rc.top);
               if (rcItem.top >= p.rc.bottom) break;
               DRAWITEMSTRUCT dis = {};
               dis.CtlType = ODT_LISTBOX;
               dis.CtlID = UINT(pList->GetDlgCtrlID());
               dis.itemID = UINT(i);
               dis.itemAction = ODA_DRAWENTIRE;
               dis.itemState = i == pList->GetCurSel() ? ODS_SELECTED : 0;
               dis.hwndItem = pList->m_hWnd;
               dis.hDC = hDC;
               dis.rcItem = rcItem;
               pList->DrawItem(&dis);
             }
             ::RestoreDC(hDC, nSaved);
           }});
}
