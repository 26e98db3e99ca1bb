// Date field buttons of tool bars, driven with real input: the calendar
// drops down from the field's button, one month with the default style and
// selections to the receiver without a site; the site's layout, filling and
// selection hooks with one; the calendar's month list used without closing
// the popup; the site's button for date field nodes.
#include "uilib/toolbars/CExtBarDateFieldButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/pickers/CExtDatePickerHeaderPopupWnd.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::RawMouse;
using testing_support::Script;
using testing_support::WaitFor;

namespace {

const UINT kIdDateA = 0x6701, kIdDate = 0x6702;
typedef CExtCustomizeCmdTreeNode Node;
typedef CExtDatePickerWnd::SELECTION_NOTIFICATION Record;

// A frame that records the calendar's messages it is sent.
class CDateFrame : public CFrameWnd {
 public:
  int nInitMessages = 0;
  int nFinalRecords = 0;
  LPARAM lLastCookie = -1;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtPopupInplaceDatePicker::g_nMsgPopupDatePickerInitContent) ++nInitMessages;
    if (message == CExtDatePickerWnd::g_nMsgSelectionNotification && wParam != 0 &&
        reinterpret_cast<const Record*>(wParam)->IsFinal()) {
      ++nFinalRecords;
      lLastCookie = reinterpret_cast<const Record*>(wParam)->m_lParamCookie;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class CDateSite : public CExtCustomizeSite {
 public:
  int nInits = 0, nSelections = 0;
  bool GetDatePickerPopupLayout(CExtBarButton*, Node*, CSize& sizeGrid, DWORD&) override {
    sizeGrid = CSize(2, 1);
    return true;
  }
  bool InitDatePickerPopup(CExtBarButton*, Node*, CExtDatePickerWnd* pPicker) override {
    ++nInits;
    pPicker->SetCurrentMonth(2021, 3, 1, false);
    return true;
  }
  bool OnDatePickerSelection(CExtBarButton*, Node*, const Record*) override {
    ++nSelections;
    return true;
  }
};

CExtPopupDatePickerMenuWnd* OpenCalendar() {
  auto* pPopup = dynamic_cast<CExtPopupDatePickerMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
  if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL || !pPopup->IsAnimationFinished() ||
      pPopup->GetPicker() == NULL)
    return NULL;
  return pPopup;
}

// The screen centre of the 15th of the first month shown.
POINT MidMonthDay(CExtPopupInplaceDatePicker* pPicker) {
  const CExtDatePickerWnd::MONTH_INFO* pMonth = pPicker->GetMonthAt(0);
  CPoint pt(0, 0);
  for (const auto& cell : pMonth->m_arrDays)
    if (cell.m_dt.GetStatus() == COleDateTime::valid && cell.m_dt.GetMonth() == pMonth->m_nMonth &&
        cell.m_dt.GetDay() == 15)
      pt = cell.m_rcCell.CenterPoint();
  pPicker->ClientToScreen(&pt);
  return pt;
}

CExtDatePickerHeaderPopupWnd* FindMonthList() {
  struct Finder {
    static BOOL CALLBACK Check(HWND hWnd, LPARAM lParam) {
      CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
      if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtDatePickerHeaderPopupWnd)) &&
          ::IsWindowVisible(hWnd)) {
        *reinterpret_cast<CExtDatePickerHeaderPopupWnd**>(lParam) =
            static_cast<CExtDatePickerHeaderPopupWnd*>(pWnd);
        return FALSE;
      }
      return TRUE;
    }
  };
  CExtDatePickerHeaderPopupWnd* pFound = NULL;
  ::EnumThreadWindows(::GetCurrentThreadId(), &Finder::Check, LPARAM(&pFound));
  return pFound;
}

class DateFieldButtonTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "date-field-profile";
  void SetUp() override {
    m_pFrame = new CDateFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kIdDateA, kIdDate}) ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, nID));
    g_CmdManager->FindCommand(kProfile, kIdDate)->SetDateFieldKind(true);
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("tool bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kIdDateA};
    ASSERT_TRUE(m_pBar->InitButtonsFromIds(ids, 1));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pButton = new CExtBarDateFieldButton(120, m_pBar, kIdDate);
    m_pButton->m_lParamDateCookie = 0x2468;
    ASSERT_TRUE(m_pBar->InsertButtonObject(-1, m_pButton, false));
    m_pFrame->RecalcLayout();
    m_pBar->UpdateWindow();
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    if (::IsWindow(m_pBar->GetSafeHwnd())) m_pBar->SetOwnerCustomizeSite(NULL);
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }
  POINT DropButton() {
    CPoint pt = m_pButton->GetDropButtonRect(m_pButton->CalcPaintRect()).CenterPoint();
    m_pBar->ClientToScreen(&pt);
    return pt;
  }
  // Steps that press and release the left button at a point.
  static std::vector<Script::Step> ClickSteps(std::function<POINT()> where) {
    auto pt = std::make_shared<POINT>();
    return {[=] {
              *pt = where();
              RawMouse(*pt, MOUSEEVENTF_LEFTDOWN);
              return true;
            },
            [=] {
              RawMouse(*pt, MOUSEEVENTF_LEFTUP);
              return true;
            }};
  }
  static std::vector<Script::Step> Join(std::vector<std::vector<Script::Step>> parts) {
    std::vector<Script::Step> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  CDateSite m_site;
  CDateFrame* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
  CExtBarDateFieldButton* m_pButton = NULL;
};

// What a test reads from the open calendar.
struct Seen {
  CSize sizeGrid{0, 0};
  DWORD dwStyle = 0;
  LPARAM lCookie = 0;
  CRect rcPicker, rcPopupClient;
  bool bDropped = false;
  int nMonth = 0;
};

}  // namespace

TEST_F(DateFieldButtonTest, WithoutASiteOneMonthDropsDownAndSelectionsReachTheReceiver) {
  Seen seen;
  CExtPopupInplaceDatePicker* pPicker = NULL;
  Script script(Join({ClickSteps([this] { return DropButton(); }),
                      {[&] {
                        CExtPopupDatePickerMenuWnd* pPopup = OpenCalendar();
                        if (pPopup == NULL) return false;
                        pPicker = pPopup->GetPicker();
                        seen.sizeGrid = pPopup->m_sizeMonthGrid;
                        seen.dwStyle = pPicker->GetDatePickerStyle();
                        seen.lCookie = pPopup->m_lParamCookie;
                        seen.bDropped = m_pButton->IsDroppedDown();
                        pPicker->GetWindowRect(&seen.rcPicker);
                        pPopup->GetClientRect(&seen.rcPopupClient);
                        pPopup->ClientToScreen(&seen.rcPopupClient);
                        return true;
                      }},
                      ClickSteps([&] { return MidMonthDay(pPicker); })}));
  ASSERT_TRUE(script.Pump([&] { return !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "stopped at step " << script.StepIndex();
  EXPECT_EQ(CSize(1, 1), seen.sizeGrid);
  EXPECT_EQ(DWORD(0x1E17), seen.dwStyle);
  EXPECT_EQ(0x2468, seen.lCookie);
  EXPECT_TRUE(seen.bDropped);
  // One month's size, and the calendar fills the popup: no margin.
  CExtDatePickerWnd measure;
  SIZE sizeOne = {0, 0};
  measure.CalcSizeForGrid(&sizeOne, CSize(1, 1));
  EXPECT_EQ(CSize(sizeOne), seen.rcPicker.Size());
  EXPECT_EQ(seen.rcPopupClient, seen.rcPicker);
  // The final selection went to the receiver, with the button's cookie.
  EXPECT_EQ(1, m_pFrame->nFinalRecords);
  EXPECT_EQ(0x2468, m_pFrame->lLastCookie);
  EXPECT_EQ(0, m_pFrame->nInitMessages) << "the button always answers the init itself";
  EXPECT_FALSE(m_pButton->IsDroppedDown());
}

TEST_F(DateFieldButtonTest, TheSiteShapesFillsAndTakesTheCalendar) {
  m_pBar->SetOwnerCustomizeSite(&m_site);
  Seen seen;
  CExtPopupInplaceDatePicker* pPicker = NULL;
  Script script(Join({ClickSteps([this] { return DropButton(); }),
                      {[&] {
                        CExtPopupDatePickerMenuWnd* pPopup = OpenCalendar();
                        if (pPopup == NULL) return false;
                        pPicker = pPopup->GetPicker();
                        seen.sizeGrid = pPopup->m_sizeMonthGrid;
                        seen.nMonth = pPicker->GetCurrentMonth().GetMonth();
                        pPicker->GetWindowRect(&seen.rcPicker);
                        pPopup->GetClientRect(&seen.rcPopupClient);
                        pPopup->ClientToScreen(&seen.rcPopupClient);
                        return true;
                      }},
                      ClickSteps([&] { return MidMonthDay(pPicker); })}));
  ASSERT_TRUE(script.Pump([&] { return !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "stopped at step " << script.StepIndex();
  // Two months side by side, exactly, with no margin.
  EXPECT_EQ(CSize(2, 1), seen.sizeGrid);
  CExtDatePickerWnd measure;
  SIZE sizeTwo = {0, 0}, sizeOne = {0, 0};
  measure.CalcSizeForGrid(&sizeTwo, CSize(2, 1));
  measure.CalcSizeForGrid(&sizeOne, CSize(1, 1));
  EXPECT_GT(sizeTwo.cx, 2 * sizeOne.cx - sizeOne.cx / 2);
  EXPECT_EQ(CSize(sizeTwo), seen.rcPicker.Size());
  EXPECT_EQ(seen.rcPopupClient, seen.rcPicker);
  // The site filled it and took the selection: the receiver heard nothing.
  EXPECT_EQ(1, m_site.nInits);
  EXPECT_EQ(3, seen.nMonth);
  EXPECT_GE(m_site.nSelections, 1);
  EXPECT_EQ(0, m_pFrame->nFinalRecords);
  EXPECT_EQ(0, m_pFrame->nInitMessages);
}

TEST_F(DateFieldButtonTest, TheMonthListIsUsedWithoutClosingThePopup) {
  CExtPopupInplaceDatePicker* pPicker = NULL;
  int nMonthBefore = 0;
  POINT ptList = {0, 0};
  bool bOpenAfterList = false;
  int nMonthAfter = 0;
  Script script(Join({ClickSteps([this] { return DropButton(); }),
                      {[&] {
                         CExtPopupDatePickerMenuWnd* pPopup = OpenCalendar();
                         if (pPopup == NULL) return false;
                         pPicker = pPopup->GetPicker();
                         nMonthBefore = pPicker->GetCurrentMonth().GetMonth();
                         // A press on the month's caption opens the list.
                         CPoint pt = pPicker->GetMonthAt(0)->m_rcCaption.CenterPoint();
                         pPicker->ClientToScreen(&pt);
                         RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
                         return true;
                       },
                       [&] {
                         CExtDatePickerHeaderPopupWnd* pList = FindMonthList();
                         if (pList == NULL) return false;
                         // Two rows below the middle one: two months on.
                         CRect rc;
                         pList->GetWindowRect(&rc);
                         ptList = CPoint(rc.CenterPoint().x, rc.top + rc.Height() * 11 / 14);
                         RawMouse(ptList, 0);
                         return true;
                       },
                       [&] {
                         RawMouse(ptList, MOUSEEVENTF_LEFTUP);
                         return true;
                       },
                       [&] {
                         if (FindMonthList() != NULL) return false;
                         bOpenAfterList = OpenCalendar() != NULL;
                         nMonthAfter = pPicker->GetCurrentMonth().GetMonth();
                         CExtPopupMenuWnd::CancelMenuTracking();
                         return true;
                       }}}));
  ASSERT_TRUE(script.Pump([&] { return !CExtPopupMenuWnd::IsMenuTracking(); }))
      << "stopped at step " << script.StepIndex();
  EXPECT_TRUE(bOpenAfterList);
  EXPECT_NE(nMonthBefore, nMonthAfter) << "the list chose another month";
  EXPECT_EQ(0, m_pFrame->nFinalRecords) << "a month from the list selects no day";
}

TEST_F(DateFieldButtonTest, TheSiteMakesDateFieldButtonsForDateNodes) {
  ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  for (DWORD dwFlags : {DWORD(0), DWORD(Node::FLAG_FIELD_READ_ONLY)}) {
    SCOPED_TRACE(dwFlags);
    Node node(kIdDate, kIdDate, NULL, dwFlags);
    node.SetFieldWidth(88);
    node.SetDropDownWidth(140);
    std::unique_ptr<CExtBarButton> pTBB(m_site.CreateButtonForNode(m_pBar, NULL, &node));
    auto* pField = dynamic_cast<CExtBarDateFieldButton*>(pTBB.get());
    ASSERT_NE(nullptr, pField);
    EXPECT_TRUE(pField->IsComboField());
    EXPECT_EQ(88, pField->GetFieldWidth());
    EXPECT_EQ(140, pField->m_nDropDownWidth);
    EXPECT_EQ(dwFlags == 0, pField->IsTextEditable());
    EXPECT_EQ(CSize(0, 0), pField->GetDropDownSize());
  }
}
