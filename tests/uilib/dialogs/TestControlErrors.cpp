// An error inside a themed control's message handling is reported through
// the framework, where every window's messages enter, and answered with the
// message's neutral result: never swallowed in silence by the control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/AfxCore.h"
#include "classlib/CException.h"
#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtSliderWnd.h"
#include "uilib/dialogs/CExtSpinWnd.h"

using dialog_tests::ScopedPainter;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

namespace {

std::vector<std::string>& Reports() {
  static std::vector<std::string> s_reports;
  return s_reports;
}

int RecordReport(LPCSTR lpszText, UINT, UINT) {
  Reports().push_back(lpszText != NULL ? lpszText : "");
  return IDOK;
}

// A look that runs out of memory drawing spin buttons and slider channels.
class CFailingPainter : public CRecordingPainter {
 public:
  void DrawSpinButton(CDC&, const RECT&, bool, bool, bool, bool, bool, bool, bool, bool,
                      CObject*, LPARAM) override {
    AfxThrowMemoryException();
  }
  bool DrawSliderChannel(CDC&, const RECT&, bool, bool, CObject*, LPARAM) override {
    AfxThrowMemoryException();
  }
};

}  // namespace

TEST(ControlErrors, APaintThatFailsIsReportedAndTheControlLivesOn) {
  ScopedPainter painter(new CFailingPainter);
  const AFX_MESSAGE_BOX_PROC pfnOld = AfxSetMessageBoxProc(&RecordReport);
  CTestHost host;
  CExtSpinWnd spin;
  CExtSliderWnd slider;
  spin.SubclassWindow(MakeChild(host, UPDOWN_CLASSA, "", 0, {20, 20, 38, 44}, 701));
  slider.SubclassWindow(MakeChild(host, TRACKBAR_CLASSA, "", TBS_HORZ, {60, 20, 260, 50}, 702));
  slider.m_nSliderStyle = CExtSliderWnd::STYLE_THEMED;
  const struct {
    const char* name;
    CWnd* pWnd;
  } rows[] = {{"spin", &spin}, {"slider", &slider}};
  for (const auto& row : rows) {
    Reports().clear();
    row.pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_FALSE(Reports().empty()) << row.name << ": the failure was not reported";
    EXPECT_TRUE(::IsWindow(row.pWnd->GetSafeHwnd())) << row.name;
    RECT rcUpdate;
    EXPECT_FALSE(::GetUpdateRect(row.pWnd->GetSafeHwnd(), &rcUpdate, FALSE))
        << row.name << ": a failed paint must not be asked for again and again";
  }
  AfxSetMessageBoxProc(pfnOld);
  slider.DestroyWindow();
  spin.DestroyWindow();
}
