// What the showcase's bars and menus hold is what they show, as a person
// sees it right after the start and after using them with real input: the
// tool bar fields show their texts and keep what is typed, in a classic,
// the Native XP and an Office 2007 look; the colour picked on the
// Formatting bar shows on its colour button in the chevron's menu; and the
// menus show every command's small picture in rows of one height, while
// the Formatting bar keeps its larger pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TestScript.h"
#include "tests/tools/showcase/ShowcaseCustomizeFixture.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarColorButton.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

using showcase_customize::BarOf;
using showcase_customize::IndexOf;
using showcase_customize::ShowcaseCustomizeTest;
using showcase_fixtures::ItemCenter;
using showcase_fixtures::ShownMenu;
using testing_support::RawKey;
using testing_support::Script;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

typedef CExtBarTextFieldButton::CInPlaceEditWnd Editor;

// The columns of a picture that hold text: pixels much darker than any
// field's fill. Empty (left > right) when there is no text.
struct Ink {
  int nPixels = 0;
  int nLeft = INT_MAX, nRight = INT_MIN;
  int Width() const { return nRight - nLeft + 1; }
};

Ink InkOf(const std::vector<COLORREF>& pixels, int cx) {
  Ink ink;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const COLORREF clr = pixels[i];
    if (GetRValue(clr) + GetGValue(clr) + GetBValue(clr) >= 3 * 100) continue;
    const int x = int(i % size_t(cx));
    ++ink.nPixels;
    ink.nLeft = std::min(ink.nLeft, x);
    ink.nRight = std::max(ink.nRight, x);
  }
  return ink;
}

// The text as fields draw it, in the painter's font, black on white.
Ink InkOfText(const CString& strText) {
  testing_support::DibSurface surface(300, 30);
  surface.Fill(RGB(255, 255, 255));
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const HGDIOBJ hOld = ::SelectObject(surface.dc(), pPM->m_FontNormal.GetSafeHandle());
  ::SetBkMode(surface.dc(), TRANSPARENT);
  ::SetTextColor(surface.dc(), RGB(0, 0, 0));
  ::TextOutA(surface.dc(), 0, 5, strText, strText.GetLength());
  ::SelectObject(surface.dc(), hOld);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) pixels.push_back(surface.Pixel(x, y));
  return InkOf(pixels, surface.width());
}

// Keys for the field's editing loop, which runs inside the click's message:
// queued, not pumped.
void TypeQueued(const char* psz) {
  for (; *psz != 0; ++psz) {
    RawKey(WORD(::VkKeyScanA(*psz) & 0xFF), true);
    RawKey(WORD(::VkKeyScanA(*psz) & 0xFF), false);
  }
}

CString EditorText() {
  CString str;
  if (Editor::g_pActiveEdit != NULL && ::IsWindow(Editor::g_pActiveEdit->GetSafeHwnd()))
    Editor::g_pActiveEdit->GetWindowText(str);
  return str;
}

std::string Plain(CString str) {
  str.Remove('&');
  return std::string(LPCTSTR(str));
}

class ShowcaseBarContentsTest : public ShowcaseCustomizeTest {
 protected:
  CExtToolControlBar& Standard() { return BarOf(Main(), ID_SC_BAR_STANDARD); }
  CExtToolControlBar& Format() { return BarOf(Main(), ID_SC_BAR_FORMAT); }
  static CExtBarTextFieldButton* FieldOf(CExtToolControlBar& bar, UINT nCmdID) {
    const int nIndex = IndexOf(bar, nCmdID);
    return nIndex >= 0 ? dynamic_cast<CExtBarTextFieldButton*>(bar.GetButton(nIndex)) : nullptr;
  }
  // The field's text area on the screen, inside whatever frame the look
  // draws around it.
  static CRect TextAreaOf(CExtToolControlBar& bar, CExtBarTextFieldButton* pField) {
    CRect rc = pField->GetEditRect(pField->CalcPaintRect());
    rc.DeflateRect(2, 2);
    bar.ClientToScreen(&rc);
    return rc;
  }
  // Whether the screen shows the text in the field: ink where the field's
  // text starts, as wide as the text drawn in the painter's font.
  static ::testing::AssertionResult ShowsText(CExtToolControlBar& bar, CExtBarTextFieldButton* pField,
                                              const CString& strText) {
    Ink ink, expected;
    const bool bShown = WaitFor([&] {
      bar.UpdateWindow();
      const CRect rc = TextAreaOf(bar, pField);
      ink = InkOf(customize_fixtures::ScreenPixels(rc), rc.Width());
      expected = InkOfText(strText);
      return ink.nPixels > 0 && ink.nLeft <= 6 && std::abs(ink.Width() - expected.Width()) <= 1;
    });
    if (bShown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << LPCTSTR(strText) << "' has ink " << expected.Width()
                                         << " pixels wide; the field shows " << ink.nPixels
                                         << " text pixels in columns " << ink.nLeft << " to " << ink.nRight;
  }
  // Clicks the menu bar's title; its menu once it shows, NULL when none.
  CExtPopupMenuWnd* OpenMenu(const char* pszTitle) {
    CExtMenuControlBar& bar = Main().MenuBar();
    for (int i = 0; i < bar.CountButtons(); ++i) {
      if (Plain(bar.GetButton(i)->CaptionText()) != pszTitle) continue;
      CRect rc = bar.GetButton(i)->CalcPaintRect();
      bar.ClientToScreen(&rc);
      input::Click(rc.CenterPoint());
      return WaitFor([] { return ShownMenu() != nullptr; }) ? ShownMenu() : nullptr;
    }
    return nullptr;
  }
  bool MenusClosed() {
    CExtPopupMenuWnd::CancelMenuTracking();
    return WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
  }
};

}  // namespace

TEST_F(ShowcaseBarContentsTest, TheFieldsShowTheirTextsFromTheStartInEveryKindOfLookAndKeepWhatIsTyped) {
  ASSERT_TRUE(StartInFront());
  const struct {
    UINT nBarID, nCmdID;
    const char* pszText;
  } kFields[] = {{ID_SC_BAR_STANDARD, ID_SC_FIND_TEXT, "showcase"},
                 {ID_SC_BAR_FORMAT, ID_SC_FONT_NAME, "Tahoma"},
                 {ID_SC_BAR_FORMAT, ID_SC_FONT_SIZE, "10"}};
  // A classic look, the Native XP look and the Office 2007 look the
  // showcase starts in.
  for (const char* pszLook : {"office2007-r2-luna-blue", "office2000", "native-xp"}) {
    int nLook = -1;
    for (int i = 0; i < showcase::kLookCount; ++i)
      if (std::string(showcase::Looks()[i].pszFileName) == pszLook) nLook = i;
    ASSERT_GE(nLook, 0) << pszLook;
    Main().SendMessage(WM_COMMAND, ID_SC_LOOK_FIRST + UINT(nLook));
    for (const auto& field : kFields) {
      SCOPED_TRACE(std::string(pszLook) + " " + field.pszText);
      CExtToolControlBar& bar = BarOf(Main(), field.nBarID);
      CExtBarTextFieldButton* pField = FieldOf(bar, field.nCmdID);
      ASSERT_NE(nullptr, pField);
      EXPECT_EQ(CString(field.pszText), CString(pField->GetFieldText()));
      EXPECT_TRUE(ShowsText(bar, pField, field.pszText));
    }
  }

  // A click into Find edits what it shows; typed over and committed with
  // Enter, the new text is what it holds and shows.
  CExtToolControlBar& standard = Standard();
  CExtBarTextFieldButton* pFind = FieldOf(standard, ID_SC_FIND_TEXT);
  ASSERT_NE(nullptr, pFind);
  CString strEditedFirst;
  Script script({
      [] { return Editor::g_pActiveEdit != NULL && ::IsWindowVisible(Editor::g_pActiveEdit->GetSafeHwnd()); },
      [&] {
        strEditedFirst = EditorText();
        TypeQueued("docking");
        return true;
      },
      [] { return EditorText() == "docking"; },
      [] {
        RawKey(VK_RETURN, true);
        RawKey(VK_RETURN, false);
        return true;
      },
      [] { return Editor::g_pActiveEdit == NULL; },
  });
  input::Click(TextAreaOf(standard, pFind).CenterPoint());
  ASSERT_TRUE(script.Pump()) << "stuck at step " << script.StepIndex();
  EXPECT_EQ(CString("showcase"), strEditedFirst) << "the editor starts with the field's text";
  EXPECT_EQ(CString("docking"), CString(pFind->GetFieldText()));
  input::MoveTo(CPoint(TextAreaOf(standard, pFind).CenterPoint().x, TextAreaOf(standard, pFind).bottom + 80));
  EXPECT_TRUE(ShowsText(standard, pFind, "docking"));
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseBarContentsTest, TheColourPickedOnTheBarShowsOnTheColourButtonInTheChevronsMenu) {
  ASSERT_TRUE(StartInFront());
  CExtToolControlBar& format = Format();
  const int nIndex = IndexOf(format, ID_SC_TEXT_COLOUR);
  ASSERT_GE(nIndex, 0);
  auto* pButton = dynamic_cast<CExtBarColorButton*>(format.GetButton(nIndex));
  ASSERT_NE(nullptr, pButton);
  const COLORREF clrBright = RGB(0, 255, 0);
  ASSERT_NE(clrBright, pButton->GetColor(true));

  // Picked from the button's palette by its arrow.
  CExtPopupColorMenuWnd* pPalette = nullptr;
  int nCell = -1;
  CPoint ptCell;
  ASSERT_TRUE(showcase_customize::OpenPaletteAtColor(format, pButton, clrBright, pPalette, nCell, ptCell));
  input::MoveTo(ptCell);
  ASSERT_TRUE(WaitFor([&] { return pPalette->GetCurrentCell() == nCell; }));
  input::Click(ptCell);
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  ASSERT_TRUE(WaitFor([&] { return Main().StatusBar().GetPaneText(0) == CString("Text colour: #00FF00"); }))
      << LPCTSTR(Main().StatusBar().GetPaneText(0));

  // A narrower frame puts the colour button behind the Formatting bar's
  // chevron, whose menu a click opens.
  showcase_fixtures::SetWidth(&Main(), 900);
  ASSERT_TRUE(WaitFor([&] { return !pButton->HasVisibleBit(); })) << "the colour button went behind the chevron";
  CRect rcChevron = format.GetChevronButton()->CalcPaintRect();
  format.ClientToScreen(&rcChevron);
  input::Click(rcChevron.CenterPoint());
  ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; }));
  CExtPopupMenuWnd* pChevron = ShownMenu();
  int nItem = -1;
  for (int i = 0; i < pChevron->GetItemCount() && nItem < 0; ++i) {
    const CExtCustomizeCmdTreeNode* pNode = pChevron->GetItemAt(i).GetCmdNode();
    if (pNode != nullptr && pNode->GetCmdId(false) == ID_SC_TEXT_COLOUR) nItem = i;
  }
  ASSERT_GE(nItem, 0) << "the chevron's menu has the colour button";
  RECT rcItem = {};
  pChevron->GetItemRect(nItem, rcItem);
  ::MapWindowPoints(pChevron->GetSafeHwnd(), NULL, reinterpret_cast<POINT*>(&rcItem), 2);
  // Its swatch is what the screen shows of the item in the picked colour.
  int nBright = 0;
  EXPECT_TRUE(WaitFor([&] {
    pChevron->UpdateWindow();
    nBright = 0;
    for (COLORREF clr : customize_fixtures::ScreenPixels(rcItem)) nBright += clr == clrBright ? 1 : 0;
    return nBright >= 100;
  })) << nBright << " pixels of the item are bright green";
  EXPECT_TRUE(MenusClosed());
  EXPECT_TRUE(Close());
}

TEST_F(ShowcaseBarContentsTest, MenusShowTheSmallPicturesInRowsOfOneHeightAndTheFormattingBarItsLargeOnes) {
  ASSERT_TRUE(StartInFront());
  // File's rows, whose commands have only ever had small pictures, are the
  // measure.
  int cyRow = 0;
  for (const char* pszTitle : {"File", "Format", "View", "Tools"}) {
    SCOPED_TRACE(pszTitle);
    CExtPopupMenuWnd* pMenu = OpenMenu(pszTitle);
    ASSERT_NE(nullptr, pMenu);
    int nPictures = 0;
    for (int i = 0; i < pMenu->GetItemCount(); ++i) {
      const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(i);
      if (mi.IsSeparator() || !mi.IsDisplayed()) continue;
      if (cyRow == 0) cyRow = mi.GetMeasuredHeight();
      EXPECT_EQ(cyRow, mi.GetMeasuredHeight()) << Plain(mi.GetText()) << "'s row";
      const CExtCmdIcon& icon = mi.GetIcon();
      if (icon.IsEmpty()) continue;
      ++nPictures;
      EXPECT_EQ(CSize(16, 16), icon.GetSize()) << Plain(mi.GetText()) << "'s picture";
    }
    EXPECT_GT(nPictures, 0);
    ASSERT_TRUE(MenusClosed());
  }
  // The Formatting bar's buttons show the same commands larger.
  CExtToolControlBar& format = Format();
  for (UINT nCmdID : {ID_SC_BOLD, ID_SC_ALIGN_CENTER, ID_SC_ZOOM, ID_SC_OPTIONS}) {
    const int nIndex = IndexOf(format, nCmdID);
    ASSERT_GE(nIndex, 0);
    const CExtCmdIcon* pIcon = format.GetButton(nIndex)->FindIcon();
    ASSERT_NE(nullptr, pIcon);
    EXPECT_EQ(CSize(24, 24), pIcon->GetSize()) << "command " << nCmdID;
  }
  EXPECT_TRUE(Close());
}
