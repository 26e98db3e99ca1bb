// The themed combo box: item records made and freed in balance, the
// caller's item data kept whatever it looks like, multi-column items and
// their width rule, colours, tips, the edit part of a disabled combo and
// the frame drawn by the painter as the pointer and the list move.

#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tests/uilib/dialogs/ComboTestSupport.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using combo_tests::CComboPainter;
using combo_tests::ComboFixture;
using combo_tests::kComboId;
using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using testing_support::DibSurface;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

namespace {

typedef CExtComboBoxBase::LB_ITEM LB_ITEM;

// Something a caller might keep as item data: a live heap block that looks
// like anything at all.
struct CallerBlock {
  BYTE bytes[64];
  CallerBlock() { memset(bytes, 0xAB, sizeof(bytes)); }
  bool Intact() const {
    for (BYTE b : bytes)
      if (b != 0xAB) return false;
    return true;
  }
};

}  // namespace

TEST(ComboBoxTest, RecordsBalanceAcrossDeleteResetAndDestroy) {
  const struct {
    const char* name;
    DWORD dwStyle;
  } rows[] = {
      {"drop-down", CBS_DROPDOWN},
      {"owner-drawn drop-down list", CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS},
      {"sorted", CBS_DROPDOWN | CBS_SORT},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ComboFixture f(row.dwStyle);
    f.AddItems({"one", "two", "three"});
    EXPECT_EQ(1, f.combo.InsertString(1, "inserted"));
    EXPECT_EQ(4u, f.combo.GetRecordCount());
    for (int i = 0; i < 4; ++i) EXPECT_NE(nullptr, f.combo.GetItemRecord(i)) << i;
    EXPECT_NE(CB_ERR, f.combo.DeleteString(1));
    EXPECT_EQ(3u, f.combo.GetRecordCount());
    EXPECT_EQ(CB_ERR, f.combo.DeleteString(99));
    EXPECT_EQ(3u, f.combo.GetRecordCount());
    f.combo.ResetContent();
    EXPECT_EQ(0u, f.combo.GetRecordCount());
    f.AddItems({"again", "and again"});
    EXPECT_EQ(2u, f.combo.GetRecordCount());
    f.combo.DestroyWindow();
    EXPECT_EQ(0u, f.combo.GetRecordCount());
  }
}

TEST(ComboBoxTest, CallersItemDataRoundTripsAndAHeapAddressIsNeverTakenForARecord) {
  ComboFixture f;
  std::unique_ptr<CallerBlock> pBlock(new CallerBlock);
  const DWORD_PTR values[] = {0, DWORD_PTR(pBlock.get()), DWORD_PTR(-2), 0x12345678};
  for (DWORD_PTR v : values) {
    const int n = f.combo.AddString("item");
    EXPECT_EQ(0, f.combo.SetItemData(n, v));
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(values[i], f.combo.GetItemData(i)) << i;
    // The control's own item data still holds the record.
    ASSERT_NE(nullptr, f.combo.GetItemRecord(i));
    EXPECT_EQ(values[i], f.combo.GetItemRecord(i)->m_dwUserData);
  }
  EXPECT_EQ(CB_ERR, LRESULT(f.combo.GetItemData(7)));
  EXPECT_EQ(CB_ERR, f.combo.SetItemData(7, 1));
  // Index -1 sets every item.
  EXPECT_EQ(0, f.combo.SetItemData(-1, 0x77));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(DWORD_PTR(0x77), f.combo.GetItemData(i));
  f.combo.SetItemData(1, DWORD_PTR(pBlock.get()));
  f.combo.ResetContent();
  EXPECT_TRUE(pBlock->Intact());
  EXPECT_EQ(0u, f.combo.GetRecordCount());
}

TEST(ComboBoxTest, ItemDataSetBeforeSubclassingIsTheCallersValue) {
  ScopedPainter painter(new CComboPainter);
  CTestHost host;
  HWND hCombo = MakeChild(host, "COMBOBOX", "", CBS_DROPDOWN, {10, 10, 200, 150}, kComboId);
  std::unique_ptr<CallerBlock> pBlock(new CallerBlock);
  ::SendMessageA(hCombo, CB_ADDSTRING, 0, LPARAM("early"));
  ::SendMessageA(hCombo, CB_SETITEMDATA, 0, LPARAM(pBlock.get()));
  CExtComboBox combo;
  combo.SubclassWindow(hCombo);
  EXPECT_EQ(nullptr, combo.GetItemRecord(0));
  EXPECT_EQ(DWORD_PTR(pBlock.get()), combo.GetItemData(0));
  combo.SetItemData(0, 5);
  ASSERT_NE(nullptr, combo.GetItemRecord(0)) << "the item took a record of its own";
  EXPECT_EQ(DWORD_PTR(5), combo.GetItemData(0));
  combo.SetItemData(0, DWORD_PTR(pBlock.get()));
  combo.ResetContent();
  EXPECT_TRUE(pBlock->Intact());
  EXPECT_EQ(0u, combo.GetRecordCount());
}

TEST(ComboBoxTest, AComboWithoutStringsKeepsItsItemDataAsThePlatformDoes) {
  // Its add messages carry the caller's item data, which is never read as a
  // text nor taken for a record.
  ComboFixture f(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
  std::unique_ptr<CallerBlock> pBlock(new CallerBlock);
  const DWORD_PTR values[] = {0x1, DWORD_PTR(pBlock.get()), DWORD_PTR(-2)};
  for (DWORD_PTR v : values) EXPECT_GE(f.combo.SendMessage(CB_ADDSTRING, 0, LPARAM(v)), 0);
  EXPECT_EQ(0u, f.combo.GetRecordCount());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(values[i], f.combo.GetItemData(i)) << i;
  f.combo.SetItemData(0, 0x55);
  EXPECT_EQ(DWORD_PTR(0x55), f.combo.GetItemData(0));
  EXPECT_EQ(0u, f.combo.GetRecordCount());
  f.combo.ResetContent();
  EXPECT_TRUE(pBlock->Intact());
}

TEST(ComboBoxTest, DeleteNotificationsCarryTheCallersValue) {
  // A parent outside the class library is told of deleted items as with a
  // plain combo box.
  std::vector<ULONG_PTR> deleted;
  testing_support::TestWindow parent({100, 100, 420, 340},
                                     [&](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT* pResult) {
                                       if (msg != WM_DELETEITEM) return false;
                                       deleted.push_back(
                                           reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->itemData);
                                       *pResult = TRUE;
                                       return true;
                                     });
  ScopedPainter painter(new CComboPainter);
  const HWND hCombo = ::CreateWindowExA(
      0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
      10, 10, 200, 150, parent.hwnd(), reinterpret_cast<HMENU>(UINT_PTR(kComboId)), NULL, NULL);
  CExtComboBox combo;
  combo.SubclassWindow(hCombo);
  // The platform may go through the items in either order.
  auto takeSorted = [&] {
    std::vector<ULONG_PTR> sorted(deleted);
    std::sort(sorted.begin(), sorted.end());
    deleted.clear();
    return sorted;
  };
  for (DWORD_PTR v : {11, 22, 33, 44}) combo.SetItemData(combo.AddString("x"), v);
  combo.DeleteString(1);
  EXPECT_EQ((std::vector<ULONG_PTR>{22}), takeSorted());
  combo.ResetContent();
  EXPECT_EQ((std::vector<ULONG_PTR>{11, 33, 44}), takeSorted());
  for (DWORD_PTR v : {55, 66}) combo.SetItemData(combo.AddString("y"), v);
  combo.DestroyWindow();
  EXPECT_EQ((std::vector<ULONG_PTR>{55, 66}), takeSorted());
  EXPECT_EQ(0u, combo.GetRecordCount());
}

TEST(ComboBoxTest, ColumnWidthsBelowFiftyCountAsFiftyAndZeroMeansToTheEdge) {
  ComboFixture f;
  for (DWORD w : {10u, 0u, 80u, 49u, 50u}) f.combo.m_arrColumnWidths.Add(w);
  const struct {
    int nColumn;
    UINT nExpected;
  } rows[] = {{0, 50}, {1, 0}, {2, 80}, {3, 50}, {4, 50}, {5, 0}, {-1, 0}};
  for (const auto& row : rows) EXPECT_EQ(row.nExpected, f.combo.GetColumnWidth(row.nColumn)) << row.nColumn;
}

TEST(ComboBoxTest, CellsDrawSideBySideAndASelectedItemIgnoresTheirColours) {
  ComboFixture f;
  CRecordingPainter& pm = *f.pPainter;
  f.combo.m_arrColumnWidths.Add(10);  // drawn 50 wide
  LB_ITEM item("A");
  item.GetCell(0)->m_clrBack = RGB(255, 0, 0);
  item.AddCell("BBBB", RGB(0, 128, 0), RGB(0, 0, 255));
  const COLORREF clrHighlight = pm.ColorByIndex(COLOR_HIGHLIGHT);
  for (bool bSelected : {false, true}) {
    SCOPED_TRACE(bSelected ? "selected" : "not selected");
    DibSurface surface(200, 20);
    surface.Fill(RGB(1, 2, 3));
    const RECT rcItem = {0, 0, 200, 20};
    CDC* pDC = CDC::FromHandle(surface.dc());
    f.combo.DrawItemRecord(pDC, &rcItem, f.combo.GetCellTextMargin(0),
                           bSelected ? ODS_SELECTED : 0, &item);
    ::GdiFlush();
    EXPECT_EQ(bSelected ? clrHighlight : RGB(1, 2, 3), surface.Pixel(1, 1)) << "the margin";
    EXPECT_EQ(bSelected ? clrHighlight : RGB(255, 0, 0), surface.Pixel(40, 1));
    // The second cell starts 50 pixels after the first and fills to the
    // item's edge.
    EXPECT_EQ(bSelected ? clrHighlight : RGB(255, 0, 0), surface.Pixel(2 + 49, 1));
    EXPECT_EQ(bSelected ? clrHighlight : RGB(0, 0, 255), surface.Pixel(2 + 50, 1));
    EXPECT_EQ(bSelected ? clrHighlight : RGB(0, 0, 255), surface.Pixel(199, 1));
    const int nGreen = themed_control_tests::CountPixels(surface, {52, 0, 200, 20}, RGB(0, 128, 0));
    if (bSelected)
      EXPECT_EQ(0, nGreen);
    else
      EXPECT_GT(nGreen, 0) << "the second cell's text in its own colour";
  }
}

TEST(ComboBoxTest, AColumnAddsItsTextAndTheSpacingToTheMeasuredWidth) {
  ComboFixture f(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS);
  f.combo.AddString("Wide text");
  LB_ITEM* pRecord = f.combo.GetItemRecord(0);
  ASSERT_NE(nullptr, pRecord);
  auto measure = [&] {
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_COMBOBOX;
    mis.itemID = 0;
    mis.itemData = reinterpret_cast<ULONG_PTR>(pRecord);
    f.combo.MeasureItemRecord(&mis);
    return CSize(int(mis.itemWidth), int(mis.itemHeight));
  };
  const CSize sizeOne = measure();
  pRecord->AddCell("x");
  const CSize sizeTwo = measure();
  CClientDC dc(NULL);
  const int cxX = CExtPaintManager::MeasureTextWidth(dc, f.combo.GetComboFont(), "x");
  EXPECT_EQ(sizeOne.cx + cxX + f.combo.GetColumnSpacing().cx, sizeTwo.cx);
  EXPECT_GE(sizeTwo.cy, 16);
  // An index the combo does not have measures as the default square.
  MEASUREITEMSTRUCT mis = {};
  mis.CtlType = ODT_COMBOBOX;
  mis.itemID = 5;
  f.combo.MeasureItemRecord(&mis);
  EXPECT_EQ(16u, mis.itemWidth);
  EXPECT_EQ(16u, mis.itemHeight);
}

TEST(ComboBoxTest, EditAndStaticColoursComeFromTheComboOrTheTheme) {
  ComboFixture f;
  CRecordingPainter& pm = *f.pPainter;
  const struct {
    const char* name;
    COLORREF clrText, clrBack;
    bool bEnabled;
    UINT nMessage;
    COLORREF clrTextExpected, clrBackExpected;
  } rows[] = {
      {"theme", COLORREF(-1), COLORREF(-1), true, WM_CTLCOLOREDIT, pm.ColorByIndex(COLOR_WINDOWTEXT),
       pm.ColorByIndex(COLOR_WINDOW)},
      {"own colours", RGB(200, 0, 0), RGB(0, 0, 90), true, WM_CTLCOLOREDIT, RGB(200, 0, 0),
       RGB(0, 0, 90)},
      {"disabled", COLORREF(-1), COLORREF(-1), false, WM_CTLCOLORSTATIC,
       pm.ColorByIndex(COLOR_GRAYTEXT), pm.ColorByIndex(COLOR_BTNFACE)},
  };
  DibSurface surface(4, 4);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    f.combo.m_clrText = row.clrText;
    f.combo.m_clrBack = row.clrBack;
    f.combo.EnableWindow(row.bEnabled);
    const HBRUSH hBrush = reinterpret_cast<HBRUSH>(f.combo.SendMessage(
        row.nMessage, reinterpret_cast<WPARAM>(surface.dc()),
        reinterpret_cast<LPARAM>(f.combo.m_wndEdit.m_hWnd)));
    ASSERT_NE(nullptr, hBrush);
    EXPECT_EQ(row.clrTextExpected, ::GetTextColor(surface.dc()));
    EXPECT_EQ(row.clrBackExpected, ::GetBkColor(surface.dc()));
    LOGBRUSH lb = {};
    ::GetObject(hBrush, sizeof(lb), &lb);
    EXPECT_EQ(row.clrBackExpected, lb.lbColor);
  }
}

TEST(ComboBoxTest, ADisabledDropDownKeepsItsEditEnabledButReadOnly) {
  ComboFixture f;
  ASSERT_NE(nullptr, f.combo.GetEditHook());
  const HWND hEdit = f.combo.m_wndEdit.m_hWnd;
  f.combo.EnableWindow(FALSE);
  EXPECT_TRUE(::IsWindowEnabled(hEdit));
  EXPECT_TRUE((::GetWindowLongPtr(hEdit, GWL_STYLE) & ES_READONLY) != 0);
  f.combo.EnableWindow(TRUE);
  EXPECT_FALSE((::GetWindowLongPtr(hEdit, GWL_STYLE) & ES_READONLY) != 0);

  ComboFixture list(CBS_DROPDOWNLIST);
  EXPECT_EQ(nullptr, list.combo.GetEditHook()) << "a drop-down list has no edit part";
}

TEST(ComboBoxTest, TipTextWithACarriageReturnWrapsAtTheTipWidth) {
  ComboFixture f;
  f.combo.SetTooltipText("");
  EXPECT_EQ(nullptr, f.combo.m_wndToolTip.GetSafeHwnd()) << "an empty text is ignored";
  f.combo.SetTooltipText("First line\r\nsecond line");
  ASSERT_NE(nullptr, f.combo.m_wndToolTip.GetSafeHwnd());
  EXPECT_EQ(250, f.combo.m_wndToolTip.GetMaxTipWidth());
  EXPECT_EQ(1, f.combo.m_wndToolTip.GetToolCount());
  f.combo.SetTooltipText("One line");
  EXPECT_EQ(-1, f.combo.m_wndToolTip.GetMaxTipWidth());
  CString strText;
  f.combo.m_wndToolTip.GetText(strText, &f.combo, 1);
  EXPECT_STREQ("One line", strText);
}

TEST(ComboBoxTest, TheFrameIsHotUnderThePointerAndPushedWhileTheListIsDown) {
  namespace input = testing_support::input;
  ComboFixture f(CBS_DROPDOWNLIST);
  f.AddItems({"one", "two"});
  CComboPainter& pm = *f.pPainter;
  input::MoveTo({5, 5});
  ASSERT_TRUE(f.host.Activate());
  ::SetFocus(f.host.m_hWnd);
  WaitFor([&] { return false; }, 100);
  CRect rcCombo;
  f.combo.GetWindowRect(&rcCombo);
  pm.m_comboFrames.clear();
  input::MoveTo(rcCombo.CenterPoint());
  EXPECT_TRUE(WaitFor([&] { return !pm.m_comboFrames.empty() && pm.m_comboFrames.back().bHover; }));
  EXPECT_FALSE(pm.m_comboFrames.back().bPushed);
  CRect rcClient;
  f.combo.GetClientRect(&rcClient);
  EXPECT_EQ(rcClient, CRect(pm.m_comboFrames.back().rc));
  input::MoveTo({5, 5});
  EXPECT_TRUE(WaitFor([&] { return !pm.m_comboFrames.back().bHover; }));

  f.combo.ShowDropDown(TRUE);
  f.combo.Invalidate();
  f.combo.UpdateWindow();
  EXPECT_TRUE(WaitFor([&] { return pm.m_comboFrames.back().bPushed; }));
  f.combo.ShowDropDown(FALSE);

  f.combo.EnableWindow(FALSE);
  f.combo.UpdateWindow();
  EXPECT_TRUE(WaitFor([&] { return !pm.m_comboFrames.back().bEnabled; }));
  EXPECT_FALSE(pm.m_comboFrames.back().bHover);
}

TEST(ComboBoxTest, FramePaintedAtAMovedOriginLooksAsAtTheCorner) {
  // As when a dialog is printed with its children into one context: the
  // frame's clipping follows the context's origin, in the looks that clip
  // the edit part away.
  for (CExtPaintManager* pLook : std::initializer_list<CExtPaintManager*>{
           new CExtPaintManagerOffice2003, new CExtPaintManagerOffice2007_R2_LunaBlue}) {
    SCOPED_TRACE(pLook->GetRuntimeClass()->m_lpszClassName);
    ScopedPainter painter(pLook);
    CTestHost host;
    CExtComboBox combo;
    combo.SubclassWindow(
        MakeChild(host, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, {10, 10, 130, 200}, kComboId));
    combo.AddString("Blue");
    combo.SetCurSel(0);
    CRect rc;
    combo.GetClientRect(&rc);
    DibSurface atCorner(rc.Width(), rc.Height()), moved(rc.Width() + 30, rc.Height() + 20);
    for (DibSurface* pSurface : {&atCorner, &moved}) {
      pSurface->Fill(RGB(200, 100, 100));
      const int nSaved = ::SaveDC(pSurface->dc());
      if (pSurface == &moved) ::OffsetViewportOrgEx(pSurface->dc(), 30, 20, NULL);
      combo.PaintCombo(false, false, CDC::FromHandle(pSurface->dc()));
      ::RestoreDC(pSurface->dc(), nSaved);
    }
    ::GdiFlush();
    int nDifferent = 0;
    for (int y = 0; y < rc.Height(); ++y)
      for (int x = 0; x < rc.Width(); ++x) nDifferent += atCorner.Pixel(x, y) != moved.Pixel(x + 30, y + 20);
    EXPECT_EQ(0, nDifferent);
    // The drop-down button is painted over the whole of its part.
    const RECT rcButton = {rc.right - 12, 2, rc.right - 2, rc.bottom - 2};
    EXPECT_EQ(0, themed_control_tests::CountPixels(atCorner, rcButton, RGB(200, 100, 100)))
        << "the drop-down button";
  }
}
