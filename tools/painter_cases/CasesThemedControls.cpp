// The library's themed controls as windows paint themselves: push buttons,
// check boxes, radio buttons, hyperlink buttons, labels, group boxes and
// edits, each a real control window (hidden, in a host of its own) printed
// into the case's rectangle in each of its states.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtCheckBox.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/dialogs/CExtGroupBox.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtLabel.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// A sheet shows each state as it is reached: no cross-fade from the state
// printed before it.
void NoAnimation(CExtButton* pButton) { pButton->EnableAnimation(false); }
void NoAnimation(CWnd*) {}

// Makes the platform control in a hidden host of its own and subclasses it
// with the object; both live as long as the program.
template <class TControl>
TControl* MakeHosted(LPCSTR lpszClass, LPCSTR lpszText, DWORD dwStyle, DWORD dwExStyle = 0) {
  CWnd* pHost = new CWnd;
  if (!pHost->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 300, 200, NULL, NULL))
    return NULL;
  HWND hWnd = ::CreateWindowExA(dwExStyle, lpszClass, lpszText, WS_CHILD | WS_VISIBLE | dwStyle,
                                0, 0, 100, 30, pHost->m_hWnd, NULL, ::GetModuleHandleA(NULL), NULL);
  if (hWnd == NULL) return NULL;
  ::SendMessageA(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 0);
  TControl* pControl = new TControl;
  pControl->SubclassWindow(hWnd);
  NoAnimation(pControl);
  return pControl;
}

// Prints the window, sized to the rectangle, into it.
void PrintInto(const Paint& p, CWnd* pWnd, UINT nMessage = WM_PRINTCLIENT,
               LPARAM lParamFlags = PRF_CLIENT) {
  const int cx = p.rc.Width(), cy = p.rc.Height();
  if (pWnd == NULL || cx <= 0 || cy <= 0) return;
  pWnd->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const HDC hDC = p.dc.GetSafeHdc();
  const int nSaved = ::SaveDC(hDC);
  ::OffsetViewportOrgEx(hDC, p.rc.left, p.rc.top, NULL);
  ::IntersectClipRect(hDC, 0, 0, cx, cy);
  pWnd->SendMessage(nMessage, reinterpret_cast<WPARAM>(hDC), lParamFlags);
  ::RestoreDC(hDC, nSaved);
}

const BYTE kIdle = CExtButton::STATE_FOCUS_RECT | CExtButton::STATE_BORDER;

void SetEnabled(CWnd* pWnd, bool bEnabled) {
  if ((pWnd->IsWindowEnabled() != FALSE) != bEnabled) pWnd->EnableWindow(bEnabled);
}

}  // namespace

PAINTER_CASES(ThemedControls) {
  AddCase({"Themed controls", "push button", "CExtButton",
           {"normal", "hovered", "pushed", "default", "disabled"}, CSize(90, 26),
           [](const Paint& p) {
             static CExtButton* pButton = MakeHosted<CExtButton>("BUTTON", "&Start", 0);
             if (pButton == NULL) return;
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
             if (pButton == NULL) return;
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
             if (pBox == NULL) return;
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
             if (pBox == NULL) return;
             pBox->SendMessage(BM_SETCHECK, p.nState == 1 ? 1 : 0, 0);
             pBox->m_dwButtonState = BYTE(kIdle | (p.nState == 2 ? CExtButton::STATE_HOVER : 0));
             PrintInto(p, pBox);
             pBox->m_dwButtonState = kIdle;
           }});
  AddCase({"Themed controls", "hyperlink button", "CExtHyperLinkButton",
           {"normal", "hovered", "visited", "disabled"}, CSize(120, 20), [](const Paint& p) {
             static CExtHyperLinkButton* pLink =
                 MakeHosted<CExtHyperLinkButton>("BUTTON", "www.example.com", 0);
             if (pLink == NULL) return;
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
             if (pLabel == NULL) return;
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
             if (pBox == NULL) return;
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
             if (pEdit == NULL) return;
             const int s = p.nState;
             SetEnabled(pEdit, s != 3);
             pEdit->SetReadOnly(s == 2);
             pEdit->m_bMouseOver = s == 1;
             PrintInto(p, pEdit, WM_PRINT, PRF_NONCLIENT | PRF_CLIENT);
             pEdit->m_bMouseOver = false;
           }});
}
