// Command sets with their menu trees and key maps, key chords and their
// texts, the accelerator tables built from them, and the categories of
// commands the customize form offers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/CFrameWnd.h"
#include "tests/uilib/customize/CustomizeTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"

using customize_tests::ChildIds;
using customize_tests::Entries;

namespace {

using Site = CExtCustomizeSite;
using Key = Site::CCmdKeyInfo;
using Node = CExtCustomizeCmdTreeNode;

const UINT kA = 0x6601, kB = 0x6602, kC = 0x6603, kD = 0x6604;

std::vector<DWORD> Chords(const Site::CCmdSet& set, UINT nCmdID) {
  Site::CCmdKeySet keys;
  set.GetCmdKeySet(nCmdID, keys);
  std::vector<DWORD> packed;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) packed.push_back(keys[i].GetPacked());
  return packed;
}

class CmdSetsTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "cmd-sets-profile";
  void SetUp() override {
    // A frame deletes itself when its window goes.
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kA, kB, kC, kD}) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText.Format("Command &%X", nID & 0xF);
    }
    ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, Site::OPTION_COMMANDS_PAGE));
  }
  void TearDown() override {
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }
  CFrameWnd* m_pFrame = NULL;
  Site m_site;
};

}  // namespace

// Key chords ----------------------------------------------------------------------------------

TEST(KeyChords, PackAndAccelFormsCarryTheSameChord) {
  const struct {
    BYTE nFlags;
    WORD nKey;
    DWORD dwPacked;
    BYTE fVirt;
  } cases[] = {
      {Key::KEY_VIRTUAL | Key::KEY_CTRL, 'S', 0x90053, FVIRTKEY | FCONTROL},
      {Key::KEY_VIRTUAL | Key::KEY_CTRL | Key::KEY_SHIFT, VK_F5, 0xD0074,
       FVIRTKEY | FCONTROL | FSHIFT},
      {Key::KEY_ALT, 'x', 0x100078, FALT},
      {Key::KEY_VIRTUAL | Key::KEY_ALT | Key::KEY_SHIFT, VK_DELETE, 0x15002E,
       FVIRTKEY | FALT | FSHIFT},
      {0, 'q', 0x71, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dwPacked);
    const Key key(c.nFlags, c.nKey);
    EXPECT_EQ(c.dwPacked, key.GetPacked());
    const Key unpacked(c.dwPacked);
    EXPECT_EQ(c.nFlags, unpacked.m_nFlags);
    EXPECT_EQ(c.nKey, unpacked.m_nKey);
    const ACCEL accel = key.GetAccel(0x1234);
    EXPECT_EQ(c.fVirt, accel.fVirt);
    EXPECT_EQ(c.nKey, accel.key);
    EXPECT_EQ(0x1234, accel.cmd);
    EXPECT_TRUE(Key(accel) == key);
  }
}

TEST(KeyChords, ASetKeepsEachChordOnceInOrderAndTheArchiveFormReadsBack) {
  Site::CCmdKeySet set;
  const Key ctrlS(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'S'), f5(Key::KEY_VIRTUAL, VK_F5),
      altX(Key::KEY_ALT, 'x');
  EXPECT_TRUE(set.AddKey(ctrlS));
  EXPECT_TRUE(set.AddKey(f5, 0));
  EXPECT_FALSE(set.AddKey(ctrlS, 0)) << "present already";
  EXPECT_TRUE(set.AddKey(altX, 7)) << "past the end appends";
  EXPECT_EQ(0, set.FindKey(f5));
  EXPECT_EQ(1, set.FindKey(ctrlS));
  EXPECT_EQ(2, set.FindKey(altX));
  EXPECT_TRUE(set.RemoveKey(ctrlS));
  EXPECT_FALSE(set.RemoveKey(ctrlS));
  EXPECT_EQ(-1, set.FindKey(ctrlS));

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    set.SerializeKeys(ar);
    ar.Close();
  }
  EXPECT_EQ(ULONGLONG(12), file.GetLength()) << "count and two chords";
  file.SeekToBegin();
  Site::CCmdKeySet back;
  back.AddKey(ctrlS);
  {
    CArchive ar(&file, CArchive::load);
    back.SerializeKeys(ar);
  }
  ASSERT_EQ(2, int(back.GetSize()));
  EXPECT_TRUE(back[0] == f5);
  EXPECT_TRUE(back[1] == altX);
}

TEST(KeyChords, TheTextNamesTheModifiersInOrderEachWithAPlusThenTheKey) {
  Site site;
  auto Parts = [](const CString& str) {
    std::vector<std::string> parts;
    std::string s(str), part;
    for (char ch : s) {
      if (ch == '+') {
        parts.push_back(part);
        part.clear();
      } else {
        part += ch;
      }
    }
    parts.push_back(part);
    return parts;
  };
  CString strCtrl, strShift, strAlt, strChord;
  // Each modifier alone (no key).
  site.FormatKeyChord(strCtrl, Key(Key::KEY_CTRL, 0));
  site.FormatKeyChord(strShift, Key(Key::KEY_SHIFT, 0));
  site.FormatKeyChord(strAlt, Key(Key::KEY_ALT, 0));
  // Its name and "+".
  for (const CString* p : {&strCtrl, &strShift, &strAlt}) {
    ASSERT_GT(p->GetLength(), 1);
    EXPECT_EQ('+', (*p)[p->GetLength() - 1]);
  }
  site.FormatKeyChord(strChord, Key(Key::KEY_VIRTUAL | Key::KEY_CTRL | Key::KEY_SHIFT |
                                        Key::KEY_ALT, VK_F5));
  const std::vector<std::string> parts = Parts(strChord);
  ASSERT_EQ(4u, parts.size()) << strChord;
  EXPECT_EQ(std::string(strCtrl) + std::string(strShift) + std::string(strAlt) + parts[3],
            std::string(strChord))
      << "Ctrl, Shift, Alt";
  EXPECT_EQ("F5", parts[3]);
  // Words start upper case, go on lower case.
  for (const std::string& part : parts) {
    ASSERT_FALSE(part.empty());
    EXPECT_TRUE(part[0] < 'a' || part[0] > 'z') << part;
  }
  // A character key ends with the character itself.
  site.FormatKeyChord(strChord, Key(Key::KEY_ALT, 'x'));
  EXPECT_EQ(std::string(strAlt) + "x", std::string(strChord));
}

// Key maps of a command set ----------------------------------------------------------------------

TEST_F(CmdSetsTest, AChordMovesBetweenCommandsAndTheAcceleratorTableFollowsTheMap) {
  ASSERT_TRUE(m_site.AddCmdSet(NULL, "Main", true));
  Site::CCmdSet* pSet = m_site.GetDefaultCmdSet();
  ASSERT_NE(nullptr, pSet);
  EXPECT_EQ(nullptr, pSet->GetAccelTable(false)) << "an empty map gives no table";
  EXPECT_EQ(nullptr, pSet->GetAccelTable(true));

  const Key ctrlS(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'S'), f5(Key::KEY_VIRTUAL, VK_F5),
      altX(Key::KEY_ALT, 'x');
  pSet->AssignKeyChord(kA, ctrlS);
  pSet->AssignKeyChord(kA, f5, 0);
  EXPECT_EQ((std::vector<DWORD>{f5.GetPacked(), ctrlS.GetPacked()}), Chords(*pSet, kA));
  pSet->AssignKeyChord(kB, ctrlS);
  EXPECT_EQ((std::vector<DWORD>{f5.GetPacked()}), Chords(*pSet, kA)) << "A lost Ctrl+S";
  EXPECT_EQ((std::vector<DWORD>{ctrlS.GetPacked()}), Chords(*pSet, kB));
  pSet->AssignKeyChord(kB, ctrlS, 0);
  EXPECT_EQ(1, int(Chords(*pSet, kB).size())) << "held already: nothing";

  // The table: one entry per chord of the map.
  pSet->AssignKeyChord(kC, altX);
  const HACCEL hAccel = pSet->GetAccelTable(false);
  ASSERT_NE(nullptr, hAccel);
  EXPECT_EQ(hAccel, pSet->GetAccelTable(false)) << "built once";
  std::vector<ACCEL> entries = Entries(hAccel);
  ASSERT_EQ(3u, entries.size());
  for (const ACCEL& entry : entries) {
    UINT nCmdID = 0;
    ASSERT_TRUE(pSet->GetKeyMap().Lookup(Key(entry).GetPacked(), nCmdID));
    EXPECT_EQ(nCmdID, entry.cmd);
  }
  const HACCEL hCopy = pSet->GetAccelTable(true);
  ASSERT_NE(nullptr, hCopy);
  EXPECT_NE(hAccel, hCopy);
  EXPECT_EQ(3u, Entries(hCopy).size());
  ::DestroyAcceleratorTable(hCopy);

  // Removing: the holder is told, the last chord takes the command along.
  EXPECT_EQ(kC, pSet->RemoveKeyChord(altX));
  EXPECT_FALSE(pSet->IsAccelTableBuilt());
  EXPECT_EQ(0u, pSet->RemoveKeyChord(altX));
  EXPECT_EQ(nullptr, pSet->GetCmdKeyMap().Lookup(kC));
  EXPECT_EQ(2u, Entries(pSet->GetAccelTable(false)).size());
  EXPECT_EQ(kB, pSet->RemoveKeyChord(ctrlS));
  EXPECT_EQ(kA, pSet->RemoveKeyChord(f5));
  EXPECT_EQ(0, int(pSet->GetCmdKeyMap().GetCount()));
  EXPECT_EQ(nullptr, pSet->GetAccelTable(false));
}

TEST_F(CmdSetsTest, ResettingKeysBringsBackTheTablesEntriesAndTheArchiveFormReadsBack) {
  ASSERT_TRUE(m_site.AddCmdSet(NULL, "Main", true));
  Site::CCmdSet* pSet = m_site.GetDefaultCmdSet();
  ACCEL initial[] = {{FVIRTKEY | FCONTROL, 'O', WORD(kA)}, {FVIRTKEY, VK_F2, WORD(kB)}};
  const HACCEL hInitial = ::CreateAcceleratorTableA(initial, 2);
  pSet->LoadKeysFromAccelTable(hInitial);
  ::DestroyAcceleratorTable(hInitial);
  const Key ctrlO(initial[0]), f2(initial[1]);
  EXPECT_EQ((std::vector<DWORD>{ctrlO.GetPacked()}), Chords(*pSet, kA));

  pSet->AssignKeyChord(kC, ctrlO);
  pSet->AssignKeyChord(kD, Key(Key::KEY_VIRTUAL, VK_F9));
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    pSet->SerializeKeys(ar);
    ar.Close();
  }
  pSet->ResetKeys();
  EXPECT_EQ((std::vector<DWORD>{ctrlO.GetPacked()}), Chords(*pSet, kA));
  EXPECT_EQ((std::vector<DWORD>{f2.GetPacked()}), Chords(*pSet, kB));
  EXPECT_TRUE(Chords(*pSet, kC).empty());
  EXPECT_TRUE(Chords(*pSet, kD).empty());

  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    pSet->SerializeKeys(ar);
  }
  EXPECT_TRUE(Chords(*pSet, kA).empty());
  EXPECT_EQ((std::vector<DWORD>{ctrlO.GetPacked()}), Chords(*pSet, kC));
  EXPECT_EQ(1u, Chords(*pSet, kD).size());
  EXPECT_EQ(3u, Entries(pSet->GetAccelTable(false)).size());
}

// Sets -----------------------------------------------------------------------------------------

TEST_F(CmdSetsTest, TheDefaultSetGoesFirstOnceAndSetsAreFoundByTheirExactName) {
  EXPECT_FALSE(m_site.AddCmdSet(NULL, "", false)) << "no name";
  EXPECT_FALSE(m_site.AddCmdSet(NULL, NULL, false));
  ASSERT_TRUE(m_site.AddCmdSet(NULL, "Viewer", false));
  EXPECT_EQ(nullptr, m_site.GetDefaultCmdSet()) << "set 0 is no default";
  ASSERT_TRUE(m_site.AddCmdSet(NULL, "Main", true));
  EXPECT_FALSE(m_site.AddCmdSet(NULL, "Second main", true));
  ASSERT_TRUE(m_site.AddCmdSet(NULL, "Editor", false));
  ASSERT_EQ(3, m_site.GetCmdSetCount());
  const char* names[] = {"Main", "Viewer", "Editor"};
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(names[i], m_site.GetCmdSetAt(i)->m_strName);
  EXPECT_EQ(m_site.GetCmdSetAt(0), m_site.GetDefaultCmdSet());
  EXPECT_EQ(m_site.GetCmdSetAt(2), m_site.FindCmdSetByName("Editor"));
  EXPECT_EQ(nullptr, m_site.FindCmdSetByName("editor"));
  EXPECT_EQ(nullptr, m_site.FindCmdSetByName(""));
  EXPECT_EQ(nullptr, m_site.GetCmdSetAt(3));

  // Without an MDI child the default set serves; a forced set wins.
  EXPECT_EQ(m_site.GetDefaultCmdSet(), m_site.FindCmdSetForActiveView());
  Site::CCmdSet* pEditor = m_site.FindCmdSetByName("Editor");
  EXPECT_EQ(nullptr, m_site.SetForcedCmdSet(pEditor));
  EXPECT_EQ(pEditor, m_site.FindCmdSetForActiveView());
  EXPECT_EQ(2, m_site.RemoveCmdSets(1));
  EXPECT_EQ(nullptr, m_site.GetForcedCmdSet()) << "a removed set is not forced";
  EXPECT_EQ(1, m_site.GetCmdSetCount());
  EXPECT_EQ(0, m_site.RemoveCmdSets(5));
}

TEST_F(CmdSetsTest, ASetsMenuBecomesItsInitialTreeAndItsPopupsAreFoundForResetting) {
  const HMENU hMenu = ::CreateMenu();
  const HMENU hFile = ::CreatePopupMenu();
  ::AppendMenuA(hFile, MF_STRING, kA, "&Open");
  ::AppendMenuA(hFile, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hFile, MF_STRING, kB, "&Close");
  ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hFile), "&File");
  ::AppendMenuA(hMenu, MF_STRING, kC, "&Help");
  ASSERT_TRUE(m_site.AddCmdSet(hMenu, "Main", true));
  ::DestroyMenu(hMenu);
  Site::CCmdSet* pSet = m_site.GetDefaultCmdSet();
  Node* pInitial = pSet->GetMenuTree(true);
  Node* pCurrent = pSet->GetMenuTree(false);
  ASSERT_NE(nullptr, pInitial);
  ASSERT_NE(pInitial, pCurrent);
  ASSERT_EQ(2, pInitial->GetChildCount());
  EXPECT_EQ((std::vector<UINT>{kA, kB}), ChildIds(pInitial->GetChildAt(0)));
  EXPECT_NE(0u, pInitial->GetChildAt(0)->GetChildAt(1)->GetFlags() & Node::FLAG_BEGIN_GROUP);
  EXPECT_EQ(ChildIds(pInitial), ChildIds(pCurrent));
  EXPECT_EQ(ChildIds(pInitial->GetChildAt(0)), ChildIds(pCurrent->GetChildAt(0)));
  EXPECT_NE(pInitial->GetChildAt(0), pCurrent->GetChildAt(0)) << "a copy";

  const UINT nFileID = pInitial->GetChildAt(0)->GetCmdId(false);
  EXPECT_EQ(pInitial->GetChildAt(0), m_site.FindPopupNodeByCmdId(nFileID));
  EXPECT_EQ(nullptr, m_site.FindPopupNodeByCmdId(kA)) << "not a popup";
  EXPECT_EQ(nullptr, m_site.FindPopupNodeByCmdId(0x7777));
  // A menu that cannot be read makes no set.
  EXPECT_FALSE(m_site.AddCmdSet(HMENU(UINT_PTR(0x1234)), "Broken", false));
  EXPECT_EQ(1, m_site.GetCmdSetCount());
}

// Categories -------------------------------------------------------------------------------------

namespace {

struct CCollectingEnum : Site::ICustomizeCategoryEnumSite {
  std::vector<std::string> names;
  std::vector<bool> listed;
  size_t nStopAfter = 100;
  bool OnEnumCategory(int, Node* pRoot, bool bListed) override {
    names.push_back(pRoot->GetNameText());
    listed.push_back(bListed);
    return names.size() < nStopAfter;
  }
};

}  // namespace

TEST_F(CmdSetsTest, ACategoryOffersEachDraggableCommandOnce) {
  CExtCmdItem* pHidden = g_CmdManager->CreateCommand(kProfile, 0x6610);
  pHidden->m_dwStateFlags |= 0x80;
  ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, 0xE110));  // a recent file
  ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, 0xF060));  // a system command
  const UINT ids[] = {kA, kB, kA, 0xE110, 0xF060, 30189, 0x6610, 0x7777, 0, kC};
  EXPECT_EQ(0, m_site.CategoryAppendCommands("Tools", ids, 10));
  EXPECT_EQ((std::vector<UINT>{kA, kB, kA, kC}), ChildIds(m_site.GetCategoryRootByName("Tools")));
  EXPECT_EQ(3, m_site.GetCategoryCommandCount("Tools"));
  EXPECT_EQ((std::vector<UINT>{kA, kB, kC}), ChildIds(m_site.GetCategoryRootByName("Tools")))
      << "the later duplicate went";
  EXPECT_STREQ("Command &1", m_site.GetCategoryRootByName("Tools")->GetChildAt(0)->GetMenuText());

  EXPECT_EQ(-1, m_site.CategoryAppendCommands("", ids, 1));
  EXPECT_EQ(-1, m_site.CategoryAppendCommands("X", ids, -1));
  EXPECT_EQ(-1, m_site.CategoryAppendCommands("X", NULL, 2));
  EXPECT_EQ(0, m_site.CategoryAppendCommands("Empty", NULL, 0)) << "made, nothing in it";
  ASSERT_NE(nullptr, m_site.GetCategoryRootByName("Empty"));
  EXPECT_EQ(0, m_site.GetCategoryRootByName("Empty")->GetChildCount());
  EXPECT_EQ(3, m_site.GetAllCategoriesCommandCount());

  // The walk stops when told.
  CCollectingEnum visitor;
  visitor.nStopAfter = 1;
  EXPECT_EQ(1, m_site.EnumCategories(&visitor));
  EXPECT_EQ(std::vector<std::string>{"Tools"}, visitor.names);
  EXPECT_TRUE(m_site.RemoveCategory("Tools"));
  EXPECT_FALSE(m_site.RemoveCategory("Tools"));
  EXPECT_EQ(1, m_site.GetCategoryCount());
}

TEST_F(CmdSetsTest, AllCommandsSortsByTextWithTheTextlessLastAndNewMenuIsAnUnlistedContainer) {
  g_CmdManager->FindCommand(kProfile, kA)->m_sMenuText = "b";
  g_CmdManager->FindCommand(kProfile, kB)->m_sMenuText = "&a";
  g_CmdManager->FindCommand(kProfile, kC)->m_sMenuText = "B";
  g_CmdManager->FindCommand(kProfile, kD)->m_sMenuText = "";
  CExtCmdItem* pTipOnly = g_CmdManager->CreateCommand(kProfile, 0x6611);
  pTipOnly->m_sTipTool = "a";
  ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, 0x6612));  // no text at all
  ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, 0xE110));
  ASSERT_TRUE(m_site.BuildAllCommandsCategory());
  Node* pAll = m_site.GetCategoryRootByName("All commands");
  ASSERT_NE(nullptr, pAll);
  // "B" < "a" (byte order), an equal text goes before the one there.
  const std::vector<UINT> ids = ChildIds(pAll);
  ASSERT_GE(ids.size(), 6u);
  const std::vector<UINT> head(ids.begin(), ids.begin() + 4);
  EXPECT_EQ(kC, head[0]);
  EXPECT_TRUE((head == std::vector<UINT>{kC, kB, 0x6611, kA} ||
               head == std::vector<UINT>{kC, 0x6611, kB, kA}))
      << "the two a's stand together";
  EXPECT_STREQ("a", pAll->GetChildAt(1)->GetMenuText()) << "without &";
  EXPECT_EQ((std::vector<UINT>{kD, 0x6612}), std::vector<UINT>(ids.end() - 2, ids.end()));
  for (UINT nID : ids) {
    EXPECT_NE(0xE110u, nID);
    EXPECT_NE(30189u, nID) << "the site's own commands are not offered";
  }

  ASSERT_TRUE(m_site.BuildNewMenuCategory());
  Node* pNewMenu = m_site.GetCategoryRootByName("New Menu");
  ASSERT_NE(nullptr, pNewMenu);
  ASSERT_EQ(1, pNewMenu->GetChildCount());
  EXPECT_EQ(30236u, pNewMenu->GetChildAt(0)->GetCmdId(false));
  EXPECT_EQ(DWORD(Node::FLAG_POPUP | Node::FLAG_CONTAINER),
            pNewMenu->GetChildAt(0)->GetFlags() & (Node::FLAG_POPUP | Node::FLAG_CONTAINER));
  CCollectingEnum visitor;
  EXPECT_EQ(2, m_site.EnumCategories(&visitor));
  EXPECT_EQ((std::vector<bool>{true, false}), visitor.listed);
}

// Entering customize mode loads the "New Menu" command again and gives its
// category the command's name and node, whatever became of them.
TEST_F(CmdSetsTest, EnteringCustomizeModeReloadsTheNewMenuCategory) {
  ASSERT_TRUE(m_site.BuildNewMenuCategory());
  Node* pRoot = m_site.GetCategoryRootByName("New Menu");
  ASSERT_NE(nullptr, pRoot);
  pRoot->SetNameText("Stale");
  pRoot->RemoveChildren();
  m_site.OnBeginCustomize();
  m_site.OnEndCustomize();
  EXPECT_EQ(pRoot, m_site.GetCategoryRootByName("New Menu")) << "the same category, named again";
  ASSERT_EQ(1, pRoot->GetChildCount());
  const Node* pNode = pRoot->GetChildAt(0);
  EXPECT_EQ(30236u, pNode->GetCmdId(false));
  EXPECT_STREQ("New Menu", pNode->GetMenuText());
  EXPECT_EQ(DWORD(Node::FLAG_POPUP | Node::FLAG_CONTAINER),
            pNode->GetFlags() & (Node::FLAG_POPUP | Node::FLAG_CONTAINER));
}

TEST_F(CmdSetsTest, AMenusSubMenusBecomeCategoriesWithTheirCommandsFlattened) {
  const HMENU hMenu = ::CreateMenu();
  const HMENU hFile = ::CreatePopupMenu(), hRecent = ::CreatePopupMenu(),
              hEdit = ::CreatePopupMenu(), hNoName = ::CreatePopupMenu();
  ::AppendMenuA(hRecent, MF_STRING, kC, "C");
  ::AppendMenuA(hRecent, MF_STRING, 0xE110, "1 file");
  ::AppendMenuA(hFile, MF_STRING, kA, "A");
  ::AppendMenuA(hFile, MF_SEPARATOR, 0, NULL);
  ::AppendMenuA(hFile, MF_POPUP, UINT_PTR(hRecent), "Recent");
  ::AppendMenuA(hFile, MF_STRING, kB, "B");
  ::AppendMenuA(hEdit, MF_STRING, kD, "D");
  ::AppendMenuA(hNoName, MF_STRING, kD, "D");
  ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hFile), "&File");
  ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hEdit), "Edit");
  ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hNoName), "&");
  ::AppendMenuA(hMenu, MF_STRING, kA, "Plain");
  EXPECT_EQ(4, m_site.CategoriesFromMenu(hMenu));
  ::DestroyMenu(hMenu);
  ASSERT_EQ(2, m_site.GetCategoryCount());
  EXPECT_EQ((std::vector<UINT>{kA, kC, kB}), ChildIds(m_site.GetCategoryRootByName("File")));
  EXPECT_EQ((std::vector<UINT>{kD}), ChildIds(m_site.GetCategoryRootByIndex(1)));
  EXPECT_EQ(nullptr, m_site.GetCategoryRootByIndex(2));

  // A node's children make a category of its name.
  Node tree(0, 0);
  tree.SetNameText("From node");
  tree.InsertChildAt(NULL, new Node(kB, kB));
  tree.InsertChildAt(NULL, new Node(kD, kD));
  EXPECT_EQ(2, m_site.CategoryFromNode(&tree));
  EXPECT_EQ((std::vector<UINT>{kB, kD}), ChildIds(m_site.GetCategoryRootByName("From node")));
  EXPECT_EQ(2, m_site.CategoryFromNode(&tree, "File")) << "emptied first";
  EXPECT_EQ((std::vector<UINT>{kB, kD}), ChildIds(m_site.GetCategoryRootByName("File")));
}

// Installing -----------------------------------------------------------------------------------

namespace {

// A frame that hears the accelerator table it is offered, and takes it.
class CAccelFrame : public CFrameWnd {
 public:
  std::vector<size_t> offered;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == Site::g_nMsgAssignAccelTable) {
      offered.push_back(Entries(reinterpret_cast<HACCEL>(wParam)).size());
      return 1;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

TEST(CmdSetKeys, InstallingOffersTheFrameTheTableAndWritesTheShortcutTextsLater) {
  static const char kKeysProfile[] = "install-keys-profile";
  CAccelFrame* pFrame = new CAccelFrame;
  ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kKeysProfile, pFrame->m_hWnd));
  for (UINT nID : {kA, kB, kC, UINT(0xF060)})
    g_CmdManager->CreateCommand(kKeysProfile, nID)->m_sAccelText = "stale";
  Site site;
  ASSERT_TRUE(site.AddCmdSet(NULL, "Main", true));
  const Key ctrlS(Key::KEY_VIRTUAL | Key::KEY_CTRL, 'S'), f5(Key::KEY_VIRTUAL, VK_F5);
  site.GetDefaultCmdSet()->AssignKeyChord(kA, ctrlS);
  site.GetDefaultCmdSet()->AssignKeyChord(kB, f5);
  site.GetDefaultCmdSet()->AssignKeyChord(kB, Key(Key::KEY_ALT, 'b'));
  ASSERT_TRUE(site.EnableCustomization(pFrame, Site::OPTION_KEYBOARD_PAGE));
  // Deferred: nothing until the posted message comes.
  EXPECT_TRUE(pFrame->offered.empty());
  EXPECT_STREQ("stale", g_CmdManager->FindCommand(kKeysProfile, kA)->m_sAccelText);
  MSG msg;
  while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
  ASSERT_EQ(std::vector<size_t>{3}, pFrame->offered);
  CString strCtrlS, strF5;
  site.FormatKeyChord(strCtrlS, ctrlS);
  site.FormatKeyChord(strF5, f5);
  EXPECT_STREQ(strCtrlS, g_CmdManager->FindCommand(kKeysProfile, kA)->m_sAccelText);
  EXPECT_STREQ(strF5, g_CmdManager->FindCommand(kKeysProfile, kB)->m_sAccelText)
      << "the first chord is shown";
  EXPECT_STREQ("", g_CmdManager->FindCommand(kKeysProfile, kC)->m_sAccelText) << "no chord";
  EXPECT_STREQ("stale", g_CmdManager->FindCommand(kKeysProfile, 0xF060)->m_sAccelText)
      << "system commands keep their texts";

  // A forced set installs at once.
  ASSERT_TRUE(site.AddCmdSet(NULL, "Empty", false));
  site.SetForcedCmdSet(site.FindCmdSetByName("Empty"));
  EXPECT_EQ(1u, pFrame->offered.size()) << "an empty map offers no table";
  EXPECT_STREQ("", g_CmdManager->FindCommand(kKeysProfile, kA)->m_sAccelText);
  site.ReleaseCustomization();
  pFrame->DestroyWindow();
  g_CmdManager->DeleteProfile(kKeysProfile);
}
