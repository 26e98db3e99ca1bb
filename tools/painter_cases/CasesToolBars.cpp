// Tool bar cases: a tool bar painting itself (its background, row ends,
// buttons and separators) with buttons in every state, drop-down and split
// buttons, separators in horizontal and vertical bars, the chevron empty and
// holding buttons, whole bars docked and floating, the button kinds that
// host fields, glyphs, colours and sliders, the undo and redo buttons with
// the open list, and a field in customize mode with the frame that resizes
// it.
//
// The bars are hidden windows like those of the bar cases: a frame with a
// top and a left dock bar and a floating frame, each with a tool bar whose
// buttons are set up anew for every paint. The frame has a command profile
// whose commands carry the sample icon; one has a text.

#include "tools/painter_cases/DisabledButtons.h"
#include "tools/painter_cases/PainterCases.h"
#include "tools/painter_cases/TimedStep.h"

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarCheckBoxButton.h"
#include "uilib/toolbars/CExtBarDateFieldButton.h"
#include "uilib/toolbars/CExtBarUndoRedoButton.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
using painter_cases::PaintPicture;
using painter_cases::PictureFailed;
using painter_cases::PumpUntil;
using painter_cases::TimedStep;

const char* const kProfile = "painter-cases-tool-bars";
const UINT kIcon = 0x7A00;      // icons kIcon .. kIcon + 9
const UINT kText = 0x7A10;      // an icon and a text
const UINT kTextOnly = 0x7A11;  // a text only
const UINT kField = 0x7A12;     // a text, a combo and a date field
const UINT kColor = 0x7A20;     // colour buttons kColor .. kColor + 2, icons made by them

class FrameWnd : public CFrameWnd {};

HWND NewWindow(HWND hWndParent, UINT nID, DWORD dwStyle) {
  return ::CreateWindowExA(0, "STATIC", "", dwStyle, 0, 0, 200, 60, hWndParent,
                           (dwStyle & WS_CHILD) ? (HMENU)(UINT_PTR)nID : NULL, NULL, NULL);
}

struct ToolBarWindows {
  FrameWnd frame;
  CExtDockOuterBar top, left;
  CExtToolControlBar topBar, leftBar;
  CExtMiniDockFrameWnd mini;
  CDockBar floatDockBar{TRUE};
  CExtToolControlBar floatBar;

  ToolBarWindows() {
    frame.Attach(NewWindow(NULL, 0, WS_POPUP));
    top.Attach(NewWindow(frame.m_hWnd, AFX_IDW_DOCKBAR_TOP, WS_CHILD | WS_VISIBLE));
    left.Attach(NewWindow(frame.m_hWnd, AFX_IDW_DOCKBAR_LEFT, WS_CHILD | WS_VISIBLE));
    Dock(topBar, top, 1, CBRS_ALIGN_TOP);
    Dock(leftBar, left, 2, CBRS_ALIGN_LEFT);
    mini.Attach(NewWindow(frame.m_hWnd, 0, WS_POPUP));
    floatDockBar.Attach(NewWindow(mini.m_hWnd, AFX_IDW_DOCKBAR_FLOAT, WS_CHILD | WS_VISIBLE));
    Dock(floatBar, floatDockBar, 3, CBRS_ALIGN_TOP | CBRS_FLOATING);
    g_CmdManager->EnsureProfile(kProfile, frame.m_hWnd);
    for (UINT nID = kIcon; nID <= kColor + 2; ++nID) {
      if ((nID > kIcon + 9 && nID < kText) || (nID > kField + 2 && nID < kColor)) continue;
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      if (pCmd == NULL) continue;
      pCmd->m_sMenuText = "Command";
      if (nID == kText) pCmd->m_sToolbarText = "Save";
      if (nID == kTextOnly) {
        pCmd->m_sToolbarText = "Text";
        continue;
      }
      if (nID >= kField) continue;
      g_CmdManager->AssignCommandIcon(kProfile, nID, painter_cases::SampleIcon());
    }
  }
  void Dock(CExtToolControlBar& bar, CDockBar& dockBar, UINT nID, DWORD dwStyle) {
    bar.Attach(NewWindow(dockBar.m_hWnd, nID, WS_CHILD | WS_VISIBLE));
    bar.m_pDockSite = &frame;
    bar.m_pDockBar = &dockBar;
    bar.m_dwStyle = dwStyle;
  }
  bool IsMade() const {
    return frame.m_hWnd != NULL && top.m_hWnd != NULL && left.m_hWnd != NULL && topBar.m_hWnd != NULL &&
           leftBar.m_hWnd != NULL && mini.m_hWnd != NULL && floatDockBar.m_hWnd != NULL &&
           floatBar.m_hWnd != NULL;
  }
};

ToolBarWindows& Windows() {
  static ToolBarWindows* s_pWindows = new ToolBarWindows;  // lives as long as the program
  return *s_pWindows;
}

// Sets the bar's buttons up (0 a separator), lets setup change them, sizes
// the frame and the bar's dock bar to the cell and the bar to its own size
// within the cell (bFill: the cell's length along the bar), places the
// buttons and lets the bar paint itself at the cell's corner.
template <class F>
void PaintBar(const Paint& p, CExtToolControlBar& bar, const std::vector<UINT>& ids, F setup,
              bool bFill = false) {
  ToolBarWindows& w = Windows();
  if (!w.IsMade()) return p.CouldNotMake("the tool bars' windows");
  CRect rc(p.rc);
  rc.NormalizeRect();
  const int cx = std::max<int>(rc.Width(), 1), cy = std::max<int>(rc.Height(), 1);
  const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  ::SetWindowPos(w.frame.m_hWnd, NULL, 0, 0, cx * 2, cy * 2, nFlags);
  if (bar.m_pDockBar != NULL) ::SetWindowPos(bar.m_pDockBar->m_hWnd, NULL, 0, 0, cx, cy, nFlags);
  bar.ClearButtons();
  bar.InitButtonsFromIds(ids.data(), static_cast<int>(ids.size()));
  setup();
  painter_cases::PaintAtWindowOrigin(p, bar.m_hWnd, [&](const CRect& rcCell) {
    const bool bHorz = (bar.m_dwStyle & CBRS_ALIGN_TOP) != 0;
    CSize size = bar.IsInFloatingFrame() ? bar.CalcButtonsSize(false)
                                         : bar.CalcFixedLayout(FALSE, bHorz ? TRUE : FALSE);
    if (bFill) (bHorz ? size.cx : size.cy) = bHorz ? rcCell.Width() : rcCell.Height();
    size.cx = std::max<LONG>(1, std::min<LONG>(size.cx, rcCell.Width()));
    size.cy = std::max<LONG>(1, std::min<LONG>(size.cy, rcCell.Height()));
    ::SetWindowPos(bar.m_hWnd, NULL, 0, 0, size.cx, size.cy, nFlags);
    bar.PlaceButtons();
    bar.DoPaint(&p.dc);
    painter_cases::DeclareDisabledButtons(p, bar);
  });
  bar.ClearButtons();
}

void AddButtonCases() {
  AddCase({"Tool bars", "button", "DoPaint",
           {"normal", "hovered", "pressed", "checked", "indeterminate", "disabled"},
           CSize(50, 30), [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {kIcon}, [&] {
               CExtBarButton* pButton = bar.ButtonAt(0);
               switch (p.nState) {
                 case 1: pButton->SetHotState(true); break;
                 case 2: pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0); break;
                 case 3: pButton->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0); break;
                 case 4: pButton->ChangeStyleBits(CExtBarButton::STYLE_INDETERMINATE, 0); break;
                 case 5: pButton->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0); break;
                 default: break;
               }
             });
           }});
  AddCase({"Tool bars", "buttons with texts", "DoPaint",
           {"normal", "hovered", "pressed", "checked", "disabled"}, CSize(130, 30),
           [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {kText, kTextOnly}, [&] {
               for (int i = 0; i < 2; ++i) {
                 CExtBarButton* pButton = bar.ButtonAt(i);
                 switch (p.nState) {
                   case 1: pButton->SetHotState(true); break;
                   case 2: pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0); break;
                   case 3: pButton->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0); break;
                   case 4: pButton->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0); break;
                   default: break;
                 }
               }
             });
           }});
  AddCase({"Tool bars", "drop-down and split buttons", "DoPaint",
           {"normal", "hovered", "pressed", "split: arrow pressed", "disabled"}, CSize(120, 30),
           [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {kIcon + 1, kIcon + 2}, [&] {
               for (int i = 0; i < 2; ++i) {
                 CExtBarButton* pButton = bar.ButtonAt(i);
                 pButton->AttachMenu(::CreatePopupMenu(), false, true);
                 // The second is a split button: its arrow is a part of its own.
                 if (i == 1) pButton->SetSplitDropDown(true);
                 switch (p.nState) {
                   case 1: pButton->SetHotState(true); break;
                   case 2: pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0); break;
                   case 3:
                     if (i == 1) {
                       pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
                       pButton->SetArrowPressed(true);
                     }
                     break;
                   case 4: pButton->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0); break;
                   default: break;
                 }
               }
             });
           }});
}

void AddBarCases() {
  AddCase({"Tool bars", "separators", "DoPaint", {"horizontal bar", "vertical bar"},
           CSize(90, 90), [](const Paint& p) {
             ToolBarWindows& w = Windows();
             CExtToolControlBar& bar = p.nState == 0 ? w.topBar : w.leftBar;
             PaintBar(p, bar, {kIcon + 3, 0, kIcon + 4}, [] {});
           }});
  AddCase({"Tool bars", "chevron", "DoPaint", {"empty", "holding buttons"}, CSize(120, 26),
           [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             std::vector<UINT> ids = {kIcon, kIcon + 1, 0, kIcon + 2};
             if (p.nState == 1)
               ids.insert(ids.end(), {kIcon + 3, kIcon + 4, 0, kIcon + 5, kIcon + 6});
             PaintBar(p, bar, ids, [] {}, true);
           }});
  AddCase({"Tool bars", "whole bar", "DoPaint",
           {"docked at the top", "docked at the left", "floating, two rows"}, CSize(200, 200),
           [](const Paint& p) {
             ToolBarWindows& w = Windows();
             CExtToolControlBar& bar =
                 p.nState == 0 ? w.topBar : (p.nState == 1 ? w.leftBar : w.floatBar);
             PaintBar(p, bar, {kIcon, kIcon + 1, 0, kIcon + 2, kText, kIcon + 3}, [&] {
               bar.ButtonAt(1)->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0);
               bar.ButtonAt(3)->AttachMenu(::CreatePopupMenu(), false, true);
               // Floating: wrapped after the separator.
               if (p.nState == 2) bar.ButtonAt(2)->SetWrap(bar.GetWrapMode(), true);
             });
           }});
}

// The customize marks a bar paints over its buttons.
struct CustomizeMarks : CExtToolControlBar {
  static void Set(CExtToolControlBar& bar, int nDragged, int nTarget, int nPosition) {
    CustomizeMarks& marks = static_cast<CustomizeMarks&>(bar);
    marks.m_pDraggedButton = bar.ButtonAt(nDragged);
    marks.m_pDropTargetButton = bar.ButtonAt(nTarget);
    marks.m_nDropPosition = nPosition;
  }
};

void AddCustomizeCases() {
  AddCase({"Tool bars", "customize marks", "DoPaint",
           {"insertion before", "insertion after", "dragged button framed",
            "left bar, insertion after"},
           CSize(110, 90), [](const Paint& p) {
             ToolBarWindows& w = Windows();
             CExtToolControlBar& bar = p.nState == 3 ? w.leftBar : w.topBar;
             PaintBar(p, bar, {kIcon, kIcon + 1, 0, kIcon + 2}, [&] {
               switch (p.nState) {
                 case 0: CustomizeMarks::Set(bar, -1, 1, -1); break;
                 case 1: CustomizeMarks::Set(bar, -1, 3, 1); break;
                 case 2: CustomizeMarks::Set(bar, 1, -1, 0); break;
                 default: CustomizeMarks::Set(bar, 0, 1, 1); break;
               }
             });
             CustomizeMarks::Set(bar, -1, -1, 0);
           }});
  // The cursors of a dragged command, from the library's resources.
  AddCase({"Tool bars", "command drag cursors", "DrawIconEx", {"copy", "move", "no drop"},
           CSize(40, 40), [](const Paint& p) {
             static const UINT kIds[] = {30209, 30211, 30212};
             HCURSOR hCursor = static_cast<HCURSOR>(::LoadImageA(
                 ::GetModuleHandleA(NULL), MAKEINTRESOURCEA(kIds[p.nState]), IMAGE_CURSOR, 32, 32,
                 LR_DEFAULTCOLOR));
             p.dc.FillSolidRect(&p.rc, RGB(255, 255, 255));
             if (hCursor == NULL) return p.CouldNotMake("the cursor");
             ::DrawIconEx(p.dc.GetSafeHdc(), p.rc.left + 4, p.rc.top + 4, hCursor, 32, 32, 0, NULL,
                          DI_NORMAL);
             ::DestroyCursor(hCursor);
           }});
}

// Protected state that a case sets directly: an open editor over a field
// (any child window stands for it; the bar paints the field beneath), the
// pressed part of a slider.
struct FieldLook : CExtBarTextFieldButton {
  static void SetEditor(CExtBarTextFieldButton& field, CWnd* pEditor) {
    static_cast<FieldLook&>(field).m_pCtrl = pEditor;
  }
  static void SetDropped(CExtBarTextFieldButton& field) {
    static_cast<FieldLook&>(field).m_nFieldFlags |= FIELD_DROPPED;
    static_cast<FieldLook&>(field).m_sEditText = field.GetFieldText();
    field.ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
  }
};
struct SliderLook : CExtBarSliderButton {
  static void SetPressedPart(CExtBarSliderButton& slider, int nPart) {
    static_cast<SliderLook&>(slider).m_nPressedPart = nPart;
  }
};

CWnd& EditorStandIn() {
  static CWnd* s_pWnd = [] {
    auto* pWnd = new CWnd;  // lives as long as the program
    pWnd->Attach(NewWindow(Windows().topBar.m_hWnd, 0x7A7F, WS_CHILD));
    return pWnd;
  }();
  return *s_pWnd;
}

// Replaces the bar's buttons by these (the bar owns them).
void SetButtons(CExtToolControlBar& bar, std::initializer_list<CExtBarButton*> buttons) {
  bar.ClearButtons();
  for (CExtBarButton* pButton : buttons) bar.InsertButtonObject(-1, pButton, false);
}

// A split button in one of the states "normal", "hovered", "arrow pressed"
// and "disabled" (0 to 3).
void SetSplitButtonState(CExtBarButton* pButton, int nState) {
  switch (nState) {
    case 1: pButton->SetHotState(true); break;
    case 2:
      pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
      pButton->SetArrowPressed(true);
      break;
    case 3: pButton->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0); break;
    default: break;
  }
}

void AddFieldCases() {
  AddCase({"Tool bars", "text, combo and date fields", "DoPaint",
           {"normal", "hovered", "editing", "dropped down", "disabled"}, CSize(330, 30),
           [](const Paint& p) {
             if (p.nState == 2 && EditorStandIn().GetSafeHwnd() == NULL)
               return p.CouldNotMake("the editor's stand-in");
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {}, [&] {
               auto* pText = new CExtBarTextFieldButton(false, 90, &bar, kField);
               auto* pCombo = new CExtBarTextFieldButton(true, 90, &bar, kField + 1);
               auto* pDate = new CExtBarDateFieldButton(90, &bar, kField + 2);
               pText->SetFieldText("Arial", false);
               pCombo->SetFieldText("12 pt", false);
               pDate->SetFieldText("2026-12-13", false);
               SetButtons(bar, {pText, pCombo, pDate});
               for (CExtBarTextFieldButton* pField :
                    std::initializer_list<CExtBarTextFieldButton*>{pText, pCombo, pDate}) {
                 switch (p.nState) {
                   case 1: pField->SetHotState(true); break;
                   case 2: FieldLook::SetEditor(*pField, &EditorStandIn()); break;
                   case 3:
                     if (pField != pText) FieldLook::SetDropped(*pField);
                     break;
                   case 4: pField->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0); break;
                   default: break;
                 }
               }
             });
             if (EditorStandIn().GetSafeHwnd() != NULL) EditorStandIn().ShowWindow(SW_HIDE);
           }});
  AddCase({"Tool bars", "check and radio buttons", "DoPaint",
           {"unchecked", "checked", "indeterminate", "hovered", "pressed", "disabled",
            "disabled, checked"},
           CSize(150, 30), [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {}, [&] {
               auto* pCheck = new CExtBarCheckBoxButton(&bar, kText);
               auto* pRadio = new CExtBarRadioBoxButton(&bar, kTextOnly);
               SetButtons(bar, {pCheck, pRadio});
               for (CExtBarButton* pButton :
                    std::initializer_list<CExtBarButton*>{pCheck, pRadio}) {
                 const UINT C = CExtBarButton::STYLE_CHECKED, D = CExtBarButton::STYLE_DISABLED;
                 switch (p.nState) {
                   case 1: pButton->ChangeStyleBits(C, 0); break;
                   case 2: pButton->ChangeStyleBits(CExtBarButton::STYLE_INDETERMINATE, 0); break;
                   case 3: pButton->SetHotState(true); break;
                   case 4:
                     pButton->SetHotState(true);
                     pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
                     break;
                   case 5: pButton->ChangeStyleBits(D, 0); break;
                   case 6: pButton->ChangeStyleBits(C | D, 0); break;
                   default: break;
                 }
               }
             });
           }});
  AddCase({"Tool bars", "colour buttons: swatch, frame, letter", "DoPaint",
           {"normal", "hovered", "arrow pressed", "disabled"}, CSize(140, 30),
           [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {}, [&] {
               static const COLORREF kColors[] = {RGB(220, 40, 40), RGB(40, 120, 220),
                                                  RGB(40, 160, 60)};
               std::vector<CExtBarButton*> buttons;
               for (int i = 0; i < 3; ++i)
                 buttons.push_back(new CExtBarColorButton(&bar, kColor + i, 0, kColors[i], 0, 0,
                                                          true, true, NULL, NULL, i));
               bar.ClearButtons();
               for (CExtBarButton* pButton : buttons) {
                 pButton->SetSplitDropDown(true);
                 bar.InsertButtonObject(-1, pButton, false);
                 SetSplitButtonState(pButton, p.nState);
               }
             });
           }});
  AddCase({"Tool bars", "slider button", "DoPaint",
           {"normal", "hovered", "thumb pressed", "arrow pressed", "page pressed", "disabled",
            "no arrows"},
           CSize(190, 30), [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {}, [&] {
               const int nArrow = p.nState == 6 ? 0 : 12;
               auto* pSlider =
                   new CExtBarSliderButton(&bar, kText, 0, 100, 30, 10, nArrow, nArrow, 120, 120);
               SetButtons(bar, {pSlider});
               // A part is pressed under the cursor: the button is hot then.
               if (p.nState >= 1 && p.nState <= 4) pSlider->SetHotState(true);
               switch (p.nState) {
                 case 2: SliderLook::SetPressedPart(*pSlider, CExtBarSliderButton::PART_THUMB); break;
                 case 3:
                   SliderLook::SetPressedPart(*pSlider, CExtBarSliderButton::PART_ARROW_FORWARD);
                   break;
                 case 4:
                   SliderLook::SetPressedPart(*pSlider, CExtBarSliderButton::PART_PAGE_FORWARD);
                   break;
                 case 5: pSlider->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0); break;
                 default: break;
               }
             });
           }});
}

// Undo and redo ------------------------------------------------------------------------------

const char* const kActions[] = {"Typing", "Bold", "Paste", "Delete", "Indent", "Move"};
const int kActionCount = int(sizeof kActions / sizeof kActions[0]);
// The states of the open list: how many actions are selected.
const int kSelectedOfState[] = {0, 1, 3, kActionCount};

CExtBarUndoRedoButton* NewUndoButton(CExtToolControlBar& bar, UINT nID) {
  auto* pButton = new CExtBarUndoRedoButton(&bar, nID, 0);
  for (const char* pszAction : kActions) pButton->m_arrLbItems.Add(pszAction);
  pButton->SetSplitDropDown(true);
  return pButton;
}

// The list's items through its own item drawing, at the list's place in the
// popup's client area (the picture's origin).
void DrawListItems(CDC& dc, CExtPopupMenuWnd& popup, CExtPopupUndoRedoListBox& list) {
  CRect rcList;
  list.GetWindowRect(&rcList);
  popup.ScreenToClient(&rcList);
  CRect rcClient;
  list.GetClientRect(&rcClient);
  const int nSaved = dc.SaveDC();
  dc.SetViewportOrg(rcList.TopLeft());
  dc.IntersectClipRect(&rcClient);
  for (int i = list.GetTopIndex(); i >= 0 && i < list.GetCount(); ++i) {
    CRect rcItem;
    if (list.GetItemRect(i, &rcItem) == LB_ERR || rcItem.top >= rcClient.bottom) break;
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = UINT(list.GetDlgCtrlID());
    dis.itemID = UINT(i);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = list.GetSel(i) > 0 ? ODS_SELECTED : 0;
    dis.hwndItem = list.GetSafeHwnd();
    dis.hDC = dc.GetSafeHdc();
    dis.rcItem = rcItem;
    dis.itemData = ULONG_PTR(list.GetItemData(i));
    list.DrawItem(&dis);
  }
  dc.RestoreDC(nSaved);
}

// The undo button's list, opened by the button of the hidden top bar, with
// the first actions selected: the popup paints its frame and information
// line and the list its items into the picture, as they paint on the screen.
void MakeUndoList(CDC& dc, CSize size, int nState) {
  if (!Windows().IsMade()) {
    PictureFailed("the tool bars' windows could not be made");
    return;
  }
  CExtToolControlBar& bar = Windows().topBar;
  CExtBarUndoRedoButton* pButton = NewUndoButton(bar, kIcon + 7);
  SetButtons(bar, {pButton});
  ::SetWindowPos(bar.m_hWnd, NULL, 0, 0, 60, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  bar.PlaceButtons();
  const auto listOf = []() -> CExtPopupUndoRedoListBox* {
    auto* pPopup = dynamic_cast<CExtPopupUndoRedoMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
    if (pPopup == NULL || !pPopup->IsAnimationFinished()) return NULL;
    return dynamic_cast<CExtPopupUndoRedoListBox*>(CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
  };
  TimedStep step;
  step.pszWhat = "the undo list";
  step.ready = [&] { return listOf() != NULL; };
  step.act = [&] {
    CExtPopupUndoRedoListBox* pList = listOf();
    CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
    pList->SelectUpTo(kSelectedOfState[nState] - 1);
    const int nSaved = dc.SaveDC();
    dc.IntersectClipRect(0, 0, size.cx, size.cy);
    pPopup->PaintContent(dc, false);
    dc.RestoreDC(nSaved);
    DrawListItems(dc, *pPopup, *pList);
  };
  const CRect rcButton = pButton->CalcPaintRect();
  pButton->OpenPopup(CPoint(rcButton.left, rcButton.bottom), false, true);
  // The list tracks on its own once open; the step pictures it when it shows.
  if (!CExtPopupMenuWnd::IsMenuTracking()) {
    PictureFailed("the undo list did not open");
  } else {
    step.Start();
    step.PumpWhile([] { return CExtPopupMenuWnd::IsMenuTracking(); });
    if (step.nTimer != 0) PictureFailed("the undo list closed before its picture was taken");
    step.Stop();
  }
  CExtPopupMenuWnd::CancelMenuTracking();
  PumpUntil("the undo list to close", [] { return !CExtPopupMenuWnd::IsMenuTracking(); });
  bar.ClearButtons();
}

void AddUndoCases() {
  AddCase({"Tool bars", "undo and redo buttons", "DoPaint",
           {"normal", "hovered", "arrow pressed", "disabled"}, CSize(90, 30),
           [](const Paint& p) {
             CExtToolControlBar& bar = Windows().topBar;
             PaintBar(p, bar, {}, [&] {
               CExtBarButton* pUndo = NewUndoButton(bar, kIcon + 7);
               CExtBarButton* pRedo = NewUndoButton(bar, kIcon + 8);
               SetButtons(bar, {pUndo, pRedo});
               for (CExtBarButton* pButton : std::initializer_list<CExtBarButton*>{pUndo, pRedo})
                 SetSplitButtonState(pButton, p.nState);
             });
           }});
  AddCase({"Tool bars", "undo list with its information line", "CExtPopupUndoRedoMenuWnd",
           {"none selected", "one selected", "three selected", "all selected"}, CSize(150, 160),
           [](const Paint& p) { PaintPicture(p, CSize(150, 160), &MakeUndoList); }});
}

// Field resizing -----------------------------------------------------------------------------

// A site in customize mode whose context menu works on one node: the bar
// frames that node's button.
class FramingSite : public CExtCustomizeSite {
 public:
  CExtCustomizeCmdTreeNode* m_pFramed = NULL;
  bool IsCustomizeMode() const override { return true; }
  CExtCustomizeCmdTreeNode* GetExclusiveContext() const override { return m_pFramed; }
};

// The site's frame over a field whose right edge is dragged 30 pixels: the
// frame window printed through its own painting, with its shape and its
// place on the screen, taken while the site's resize loop runs.
struct ResizerFrame {
  std::unique_ptr<painter_cases::Surface> pPixels;
  CRgn shape;
  CRect rcScreen;
};

// The resize loop's frame window: it holds the capture while the loop runs.
HWND ResizerWindow() {
  const HWND hWnd = ::GetCapture();
  char szClass[64] = "";
  if (hWnd == NULL || ::GetClassNameA(hWnd, szClass, int(sizeof szClass)) == 0) return NULL;
  return lstrcmpA(szClass, "Vantrex-CustomizeSite-ResizerWindow") == 0 ? hWnd : NULL;
}

void PrintResizerFrame(HWND hWnd, ResizerFrame& frame) {
  ::GetWindowRect(hWnd, &frame.rcScreen);
  frame.pPixels.reset(new painter_cases::Surface(frame.rcScreen.Width(), frame.rcScreen.Height()));
  if (!frame.pPixels->IsValid() || !frame.shape.CreateRectRgn(0, 0, 0, 0) ||
      ::GetWindowRgn(hWnd, static_cast<HRGN>(frame.shape.GetSafeHandle())) == ERROR)
    frame.pPixels.reset();
  else
    ::SendMessageA(hWnd, WM_PRINTCLIENT, WPARAM(frame.pPixels->dc().GetSafeHdc()), PRF_CLIENT);
}

// Runs the site's resize of the field's right edge: a step moves the
// pointer 30 pixels right once the frame shows, prints the frame once it
// has followed, and ends the loop as a lost capture does.
void TrackResizerFrame(FramingSite& site, CExtToolControlBar& bar, CExtBarTextFieldButton& field,
                       CExtCustomizeCmdTreeNode& node, POINT ptCursor, ResizerFrame& frame) {
  INT nMin = 0, nMax = 0;
  site.GetFieldResizeLimits(&field, &node, nMin, nMax);
  const POINT ptTarget = {ptCursor.x + 30, ptCursor.y};
  LONG nRightTarget = LONG_MIN;
  auto endLoop = [&] {
    ::SetCursorPos(ptCursor.x, ptCursor.y);
    ::ReleaseCapture();
  };
  TimedStep step;
  step.pszWhat = "the resize frame to follow the pointer";
  step.ready = [&] {
    const HWND hWnd = ResizerWindow();
    if (hWnd == NULL) return false;
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    if (nRightTarget == LONG_MIN) nRightTarget = rc.right + 30;
    if (rc.right == nRightTarget) return true;
    // The loop reads the pointer's place from the window system when a move
    // comes, which on a busy machine may still be the older one.
    POINT ptNow;
    if (!::GetCursorPos(&ptNow) || ptNow.x != ptTarget.x || ptNow.y != ptTarget.y)
      ::SetCursorPos(ptTarget.x, ptTarget.y);
    ::PostMessageA(hWnd, WM_MOUSEMOVE, 0, 0);
    return false;
  };
  step.act = [&] {
    PrintResizerFrame(ResizerWindow(), frame);
    endLoop();
  };
  step.giveUp = endLoop;
  step.Start();
  site.TrackFieldResize(1, &bar, &field, &node, nMin, nMax, field.CalcPaintRect());
  if (step.nTimer != 0) PictureFailed("the field's resize ended before its frame was pictured");
  step.Stop();
  ::SetCursorPos(ptCursor.x, ptCursor.y);
}

// A text field selected in customize mode, alone and with the frame of a
// resize that widens it over it.
void MakeFieldInCustomizeMode(CDC& dc, CSize size, int nState) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) {
    PictureFailed("no look is installed");
    return;
  }
  if (!Windows().IsMade()) {
    PictureFailed("the tool bars' windows could not be made");
    return;
  }
  CExtToolControlBar& bar = Windows().topBar;
  FramingSite site;
  CExtCustomizeCmdTreeNode node(kField, kField);
  ResizerFrame frame;
  POINT ptCursor = {0, 0};
  if (nState == 1 && !::GetCursorPos(&ptCursor)) {
    PictureFailed("the pointer's place is not known");
    return;
  }
  bar.SetOwnerCustomizeSite(&site);
  const Paint p{*pPM, dc, CRect(CPoint(0, 0), size), nState};
  PaintBar(p, bar, {kIcon}, [&] {
    auto* pField = new CExtBarTextFieldButton(false, 90, &bar, kField);
    pField->SetFieldText("Arial", false);
    bar.InsertButtonObject(-1, pField, false);
    pField->AssignActiveNode(&node);
    site.m_pFramed = &node;
    if (nState != 1) return;
    bar.PlaceButtons();
    TrackResizerFrame(site, bar, *pField, node, ptCursor, frame);
  });
  bar.SetOwnerCustomizeSite(NULL);
  if (nState != 1) return;
  if (!frame.pPixels) {
    PictureFailed("the resize frame could not be printed");
    return;
  }
  // The frame's pixels through its shape, where it stood over the bar.
  CRect rcInBar(frame.rcScreen);
  bar.ScreenToClient(&rcInBar);
  const int nSaved = dc.SaveDC();
  frame.shape.OffsetRgn(rcInBar.left, rcInBar.top);
  dc.SelectClipRgn(&frame.shape);
  ::BitBlt(dc.GetSafeHdc(), rcInBar.left, rcInBar.top, rcInBar.Width(), rcInBar.Height(),
           frame.pPixels->dc().GetSafeHdc(), 0, 0, SRCCOPY);
  dc.RestoreDC(nSaved);
}

void AddResizerCases() {
  AddCase({"Tool bars", "field in customize mode", "DoPaint, CResizerWnd",
           {"selected", "right edge dragged"}, CSize(190, 30),
           [](const Paint& p) { PaintPicture(p, CSize(190, 30), &MakeFieldInCustomizeMode); }});
}

}  // namespace

PAINTER_CASES(ToolBars) {
  AddButtonCases();
  AddBarCases();
  AddCustomizeCases();
  AddFieldCases();
  AddUndoCases();
  AddResizerCases();
}
