#include "uilib/foundation/CExtCmdProfile.h"

#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/CmdTestIds.h"
#include "tests/uilib/foundation/FoundationTestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <map>
#include <string>
#include <vector>

using foundation_tests::Register;
using testing_support::TestWindow;

namespace {

// A solid icon whose width tells it apart from the others.
CExtCmdIcon MakeIcon(int width, COLORREF color = RGB(10, 20, 30)) {
  std::vector<DWORD> bits(size_t(width) * 8,
                          0xFF000000u | (GetRValue(color) << 16) |
                              (GetGValue(color) << 8) | GetBValue(color));
  HBITMAP hBitmap = CreateBitmap(width, 8, 1, 32, bits.data());
  CExtCmdIcon icon;
  icon.AssignFromBitmapHandle(hBitmap, COLORREF(-1), NULL, false);
  return icon;
}

int IconWidthOf(const CExtCmdProfile& profile, UINT nCmdID) {
  const CExtCmdIcon* icon = profile.FindCommandIcon(nCmdID);
  return icon == NULL ? -1 : icon->GetSize().cx;
}

COLORREF PixelOf(const CExtBitmap& bmp, int x, int y, BYTE* alpha = NULL) {
  RGBQUAD q = {};
  EXPECT_TRUE(bmp.GetPixelColor(x, y, q));
  if (alpha)
    *alpha = q.rgbReserved;
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

}  // namespace

TEST(CmdProfile, RegisterStoresAnOwnedCopyAndMergesLaterRegistrations) {
  CExtCmdProfile profile("p");
  CExtCmdItem item(10);
  item.m_sMenuText = "Menu";
  bool added = false;
  ASSERT_TRUE(profile.RegisterCommand(&item, false, &added));
  EXPECT_TRUE(added);
  CExtCmdItem* stored = profile.FindCommand(10);
  ASSERT_NE(nullptr, stored);
  EXPECT_NE(&item, stored);
  EXPECT_EQ(&profile, stored->m_pProfile);

  CExtCmdItem again(10);
  again.m_sMenuText = "Other";
  again.m_sToolbarText = "Toolbar";
  again.m_sTipStatus = "Status";
  ASSERT_TRUE(profile.RegisterCommand(&again, false, &added));
  EXPECT_FALSE(added);
  EXPECT_STREQ("Menu", stored->m_sMenuText);
  EXPECT_STREQ("", stored->m_sToolbarText);
  EXPECT_STREQ("Status", stored->m_sTipStatus);
  ASSERT_TRUE(profile.RegisterCommand(&again, true, &added));
  EXPECT_FALSE(added);
  EXPECT_STREQ("Other", stored->m_sMenuText);
  EXPECT_STREQ("Toolbar", stored->m_sToolbarText);

  for (UINT bad : {0u, 0x80000000u, 0xFFFFFFFFu}) {
    CExtCmdItem invalid(bad);
    added = true;
    EXPECT_FALSE(profile.RegisterCommand(&invalid, false, &added)) << bad;
    EXPECT_FALSE(added);
    EXPECT_EQ(nullptr, profile.FindCommand(bad));
  }
}

TEST(CmdProfile, CreateCommandPicksTheHighestFreeId) {
  CExtCmdProfile profile("p");
  CExtCmdItem* first = profile.CreateCommand(0);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(0xFFFEu, first->m_nCmdID);
  CExtCmdItem* second = profile.CreateCommand(0);
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(0xFFFDu, second->m_nCmdID);
  EXPECT_EQ(nullptr, profile.CreateCommand(0xFFFE));
  CExtCmdItem* explicitId = profile.CreateCommand(77);
  ASSERT_NE(nullptr, explicitId);
  EXPECT_EQ(&profile, explicitId->m_pProfile);
}

TEST(CmdProfile, RemovingACommandRenumbersTheLaterIcons) {
  CExtCmdProfile profile("p");
  for (UINT id = 1; id <= 4; ++id) {
    Register(profile, id);
    CExtCmdIcon icon = MakeIcon(int(id));
    ASSERT_TRUE(profile.AssignCommandIconCopy(id, icon));
  }
  bool removed = false;
  ASSERT_TRUE(profile.RemoveCommand(2, &removed));
  EXPECT_TRUE(removed);
  EXPECT_EQ(3, profile.m_icons.GetSize());
  EXPECT_EQ(0, profile.FindCommand(1)->m_nIconIdx);
  EXPECT_EQ(1, profile.FindCommand(3)->m_nIconIdx);
  EXPECT_EQ(2, profile.FindCommand(4)->m_nIconIdx);
  EXPECT_EQ(3, IconWidthOf(profile, 3));
  EXPECT_EQ(4, IconWidthOf(profile, 4));

  // Unknown id: success, nothing removed.
  EXPECT_TRUE(profile.RemoveCommand(99, &removed));
  EXPECT_FALSE(removed);
  EXPECT_FALSE(profile.RemoveCommand(0, &removed));
}

TEST(CmdProfile, IconAssignmentAddsReplacesAndRemoves) {
  CExtCmdProfile profile("p");
  Register(profile, 1);
  Register(profile, 2);
  ASSERT_TRUE(profile.AssignCommandIconCopy(1, MakeIcon(5)));
  ASSERT_TRUE(profile.AssignCommandIconCopy(2, MakeIcon(6)));
  // A copy replaces the images in place; the index stays.
  ASSERT_TRUE(profile.AssignCommandIconCopy(1, MakeIcon(7)));
  EXPECT_EQ(0, profile.FindCommand(1)->m_nIconIdx);
  EXPECT_EQ(7, IconWidthOf(profile, 1));
  // Adopting puts the object itself into the slot.
  CExtCmdIcon* adopted = new CExtCmdIcon(MakeIcon(9));
  ASSERT_TRUE(profile.AssignCommandIcon(2, adopted, true));
  EXPECT_EQ(adopted, profile.FindCommandIcon(2));
  // An empty icon removes the command's icon and renumbers the others.
  CExtCmdIcon empty;
  ASSERT_TRUE(profile.AssignCommandIconCopy(1, empty));
  EXPECT_EQ(-1, profile.FindCommand(1)->m_nIconIdx);
  EXPECT_EQ(nullptr, profile.FindCommandIcon(1));
  EXPECT_EQ(0, profile.FindCommand(2)->m_nIconIdx);
  EXPECT_EQ(1, profile.m_icons.GetSize());
  // Unknown commands get no icon, and an icon to be adopted stays the
  // caller's: the caller frees it.
  EXPECT_FALSE(profile.AssignCommandIconCopy(3, MakeIcon(2)));
  CExtCmdIcon* stray = new CExtCmdIcon(MakeIcon(4));
  EXPECT_FALSE(profile.AssignCommandIcon(3, stray, true));
  EXPECT_FALSE(profile.AssignCommandIcon(0, stray, true));
  EXPECT_EQ(4, stray->GetSize().cx);
  delete stray;
  EXPECT_EQ(1, profile.m_icons.GetSize());
  EXPECT_EQ(_HEAPOK, _heapchk());
}

TEST(CmdProfile, RemoveCommandsByMaskMatchesAnyOrAllBits) {
  const struct {
    const char* name;
    DWORD state, extra;
    bool allState, allExtra;
    std::vector<UINT> left;
  } cases[] = {
      {"checked", 0x2, 0, false, false, {1, 3, 4}},
      {"checked and radio", 0x6, 0, true, false, {1, 2, 3, 4}},
      {"checked or radio", 0x6, 0, false, false, {1, 4}},
      {"extra bit", 0, 0x1, false, false, {1, 2, 3}},
      {"checked or extra", 0x2, 0x1, false, false, {1, 3}},
      {"nothing", 0, 0, false, false, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    CExtCmdProfile profile("p");
    Register(profile, 1);
    Register(profile, 2)->SetChecked(true);
    Register(profile, 3)->SetRadioChecked(true);
    Register(profile, 4)->SetExtraFlag0x1(true);
    profile.RemoveCommandsByMask(c.state, c.extra, c.allState, c.allExtra);
    std::vector<UINT> left;
    for (UINT id = 1; id <= 4; ++id)
      if (profile.IsCommandRegistered(id))
        left.push_back(id);
    EXPECT_EQ(c.left, left) << c.name;
  }
}

TEST(CmdProfile, SetCommandsAlwaysVisibleReportsButSkipsBadIds) {
  CExtCmdProfile profile("p");
  Register(profile, 1);
  Register(profile, 2);
  Register(profile, 0xF060);
  const UINT ids[] = {1, 0xF060, 99, 2, 0};
  EXPECT_FALSE(profile.SetCommandsAlwaysVisible(ids, true));
  EXPECT_TRUE(profile.FindCommand(1)->IsAlwaysVisible());
  EXPECT_TRUE(profile.FindCommand(2)->IsAlwaysVisible());
  const UINT good[] = {1, 2, 0};
  EXPECT_TRUE(profile.SetCommandsAlwaysVisible(good, false));
  EXPECT_FALSE(profile.FindCommand(2)->IsAlwaysVisible());
  EXPECT_FALSE(profile.SetCommandsAlwaysVisible(NULL, true));
}

TEST(CmdProfile, AssignFromCopiesItemsAndIcons) {
  CExtCmdProfile source("source");
  source.m_nTotalUsage = 12;
  source.m_nRarelyUsedPercent = 30;
  Register(source, 1)->m_sMenuText = "One";
  Register(source, 2);
  source.AssignCommandIconCopy(2, MakeIcon(3));
  CExtCmdProfile target("target");
  Register(target, 9);
  target.AssignFrom(source);
  EXPECT_STREQ("source", target.m_sName);
  EXPECT_EQ(12u, target.m_nTotalUsage);
  EXPECT_EQ(30u, target.m_nRarelyUsedPercent);
  EXPECT_FALSE(target.IsCommandRegistered(9));
  ASSERT_NE(nullptr, target.FindCommand(1));
  EXPECT_EQ(&target, target.FindCommand(1)->m_pProfile);
  EXPECT_STREQ("One", target.FindCommand(1)->m_sMenuText);
  EXPECT_EQ(3, IconWidthOf(target, 2));
  EXPECT_NE(source.FindCommandIcon(2), target.FindCommandIcon(2));
}

TEST(CmdProfile, LoadsCommandsFromAMenuResource) {
  CExtCmdProfile profile("p");
  ASSERT_TRUE(profile.LoadCommandsFromMenuResource(IDR_CMDT_MENU, false, false));
  const struct {
    UINT id;
    const char* menu;
    const char* accel;
    const char* tip;  // hint texts asked for only inside submenus
  } cases[] = {
      {ID_CMDT_OPEN, "&Open...", "Ctrl+O", "Open"},
      {ID_CMDT_SAVE, "&Save", "", "Save"},
      {ID_CMDT_TWO_TABS, "Two\tTabs", "Ctrl+T", ""},
      {ID_CMDT_SUB_ITEM, "Sub item", "", "Sub"},
      {ID_CMDT_NO_LF, "Top level", "", ""},
  };
  for (const auto& c : cases) {
    const CExtCmdItem* item = profile.FindCommand(c.id);
    ASSERT_NE(nullptr, item) << c.id;
    EXPECT_STREQ(c.menu, item->m_sMenuText) << c.id;
    EXPECT_STREQ(c.accel, item->m_sAccelText) << c.id;
    EXPECT_STREQ(c.tip, item->m_sTipTool) << c.id;
  }
  // The top-level item was loaded without hint texts although it has some.
  EXPECT_STREQ("", profile.FindCommand(ID_CMDT_NO_LF)->m_sTipStatus);
  EXPECT_EQ(5, profile.m_cmds.GetCount());
  EXPECT_FALSE(profile.LoadCommandsFromMenuResource(27299, false, false));
  EXPECT_FALSE(profile.LoadCommandsFromMenuHandle(NULL));
}

TEST(CmdProfile, MenuLoadWithoutRecursionSkipsSubmenus) {
  HMENU menu = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenuA(sub, MF_STRING, 501, "Inner");
  AppendMenuA(menu, MF_STRING, 500, "  Outer \t F5 ");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Sub");
  CExtCmdProfile profile("p");
  ASSERT_TRUE(profile.LoadCommandsFromMenuHandle(menu, false, false, false));
  EXPECT_STREQ("Outer", profile.FindCommand(500)->m_sMenuText);
  EXPECT_STREQ("F5", profile.FindCommand(500)->m_sAccelText);
  EXPECT_FALSE(profile.IsCommandRegistered(501));
  EXPECT_EQ(1, profile.m_cmds.GetCount());
  DestroyMenu(menu);
}

TEST(CmdProfile, LoadsCommandsAndIconsFromAToolbarResource) {
  CExtCmdProfile profile("p");
  UINT* ids = NULL;
  UINT count = 0;
  ASSERT_TRUE(profile.LoadCommandsFromToolbarResource(
      MAKEINTRESOURCE(IDR_CMDT_TOOLBAR), &ids, &count, false, false,
      RGB(255, 0, 255)));
  ASSERT_EQ(3u, count);
  ASSERT_NE(nullptr, ids);
  EXPECT_EQ(UINT(ID_CMDT_TB_FIRST), ids[0]);
  EXPECT_EQ(0u, ids[1]);
  EXPECT_EQ(UINT(ID_CMDT_TB_SECOND), ids[2]);
  delete[] ids;
  EXPECT_EQ(2, profile.m_cmds.GetCount());
  ASSERT_EQ(2, profile.m_icons.GetSize());

  // Button i is cut at x = i * 16; its top-left pixel was the key colour.
  const struct {
    UINT id;
    COLORREF body;
  } cases[] = {{ID_CMDT_TB_FIRST, RGB(255, 0, 0)},
               {ID_CMDT_TB_SECOND, RGB(0, 0, 255)}};
  for (const auto& c : cases) {
    const CExtCmdIcon* icon = profile.FindCommandIcon(c.id);
    ASSERT_NE(nullptr, icon) << c.id;
    EXPECT_EQ(16, icon->GetSize().cx);
    EXPECT_EQ(15, icon->GetSize().cy);
    BYTE alpha = 0;
    EXPECT_EQ(c.body, PixelOf(icon->m_imageNormal, 5, 5, &alpha)) << c.id;
    EXPECT_EQ(255, alpha);
    PixelOf(icon->m_imageNormal, 0, 0, &alpha);
    EXPECT_EQ(0, alpha) << c.id << ": key colour stays opaque";
  }
}

TEST(CmdProfile, BadToolbarResourcesChangeNothing) {
  CExtCmdProfile profile("p");
  UINT* ids = NULL;
  UINT count = 77;
  // The header announces nine ids but the resource holds one.
  EXPECT_FALSE(profile.LoadCommandsFromToolbarResource(
      MAKEINTRESOURCE(IDR_CMDT_TOOLBAR_SHORT), &ids, &count));
  EXPECT_FALSE(profile.LoadCommandsFromToolbarResource(MAKEINTRESOURCE(27298),
                                                       &ids, &count));
  EXPECT_FALSE(profile.LoadCommandsFromToolbarResource(NULL, &ids, &count));
  EXPECT_EQ(nullptr, ids);
  EXPECT_EQ(77u, count);
  EXPECT_EQ(0, profile.m_cmds.GetCount());
}

// Buttons are cut from the bitmap at index x width: with 16-bit counts and
// widths the product leaves the range of int, and such a button lies
// outside any bitmap.
TEST(CmdProfile, ToolbarButtonRectsStayInsideTheBitmap) {
  CExtCmdProfile::TOOLBAR_RESOURCE_DATA data;
  const BYTE resource[] = {1, 0, 16, 0, 15, 0, 3, 0, 100, 0, 0, 0, 101, 0};
  ASSERT_TRUE(data.ParseToolbarResource(resource, sizeof(resource)));
  std::vector<DWORD> bits(32 * 15, 0xFF102030u);
  HBITMAP hStrip = CreateBitmap(32, 15, 1, 32, bits.data());
  data.m_bmp.AssignFromBitmapHandleWhole(hStrip, false, false);
  DeleteObject(hStrip);
  ASSERT_EQ(CSize(32, 15), data.m_bmp.GetSize());
  const struct {
    int width;
    UINT index;
    bool inside;
    RECT rc;
  } rows[] = {
      {16, 0, true, {0, 0, 16, 15}},
      {16, 1, true, {16, 0, 32, 15}},
      {16, 2, false, {}},
      {65535, 40000, false, {}},  // 40000 x 65535 is above 2^31
      {65535, 65535, false, {}},
  };
  for (const auto& row : rows) {
    data.m_nButtonWidth = row.width;
    RECT rc = {};
    EXPECT_EQ(row.inside, data.GetButtonRect(row.index, rc)) << row.index;
    if (row.inside) {
      EXPECT_TRUE(::EqualRect(&row.rc, &rc)) << row.index;
    }
  }
}

TEST(CmdProfile, LoadsCommandsFromALiveToolbar) {
  TestWindow host;
  HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                                 WS_CHILD | WS_VISIBLE | TBSTYLE_LIST, 0, 0,
                                 300, 30, host.hwnd(), NULL,
                                 GetModuleHandleA(NULL), NULL);
  ASSERT_NE(nullptr, toolbar);
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 2, 0);
  for (COLORREF color : {RGB(200, 0, 0), RGB(0, 200, 0)}) {
    std::vector<DWORD> bits(16 * 16, 0xFF000000u | (GetRValue(color) << 16) |
                                         (GetGValue(color) << 8));
    HBITMAP bmp = CreateBitmap(16, 16, 1, 32, bits.data());
    ImageList_Add(images, bmp, NULL);
    DeleteObject(bmp);
  }
  SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  char alpha[] = "Alpha";
  TBBUTTON buttons[3] = {};
  buttons[0] = {0, 600, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0,
                reinterpret_cast<INT_PTR>(alpha)};
  buttons[1] = {0, 0, 0, BTNS_SEP, {}, 0, 0};
  buttons[2] = {1, 601, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1};
  SendMessageA(toolbar, TB_ADDBUTTONSA, 3, reinterpret_cast<LPARAM>(buttons));

  CExtCmdProfile profile("p");
  // 601 already has an icon: it is kept.
  Register(profile, 601);
  ASSERT_TRUE(profile.AssignCommandIconCopy(601, MakeIcon(3)));
  CWnd wnd;
  wnd.Attach(toolbar);
  EXPECT_TRUE(profile.LoadCommandsFromToolbarWindow(&wnd, false, false));
  wnd.Detach();
  EXPECT_EQ(2, profile.m_cmds.GetCount());
  EXPECT_STREQ("Alpha", profile.FindCommand(600)->m_sToolbarText);
  ASSERT_NE(nullptr, profile.FindCommandIcon(600));
  EXPECT_EQ(16, IconWidthOf(profile, 600));
  EXPECT_EQ(RGB(200, 0, 0),
            PixelOf(profile.FindCommandIcon(600)->m_imageNormal, 8, 8));
  EXPECT_EQ(3, IconWidthOf(profile, 601));

  // Without an image list there is nothing to load.
  SendMessageA(toolbar, TB_SETIMAGELIST, 0, 0);
  CExtCmdProfile other("o");
  wnd.Attach(toolbar);
  EXPECT_FALSE(other.LoadCommandsFromToolbarWindow(&wnd));
  wnd.Detach();
  EXPECT_FALSE(other.LoadCommandsFromToolbarWindow(NULL));
  ImageList_Destroy(images);
}

TEST(CmdProfile, IconFromAnAreaOfABitmap) {
  CExtBitmap strip;
  ASSERT_TRUE(strip.LoadBmpResource(MAKEINTRESOURCE(IDR_CMDT_TOOLBAR)));
  CExtCmdProfile profile("p");
  Register(profile, 1);
  const RECT second = {16, 0, 32, 15};
  ASSERT_TRUE(profile.AssignCommandIconFromBitmap(1, strip, RGB(255, 0, 255),
                                                  &second));
  const CExtCmdIcon* icon = profile.FindCommandIcon(1);
  ASSERT_NE(nullptr, icon);
  EXPECT_EQ(16, icon->GetSize().cx);
  BYTE alpha = 255;
  EXPECT_EQ(RGB(0, 0, 255), PixelOf(icon->m_imageNormal, 8, 8, &alpha));
  EXPECT_EQ(255, alpha);
  PixelOf(icon->m_imageNormal, 0, 0, &alpha);
  EXPECT_EQ(0, alpha);

  // A rectangle outside the bitmap fails; an empty bitmap removes the icon.
  const RECT outside = {20, 0, 40, 15};
  EXPECT_FALSE(profile.AssignCommandIconFromBitmap(1, strip, COLORREF(-1),
                                                   &outside));
  EXPECT_NE(nullptr, profile.FindCommandIcon(1));
  EXPECT_TRUE(profile.AssignCommandIconFromBitmap(1, CExtBitmap(), COLORREF(-1)));
  EXPECT_EQ(nullptr, profile.FindCommandIcon(1));
  EXPECT_EQ(0, profile.m_icons.GetSize());
}
