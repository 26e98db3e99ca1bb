// Folder, file and file image cells with their dialogs replaced by
// recorders: the browser's flags by common-controls version, the start
// folder handed to the browser (none for texts beyond its buffer), the file
// dialog's initial name and the chosen path stored, cancels that change
// nothing, the icon preview of missing and damaged files, copies and
// archives.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "classlib/CFileDialog.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellColor.h"
#include "uilib/gridcells/CExtGridCellFile.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

using namespace gridcells_tests;

typedef CExtGridCell C;
typedef CExtGridCellFolder Folder;
typedef CExtGridCellFile File;
typedef CExtGridCellFileImage FileImage;

namespace {

struct CHiddenGrid {
  grid_tests::CGridHost host{true};
  CDataGrid grid;
  CHiddenGrid() {
    grid_tests::MakeGrid(grid, host, 300, 200, 0);
    grid.SetColumnCount(1, false);
    grid.SetRowCount(1, false);
  }
  void PressButton(C& cell, INT nButton) {
    const CRect rc(0, 0, 100, 20);
    cell.OnButtonPressed(grid, nButton, rc, rc, 0, 0, 0, 0, 0, 0);
  }
  void PressEllipsis(C& cell) { PressButton(cell, 0); }
};

// The browser replaced: records what it was given and answers a choice.
class CRecordingFolder : public Folder {
 public:
  std::string m_start, m_title;
  bool m_bTitleNull = false;
  const char* m_pszChoice = NULL;  // NULL: cancelled
  bool BrowseForFolder(LPCSTR sTitle, LPSTR szPath, LPCSTR, HWND) override {
    m_start = szPath;
    m_bTitleNull = sTitle == NULL;
    if (m_pszChoice == NULL) return false;
    std::strcpy(szPath, m_pszChoice);
    return true;
  }
};

// The file dialog replaced: records its initial name and answers a path.
class CRecordingFile : public File {
 public:
  std::string m_initial, m_filter;
  BOOL m_bOpen = FALSE;
  const char* m_pszChoice = NULL;
  INT_PTR RunFileDialog(CFileDialog& dlg) override {
    m_initial = dlg.m_ofn.lpstrFile;
    m_bOpen = dlg.m_bOpenFileDialog;
    for (LPCSTR p = dlg.m_ofn.lpstrFilter; p != NULL && *p != '\0'; p += std::strlen(p) + 1)
      m_filter += std::string(p) + "|";
    if (m_pszChoice == NULL) return IDCANCEL;
    std::strcpy(dlg.m_ofn.lpstrFile, m_pszChoice);
    return IDOK;
  }
};

DWORD g_dwVersion = 0;
DWORD InjectedVersion() { return g_dwVersion; }

}  // namespace

TEST(GridCellsFolder, TheBrowserFlagsFollowTheCommonControlsVersion) {
  const auto pfnWas = Folder::g_pfnCommonControlsVersion;
  Folder::g_pfnCommonControlsVersion = &InjectedVersion;
  const struct {
    DWORD version;
    UINT flags, shown;
  } cases[] = {
      {0x00060000, 0x51, 0x51},  // 6.0: the new dialog, no status text
      {0x00050000, 0x51, 0x51},
      {0x00040047, 0x11, 0x15},  // 4.71: the old dialog with its status text
      {0, 0x11, 0x15},           // no answer
  };
  for (const auto& c : cases) {
    g_dwVersion = c.version;
    Folder cell;
    EXPECT_EQ(c.flags, cell.m_nBrowseFlags) << std::hex << c.version;
    EXPECT_EQ(c.shown, cell.GetDialogBrowseFlags()) << std::hex << c.version;
    EXPECT_STREQ("Select Folder", cell.m_strTitle);
    EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_ELLIPSIS);
  }
  Folder::g_pfnCommonControlsVersion = pfnWas;
}

// Regression: a text beyond MAX_PATH overran the browser's buffer; it is
// not offered as the start folder.
TEST(GridCellsFolder, TheTextIsTheStartFolderWhenItFitsAndAChoiceIsStored) {
  CHiddenGrid g;
  char szTemp[MAX_PATH] = {0};
  ::GetTempPathA(MAX_PATH, szTemp);
  const std::string strLong = "C:\\" + std::string(300, 'd');
  const struct {
    std::string text;
    const char* choice;
    std::string start, result;
  } cases[] = {
      {szTemp, "C:\\chosen", szTemp, "C:\\chosen"},
      {szTemp, NULL, szTemp, szTemp},  // cancelled: unchanged
      {strLong, "C:\\other", "", "C:\\other"},
      {std::string(259, 'x'), NULL, std::string(259, 'x'), std::string(259, 'x')},
      {std::string(260, 'x'), NULL, "", std::string(260, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20) + " " + std::to_string(c.text.size()));
    CRecordingFolder cell;
    cell.SetText(c.text.c_str());
    cell.m_pszChoice = c.choice;
    const int nChangedBefore = g.grid.m_nDataChanged;
    g.PressEllipsis(cell);
    EXPECT_EQ(c.start, cell.m_start);
    EXPECT_FALSE(cell.m_bTitleNull);
    EXPECT_EQ(c.result, std::string(TextOf(cell)));
    EXPECT_EQ(c.choice != NULL ? 1 : 0, g.grid.m_nDataChanged - nChangedBefore);
  }
}

TEST(GridCellsFile, TheTextIsTheInitialNameAndTheChosenFullPathIsStored) {
  CHiddenGrid g;
  CRecordingFile cell;
  cell.SetText("C:\\a.txt");
  cell.m_pszChoice = "C:\\docs\\chosen.txt";
  g.PressEllipsis(cell);
  EXPECT_EQ("C:\\a.txt", cell.m_initial);
  EXPECT_TRUE(cell.m_bOpen);
  EXPECT_EQ("All Files (*.*)|*.*|", cell.m_filter);
  EXPECT_STREQ("C:\\docs\\chosen.txt", TextOf(cell));
  EXPECT_EQ(1, g.grid.m_nDataChanged);
  cell.m_pszChoice = NULL;
  g.PressEllipsis(cell);
  EXPECT_STREQ("C:\\docs\\chosen.txt", TextOf(cell)) << "a cancel changes nothing";
  EXPECT_EQ(1, g.grid.m_nDataChanged);
  // A name the dialog's buffer cannot hold is not offered.
  cell.SetText(("C:\\" + std::string(400, 'n')).c_str());
  g.PressEllipsis(cell);
  EXPECT_EQ("", cell.m_initial);
}

// Regression: the folder and file cells asked the hook twice for a button
// other than the ellipsis. The cells with dialogs of their own ask it once
// for every button; a hook that takes the ellipsis keeps the dialog shut.
TEST(GridCellsFile, EachButtonPressAsksTheHookOnceAndATakenEllipsisOpensNoDialog) {
  CHiddenGrid g;
  CRecordingFolder folder;
  CRecordingFile file;
  CExtGridCellFont font;
  CExtGridCellColor color;
  const struct {
    const char* name;
    C* cell;
    std::function<bool()> opened;  // null: a real dialog, its ellipsis not pressed untaken
  } cells[] = {
      {"folder", &folder, [&] { return !folder.m_start.empty(); }},
      {"file", &file, [&] { return !file.m_initial.empty(); }},
      {"font", &font, nullptr},
      {"colour", &color, nullptr},
  };
  for (const auto& c : cells)
    for (const INT nButton : {0, 2, 3})
      for (const bool bTakes : {false, true}) {
        if (nButton == 0 && !bTakes && !c.opened) continue;
        SCOPED_TRACE(std::string(c.name) + " button " + std::to_string(nButton) + (bTakes ? " taken" : ""));
        folder.SetText("C:\\start");
        file.SetText("C:\\start.txt");
        folder.m_start.clear();
        file.m_initial.clear();
        g.grid.m_bHookTakes = bTakes;
        const int nAskedBefore = g.grid.m_nHookAsked, nChangedBefore = g.grid.m_nDataChanged;
        g.PressButton(*c.cell, nButton);
        EXPECT_EQ(1, g.grid.m_nHookAsked - nAskedBefore);
        EXPECT_EQ(0, g.grid.m_nDataChanged - nChangedBefore);
        if (c.opened) {
          EXPECT_EQ(nButton == 0 && !bTakes, c.opened());
        }
      }
}

TEST(GridCellsFileImage, AMissingOrDamagedFilePaintsTheEmptyWhiteBox) {
  CHiddenGrid g;
  char szTemp[MAX_PATH] = {0}, szDamaged[MAX_PATH] = {0};
  ::GetTempPathA(MAX_PATH, szTemp);
  ::GetTempFileNameA(szTemp, "ico", 0, szDamaged);
  if (FILE* f = std::fopen(szDamaged, "wb")) {
    const char junk[] = "\0\0\1\0\xFF\xFF not an icon at all";
    std::fwrite(junk, 1, sizeof junk, f);
    std::fclose(f);
  }
  const COLORREF clrWindow = g.grid.GetItemColor(COLOR_WINDOW);
  for (const std::string& path : {std::string("C:\\no\\such\\file.ico"), std::string(szDamaged), std::string()}) {
    SCOPED_TRACE(path);
    FileImage cell;
    cell.SetText(path.c_str());
    testing_support::DibSurface surface(40, 30);
    surface.Fill(RGB(9, 9, 9));
    const CRect rcIcon(5, 5, 25, 18);
    const CRect rc(0, 0, 40, 30);
    EXPECT_TRUE(cell.PaintIcon(NULL, rcIcon, g.grid, *CDC::FromHandle(surface.dc()), 0, 0, 0, 0, 0, 0, rc, rc, rc,
                               0, 0));
    for (int y = rcIcon.top; y < rcIcon.bottom; ++y)
      for (int x = rcIcon.left; x < rcIcon.right; ++x) {
        const bool bFrame = x == rcIcon.left || x == rcIcon.right - 1 || y == rcIcon.top || y == rcIcon.bottom - 1;
        ASSERT_EQ(bFrame ? RGB(0, 0, 0) : clrWindow, surface.Pixel(x, y)) << x << "," << y;
      }
    EXPECT_EQ(RGB(9, 9, 9), surface.Pixel(4, 4));
  }
  ::DeleteFileA(szDamaged);
  FileImage cell;
  EXPECT_EQ(CSize(20, 13), cell.GetIconSize());
}

// The defaults after a copy from another cell type differ from the
// constructors' (the folder's new-dialog bit is not added again, a file
// image cell gets the plain filter): both are pinned.
TEST(GridCellsFile, CopiesAndArchivesKeepThePathAndTheDialogSettings) {
  const auto pfnWas = Folder::g_pfnCommonControlsVersion;
  Folder::g_pfnCommonControlsVersion = &InjectedVersion;
  g_dwVersion = 0x00060000;
  Folder folder;
  Folder::g_pfnCommonControlsVersion = pfnWas;
  folder.SetText("C:\\Windows");
  folder.m_strTitle = "Pick";
  folder.m_strRootFolder = "C:\\";
  CheckArchive(folder, [](const C& a, const C& b) {
    const Folder& x = static_cast<const Folder&>(a);
    const Folder& y = static_cast<const Folder&>(b);
    return TextOf(x) == TextOf(y) && x.m_nBrowseFlags == y.m_nBrowseFlags && x.m_strTitle == y.m_strTitle &&
           x.m_strRootFolder == y.m_strRootFolder;
  });
  FileImage image;
  image.SetText("C:\\x.ico");
  image.m_bOpenFileDialog = FALSE;
  image.m_strDefExt = "ico";
  image.m_dwFileDialogFlags = 0x1234;
  CheckArchive(image, [](const C& a, const C& b) {
    const File& x = static_cast<const File&>(a);
    const File& y = static_cast<const File&>(b);
    return TextOf(x) == TextOf(y) && x.m_bOpenFileDialog == y.m_bOpenFileDialog && x.m_strDefExt == y.m_strDefExt &&
           x.m_dwFileDialogFlags == y.m_dwFileDialogFlags && x.m_strFilter == y.m_strFilter;
  });
  EXPECT_STREQ("Supported Image Files (*.ico)|*.ico|All Files (*.*)|*.*||", image.m_strFilter);

  CExtGridCellString text;
  text.SetText("plain");
  Folder folderCopy;
  folderCopy.Assign(folder);
  EXPECT_EQ(0x51u, folderCopy.m_nBrowseFlags);
  folderCopy.Assign(text);
  EXPECT_STREQ("plain", TextOf(folderCopy));
  EXPECT_EQ(0x11u, folderCopy.m_nBrowseFlags);
  EXPECT_STREQ("Select Folder", folderCopy.m_strTitle);
  EXPECT_STREQ("", folderCopy.m_strRootFolder);
  FileImage imageCopy;
  imageCopy.Assign(text);
  EXPECT_STREQ("All Files (*.*)|*.*||", imageCopy.m_strFilter);
  EXPECT_TRUE(imageCopy.m_bOpenFileDialog);
  EXPECT_EQ(0x81800u, imageCopy.m_dwFileDialogFlags);
  // Any non-zero open flag loads as 1.
  File file;
  const Bytes bytes = Store([&](CArchive& ar) {
    file.CExtGridCellEx::Serialize(ar);
    ar << CString("p") << BYTE(7) << CString("") << DWORD(5) << CString("f|*||");
  });
  File loaded;
  loaded.m_bOpenFileDialog = FALSE;
  Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(TRUE, loaded.m_bOpenFileDialog);
}

namespace {

int g_nDialogTicks = 0;
std::function<bool()> g_fnDialogStep;

void CALLBACK DialogStepTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (++g_nDialogTicks > 400) {
    // A dialog that never came or never closed: cancel, so that the test
    // fails instead of hanging.
    if (HWND hWnd = ::GetActiveWindow()) ::PostMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  if (g_fnDialogStep && g_fnDialogStep()) g_fnDialogStep = nullptr;
}

// The system's file dialog while it is the active window: its file name
// field (the combo box of the explorer layout, else the plain edit).
HWND FileNameField(HWND hDialog) {
  char szClass[16] = {0};
  if (hDialog == NULL || ::GetClassNameA(hDialog, szClass, 15) == 0 || std::strcmp(szClass, "#32770") != 0)
    return NULL;
  HWND hField = ::GetDlgItem(hDialog, 0x47C);  // cmb13
  if (hField == NULL) hField = ::GetDlgItem(hDialog, 0x480);  // edt1
  return hField != NULL && ::IsWindowVisible(hField) ? hField : NULL;
}

}  // namespace

// The real open dialog, answered by the test: the cell's path puts its file
// name in the name field, and the file chosen there is stored with its full
// path.
TEST(GridCellsFile, TheRealDialogShowsTheFileNameAndStoresTheChosenFullPath) {
  char szTemp[MAX_PATH] = {0}, szChosen[MAX_PATH] = {0};
  ::GetTempPathA(MAX_PATH, szTemp);
  ASSERT_NE(0u, ::GetTempFileNameA(szTemp, "grd", 0, szChosen));
  grid_loop_tests::CLoopFixture fx;
  File cell;
  cell.SetText("C:\\a.txt");
  fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
  fx.m_grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false);
  fx.m_grid.RedrawAfterLayout();
  std::string strShown;
  bool bAnswered = false;
  g_nDialogTicks = 0;
  g_fnDialogStep = [&] {
    const HWND hDialog = ::GetActiveWindow();
    const HWND hField = FileNameField(hDialog);
    if (hField == NULL) return false;
    char sz[MAX_PATH] = {0};
    ::GetWindowTextA(hField, sz, MAX_PATH - 1);
    strShown = sz;
    ::SetWindowTextA(hField, szChosen);
    ::PostMessageA(hDialog, WM_COMMAND, IDOK, LPARAM(::GetDlgItem(hDialog, IDOK)));
    bAnswered = true;
    return true;
  };
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, &DialogStepTimer);
  CRect rcEllipsis;
  ASSERT_TRUE(fx.m_grid.CalcCellPartRects(1, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                          NULL, &rcEllipsis));
  const POINT pt = grid_tests::ScreenPt(fx.m_grid, rcEllipsis.CenterPoint().x, rcEllipsis.CenterPoint().y);
  grid_loop_tests::RawMouse(pt, 0);
  grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
  grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTUP);
  const auto stored = [&] { return std::string(TextOf(*fx.m_grid.GetCell(1, 1))); };
  EXPECT_TRUE(testing_support::WaitFor([&] { return bAnswered && stored() != "C:\\a.txt"; }));
  ::KillTimer(NULL, nTimer);
  g_fnDialogStep = nullptr;
  EXPECT_EQ("a.txt", strShown);
  char szLong[MAX_PATH] = {0};
  ::GetLongPathNameA(szChosen, szLong, MAX_PATH);
  const std::string strStored = stored();
  EXPECT_TRUE(strStored == szChosen || strStored == szLong) << strStored << " / " << szChosen;
  ::DeleteFileA(szChosen);
}

// The real folder browser, answered by the test with OK at once: an
// existing folder in the cell opens selected, so OK gives it back.
TEST(GridCellsFolder, TheRealBrowserOpensWithTheCellsFolderSelected) {
  CHiddenGrid g;
  char szTemp[MAX_PATH] = {0};
  ::GetTempPathA(MAX_PATH, szTemp);
  std::string strFolder = szTemp;
  while (!strFolder.empty() && strFolder.back() == '\\') strFolder.pop_back();
  char szLong[MAX_PATH] = {0};
  ::GetLongPathNameA(strFolder.c_str(), szLong, MAX_PATH);
  Folder cell;
  cell.SetText(strFolder.c_str());
  bool bAnswered = false;
  g_nDialogTicks = 0;
  g_fnDialogStep = [&] {
    const HWND hDialog = ::GetActiveWindow();
    char szClass[16] = {0};
    if (hDialog == NULL || ::GetClassNameA(hDialog, szClass, 15) == 0 || std::strcmp(szClass, "#32770") != 0 ||
        !::IsWindowVisible(hDialog) || g_nDialogTicks < 10)
      return false;
    ::PostMessageA(hDialog, WM_COMMAND, IDOK, LPARAM(::GetDlgItem(hDialog, IDOK)));
    bAnswered = true;
    return true;
  };
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, &DialogStepTimer);
  g.PressEllipsis(cell);
  ::KillTimer(NULL, nTimer);
  g_fnDialogStep = nullptr;
  EXPECT_TRUE(bAnswered);
  const std::string strStored = std::string(TextOf(cell));
  EXPECT_TRUE(_stricmp(strStored.c_str(), strFolder.c_str()) == 0 || _stricmp(strStored.c_str(), szLong) == 0)
      << strStored << " / " << strFolder;
  EXPECT_EQ(1, g.grid.m_nDataChanged);
}
