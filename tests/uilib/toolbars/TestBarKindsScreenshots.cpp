// Screenshots for people to look at, in three looks: a tool bar with every
// kind of field and button, a date field's open calendar and an undo
// button's open list. Each also checks the pixels that show the kinds are
// painted by their own code.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarCheckBoxButton.h"
#include "uilib/toolbars/CExtBarDateFieldButton.h"
#include "uilib/toolbars/CExtBarUndoRedoButton.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::DibSurface;
using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

const UINT kIdShotPlain = 0x6801, kIdShotText = 0x6802, kIdShotCombo = 0x6803, kIdShotDate = 0x6804,
           kIdShotCheck = 0x6805, kIdShotRadio = 0x6806, kIdShotColor = 0x6807, kIdShotSlider = 0x6808,
           kIdShotUndo = 0x6809;
const COLORREF kSwatch = RGB(200, 30, 30);

const struct {
  const char* name;
  CExtPaintManager* (*make)();
} kLooks[] = {
    {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
    {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
    {"office2007-luna",
     [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
};

class BarKindsScreenshotTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "bar-kinds-profile";
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 760, 480)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    const struct {
      UINT nID;
      const char* text;
    } kCommands[] = {{kIdShotPlain, "Plain"},   {kIdShotText, NULL},      {kIdShotCombo, NULL},
                     {kIdShotDate, NULL},     {kIdShotCheck, "Bold"},   {kIdShotRadio, "Left"},
                     {kIdShotColor, NULL},    {kIdShotSlider, "Zoom"}, {kIdShotUndo, "Undo"}};
    for (const auto& c : kCommands) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, c.nID);
      ASSERT_NE(nullptr, pCmd);
      if (c.text != NULL) pCmd->m_sToolbarText = c.text;
    }
    g_CmdManager->FindCommand(kProfile, kIdShotDate)->SetDateFieldKind(true);
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("tool bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kIdShotPlain};
    ASSERT_TRUE(m_pBar->InitButtonsFromIds(ids, 1));
    auto* pText = new CExtBarTextFieldButton(false, 80, m_pBar, kIdShotText);
    auto* pCombo = new CExtBarTextFieldButton(true, 80, m_pBar, kIdShotCombo);
    m_pDate = new CExtBarDateFieldButton(90, m_pBar, kIdShotDate);
    pText->SetFieldText("Text", false);
    pCombo->SetFieldText("Combo", false);
    m_pDate->SetFieldText("2026-12-13", false);
    auto* pCheck = new CExtBarCheckBoxButton(m_pBar, kIdShotCheck);
    pCheck->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0);
    auto* pRadio = new CExtBarRadioBoxButton(m_pBar, kIdShotRadio);
    m_pColor = new CExtBarColorButton(m_pBar, kIdShotColor, 0, kSwatch, 0);
    m_pColor->SetSplitDropDown(true);
    auto* pSlider = new CExtBarSliderButton(m_pBar, kIdShotSlider, 0, 100, 40, 10, 12, 12, 100, 100);
    m_pUndo = new CExtBarUndoRedoButton(m_pBar, kIdShotUndo, 0);
    for (const char* pszAction : {"Typing", "Bold", "Paste", "Delete", "Indent", "Move"})
      m_pUndo->m_arrLbItems.Add(pszAction);
    m_pUndo->SetSplitDropDown(true);
    for (CExtBarButton* pButton : std::initializer_list<CExtBarButton*>{
             pText, pCombo, m_pDate, pCheck, pRadio, m_pColor, pSlider, m_pUndo})
      ASSERT_TRUE(m_pBar->InsertButtonObject(-1, pButton, false));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    g_PaintManager.SelectPainter(NULL);
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }
  void Show(CExtPaintManager* pPM) {
    // The pointer rests away from the frame, so no button shows hovered or
    // opens a tip over what the pictures check.
    const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    RawMouse(CPoint(cx - 4, cy - 4), 0);
    g_PaintManager.SelectPainter(pPM);
    m_pFrame->RecalcLayout();
    m_pBar->RedrawBar();
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  // A client rectangle of the bar in the frame window's coordinates.
  CRect InFrame(CRect rc) {
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    m_pBar->ClientToScreen(&rc);
    rc.OffsetRect(-rcFrame.left, -rcFrame.top);
    return rc;
  }

  CFrameWnd* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
  CExtBarDateFieldButton* m_pDate = NULL;
  CExtBarColorButton* m_pColor = NULL;
  CExtBarUndoRedoButton* m_pUndo = NULL;
};

}  // namespace

TEST_F(BarKindsScreenshotTest, AToolBarWithEveryKindOfFieldAndButton) {
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    Show(look.make());
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    DibSurface surface(rcFrame.Width(), rcFrame.Height());
    // The colour button shows its swatch; the screen may show the new look
    // only once the painting has reached it.
    const CRect rcColor = InFrame(m_pColor->CalcPaintRect());
    const CRect rcColorMain(rcColor.left, rcColor.top,
                            InFrame(m_pColor->DropDownArea()).left, rcColor.bottom);
    WaitFor([&] {
      testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
      return surface.Pixel(rcColorMain.CenterPoint().x, rcColorMain.CenterPoint().y) == kSwatch;
    });
    surface.SavePng(std::string("toolbar-button-kinds-") + look.name + ".png");
    EXPECT_EQ(kSwatch, surface.Pixel(rcColorMain.CenterPoint().x, rcColorMain.CenterPoint().y));
    // Every button stands in the bar, side by side.
    for (int i = 1; i < m_pBar->CountButtons() - 1; ++i)
      EXPECT_LE(m_pBar->ButtonAt(i)->CalcPaintRect().right,
                m_pBar->ButtonAt(i + 1)->CalcPaintRect().left + 1)
          << i;
    // The field's inside is not the bar.
    const CRect rcField = InFrame(m_pDate->GetEditRect(m_pDate->CalcPaintRect()));
    const CRect rcLast = InFrame(m_pBar->ButtonAt(m_pBar->CountButtons() - 1)->CalcPaintRect());
    EXPECT_NE(surface.Pixel(rcLast.right + 3, rcLast.top + 2),
              surface.Pixel(rcField.right - 2, rcField.CenterPoint().y));
  }
}

TEST_F(BarKindsScreenshotTest, ADateFieldsOpenCalendar) {
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    Show(look.make());
    bool bShot = false;
    COLORREF clrInside = 0, clrOutside = 0;
    Script script({[&] {
                     CPoint pt = m_pDate->GetDropButtonRect(m_pDate->CalcPaintRect()).CenterPoint();
                     m_pBar->ClientToScreen(&pt);
                     RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
                     RawMouse(pt, MOUSEEVENTF_LEFTUP);
                     return true;
                   },
                   [&] {
                     auto* pPopup = dynamic_cast<CExtPopupDatePickerMenuWnd*>(
                         CExtPopupMenuWnd::GetTrackedMenu());
                     if (pPopup == NULL || pPopup->GetPicker() == NULL ||
                         !pPopup->IsAnimationFinished())
                       return false;
                     pPopup->RedrawWindow(NULL, NULL,
                                          RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                     // The frame and the calendar below the field, as a user sees them.
                     CRect rcFrame, rcPopup;
                     m_pFrame->GetWindowRect(&rcFrame);
                     pPopup->GetWindowRect(&rcPopup);
                     DibSurface surface(rcFrame.Width(), rcFrame.Height());
                     testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
                     surface.SavePng(std::string("toolbar-date-calendar-") + look.name + ".png");
                     // The popup covers the frame's window below the field.
                     const CPoint ptIn(rcPopup.CenterPoint() - rcFrame.TopLeft());
                     clrInside = surface.Pixel(ptIn.x, ptIn.y);
                     clrOutside = surface.Pixel(ptIn.x, rcPopup.bottom - rcFrame.top + 20);
                     bShot = true;
                     CExtPopupMenuWnd::CancelMenuTracking();
                     return true;
                   }});
    ASSERT_TRUE(script.Pump([] { return !CExtPopupMenuWnd::IsMenuTracking(); }))
        << "stopped at step " << script.StepIndex();
    EXPECT_TRUE(bShot);
    EXPECT_NE(clrInside, clrOutside);
  }
}

// The list open under the undo button, the pointer over the third action:
// the first three rows in the selection colour, the rest in the window
// colour, and the information line on the menu background with its text.
TEST_F(BarKindsScreenshotTest, AnUndoButtonsOpenList) {
  DWORD dwLastClick = 0;
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    Show(look.make());
    CExtPaintManager* pPM = g_PaintManager.GetManager();
    ASSERT_NE(nullptr, pPM);
    CExtPopupUndoRedoMenuWnd* pPopup = NULL;
    CExtPopupUndoRedoListBox* pList = NULL;
    const auto itemPoint = [&](int nItem) {
      CRect rc;
      pList->GetItemRect(nItem, &rc);
      pList->ClientToScreen(&rc);
      return CPoint(rc.CenterPoint());
    };
    bool bShot = false;
    // A click at the place of the last one soon after would be a double click.
    Script script({[&] { return ::GetTickCount() - dwLastClick > ::GetDoubleClickTime() + 50; },
                   [&] {
                     CPoint pt = m_pUndo->DropDownArea().CenterPoint();
                     m_pBar->ClientToScreen(&pt);
                     RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
                     RawMouse(pt, MOUSEEVENTF_LEFTUP);
                     dwLastClick = ::GetTickCount();
                     return true;
                   },
                   [&] {
                     pPopup = dynamic_cast<CExtPopupUndoRedoMenuWnd*>(
                         CExtPopupMenuWnd::GetTrackedMenu());
                     if (pPopup == NULL || !pPopup->IsAnimationFinished() ||
                         pPopup->GetInnerControl() == NULL)
                       return false;
                     pList = dynamic_cast<CExtPopupUndoRedoListBox*>(
                         CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
                     return pList != NULL && pList->GetCount() == 6;
                   },
                   [&] {
                     RawMouse(itemPoint(2), 0);
                     return true;
                   },
                   [&] { return pPopup->m_nSelCount == 3; },
                   [&] {
                     pPopup->RedrawWindow(NULL, NULL,
                                          RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                     CRect rcFrame;
                     m_pFrame->GetWindowRect(&rcFrame);
                     DibSurface surface(rcFrame.Width(), rcFrame.Height());
                     testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
                     surface.SavePng(std::string("toolbar-undo-list-") + look.name + ".png");
                     const COLORREF clrSelected = pPM->ColorByIndex(COLOR_HIGHLIGHT, m_pUndo);
                     const COLORREF clrPlain = pPM->ColorByIndex(COLOR_WINDOW, m_pUndo);
                     for (int i = 0; i < pList->GetCount(); ++i) {
                       CRect rc;
                       pList->GetItemRect(i, &rc);
                       pList->ClientToScreen(&rc);
                       rc.OffsetRect(-rcFrame.TopLeft());
                       EXPECT_EQ(i < 3 ? clrSelected : clrPlain,
                                 surface.Pixel(rc.left + 1, rc.CenterPoint().y))
                           << "row " << i;
                     }
                     CRect rcInfo(pPopup->m_rcInfo);
                     pPopup->ClientToScreen(&rcInfo);
                     rcInfo.OffsetRect(-rcFrame.TopLeft());
                     EXPECT_EQ(pPM->GetMenuBackgroundColor(pPopup),
                               surface.Pixel(rcInfo.left + 1, rcInfo.top + 1));
                     int nText = 0;
                     for (int x = rcInfo.left + 4; x < rcInfo.right - 4; ++x)
                       if (surface.Pixel(x, rcInfo.CenterPoint().y) !=
                           surface.Pixel(rcInfo.left + 1, rcInfo.top + 1))
                         ++nText;
                     EXPECT_GT(nText, 5) << "the line shows its text";
                     bShot = true;
                     // Esc closes the list as a user does.
                     RawKey(VK_ESCAPE, true);
                     RawKey(VK_ESCAPE, false);
                     return true;
                   }});
    ASSERT_TRUE(script.Pump([] { return !CExtPopupMenuWnd::IsMenuTracking(); }))
        << "stopped at step " << script.StepIndex();
    EXPECT_TRUE(bShot);
    RawMouse({5, 5}, 0);
  }
}
