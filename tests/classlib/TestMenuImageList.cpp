// Menus and image lists: item operations, ownership, window menus, image
// list drawing with masks, and image lists stored in archives.
#include "classlib/CArchive.h"
#include "classlib/CDC.h"
#include "classlib/CFile.h"
#include "classlib/CHandleMap.h"
#include "classlib/CImageList.h"
#include "classlib/CMenu.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestSupport.h"

using testing_support::DibSurface;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// Menus -----------------------------------------------------------------------

TEST(MenuTest, ItemsCanBeAddedQueriedChangedAndRemoved) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  CMenu sub;
  ASSERT_TRUE(sub.CreatePopupMenu());
  ASSERT_TRUE(sub.AppendMenu(MF_STRING, 200, "Inner"));

  ASSERT_TRUE(menu.AppendMenu(MF_STRING, 100, "&Open"));
  ASSERT_TRUE(menu.AppendMenu(MF_SEPARATOR));
  ASSERT_TRUE(menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), "More"));
  ASSERT_TRUE(menu.InsertMenu(0, MF_BYPOSITION | MF_STRING | MF_CHECKED, 99, "First"));
  MENUITEMINFO mii = {};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_ID | MIIM_STRING;
  mii.wID = 101;
  mii.dwTypeData = const_cast<LPSTR>("Close");
  ASSERT_TRUE(menu.InsertMenuItem(2, &mii, TRUE));

  // First, &Open, Close, separator, More
  ASSERT_EQ(5, menu.GetMenuItemCount());
  const struct {
    int pos;
    UINT id;
    const char* text;
  } items[] = {{0, 99, "First"}, {1, 100, "&Open"}, {2, 101, "Close"}, {3, 0, ""},
               {4, (UINT)-1, "More"}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.pos);
    EXPECT_EQ(item.id, menu.GetMenuItemID(item.pos));
    CString text;
    menu.GetMenuString(item.pos, text, MF_BYPOSITION);
    EXPECT_STREQ(item.text, (LPCSTR)text);
  }
  EXPECT_TRUE(menu.GetMenuState(99, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(menu.GetMenuState(100, MF_BYCOMMAND) & MF_CHECKED);

  mii.fMask = MIIM_ID;
  ASSERT_TRUE(menu.GetMenuItemInfo(2, &mii, TRUE));
  EXPECT_EQ(101u, mii.wID);

  ASSERT_TRUE(menu.ModifyMenu(100, MF_BYCOMMAND | MF_STRING, 100, "Open again"));
  CString text;
  EXPECT_EQ(10, menu.GetMenuString(100, text, MF_BYCOMMAND));
  EXPECT_STREQ("Open again", (LPCSTR)text);

  // The submenu: a wrapper from the map; removing keeps it alive, deleting
  // would destroy it.
  CMenu* pSub = menu.GetSubMenu(4);
  ASSERT_NE(nullptr, pSub);
  EXPECT_EQ(pSub, CMenu::FromHandle(pSub->m_hMenu));
  EXPECT_EQ(200u, pSub->GetMenuItemID(0));
  const HMENU hSub = pSub->m_hMenu;
  ASSERT_TRUE(menu.RemoveMenu(4, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(hSub));
  ASSERT_TRUE(menu.AppendMenu(MF_POPUP, (UINT_PTR)hSub, "More"));
  ASSERT_TRUE(menu.DeleteMenu(4, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(hSub));
  ASSERT_TRUE(menu.DeleteMenu(101, MF_BYCOMMAND));
  EXPECT_EQ(3, menu.GetMenuItemCount());
  AfxDeleteTempMaps();
}

TEST(MenuTest, OwnershipFollowsAttachDetachAndTemporaryWrappers) {
  HMENU hMenu = CreatePopupMenu();
  {
    CMenu* pTemp = CMenu::FromHandle(hMenu);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_FALSE(pTemp->DestroyMenu());  // borrowed
    AfxDeleteTempMaps();
  }
  EXPECT_TRUE(IsMenu(hMenu));
  {
    CMenu owner;
    ASSERT_TRUE(owner.Attach(hMenu));
    EXPECT_EQ(&owner, CMenu::FromHandle(hMenu));
  }
  EXPECT_FALSE(IsMenu(hMenu));  // destroyed with its owner

  CMenu menu;
  ASSERT_TRUE(menu.CreateMenu());
  HMENU hKept = menu.Detach();
  EXPECT_EQ(nullptr, menu.m_hMenu);
  EXPECT_TRUE(IsMenu(hKept));
  DestroyMenu(hKept);
}

TEST(MenuTest, LoadsFromAnInMemoryTemplate) {
  // A menu template: header, then items (flags, id for normal items, text).
  std::vector<WORD> words = {0, 0};  // version, offset
  auto add = [&words](WORD flags, WORD id, const wchar_t* text, bool popup) {
    words.push_back(flags);
    if (!popup)
      words.push_back(id);
    for (const wchar_t* p = text; *p; ++p)
      words.push_back((WORD)*p);
    words.push_back(0);
  };
  add(MF_POPUP | MF_END, 0, L"File", true);
  add(0, 10, L"New", false);
  add(MF_END, 11, L"Exit", false);

  CMenu menu;
  ASSERT_TRUE(menu.LoadMenuIndirect(words.data()));
  ASSERT_EQ(1, menu.GetMenuItemCount());
  CMenu* pFile = menu.GetSubMenu(0);
  ASSERT_NE(nullptr, pFile);
  EXPECT_EQ(2, pFile->GetMenuItemCount());
  EXPECT_EQ(11u, pFile->GetMenuItemID(1));
  EXPECT_FALSE(CMenu().LoadMenuIndirect(NULL));
  AfxDeleteTempMaps();
}

TEST(MenuTest, WindowMenusThroughTheWindowObject) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "menus",
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 50, 50, 300, 200, NULL,
                           NULL));
  CMenu* pSystem = wnd.GetSystemMenu(FALSE);
  ASSERT_NE(nullptr, pSystem);
  EXPECT_GT(pSystem->GetMenuItemCount(), 0);
  EXPECT_NE((UINT)-1, pSystem->GetMenuState(SC_CLOSE, MF_BYCOMMAND));

  CMenu bar;
  ASSERT_TRUE(bar.CreateMenu());
  ASSERT_TRUE(bar.AppendMenu(MF_STRING, 1, "Item"));
  ASSERT_TRUE(wnd.SetMenu(&bar));
  EXPECT_EQ(&bar, wnd.GetMenu());
  ASSERT_TRUE(wnd.SetMenu(NULL));
  EXPECT_EQ(nullptr, wnd.GetMenu());
  wnd.DestroyWindow();
  AfxDeleteTempMaps();
}

// Image lists -----------------------------------------------------------------

// A 32x16 bitmap of two 16x16 images: red with a magenta (mask colour)
// square in its middle, then plain blue.
void MakeStrip(CDC& dc, CBitmap& bitmap) {
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 32, 16));
  CDC memDC;
  ASSERT_TRUE(memDC.CreateCompatibleDC(&dc));
  CBitmap* pOld = memDC.SelectObject(&bitmap);
  memDC.FillSolidRect(0, 0, 16, 16, kRed);
  memDC.FillSolidRect(4, 4, 8, 8, kMagenta);
  memDC.FillSolidRect(16, 0, 16, 16, kBlue);
  memDC.SelectObject(pOld);
}

class AttachedDC : public CDC {
 public:
  explicit AttachedDC(HDC hDC) { Attach(hDC); }
  ~AttachedDC() override { Detach(); }
};

TEST(ImageListTest, MaskedImagesDrawTransparentAndCanBeReplaced) {
  DibSurface surface(64, 32);
  surface.Fill(kWhite);
  AttachedDC dc(surface.dc());
  CBitmap strip;
  MakeStrip(dc, strip);

  CImageList list;
  ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
  EXPECT_EQ(0, list.Add(&strip, kMagenta));
  EXPECT_EQ(2, list.GetImageCount());
  int cx = 0, cy = 0;
  ASSERT_TRUE(list.GetIconSize(&cx, &cy));
  EXPECT_EQ(16, cx);

  ASSERT_TRUE(list.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT));
  ASSERT_TRUE(list.Draw(&dc, 1, CPoint(16, 0), ILD_TRANSPARENT));
  EXPECT_EQ(kRed, surface.Pixel(1, 1));
  EXPECT_EQ(kWhite, surface.Pixel(8, 8));  // the mask colour is transparent
  EXPECT_EQ(kBlue, surface.Pixel(20, 8));

  // Copy the blue image over the red one, then remove the second.
  ASSERT_TRUE(list.Copy(0, 1, ILCF_SWAP));
  ASSERT_TRUE(list.Remove(1));
  EXPECT_EQ(1, list.GetImageCount());
  surface.Fill(kWhite);
  list.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
  EXPECT_EQ(kBlue, surface.Pixel(8, 8));

  HICON hIcon = list.ExtractIcon(0);
  ASSERT_NE(nullptr, hIcon);
  EXPECT_EQ(1, list.Replace(-1, hIcon));  // -1 appends the icon
  EXPECT_EQ(2, list.GetImageCount());
  DestroyIcon(hIcon);
  EXPECT_EQ(nullptr, list.ExtractIcon(5));
}

TEST(ImageListTest, RoundTripsThroughAnArchive) {
  DibSurface surface(64, 32);
  AttachedDC dc(surface.dc());
  CBitmap strip;
  MakeStrip(dc, strip);
  CImageList list;
  ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
  ASSERT_EQ(0, list.Add(&strip, kMagenta));

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << (DWORD)0x12345678;  // data before and after the list stays intact
    ASSERT_TRUE(list.Write(&ar));
    ar << (DWORD)0x9ABCDEF0;
    ar.Close();
  }
  const ULONGLONG nStored = file.GetLength();
  file.SeekToBegin();
  CImageList loaded;
  DWORD before = 0, after = 0;
  {
    CArchive ar(&file, CArchive::load);
    ar >> before;
    ASSERT_TRUE(loaded.Read(&ar));
    ar >> after;
  }
  EXPECT_EQ(0x12345678u, before);
  EXPECT_EQ(0x9ABCDEF0u, after);
  EXPECT_EQ(2, loaded.GetImageCount());
  surface.Fill(kWhite);
  loaded.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
  loaded.Draw(&dc, 1, CPoint(16, 0), ILD_TRANSPARENT);
  EXPECT_EQ(kRed, surface.Pixel(1, 1));
  EXPECT_EQ(kWhite, surface.Pixel(8, 8));
  EXPECT_EQ(kBlue, surface.Pixel(20, 8));

  // Truncated data and data that is no image list fail cleanly.
  struct Bad {
    const char* name;
    std::vector<BYTE> bytes;
  };
  std::vector<BYTE> stored((size_t)nStored);
  file.SeekToBegin();
  file.Read(stored.data(), (UINT)nStored);
  const std::vector<BYTE> truncated(stored.begin() + 4, stored.begin() + 40);
  const Bad bad[] = {
      {"truncated", truncated},
      {"not an image list", std::vector<BYTE>(64, 0x5A)},
      {"empty", {}},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    CMemFile badFile;
    if (!b.bytes.empty())
      badFile.Write(b.bytes.data(), (UINT)b.bytes.size());
    badFile.SeekToBegin();
    CArchive ar(&badFile, CArchive::load);
    CImageList target;
    EXPECT_FALSE(target.Read(&ar));
    EXPECT_EQ(nullptr, target.m_hImageList);
  }
}

TEST(ImageListTest, CopiesAndTemporaryWrappers) {
  CImageList list;
  ASSERT_TRUE(list.Create(8, 8, ILC_COLOR32, 1, 1));
  ASSERT_TRUE(list.SetImageCount(3));
  CImageList copy;
  ASSERT_TRUE(copy.Create(&list));
  EXPECT_NE(list.m_hImageList, copy.m_hImageList);
  EXPECT_EQ(3, copy.GetImageCount());
  EXPECT_EQ(&list, CImageList::FromHandle(list.m_hImageList));

  HIMAGELIST hLoose = ImageList_Create(8, 8, ILC_COLOR32, 1, 1);
  CImageList* pTemp = CImageList::FromHandle(hLoose);
  ASSERT_NE(nullptr, pTemp);
  EXPECT_FALSE(pTemp->DeleteImageList());
  AfxDeleteTempMaps();
  EXPECT_TRUE(ImageList_Destroy(hLoose));  // still alive after the temporary went
}

}  // namespace
