// Check box and radio box bar buttons: glyph state codes by style, hover,
// press, disabled and customize mode; the glyph's room in the button's size;
// the glyph painted in front of the caption; the customize site's button
// kinds for command nodes.
#include "uilib/toolbars/CExtBarCheckBoxButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/toolbars/ToolbarsTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/CExtToolControlBar.h"
#include "uilib/toolbars/CExtBarUndoRedoButton.h"

using testing_support::PumpMessages;
using toolbars_tests::CModeSite;

namespace {

const UINT kCheckA = 0x6501, kCheckB = 0x6502, kCheckField = 0x6503;
typedef CExtCustomizeCmdTreeNode Node;

// Records the glyphs and the button frames the buttons paint.
class CRecordingPainter : public CExtPaintManager {
 public:
  std::vector<std::pair<bool, CRect>> glyphs;  // (radio, rectangle)
  std::vector<CRect> frames;
  std::vector<bool> framesHot;
  void DrawCheckBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info) override {
    glyphs.push_back({false, info.m_rcGlyph});
    CExtPaintManager::DrawCheckBoxGlyph(dc, info);
  }
  void DrawRadioBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info) override {
    glyphs.push_back({true, info.m_rcGlyph});
    CExtPaintManager::DrawRadioBoxGlyph(dc, info);
  }
  void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    frames.push_back(info.m_rcButton);
    framesHot.push_back(info.m_bHover || info.m_bPushed);
    CExtPaintManager::DrawPushButton(dc, info);
  }
};

class CheckBoxButtonTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "check-box-profile";
  void SetUp() override {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kCheckA, kCheckB, kCheckField}) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sToolbarText.Format("Option %X", nID & 0xF);
    }
    g_CmdManager->FindCommand(kProfile, kCheckField)->SetComboFieldKind(true);
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("tool bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kCheckA};
    ASSERT_TRUE(m_pBar->InitButtonsFromIds(ids, 1));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
  }
  void TearDown() override {
    m_site.ReleaseCustomization();
    g_PaintManager.SelectPainter(NULL);
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }
  CModeSite m_site;
  CFrameWnd* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
};

}  // namespace

TEST_F(CheckBoxButtonTest, GlyphStateCodes) {
  const UINT C = TBBS_CHECKED, I = TBBS_INDETERMINATE, D = TBBS_DISABLED;
  const struct {
    const char* name;
    UINT nStyle;
    bool bHot, bMark;
    int nCheck, nRadio;
  } kRows[] = {
      {"unchecked", 0, false, false, 0, 0},
      {"checked", C, false, false, 1, 1},
      {"indeterminate", I, false, false, 2, 1},
      {"checked, hovered, pressed", C, true, true, 4, 4},
      {"checked, hovered", C, true, false, 7, 7},
      {"checked, disabled", C | D, true, false, 10, 10},
      {"indeterminate, pressed", I, true, true, 5, 4},
      {"indeterminate, hovered", I, true, false, 8, 7},
      {"indeterminate, disabled", I | D, false, false, 11, 10},
      {"the tracking mark alone counts as hover", 0, false, true, 3, 3},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CExtBarCheckBoxButton check(m_pBar, kCheckA, row.nStyle);
    CExtBarRadioBoxButton radio(m_pBar, kCheckA, row.nStyle);
    for (CExtBarCheckBoxButton* p : {&check, static_cast<CExtBarCheckBoxButton*>(&radio)}) {
      p->SetHotState(row.bHot);
      if (row.bMark) p->SetTrackingMark();
    }
    EXPECT_EQ(row.nCheck, check.GetBoxState());
    EXPECT_EQ(row.nRadio, radio.GetBoxState());
  }
  // In customize mode a disabled, checked, hovered box is enabled and idle.
  ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  m_site.SetMode(true);
  ASSERT_TRUE(m_pBar->IsCustomizeModeActive());
  CExtBarCheckBoxButton check(m_pBar, kCheckA, C | D);
  check.SetHotState(true);
  EXPECT_EQ(1, check.GetBoxState());
  CExtBarRadioBoxButton radio(m_pBar, kCheckA, I | D);
  EXPECT_EQ(0, radio.GetBoxState()) << "indeterminate is not shown in customize mode";
  m_site.SetMode(false);
}

TEST_F(CheckBoxButtonTest, TheGlyphTakesItsRoomAndIsPaintedInFront) {
  CRecordingPainter* pPainter = new CRecordingPainter;
  g_PaintManager.SelectPainter(pPainter);
  CClientDC dc(m_pBar);
  CFont* pOld = dc.SelectObject(m_pBar->GetBarFont());
  CExtBarButton plain(m_pBar, kCheckA, 0);
  CExtBarCheckBoxButton check(m_pBar, kCheckA, 0);
  CExtBarRadioBoxButton radio(m_pBar, kCheckA, 0);
  const CSize sizeDefault(23, 22);
  const CSize sizePlain = plain.MeasureButton(dc, sizeDefault, true);
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
  info.m_pSource = m_pBar;
  const CSize sizeGlyph = pPainter->CalcCheckBoxGlyphSize(dc, info);
  ASSERT_EQ(CSize(13, 13), sizeGlyph) << "the classic glyph";
  const struct {
    const char* name;
    CExtBarCheckBoxButton* p;
    bool bRadio;
  } kRows[] = {{"check box", &check, false}, {"radio box", &radio, true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    const CSize size = row.p->MeasureButton(dc, sizeDefault, true);
    EXPECT_EQ(sizePlain.cx + 17, size.cx);
    EXPECT_EQ(sizePlain.cy, size.cy);
    EXPECT_EQ(sizePlain, row.p->GetCustomSize()) << "the stored size is the plain one";
    const CSize sizeVert = row.p->MeasureButton(dc, sizeDefault, false);
    EXPECT_EQ(plain.MeasureButton(dc, sizeDefault, false).cy + 17, sizeVert.cy);

    // Painted hovered: the glyph 2 pixels in, centred; the frame right of
    // it and never hot.
    const CRect rcButton(10, 2, 10 + size.cx, 2 + size.cy);
    row.p->PlaceAt(rcButton);
    row.p->SetHotState(true);
    pPainter->glyphs.clear();
    pPainter->frames.clear();
    pPainter->framesHot.clear();
    row.p->RenderButton(dc, false, false, false);
    ASSERT_EQ(1u, pPainter->glyphs.size());
    EXPECT_EQ(row.bRadio, pPainter->glyphs[0].first);
    EXPECT_EQ(CRect(CPoint(12, 2 + (size.cy - 13) / 2), CSize(13, 13)), pPainter->glyphs[0].second);
    ASSERT_EQ(1u, pPainter->frames.size());
    EXPECT_EQ(CRect(10 + 17, 2, rcButton.right, rcButton.bottom), pPainter->frames[0]);
    EXPECT_FALSE(pPainter->framesHot[0]);
  }
  dc.SelectObject(pOld);
}

TEST_F(CheckBoxButtonTest, CommandNodesMakeTheirButtonKinds) {
  ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  const struct {
    const char* name;
    UINT nID;
    DWORD dwFlags;
    CRuntimeClass* pClass;
  } kRows[] = {
      {"check box", kCheckA, Node::FLAG_CHECK_BOX, RUNTIME_CLASS(CExtBarCheckBoxButton)},
      {"radio box", kCheckB, Node::FLAG_RADIO_BOX, RUNTIME_CLASS(CExtBarRadioBoxButton)},
      {"plain", kCheckA, 0, RUNTIME_CLASS(CExtBarButton)},
      {"combo field", kCheckField, 0, RUNTIME_CLASS(CExtBarTextFieldButton)},
      {"undo list", kCheckA, Node::FLAG_UNDO_REDO, RUNTIME_CLASS(CExtBarUndoRedoButton)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    Node node(row.nID, row.nID, NULL, row.dwFlags);
    std::unique_ptr<CExtBarButton> pTBB(m_site.CreateButtonForNode(m_pBar, NULL, &node));
    ASSERT_NE(nullptr, pTBB);
    EXPECT_EQ(row.pClass, pTBB->GetRuntimeClass());
  }
  // A field takes the node's sizes, its combo kind and its read-only bit.
  const struct {
    DWORD dwFlags;
    bool bEditable;
  } kFields[] = {{0, true}, {Node::FLAG_FIELD_READ_ONLY, false}};
  for (const auto& row : kFields) {
    Node node(kCheckField, kCheckField, NULL, row.dwFlags);
    node.SetFieldWidth(77);
    node.SetDropDownWidth(-1);
    node.SetDropDownHeight(180);
    std::unique_ptr<CExtBarButton> pTBB(m_site.CreateButtonForNode(m_pBar, NULL, &node));
    auto* pField = dynamic_cast<CExtBarTextFieldButton*>(pTBB.get());
    ASSERT_NE(nullptr, pField);
    EXPECT_TRUE(pField->IsComboField());
    EXPECT_EQ(row.bEditable, pField->IsTextEditable());
    EXPECT_EQ(77, pField->GetFieldWidth());
    EXPECT_EQ(-1, pField->m_nDropDownWidth);
    EXPECT_EQ(180, pField->m_nDropDownHeightMax);
  }
}
