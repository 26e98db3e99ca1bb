// The class library's "holds OLE controls" flag of the frame, its floating
// frames and every window between them and the bars, after each docking
// operation moves a bar that hosts an in-place OLE control: the flag stands
// on exactly the windows that have the control below them.
#include "uilib/docking/CExtControlBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "classlib/COleControlContainer.h"
#include "tests/classlib/FakeOleControl.h"
#include "tests/support/TestSupport.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

namespace {

// {6C1D7A20-2B5E-4E27-9C61-4F0A8E1B3D01}
const CLSID CLSID_DockedControl = {0x6c1d7a20, 0x2b5e, 0x4e27, {0x9c, 0x61, 0x4f, 0x0a, 0x8e, 0x1b, 0x3d, 0x01}};
// {6C1D7A21-2B5E-4E27-9C61-4F0A8E1B3D01}
const IID DIID_DockedControlEvents = {0x6c1d7a21, 0x2b5e, 0x4e27, {0x9c, 0x61, 0x4f, 0x0a, 0x8e, 0x1b, 0x3d, 0x01}};

class DockedControl : public FakeOleControl {
 public:
  DockedControl() : FakeOleControl(CLSID_DockedControl, DIID_DockedControlEvents) {}
};

bool HasOleFlag(HWND hWnd) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  return pWnd != NULL && (pWnd->m_nFlags & WF_OLECTLCONTAINER) != 0;
}

class OleFlagsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxEnableControlContainer();
    static FakeClassFactory<DockedControl> factory;
    ASSERT_EQ(S_OK, CoRegisterClassObject(CLSID_DockedControl, &factory, CLSCTX_INPROC_SERVER,
                                          REGCLS_MULTIPLEUSE, &s_dwCookie));
  }
  static void TearDownTestSuite() { CoRevokeClassObject(s_dwCookie); }

  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 760, 560)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(m_slider.Create(m_pFrame));
    const UINT ids[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                         AFX_IDW_DOCKBAR_RIGHT};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(m_areas[i].Create(m_pFrame, &m_slider, ids[i]));
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    testing_support::PumpMessages(20);
  }
  CExtControlBar* NewBar(UINT nID, UINT nSide, const char* lpszName) {
    CExtControlBar* pBar = new CExtControlBar;
    pBar->m_bAutoDelete = TRUE;
    EXPECT_TRUE(pBar->Create(lpszName, m_pFrame, nID,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_TRUE(pBar->DockIntoFrameSide(nSide, false));
    Settle();
    return pBar;
  }
  void Settle() {
    m_pFrame->RecalcLayout();
    testing_support::PumpMessages(30);
  }
  // Every window with a window object below the frame and below each of
  // its floating frames that hold a bar: the flag is set exactly where the
  // control lies below.
  void ExpectFlagsFollowTheControl(const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(::IsWindow(m_control.m_hWnd));
    std::vector<HWND> tops = {m_pFrame->m_hWnd};
    for (POSITION pos = m_pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;) {
      CControlBar* pBar = static_cast<CControlBar*>(m_pFrame->m_listControlBars.GetNext(pos));
      CFrameWnd* pParent = pBar->GetParentFrame();
      if (pBar->IsDockBar() || pParent == NULL || pParent == m_pFrame) continue;
      if (std::find(tops.begin(), tops.end(), pParent->m_hWnd) == tops.end())
        tops.push_back(pParent->m_hWnd);
    }
    int nFlagged = 0;
    for (HWND hTop : tops) {
      std::vector<HWND> windows = {hTop};
      for (size_t i = 0; i < windows.size(); ++i) {
        for (HWND h = ::GetWindow(windows[i], GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
          if (h != m_control.m_hWnd && CWnd::FromHandlePermanent(h) != NULL) windows.push_back(h);
      }
      for (HWND h : windows) {
        const bool bAbove = ::IsChild(h, m_control.m_hWnd) != FALSE;
        char szClass[64] = "";
        ::GetClassNameA(h, szClass, sizeof szClass);
        EXPECT_EQ(bAbove, HasOleFlag(h))
            << "window " << h << " of class " << szClass << (bAbove ? " holds" : " lacks")
            << " the control";
        if (HasOleFlag(h)) ++nFlagged;
      }
    }
    EXPECT_GE(nFlagged, 2) << "at least the top window and the bar";
  }

  static DWORD s_dwCookie;
  CFrameWnd* m_pFrame = NULL;
  CExtDynAutoHideSlider m_slider;
  CExtDynAutoHideArea m_areas[4];
  CWnd m_control;
};

DWORD OleFlagsTest::s_dwCookie = 0;

}  // namespace

TEST_F(OleFlagsTest, EachOperationLeavesTheFlagOnTheWindowsAboveTheControl) {
  CExtControlBar* O = NewBar(0x5201, AFX_IDW_DOCKBAR_LEFT, "ole");
  CExtControlBar* P = NewBar(0x5202, AFX_IDW_DOCKBAR_BOTTOM, "plain");
  ASSERT_TRUE(m_control.CreateControl(CLSID_DockedControl, "control", WS_CHILD | WS_VISIBLE,
                                      CRect(0, 0, 60, 40), O, 1));
  ASSERT_NE(nullptr, m_control.m_pCtrlSite);
  // The control came after the docking: no operation has run yet.
  CExtControlBar::SyncOleContainerFlags(m_pFrame);
  ExpectFlagsFollowTheControl("docked on the left");

  const struct {
    const char* name;
    bool (*apply)(CExtControlBar* O, CExtControlBar* P, CExtDynAutoHideSlider* pSlider);
  } kSteps[] = {
      {"floated", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider*) {
         O->FloatAt(420, 260, CBRS_ALIGN_TOP);
         return O->IsInFloatingFrame();
       }},
      {"the plain bar docked into the floating frame's side",
       [](CExtControlBar* O, CExtControlBar* P, CExtDynAutoHideSlider*) {
         return O->DockIntoSide(P, true, false, NULL);
       }},
      {"docked on the right", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider*) {
         return O->DockIntoFrameSide(AFX_IDW_DOCKBAR_RIGHT, false);
       }},
      {"the plain bar docked beside it", [](CExtControlBar* O, CExtControlBar* P, CExtDynAutoHideSlider*) {
         return O->DockBesideBar(P, AFX_IDW_DOCKBAR_LEFT, 50);
       }},
      {"the plain bar tabbed with it", [](CExtControlBar* O, CExtControlBar* P, CExtDynAutoHideSlider*) {
         return O->DockIntoTabbedContainer(P, -1, NULL, true);
       }},
      {"floated out of the tabs", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider*) {
         O->FloatAt(300, 200, CBRS_ALIGN_TOP);
         return O->IsInFloatingFrame();
       }},
      {"docked at the top", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider*) {
         return O->DockIntoFrameSide(AFX_IDW_DOCKBAR_TOP, false);
       }},
      {"auto-hidden", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider*) {
         return O->SetAutoHide(true, 0, true, true);
       }},
      {"slid out", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider* pSlider) {
         return pSlider->Activate(O, true, false, false);
       }},
      {"slid in", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider* pSlider) {
         return pSlider->Activate(O, false, false, false) || !pSlider->IsShown();
       }},
      {"docked again", [](CExtControlBar* O, CExtControlBar*, CExtDynAutoHideSlider*) {
         return O->SetAutoHide(false);
       }},
  };
  for (const auto& step : kSteps) {
    ASSERT_TRUE(step.apply(O, P, &m_slider)) << step.name;
    Settle();
    ExpectFlagsFollowTheControl(step.name);
  }
}
