// The quick access toolbar page of the ribbon options dialog: the edited
// copy of the toolbar, its buttons' states, Reset, the order buttons, the
// command categories, the placement check box, OK and Cancel, the keyboard
// editor's loop, and screenshots in three looks.

#include "tests/support/TextFitCheck.h"
#include "tests/uilib/ribbon/TestRibbonQatSupport.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonOptionsDialog.h"
#include "uilib/ribbon/CExtRibbonOptionsQatbPage.h"

using namespace ribbon_qat;
using testing_support::WaitFor;

namespace {

typedef CExtRibbonOptionsPageCustomizeQATB QatbPage;

// When the keyboard editor shows: notes that the options dialog is
// disabled, then closes the editor (1), asks the application to quit (2) or
// starts a thread timer (3, for LookHook).
struct EditorHook {
  static int s_nHow;
  static HWND s_hWndForm, s_hWndOwner;
  static bool s_bOwnerDisabled;
  static UINT_PTR s_nTimer;
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && s_hWndForm == NULL) {
      HWND hWnd = reinterpret_cast<HWND>(wParam);
      if (::GetWindow(hWnd, GW_OWNER) == s_hWndOwner) {
        s_hWndForm = hWnd;
        s_bOwnerDisabled = !::IsWindowEnabled(s_hWndOwner);
        if (s_nHow == 1)
          ::PostMessageA(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (s_nHow == 2)
          ::PostQuitMessage(7);
        else
          s_nTimer = ::SetTimer(NULL, 0, 1, NULL);
      }
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
  }
};
int EditorHook::s_nHow = 0;
HWND EditorHook::s_hWndForm = NULL, EditorHook::s_hWndOwner = NULL;
bool EditorHook::s_bOwnerDisabled = false;
UINT_PTR EditorHook::s_nTimer = 0;

// The editor's close, posted while a loop looks at the editor's timer (a
// message that comes after a posted one), and whether the options dialog
// was enabled when the close was taken off the queue.
struct LookHook {
  static bool s_bPosted, s_bTaken, s_bOwnerEnabled;
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
    const HWND hWndForm = EditorHook::s_hWndForm;
    if (code == HC_ACTION && pMsg != NULL && hWndForm != NULL) {
      if (wParam == PM_NOREMOVE && !s_bPosted && pMsg->message == WM_TIMER && pMsg->hwnd == NULL &&
          pMsg->wParam == EditorHook::s_nTimer) {
        s_bPosted = true;
        ::PostMessageA(hWndForm, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      if (wParam == PM_REMOVE && !s_bTaken && pMsg->hwnd == hWndForm && pMsg->message == WM_SYSCOMMAND) {
        s_bTaken = true;
        s_bOwnerEnabled = ::IsWindowEnabled(EditorHook::s_hWndOwner) != FALSE;
      }
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
  }
};
bool LookHook::s_bPosted = false, LookHook::s_bTaken = false, LookHook::s_bOwnerEnabled = false;

class RibbonOptionsQatbPageTest : public RibbonQatFixture {
 protected:
  void TearDown() override {
    if (m_pDlg != NULL && m_pDlg->GetSafeHwnd() != NULL) m_pDlg->DestroyWindow();
    delete m_pDlg;
    m_pDlg = NULL;
    RibbonQatFixture::TearDown();
  }
  // The options dialog, modeless, on the quick access toolbar page.
  QatbPage* Open() {
    if (m_pDlg != NULL) {
      if (m_pDlg->GetSafeHwnd() != NULL) m_pDlg->DestroyWindow();
      delete m_pDlg;
    }
    m_pDlg = new CExtRibbonOptionsDialog(0, m_pBar, m_pFrame);
    EXPECT_TRUE(m_pDlg->Create(CExtRibbonOptionsDialog::IDD, m_pFrame));
    m_pDlg->ShowWindow(SW_SHOW);
    m_pDlg->UpdateWindow();
    ::SetForegroundWindow(m_pDlg->m_hWnd);
    WaitFor([&] { return ::GetForegroundWindow() == m_pDlg->m_hWnd; });
    for (CWnd* p = m_pDlg->GetWindow(GW_CHILD); p != NULL; p = p->GetWindow(GW_HWNDNEXT)) {
      CWnd* pPermanent = CWnd::FromHandlePermanent(p->GetSafeHwnd());
      if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsPageCustomizeQATB))) return static_cast<QatbPage*>(pPermanent);
    }
    return NULL;
  }
  // A real click in the middle of a control (or of a list row).
  void ClickOn(CWnd& wnd, int nRow = -1) {
    CRect rc;
    if (nRow >= 0) {
      static_cast<CListBox&>(wnd).GetItemRect(nRow, &rc);
      wnd.ClientToScreen(&rc);
    } else {
      wnd.GetWindowRect(&rc);
    }
    testing_support::input::Click(rc.CenterPoint());
  }
  static std::vector<UINT> Rows(const QatbPage::CCommandList& list) {
    std::vector<UINT> ids;
    for (int i = 0; i < list.GetCount(); ++i) {
      const CExtCustomizeCmdTreeNode* pNode = list.GetRowNode(i);
      ids.push_back(pNode != NULL ? pNode->GetCmdId(false) : 0);
    }
    return ids;
  }
  static std::vector<UINT> Children(const QatbPage* pPage) {
    std::vector<UINT> ids;
    for (int i = 0; pPage->m_pQatbList != NULL && i < pPage->m_pQatbList->GetChildCount(); ++i)
      ids.push_back(pPage->m_pQatbList->GetChildAt(i)->GetCmdId(false));
    return ids;
  }
  CExtRibbonOptionsDialog* m_pDlg = NULL;
};

}  // namespace

TEST_F(RibbonOptionsQatbPageTest, ResetIsEnabledOnlyWhileTheCopyDiffersFromTheDefaults) {
  QatbPage* pPage = Open();
  ASSERT_NE(nullptr, pPage);
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO}), Rows(pPage->m_listToolbar));
  EXPECT_FALSE(pPage->m_btnReset.IsWindowEnabled());
  // Paste (the Home tab's list) after Save.
  const std::vector<UINT> homeRows = Rows(pPage->m_listCommands);
  const int nPaste = int(std::find(homeRows.begin(), homeRows.end(), UINT(ID_PASTE)) - homeRows.begin());
  ASSERT_LT(nPaste, int(homeRows.size()));
  ClickOn(pPage->m_listCommands, nPaste);
  ClickOn(pPage->m_listToolbar, 0);
  ASSERT_TRUE(WaitFor([&] { return pPage->m_listCommands.GetCurSel() == nPaste && pPage->m_listToolbar.GetCurSel() == 0; }));
  ClickOn(pPage->m_btnAdd);
  ASSERT_TRUE(WaitFor([&] { return pPage->m_listToolbar.GetCount() == 3; }));
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_PASTE, ID_UNDO}), Rows(pPage->m_listToolbar));
  EXPECT_EQ(Rows(pPage->m_listToolbar), Children(pPage));
  EXPECT_EQ(1, pPage->m_listToolbar.GetCurSel());
  EXPECT_TRUE(pPage->m_btnReset.IsWindowEnabled());
  const CExtCustomizeCmdTreeNode* pAdded = pPage->m_pQatbList->GetChildAt(1);
  EXPECT_NE(0u, pAdded->GetFlags() & CExtRibbonBar::NODE_FLAG_QATB_USER_ADDED);
  // Removing it again gives the defaults back.
  ClickOn(pPage->m_btnRemove);
  ASSERT_TRUE(WaitFor([&] { return pPage->m_listToolbar.GetCount() == 2; }));
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO}), Children(pPage));
  EXPECT_FALSE(pPage->m_btnReset.IsWindowEnabled());
  // The bar is untouched until OK.
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO}), CollectionIds(m_pBar));
}

TEST_F(RibbonOptionsQatbPageTest, HiddenDefaultsComeBackInTheirOrderOnReset) {
  const struct Row {
    const char* name;
    bool bLoseTexts;
  } kRows[] = {{"with the texts", false}, {"regression: texts missing", true}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    m_pBar->m_nContextButtonIndex = m_pBar->FindButtonIndex(Button(ID_SAVE));
    m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_REMOVE, 0);
    QatbPage* pPage = Open();
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ((std::vector<UINT>{ID_UNDO}), Rows(pPage->m_listToolbar));
    ASSERT_TRUE(pPage->m_btnReset.IsWindowEnabled());
    if (row.bLoseTexts) g_ResourceManager.Install(new NoResetTextsManager);
    {
      ResetQuestion yes(IDYES);
      ClickOn(pPage->m_btnReset);
      ASSERT_TRUE(WaitFor([] { return ResetQuestion::s_nCount == 1; }));
      ASSERT_TRUE(WaitFor([&] { return pPage->m_listToolbar.GetCount() == 2; }));
    }
    if (row.bLoseTexts) g_ResourceManager.Install(NULL);
    EXPECT_EQ("Are you sure you want to restore the Quick Access Toolbar to its default contents?",
              ResetQuestion::s_strText);
    EXPECT_EQ("Reset Customizations", ResetQuestion::s_strCaption);
    EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO}), Rows(pPage->m_listToolbar));
    EXPECT_EQ(Rows(pPage->m_listToolbar), Children(pPage));
    EXPECT_FALSE(pPage->m_btnReset.IsWindowEnabled());
    m_pDlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ((std::vector<QatbEntry>{{ID_SAVE, false, false}, {ID_UNDO, false, false}}), Qatb());
  }
}

TEST_F(RibbonOptionsQatbPageTest, OkWithoutChangesKeepsTheToolbarsCommandsAndOrder) {
  const struct Row {
    const char* name;
    bool bAddFirst;
    std::vector<QatbEntry> after;
  } kRows[] = {
      {"defaults: shown, no user button", false, {{ID_SAVE, false, false}, {ID_UNDO, false, false}}},
      {"customized: defaults hidden, the same commands as user buttons", true,
       {{ID_SAVE, false, true}, {ID_UNDO, false, true}, {ID_SAVE, true, false}, {ID_UNDO, true, false},
        {ID_PASTE, true, false}}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    if (row.bAddFirst) {
      m_pBar->m_nContextButtonIndex = m_pBar->FindButtonIndex(Button(ID_PASTE));
      m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_ADD, 0);
    }
    ASSERT_NE(nullptr, Open());
    m_pDlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(row.after, Qatb());
    // Every user button stands on its own node of the collection.
    EXPECT_EQ(size_t(m_pBar->FindQatbCollectionNode()->GetChildCount()), row.after.size());
  }
}

TEST_F(RibbonOptionsQatbPageTest, MoveUpAndDownStopAtTheEnds) {
  m_pBar->m_nContextButtonIndex = m_pBar->FindButtonIndex(Button(ID_PASTE));
  m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_ADD, 0);
  QatbPage* pPage = Open();
  ASSERT_NE(nullptr, pPage);
  ASSERT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO, ID_PASTE}), Rows(pPage->m_listToolbar));
  const struct Row {
    int nSelect;
    bool bUp, bDown;
  } kRows[] = {{0, false, true}, {1, true, true}, {2, true, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.nSelect);
    ClickOn(pPage->m_listToolbar, row.nSelect);
    ASSERT_TRUE(WaitFor([&] { return pPage->m_listToolbar.GetCurSel() == row.nSelect; }));
    EXPECT_EQ(row.bUp, pPage->m_btnMoveUp.IsWindowEnabled() != FALSE);
    EXPECT_EQ(row.bDown, pPage->m_btnMoveDown.IsWindowEnabled() != FALSE);
  }
  // Paste up once: rows and copy move together, the selection follows.
  ClickOn(pPage->m_btnMoveUp);
  ASSERT_TRUE(WaitFor([&] { return pPage->m_listToolbar.GetCurSel() == 1; }));
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_PASTE, ID_UNDO}), Rows(pPage->m_listToolbar));
  EXPECT_EQ(Rows(pPage->m_listToolbar), Children(pPage));
  ClickOn(pPage->m_btnMoveDown);
  ASSERT_TRUE(WaitFor([&] { return pPage->m_listToolbar.GetCurSel() == 2; }));
  EXPECT_EQ((std::vector<UINT>{ID_SAVE, ID_UNDO, ID_PASTE}), Children(pPage));
  // One entry: both stay disabled.
  for (int i = 0; i < 2; ++i) {
    pPage->m_listToolbar.SetCurSel(0);
    pPage->OnRemoveCommand();
  }
  ASSERT_EQ(1, pPage->m_listToolbar.GetCount());
  EXPECT_FALSE(pPage->m_btnMoveUp.IsWindowEnabled());
  EXPECT_FALSE(pPage->m_btnMoveDown.IsWindowEnabled());
}

TEST_F(RibbonOptionsQatbPageTest, AllCommandsListsEveryTabPagesCommandsInPageOrder) {
  QatbPage* pPage = Open();
  ASSERT_NE(nullptr, pPage);
  ASSERT_EQ(3, pPage->m_comboCategories.GetCount());
  CString strName;
  pPage->m_comboCategories.GetLBText(0, strName);
  EXPECT_EQ(std::string("Home Tab"), LPCTSTR(strName));
  pPage->m_comboCategories.GetLBText(2, strName);
  EXPECT_EQ(std::string("All commands"), LPCTSTR(strName));
  const std::vector<UINT> home = Rows(pPage->m_listCommands);
  pPage->m_comboCategories.SetCurSel(1);
  pPage->OnCategoryChanged();
  const std::vector<UINT> insert = Rows(pPage->m_listCommands);
  // A tab page itself makes no command row; its groups and commands do.
  EXPECT_EQ((std::vector<UINT>{ID_TABLES, ID_TABLE, ID_PICTURE}), insert);
  pPage->m_comboCategories.SetCurSel(2);
  pPage->OnCategoryChanged();
  std::vector<UINT> all = home;
  all.insert(all.end(), insert.begin(), insert.end());
  EXPECT_EQ(all, Rows(pPage->m_listCommands));
  EXPECT_EQ(ID_CLIPBOARD, home.front());
  EXPECT_EQ(0, pPage->m_listCommands.GetCurSel());
}

TEST_F(RibbonOptionsQatbPageTest, ThePlacementCheckBoxAppliesOnOkOnly) {
  for (const UINT nClose : {UINT(IDCANCEL), UINT(IDOK)}) {
    SCOPED_TRACE(nClose == IDOK ? "OK" : "Cancel");
    const bool bAboveBefore = m_pBar->IsQatbAboveRibbon();
    QatbPage* pPage = Open();
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(!bAboveBefore, pPage->m_checkBelow.GetCheck() == BST_CHECKED);
    ClickOn(pPage->m_checkBelow);
    ASSERT_TRUE(WaitFor([&] { return (pPage->m_checkBelow.GetCheck() == BST_CHECKED) == bAboveBefore; }));
    EXPECT_EQ(bAboveBefore, m_pBar->IsQatbAboveRibbon());
    m_pDlg->SendMessage(WM_COMMAND, nClose, 0);
    EXPECT_EQ(nClose == IDOK ? !bAboveBefore : bAboveBefore, m_pBar->IsQatbAboveRibbon());
  }
}

TEST_F(RibbonOptionsQatbPageTest, TheKeyboardEditorEndsOnCloseAndOnQuitLeavingThePageAsItWas) {
  QatbPage* pPage = Open();
  ASSERT_NE(nullptr, pPage);
  const std::vector<UINT> rows = Rows(pPage->m_listToolbar);
  EditorHook::s_hWndOwner = m_pDlg->m_hWnd;
  for (const int nHow : {1, 2}) {
    SCOPED_TRACE(nHow == 1 ? "closed" : "quit");
    EditorHook::s_nHow = nHow;
    EditorHook::s_hWndForm = NULL;
    EditorHook::s_bOwnerDisabled = false;
    HHOOK hHook = ::SetWindowsHookExA(WH_CBT, &EditorHook::Hook, NULL, ::GetCurrentThreadId());
    pPage->OnCustomizeKeyboard();
    ::UnhookWindowsHookEx(hHook);
    ASSERT_NE(HWND(NULL), EditorHook::s_hWndForm);
    EXPECT_TRUE(EditorHook::s_bOwnerDisabled);
    EXPECT_FALSE(::IsWindow(EditorHook::s_hWndForm));
    EXPECT_TRUE(m_pDlg->IsWindowEnabled());
    EXPECT_TRUE(::IsWindow(pPage->m_hWnd));
    EXPECT_EQ(rows, Rows(pPage->m_listToolbar));
    EXPECT_EQ(pPage->m_btnKeyboard.m_hWnd, ::GetFocus());
    // The quit request went back to the queue once, with its code.
    MSG msg;
    const bool bQuit = ::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    EXPECT_EQ(nHow == 2, bQuit);
    if (bQuit) {
      EXPECT_EQ(WPARAM(7), msg.wParam);
    }
    EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  }
}

TEST_F(RibbonOptionsQatbPageTest, TheKeyboardEditorsLoopGivesTheDialogBackBeforeACloseQueuedWhileItLooked) {
  QatbPage* pPage = Open();
  ASSERT_NE(nullptr, pPage);
  EditorHook::s_hWndOwner = m_pDlg->m_hWnd;
  EditorHook::s_nHow = 3;
  EditorHook::s_hWndForm = NULL;
  EditorHook::s_nTimer = 0;
  LookHook::s_bPosted = LookHook::s_bTaken = LookHook::s_bOwnerEnabled = false;
  HHOOK hCbt = ::SetWindowsHookExA(WH_CBT, &EditorHook::Hook, NULL, ::GetCurrentThreadId());
  HHOOK hLook = ::SetWindowsHookExA(WH_GETMESSAGE, &LookHook::Hook, NULL, ::GetCurrentThreadId());
  pPage->OnCustomizeKeyboard();
  ::UnhookWindowsHookEx(hLook);
  ::UnhookWindowsHookEx(hCbt);
  if (EditorHook::s_nTimer != 0) ::KillTimer(NULL, EditorHook::s_nTimer);
  ASSERT_NE(HWND(NULL), EditorHook::s_hWndForm);
  EXPECT_TRUE(EditorHook::s_bOwnerDisabled);
  ASSERT_TRUE(LookHook::s_bPosted);
  ASSERT_TRUE(LookHook::s_bTaken);
  EXPECT_TRUE(LookHook::s_bOwnerEnabled) << "the close was pumped while the options dialog was still disabled";
  EXPECT_FALSE(::IsWindow(EditorHook::s_hWndForm));
  EXPECT_TRUE(m_pDlg->IsWindowEnabled());
}

TEST_F(RibbonOptionsQatbPageTest, ScreenshotsInThreeLooks) {
  const struct Look {
    const char* name;
    CRuntimeClass* pClass;
  } kLooks[] = {{"office2003", RUNTIME_CLASS(CExtPaintManagerOffice2003)},
                {"studio2005", RUNTIME_CLASS(CExtPaintManagerStudio2005)},
                {"office2007-luna", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue)}};
  m_pBar->m_nContextButtonIndex = m_pBar->FindButtonIndex(Button(ID_PASTE));
  m_pBar->SendMessage(WM_COMMAND, ID_EXT_RIBBON_QATB_ADD, 0);
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pClass));
    QatbPage* pPage = Open();
    ASSERT_NE(nullptr, pPage);
    ASSERT_TRUE(pPage->IsWindowVisible());
    CRect rc;
    m_pDlg->GetWindowRect(&rc);
    testing_support::DibSurface surface(rc.Width(), rc.Height());
    ::RedrawWindow(m_pDlg->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The toolbar list shows its three rows' texts: dark pixels on the
    // first rows, none below them.
    CRect rcList;
    pPage->m_listToolbar.GetWindowRect(&rcList);
    rcList.OffsetRect(-rc.TopLeft());
    CRect rcRows;
    pPage->m_listToolbar.GetItemRect(2, &rcRows);
    const int yRowsEnd = rcList.top + rcRows.bottom;
    auto DarkIn = [&](int yTop, int yBottom) {
      int nDark = 0;
      for (int y = yTop; y < yBottom; ++y)
        for (int x = rcList.left + 2; x < rcList.right - 20; ++x) {
          const COLORREF clr = surface.Pixel(x, y);
          if (GetRValue(clr) + GetGValue(clr) + GetBValue(clr) < 300) ++nDark;
        }
      return nDark;
    };
    EXPECT_TRUE(WaitFor([&] {
      testing_support::CaptureScreen(m_pDlg->m_hWnd, surface);
      return DarkIn(rcList.top + 2, yRowsEnd) > 30 && DarkIn(yRowsEnd + 2, rcList.bottom - 2) == 0;
    }));
    surface.SavePng(std::string("ribbon-options-qatb-") + look.name + ".png");
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}

// Every text whole: the dialog's and the page's controls at their fonts, and
// the header the page paints in its header font over the header control, in
// the three looks (each has a base font of its own).
TEST_F(RibbonOptionsQatbPageTest, EveryTextIsWholeInThreeLooks) {
  const struct Look {
    const char* name;
    CRuntimeClass* pClass;
  } kLooks[] = {{"office2003", RUNTIME_CLASS(CExtPaintManagerOffice2003)},
                {"studio2005", RUNTIME_CLASS(CExtPaintManagerStudio2005)},
                {"office2007-luna", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue)}};
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pClass));
    QatbPage* pPage = Open();
    ASSERT_NE(nullptr, pPage);
    std::string strCut;
    for (const std::string& line : testing_support::FindCutTexts(m_pDlg->m_hWnd, look.name))
      strCut += line + "\n";
    EXPECT_EQ("", strCut);
    CWnd* pHeader = pPage->GetDlgItem(QatbPage::IDC_HEADER_TEXT);
    ASSERT_NE(nullptr, pHeader);
    ASSERT_FALSE(pPage->m_strHeaderText.IsEmpty());
    CRect rcHeader;
    pHeader->GetWindowRect(&rcHeader);
    const SIZE size = testing_support::MeasureLine(
        static_cast<HFONT>(pPage->m_fontHeader.GetSafeHandle()),
        std::string(pPage->m_strHeaderText));
    EXPECT_LE(size.cx, rcHeader.Width()) << "the header \"" << pPage->m_strHeaderText << "\"";
    // Measured whole, the header also ends whole: every pixel the platform's
    // own unclipped drawing of it inks is inked on the page too, the last
    // letter's right stroke included (the platform may set it a pixel past
    // the width it measures).
    CRect rcClient, rcText = rcHeader;
    pPage->GetClientRect(&rcClient);
    pPage->ScreenToClient(&rcText);
    testing_support::DibSurface shown(rcClient.Width(), rcClient.Height()),
        expected(rcClient.Width(), rcClient.Height());
    pPage->PaintPageBackground(*CDC::FromHandle(shown.dc()), rcClient);
    const CString strHeader = pPage->m_strHeaderText;
    pPage->m_strHeaderText.Empty();
    pPage->PaintPageBackground(*CDC::FromHandle(expected.dc()), rcClient);
    pPage->m_strHeaderText = strHeader;
    ::SetBkMode(expected.dc(), TRANSPARENT);
    ::SetTextColor(expected.dc(), pPage->m_clrText);
    const HGDIOBJ hOld = ::SelectObject(expected.dc(), pPage->m_fontHeader.GetSafeHandle());
    RECT rc = rcText;
    ::DrawTextA(expected.dc(), strHeader, strHeader.GetLength(), &rc, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    ::SelectObject(expected.dc(), hOld);
    ::GdiFlush();
    testing_support::DibSurface background(rcClient.Width(), rcClient.Height());
    pPage->m_strHeaderText.Empty();
    pPage->PaintPageBackground(*CDC::FromHandle(background.dc()), rcClient);
    pPage->m_strHeaderText = strHeader;
    ::GdiFlush();
    int nInked = 0, nMissing = 0, xLast = -1;
    for (int y = 0; y < background.height(); ++y)
      for (int x = 0; x < background.width(); ++x) {
        if (expected.Pixel(x, y) == background.Pixel(x, y)) continue;
        ++nInked;
        xLast = std::max(xLast, x);
        nMissing += shown.Pixel(x, y) == background.Pixel(x, y);
      }
    EXPECT_GT(nInked, 100);
    EXPECT_EQ(0, nMissing) << "the header ends at " << xLast << ", its control at " << rcText.right;
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}
