// What a failed window creation leaves: an object that deletes itself is
// freed exactly once, by the creation, whichever step failed; a creator
// that cannot tell hands the creation to AfxCreateOrDelete.
#include "classlib/CDialog.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CDockBar.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include "tests/support/FreeWatch.h"
#include "tests/support/RefuseWindowCreation.h"

namespace {

using testing_support::FreeWatch;
using testing_support::RefuseWindowCreation;

// How a creation is made to fail.
enum class Failure {
  kPreCreateWindow,  // the object refuses before a window is asked for
  kNoWindow,         // the system makes none (no such class)
  kCreationHook,
  kNcCreate,
  kCreate,
};

struct FailureRow {
  const char* pszName;
  Failure failure;
};

const FailureRow kFailures[] = {
    {"PreCreateWindow refuses", Failure::kPreCreateWindow},
    {"the system makes no window", Failure::kNoWindow},
    {"a creation hook refuses the window", Failure::kCreationHook},
    {"WM_NCCREATE fails", Failure::kNcCreate},
    {"WM_CREATE fails", Failure::kCreate},
};

// A popup that deletes itself with its window, or not, and counts the
// clean-ups it was given.
class CCountedPopup : public CWnd {
 public:
  explicit CCountedPopup(bool bSelfDeleting) : m_bSelfDeleting(bSelfDeleting) {}
  int m_nPostNcDestroy = 0;
  bool m_bRefusePreCreate = false;

  BOOL CreatePopup(Failure failure) {
    m_bRefusePreCreate = failure == Failure::kPreCreateWindow;
    const LPCSTR lpszClass = failure == Failure::kNoWindow ? "NoSuchClass.CreationFailures" : NULL;
    return CreateEx(0, lpszClass, "counted", WS_POPUP, 0, 0, 60, 40, NULL, NULL);
  }

 protected:
  // Refuses the one creation it was told to.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    const bool bRefuse = m_bRefusePreCreate;
    m_bRefusePreCreate = false;
    return !bRefuse && CWnd::PreCreateWindow(cs);
  }
  void PostNcDestroy() override {
    ++m_nPostNcDestroy;
    if (m_bSelfDeleting) delete this;
  }

 private:
  const bool m_bSelfDeleting;
};

// The refusal a row makes through the hook: of the counted popup, at the
// row's step, or of nothing when the row fails otherwise.
struct RowRefusal {
  RefuseWindowCreation::Step step;
  RefuseWindowCreation::Picker pick;
};
RowRefusal RefusalOf(Failure failure) {
  const auto pickCounted = [](CWnd* pWnd, const CREATESTRUCTA&) {
    return dynamic_cast<CCountedPopup*>(pWnd) != NULL;
  };
  switch (failure) {
    case Failure::kCreationHook:
      return {RefuseWindowCreation::kCreationHook, pickCounted};
    case Failure::kNcCreate:
      return {RefuseWindowCreation::kNcCreate, pickCounted};
    case Failure::kCreate:
      return {RefuseWindowCreation::kCreate, pickCounted};
    case Failure::kPreCreateWindow:
    case Failure::kNoWindow:
      break;
  }
  return {RefuseWindowCreation::kCreationHook, [](CWnd*, const CREATESTRUCTA&) { return false; }};
}

TEST(CreationFailures, ASelfDeletingObjectIsFreedOnceByItsFailedCreation) {
  for (const FailureRow& row : kFailures) {
    SCOPED_TRACE(row.pszName);
    FreeWatch watch;
    ASSERT_TRUE(watch.IsWatching());
    CCountedPopup* pWnd = new CCountedPopup(true);
    BOOL bMade = TRUE;
    {
      const RowRefusal refusal = RefusalOf(row.failure);
      RefuseWindowCreation refuse(refusal.step, refusal.pick);
      ASSERT_TRUE(refuse.IsInstalled());
      bMade = pWnd->CreatePopup(row.failure);
    }
    EXPECT_FALSE(bMade);
    EXPECT_EQ(watch.TimesFreed(pWnd), 1) << "the failed creation did not delete the object once";
  }
}

// An object that keeps itself is cleaned up once and can be made again.
TEST(CreationFailures, AnObjectThatKeepsItselfIsCleanedUpOnceAndMadeAgain) {
  for (const FailureRow& row : kFailures) {
    SCOPED_TRACE(row.pszName);
    CCountedPopup wnd(false);
    {
      const RowRefusal refusal = RefusalOf(row.failure);
      RefuseWindowCreation refuse(refusal.step, refusal.pick);
      EXPECT_FALSE(wnd.CreatePopup(row.failure));
    }
    EXPECT_EQ(wnd.m_nPostNcDestroy, 1);
    EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "again", WS_POPUP, 0, 0, 60, 40, NULL, NULL));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.m_nPostNcDestroy, 2);
  }
}

// AfxCreateOrDelete ------------------------------------------------------------

// How a Create of a derived class ends.
enum class OwnCreate {
  kMade,
  kGivesUpFirst,  // fails before it asks for a window
  kFailsInCreateEx,
  kGivesUpAfter,  // its window is made, then it fails
};

class COwnCreatePopup : public CCountedPopup {
 public:
  using CCountedPopup::CCountedPopup;
  BOOL CreateOwn(OwnCreate how) {
    if (how == OwnCreate::kGivesUpFirst) return FALSE;
    if (!CreatePopup(how == OwnCreate::kFailsInCreateEx ? Failure::kNoWindow : Failure::kCreate))
      return FALSE;
    return how == OwnCreate::kMade;
  }
};

TEST(CreationFailures, CreateOrDeleteFreesTheObjectExactlyOnceWhateverItsClass) {
  const struct {
    const char* pszName;
    OwnCreate how;
  } kRows[] = {
      {"its Create gives up before asking for a window", OwnCreate::kGivesUpFirst},
      {"the creation fails", OwnCreate::kFailsInCreateEx},
      {"its Create gives up after the window was made", OwnCreate::kGivesUpAfter},
  };
  for (const bool bSelfDeleting : {true, false}) {
    for (const auto& row : kRows) {
      SCOPED_TRACE(::testing::Message() << row.pszName << (bSelfDeleting ? ", deletes itself" : ", keeps itself"));
      FreeWatch watch;
      ASSERT_TRUE(watch.IsWatching());
      COwnCreatePopup* pWnd = new COwnCreatePopup(bSelfDeleting);
      HWND hWndMade = NULL;
      EXPECT_FALSE(AfxCreateOrDelete(pWnd, [&] {
        const BOOL bMade = pWnd->CreateOwn(row.how);
        hWndMade = pWnd->m_hWnd;
        return bMade;
      }));
      EXPECT_EQ(watch.TimesFreed(pWnd), 1);
      EXPECT_EQ(watch.RepeatedFrees(), 0);
      if (hWndMade != NULL) {
        EXPECT_FALSE(::IsWindow(hWndMade)) << "the window of a Create that gave up was left";
      }
    }
  }
}

TEST(CreationFailures, CreateOrDeleteLeavesAMadeWindowAlone) {
  FreeWatch watch;
  COwnCreatePopup* pWnd = new COwnCreatePopup(true);
  ASSERT_TRUE(AfxCreateOrDelete(pWnd, [&] { return pWnd->CreateOwn(OwnCreate::kMade); }));
  EXPECT_EQ(watch.TimesFreed(pWnd), 0);
  const HWND hWnd = pWnd->m_hWnd;
  EXPECT_TRUE(::IsWindow(hWnd));
  ::DestroyWindow(hWnd);
  EXPECT_EQ(watch.TimesFreed(pWnd), 1);
}

TEST(CreationFailures, CreateOrDeleteFreesTheObjectWhenItsCreateThrows) {
  FreeWatch watch;
  COwnCreatePopup* pWnd = new COwnCreatePopup(false);
  EXPECT_THROW(AfxCreateOrDelete(pWnd, []() -> BOOL { throw 7; }), int);
  EXPECT_EQ(watch.TimesFreed(pWnd), 1);
}

// Dialogs ----------------------------------------------------------------------

// A modeless dialog that deletes itself with its window, from a template
// without items; it may end itself while it is being made.
class CSelfDeletingDialog : public CDialog {
 public:
  bool m_bEndAtOnce = false;

  BOOL CreateFromTemplate() {
    struct {
      DLGTEMPLATE dlg;
      WORD wMenu, wClass, wTitle;
    } templ = {{WS_POPUP, 0, 0, 0, 0, 80, 40}, 0, 0, 0};
    return CreateIndirect(&templ.dlg, NULL);
  }

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (m_bEndAtOnce) EndDialog(IDABORT);
    return TRUE;
  }
  void PostNcDestroy() override { delete this; }
};

// A dialog that deleted itself answers FALSE and is touched no more; its
// memory reads as zeros once freed (FreeWatch), so a dialog that went on
// reading itself answered TRUE or wrote to it.
TEST(CreationFailures, ASelfDeletingDialogThatCouldNotBeMadeIsFreedOnceAndLeftAlone) {
  const struct {
    const char* pszName;
    RefuseWindowCreation::Step step;
    bool bRefuse;
  } kRows[] = {
      {"a creation hook refuses the window", RefuseWindowCreation::kCreationHook, true},
      {"WM_NCCREATE fails", RefuseWindowCreation::kNcCreate, true},
      {"WM_CREATE fails", RefuseWindowCreation::kCreate, true},
      {"it ends while it is made", RefuseWindowCreation::kCreationHook, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.pszName);
    FreeWatch watch;
    ASSERT_TRUE(watch.IsWatching());
    CSelfDeletingDialog* pDlg = new CSelfDeletingDialog;
    pDlg->m_bEndAtOnce = !row.bRefuse;
    BOOL bMade = TRUE;
    {
      RefuseWindowCreation refuse(row.step, [&row](CWnd* pWnd, const CREATESTRUCTA&) {
        return row.bRefuse && dynamic_cast<CSelfDeletingDialog*>(pWnd) != NULL;
      });
      bMade = pDlg->CreateFromTemplate();
    }
    EXPECT_FALSE(bMade);
    EXPECT_EQ(watch.TimesFreed(dynamic_cast<void*>(pDlg)), 1);
    EXPECT_EQ(watch.WrittenAfterFree(), 0);
  }
}

// Docking ----------------------------------------------------------------------

TEST(CreationFailures, EnableDockingFreesADockBarThatCouldNotBeMadeOnce) {
  testing_support::ExpectFailedWindowsFreedOnce<CDockBar>([](const RefuseWindowCreation& refuse) {
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "docking", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    const HWND hWndFrame = pFrame->m_hWnd;
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_EQ(refuse.Objects().size(), 1u) << "docking went on after a dock bar failed";
    EXPECT_EQ(pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP), nullptr);
    ::DestroyWindow(hWndFrame);
  });
}

}  // namespace
