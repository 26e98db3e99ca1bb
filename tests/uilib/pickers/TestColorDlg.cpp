// The colour dialog run modally and driven by real keyboard and mouse input
// from a script: the range message (answered by the test), a hue edit that
// rewrites everything but the HSL edits, a mode change, the preview's lower
// half, the caption rule, Cancel; the control rectangles against the
// template and the anchors on resizing; screenshots in three modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerTestSupport.h"
#include "classlib/CRect.h"
#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextFitCheck.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/pickers/CExtColorDlg.h"

using testing_support::RawKey;
using testing_support::RawMouse;
using testing_support::Script;
using testing_support::CaptureScreen;
using testing_support::DibSurface;
using testing_support::WaitFor;

namespace {

const COLORREF kInit = RGB(200, 40, 90);

// Answers the framework's message boxes with OK and keeps their texts.
struct MessageBoxes {
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> s_texts;
    return s_texts;
  }
  static int Answer(LPCSTR lpszText, UINT, UINT) {
    Texts().push_back(lpszText);
    return IDOK;
  }
  AFX_MESSAGE_BOX_PROC m_pOld;
  MessageBoxes() : m_pOld(AfxSetMessageBoxProc(&Answer)) { Texts().clear(); }
  ~MessageBoxes() { AfxSetMessageBoxProc(m_pOld); }
};

std::string TextOf(HWND hWnd) {
  char sz[256] = {};
  ::GetWindowTextA(hWnd, sz, int(sizeof sz));
  return sz;
}

std::string EditText(CExtColorDlg& dlg, int nChannel) {
  return TextOf(dlg.m_arrEdits[nChannel].m_hWnd);
}

void Type(const char* pszDigits) {
  for (const char* p = pszDigits; *p; ++p) {
    RawKey(WORD(*p), true);
    RawKey(WORD(*p), false);
  }
}

// Focuses a control as the Tab key would (an edit gets its text selected).
void Focus(CExtColorDlg& dlg, CWnd& wnd) {
  ::SendMessage(dlg.m_hWnd, WM_NEXTDLGCTL, WPARAM(wnd.m_hWnd), TRUE);
}

bool Ready(CExtColorDlg& dlg) {
  return dlg.GetSafeHwnd() != NULL && dlg.m_bDialogInitComplete && ::IsWindowVisible(dlg.m_hWnd);
}

POINT ScreenPoint(CWnd& wnd, int x, int y) {
  POINT pt = {x, y};
  ::ClientToScreen(wnd.m_hWnd, &pt);
  return pt;
}

CRect ClientRectOf(CExtColorDlg& dlg, UINT nId) {
  CRect rc;
  ::GetWindowRect(::GetDlgItem(dlg.m_hWnd, int(nId)), &rc);
  ::MapWindowPoints(NULL, dlg.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Runs the dialog with the script; a script that gives up ends the dialog,
// so that a failing step cannot leave the test waiting for ever.
INT_PTR RunScripted(CExtColorDlg& dlg, Script& script) {
  static Script* s_pScript = nullptr;
  static CExtColorDlg* s_pDlg = nullptr;
  s_pScript = &script;
  s_pDlg = &dlg;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    if (s_pScript->Done() && !s_pScript->Succeeded() && s_pDlg->GetSafeHwnd() != NULL)
      s_pDlg->EndDialog(-1);
  });
  const INT_PTR nResult = dlg.DoModal();
  ::KillTimer(NULL, nTimer);
  return nResult;
}

std::string Text(const CRect& rc) {
  return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) +
         "," + std::to_string(rc.bottom);
}

}  // namespace

TEST(ColorDlgTest, ARangeErrorKeepsTheFocusAndAHueEditRewritesAllButTheHslEdits) {
  MessageBoxes boxes;
  CExtColorDlg dlg(kInit, kInit);
  std::string strSaturation, strLightness;
  COLORREF clrExpected = 0;
  Script script({
      [&] { return Ready(dlg); },
      [&] {
        Focus(dlg, dlg.m_arrEdits[CExtColorDlg::CHANNEL_RED]);
        return ::GetFocus() == dlg.m_arrEdits[CExtColorDlg::CHANNEL_RED].m_hWnd;
      },
      [&] {
        Type("300");
        return true;
      },
      [&] { return MessageBoxes::Texts().size() == 1; },
      [&] {
        EXPECT_EQ("Value must be in range 0..255", MessageBoxes::Texts()[0]);
        EXPECT_EQ(dlg.m_arrEdits[CExtColorDlg::CHANNEL_RED].m_hWnd, ::GetFocus());
        // "3" and "30" were taken; "300" was not.
        EXPECT_EQ(RGB(30, 40, 90), dlg.m_clrNew);
        EXPECT_EQ(RGB(30, 40, 90), dlg.m_wndColorCtrl.m_selClrs.m_clrNew);
        Focus(dlg, dlg.m_arrEdits[CExtColorDlg::CHANNEL_HUE]);
        return true;
      },
      [&] {
        if (::GetFocus() != dlg.m_arrEdits[CExtColorDlg::CHANNEL_HUE].m_hWnd)
          return false;
        strSaturation = EditText(dlg, CExtColorDlg::CHANNEL_SATURATION);
        strLightness = EditText(dlg, CExtColorDlg::CHANNEL_LIGHTNESS);
        const double s = std::min((atoi(strSaturation.c_str()) + 0.5) / 255.0, 1.0);
        const double l = std::min((atoi(strLightness.c_str()) + 0.5) / 255.0, 1.0);
        clrExpected = CExtBitmap::HlsToRgb(100.5 / 255.0, l, s);
        Type("100");
        return true;
      },
      [&] { return EditText(dlg, CExtColorDlg::CHANNEL_HUE) == "100"; },
      [&] { return dlg.m_clrNew == clrExpected; },
      [&] {
        RawKey(VK_ESCAPE, true);
        RawKey(VK_ESCAPE, false);
        return true;
      },
  });
  const INT_PTR nResult = RunScripted(dlg, script);
  EXPECT_TRUE(script.Succeeded()) << "stopped at step " << script.StepIndex();
  EXPECT_EQ(IDCANCEL, nResult);
  EXPECT_EQ(1u, MessageBoxes::Texts().size());
  EXPECT_EQ(clrExpected, dlg.m_wndColorCtrl.m_selClrs.m_clrNew);
  EXPECT_EQ(clrExpected, dlg.m_wndColorDiff.m_selClrs.m_clrNew);
}

// Every edit's text, read while the dialog is open.
TEST(ColorDlgTest, AHueEditWritesRgbAndCmyEdits) {
  CExtColorDlg dlg(kInit, kInit);
  std::string strSaturation, strLightness;
  std::vector<std::string> texts;
  COLORREF clrExpected = 0;
  Script script({
      [&] { return Ready(dlg); },
      [&] {
        Focus(dlg, dlg.m_arrEdits[CExtColorDlg::CHANNEL_HUE]);
        return ::GetFocus() == dlg.m_arrEdits[CExtColorDlg::CHANNEL_HUE].m_hWnd;
      },
      [&] {
        strSaturation = EditText(dlg, CExtColorDlg::CHANNEL_SATURATION);
        strLightness = EditText(dlg, CExtColorDlg::CHANNEL_LIGHTNESS);
        const double s = std::min((atoi(strSaturation.c_str()) + 0.5) / 255.0, 1.0);
        const double l = std::min((atoi(strLightness.c_str()) + 0.5) / 255.0, 1.0);
        clrExpected = CExtBitmap::HlsToRgb(40.5 / 255.0, l, s);
        Type("40");
        return true;
      },
      [&] { return dlg.m_clrNew == clrExpected; },
      [&] {
        for (int i = 0; i < CExtColorDlg::CHANNEL_COUNT; ++i)
          texts.push_back(EditText(dlg, i));
        dlg.EndDialog(IDCANCEL);
        return true;
      },
  });
  EXPECT_EQ(IDCANCEL, RunScripted(dlg, script));
  ASSERT_TRUE(script.Succeeded()) << "stopped at step " << script.StepIndex();
  const COLORREF cmy = CExtBitmap::InvertColor(clrExpected);
  const std::vector<std::string> expected = {
      std::to_string(GetRValue(clrExpected)), std::to_string(GetGValue(clrExpected)),
      std::to_string(GetBValue(clrExpected)), std::to_string(GetRValue(cmy)),
      std::to_string(GetGValue(cmy)),         std::to_string(GetBValue(cmy)),
      "40",                                   strSaturation,
      strLightness};
  EXPECT_EQ(expected, texts);
}

TEST(ColorDlgTest, AModeChangeKeepsTheColourAndThePreviewRestoresTheInitialColour) {
  CExtColorDlg dlg(kInit, kInit);
  std::string strRedAfterPreview;
  Script script({
      [&] { return Ready(dlg); },
      [&] {
        Focus(dlg, dlg.m_wndComboMode);
        return ::GetFocus() == dlg.m_wndComboMode.m_hWnd;
      },
      [&] {
        RawKey(VK_F4, true);
        RawKey(VK_F4, false);
        return true;
      },
      [&] { return dlg.m_wndComboMode.GetDroppedState() != FALSE; },
      [&] {
        // The second mode of the dropped list, clicked.
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        if (!::GetComboBoxInfo(dlg.m_wndComboMode.m_hWnd, &info) ||
            !::IsWindowVisible(info.hwndList))
          return false;
        RECT rc = {};
        ::SendMessage(info.hwndList, LB_GETITEMRECT, 1, LPARAM(&rc));
        POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(info.hwndList, &pt);
        RawMouse(pt, 0);
        RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
        RawMouse(pt, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] { return dlg.m_wndColorCtrl.m_nMode == 1; },
      [&] {
        EXPECT_EQ(kInit, dlg.m_wndColorCtrl.m_selClrs.m_clrNew);
        EXPECT_EQ(kInit, dlg.m_wndColorCtrl.m_arrPickers[1]->m_clr);
        Focus(dlg, dlg.m_arrEdits[CExtColorDlg::CHANNEL_RED]);
        return true;
      },
      [&] { return ::GetFocus() == dlg.m_arrEdits[CExtColorDlg::CHANNEL_RED].m_hWnd; },
      [&] {
        Type("0");
        return true;
      },
      [&] { return dlg.m_clrNew == RGB(0, 40, 90); },
      [&] {
        CRect rc;
        dlg.m_wndColorDiff.GetClientRect(&rc);
        const POINT pt = ScreenPoint(dlg.m_wndColorDiff, rc.Width() / 2, 3 * rc.Height() / 4);
        RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
        RawMouse(pt, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] { return dlg.m_clrNew == kInit && !dlg.m_wndColorDiff.m_bTracking; },
      [&] {
        strRedAfterPreview = EditText(dlg, CExtColorDlg::CHANNEL_RED);
        CRect rc;
        dlg.m_btnOK.GetClientRect(&rc);
        const POINT pt = ScreenPoint(dlg.m_btnOK, rc.Width() / 2, rc.Height() / 2);
        RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
        RawMouse(pt, MOUSEEVENTF_LEFTUP);
        return true;
      },
  });
  EXPECT_EQ(IDOK, RunScripted(dlg, script));
  EXPECT_TRUE(script.Succeeded()) << "stopped at step " << script.StepIndex();
  EXPECT_EQ("200", strRedAfterPreview);
  EXPECT_EQ(kInit, dlg.m_clrNew);
}

TEST(ColorDlgTest, TheCaptionShowsTheTextAfterItsLastLineFeed) {
  const struct {
    const char* caption;
    const char* shown;
  } rows[] = {
      {"", "Select color ..."},
      {"Fill colour", "Fill colour"},
      {"Pick\nFill colour", "Fill colour"},
      {"A\nB\nLine colour", "Line colour"},
      {"\nWhole", "\nWhole"},
      {"Nothing after\n", "Select color ..."},
  };
  for (const auto& row : rows) {
    CExtColorDlg dlg(kInit, kInit);
    dlg.m_strCaption = row.caption;
    std::string shown;
    Script script({
        [&] { return Ready(dlg); },
        [&] {
          shown = TextOf(dlg.m_hWnd);
          dlg.EndDialog(IDCANCEL);
          return true;
        },
    });
    EXPECT_EQ(IDCANCEL, RunScripted(dlg, script));
    EXPECT_TRUE(script.Succeeded());
    EXPECT_EQ(row.shown, shown) << "caption " << row.caption;
  }
}

TEST(ColorDlgTest, ControlsStandWhereTheTemplatePutsThemAndFollowTheirAnchors) {
  struct Place {
    UINT id;
    int x, y, cx, cy;
  };
  const Place places[] = {
      {IDC_EXT_COLOR_LABEL_COLORS, 7, 9, 25, 9},   {IDC_EXT_COLOR_PICKER, 7, 25, 139, 130},
      {IDC_EXT_COLOR_LABEL_RED, 149, 26, 35, 10},  {IDC_EXT_COLOR_LABEL_LIGHTNESS, 149, 134, 35, 10},
      {IDC_EXT_COLOR_LABEL_NEW, 149, 152, 35, 10}, {IDC_EXT_COLOR_PREVIEW, 188, 149, 35, 29},
      {IDC_EXT_COLOR_LABEL_CURRENT, 149, 166, 35, 10}, {IDOK, 7, 162, 50, 16},
      {IDCANCEL, 62, 162, 50, 16}};
  const int editTops[] = {24, 36, 49, 65, 77, 90, 106, 119, 132};
  CExtColorDlg dlg(kInit, kInit);
  std::vector<std::pair<CRect, CRect>> placed;  // actual, template
  std::vector<CRect> before, after;
  const UINT moved[] = {IDC_EXT_COLOR_LABEL_COLORS, IDC_EXT_COLOR_COMBO_MODE, IDC_EXT_COLOR_PICKER,
                        IDC_EXT_COLOR_EDIT_RED,     IDC_EXT_COLOR_SPIN_RED,   IDC_EXT_COLOR_PREVIEW,
                        IDOK,                       IDCANCEL};
  int nChildren = 0;
  Script script({
      [&] { return Ready(dlg); },
      [&] {
        for (HWND h = ::GetWindow(dlg.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
          if (::GetDlgCtrlID(h) >= 1)
            ++nChildren;
        // The system maps a control's origin and size, not its corners.
        auto map = [&](int x, int y, int cx, int cy) {
          CRect rc(x, y, cx, cy);
          dlg.MapDialogRect(&rc);
          return CRect(rc.left, rc.top, rc.left + rc.right, rc.top + rc.bottom);
        };
        for (const Place& p : places)
          placed.push_back({ClientRectOf(dlg, p.id), map(p.x, p.y, p.cx, p.cy)});
        for (int i = 0; i < CExtColorDlg::CHANNEL_COUNT; ++i) {
          // The spin takes the right end of its buddy's template rectangle.
          const CRect rcTemplate = map(188, editTops[i], 35, 12);
          const CRect rcEdit = ClientRectOf(dlg, CExtColorDlg::EditId(i));
          const CRect rcSpin = ClientRectOf(dlg, CExtColorDlg::SpinId(i));
          placed.push_back({CRect(rcEdit.left, rcEdit.top, rcTemplate.right, rcEdit.bottom),
                            rcTemplate});
          // The spin stands at the edit's right end, over its border.
          EXPECT_LE(rcSpin.left, rcEdit.right) << "channel " << i;
          EXPECT_GT(rcSpin.left, rcEdit.left) << "channel " << i;
          EXPECT_NEAR(rcTemplate.right, rcSpin.right, 2) << "channel " << i;
        }
        for (UINT id : moved)
          before.push_back(ClientRectOf(dlg, id));
        CRect rcWindow;
        dlg.GetWindowRect(&rcWindow);
        dlg.SetWindowPos(NULL, 0, 0, rcWindow.Width() + 120, rcWindow.Height() + 80,
                         SWP_NOMOVE | SWP_NOZORDER);
        return true;
      },
      [&] {
        for (UINT id : moved)
          after.push_back(ClientRectOf(dlg, id));
        dlg.EndDialog(IDCANCEL);
        return true;
      },
  });
  EXPECT_EQ(IDCANCEL, RunScripted(dlg, script));
  ASSERT_TRUE(script.Succeeded()) << "stopped at step " << script.StepIndex();
  EXPECT_GE(nChildren, 35) << "the template's controls (the label ids are all distinct)";
  for (size_t i = 0; i < placed.size(); ++i)
    EXPECT_EQ(Text(placed[i].second), Text(placed[i].first)) << "row " << i;
  ASSERT_EQ(before.size(), after.size());
  const CSize none(0, 0), right(120, 0), down(0, 80);
  auto shift = [](const CRect& a, const CRect& b) {
    return CSize(b.left - a.left, b.top - a.top);
  };
  auto grow = [](const CRect& a, const CRect& b) { return b.Size() - a.Size(); };
  EXPECT_EQ(none, shift(before[0], after[0])) << "Colors: label";
  EXPECT_EQ(none, shift(before[1], after[1])) << "combo keeps its left";
  EXPECT_EQ(CSize(120, 0), grow(before[1], after[1])) << "combo stretches";
  EXPECT_EQ(none, shift(before[2], after[2])) << "picker";
  EXPECT_EQ(CSize(120, 80), grow(before[2], after[2])) << "picker";
  for (size_t i : {size_t(3), size_t(4), size_t(5)}) {
    EXPECT_EQ(right, shift(before[i], after[i])) << "row " << i;
    EXPECT_EQ(CSize(0, 0), grow(before[i], after[i])) << "row " << i;
  }
  EXPECT_EQ(down, shift(before[6], after[6])) << "OK";
  EXPECT_EQ(down, shift(before[7], after[7])) << "Cancel";
}

TEST(ColorDlgTest, ScreenshotsInThreeModes) {
  CExtColorDlg dlg(RGB(220, 150, 30), RGB(220, 150, 30));  // as the callers pass them
  const int modes[] = {0, 3, 4};
  int nShot = 0;
  std::vector<Script::Step> steps = {[&] { return Ready(dlg); }};
  for (int mode : modes) {
    steps.push_back([&, mode] {
      dlg.m_wndComboMode.SetCurSel(mode);
      dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXT_COLOR_COMBO_MODE, CBN_SELENDOK),
                      LPARAM(dlg.m_wndComboMode.m_hWnd));
      ::RedrawWindow(dlg.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      return true;
    });
    steps.push_back([&, mode] {
      if (dlg.m_wndColorCtrl.m_nMode != mode)
        return false;
      CRect rc;
      dlg.GetWindowRect(&rc);
      DibSurface surface(rc.Width(), rc.Height());
      CaptureScreen(dlg.m_hWnd, surface);
      surface.SavePng("colour-dialog-mode-" + std::to_string(mode) + ".png");
      ++nShot;
      return true;
    });
  }
  steps.push_back([&] {
    dlg.EndDialog(IDCANCEL);
    return true;
  });
  Script script(steps);
  EXPECT_EQ(IDCANCEL, RunScripted(dlg, script));
  EXPECT_TRUE(script.Succeeded());
  EXPECT_EQ(3, nShot);
  EXPECT_EQ(RGB(220, 150, 30), dlg.m_clrNew) << "switching modes keeps the colour";
}

TEST(ColorDlgTest, ScreenshotsInTwoMoreLooks) {
  const struct {
    const char* file;
    CExtPaintManager* (*create)();
  } looks[] = {
      {"colour-dialog-office-2003.png",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"colour-dialog-office-2007-obsidian.png",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_Obsidian); }},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.file);
    g_PaintManager.SelectPainter(look.create());
    {
      CExtColorDlg dlg(RGB(60, 170, 90), RGB(60, 170, 90));
      bool bShot = false;
      Script script({
          [&] { return Ready(dlg); },
          [&] {
            dlg.m_wndComboMode.SetCurSel(1);
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXT_COLOR_COMBO_MODE, CBN_SELENDOK),
                            LPARAM(dlg.m_wndComboMode.m_hWnd));
            ::RedrawWindow(dlg.m_hWnd, NULL, NULL,
                           RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
            return dlg.m_wndColorCtrl.m_nMode == 1;
          },
          [&] {
            CRect rc;
            dlg.GetWindowRect(&rc);
            DibSurface surface(rc.Width(), rc.Height());
            CaptureScreen(dlg.m_hWnd, surface);
            surface.SavePng(look.file);
            bShot = true;
            dlg.EndDialog(IDCANCEL);
            return true;
          },
      });
      EXPECT_EQ(IDCANCEL, RunScripted(dlg, script));
      EXPECT_TRUE(bShot);
    }
    g_PaintManager.SelectPainter(NULL);
  }
}

// Every text whole: no label, edit caption or button of the dialog needs
// more room than its control has at the dialog's font.
TEST(ColorDlgTest, EveryTextIsWhole) {
  CExtColorDlg dlg(kInit, kInit);
  std::string strCut = "not looked at";
  Script script({
      [&] { return Ready(dlg); },
      [&] {
        strCut.clear();
        for (const std::string& line : testing_support::FindCutTexts(dlg.m_hWnd, "colour dialog"))
          strCut += line + "\n";
        dlg.EndDialog(IDCANCEL);
        return true;
      },
  });
  EXPECT_EQ(IDCANCEL, RunScripted(dlg, script));
  EXPECT_EQ("", strCut);
}
