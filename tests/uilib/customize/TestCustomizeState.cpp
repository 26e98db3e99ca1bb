// The saved customization state: round trips with several command sets,
// key maps, built-in and user tool bars and each option lock, and states
// from outside that are cut, flipped or made up, which must leave menus,
// bars, keys and options exactly as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/customize/NodeChainArchive.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

// A node class of the application (serial classes stand outside the unnamed
// namespace).
class CStateTestNode : public CExtCustomizeCmdTreeNode {
  DECLARE_SERIAL(CStateTestNode)
};
IMPLEMENT_SERIAL(CStateTestNode, CExtCustomizeCmdTreeNode, 1)

namespace {

using Site = CExtCustomizeSite;
using Node = CExtCustomizeCmdTreeNode;
using Key = Site::CCmdKeyInfo;
using Bytes = std::vector<BYTE>;

const UINT kCmdA = 0x6701, kCmdB = 0x6702, kCmdC = 0x6703, kCmdD = 0x6704;
const UINT kBarID = 0xE920;

std::string Dump(const Node* pNode) {
  if (pNode == NULL) return "null";
  std::string s = std::to_string(pNode->GetCmdId(false)) + ":" + std::to_string(pNode->GetFlags()) +
                  ":" + std::string(pNode->GetMenuText()) + ":" +
                  std::to_string(pNode->GetFieldWidth());
  if (pNode->IsKindOf(RUNTIME_CLASS(CStateTestNode))) s += "*";
  if (pNode->GetChildCount() > 0) {
    s += "{";
    for (int i = 0; i < pNode->GetChildCount(); ++i) s += Dump(pNode->GetChildAt(i)) + ",";
    s += "}";
  }
  return s;
}

// The world a site customizes: a frame with one built-in tool bar and two
// command sets.
class CStateWorld {
 public:
  explicit CStateWorld(DWORD dwOptions) {
    static int s_nWorld = 0;
    m_strProfile.Format("customize-state-profile-%d", ++s_nWorld);
    const char* kProfile = m_strProfile;
    m_pFrame = new CFrameWnd;
    m_bOk = m_pFrame->Create(NULL, "state", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)) &&
            CExtControlBar::FrameEnableDocking(m_pFrame) &&
            g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd);
    for (UINT nID : {kCmdA, kCmdB, kCmdC, kCmdD})
      if (CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID))
        pCmd->m_sMenuText.Format("Cmd %X", nID & 0xF);
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    const UINT ids[] = {kCmdA, 0, kCmdB};
    m_bOk = m_bOk && m_pBar->Create("Standard", m_pFrame, kBarID) &&
            m_pBar->InitButtonsFromIds(ids, 3);
    if (!m_bOk) return;
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    const HMENU hMenu = ::CreateMenu(), hFile = ::CreatePopupMenu();
    ::AppendMenuA(hFile, MF_STRING, kCmdA, "&A");
    ::AppendMenuA(hFile, MF_STRING, kCmdB, "&B");
    ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hFile), "&File");
    ::AppendMenuA(hMenu, MF_STRING, kCmdC, "&C");
    m_bOk = m_site.EnableCustomization(m_pFrame, Site::OPTION_TOOLBARS_PAGE | dwOptions) &&
            m_site.AddCmdSet(hMenu, "Main", true) && m_site.AddCmdSet(hMenu, "Viewer", false);
    ::DestroyMenu(hMenu);
  }
  ~CStateWorld() {
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(m_strProfile);
  }
  CStateWorld(const CStateWorld&) = delete;
  CStateWorld& operator=(const CStateWorld&) = delete;

  // Everything a state holds, as text.
  std::string Dump() {
    std::string s;
    for (int i = 0; i < m_site.GetCmdSetCount(); ++i) {
      Site::CCmdSet* pSet = m_site.GetCmdSetAt(i);
      s += "set " + std::string(pSet->m_strName) + " " + ::Dump(pSet->GetMenuTree(false)) + " keys";
      std::vector<std::pair<DWORD, UINT>> keys;
      for (POSITION pos = pSet->GetKeyMap().GetStartPosition(); pos != NULL;) {
        DWORD dwKey = 0;
        UINT nCmdID = 0;
        pSet->GetKeyMap().GetNextAssoc(pos, dwKey, nCmdID);
        keys.push_back({dwKey, nCmdID});
      }
      std::sort(keys.begin(), keys.end());
      for (const auto& key : keys) s += " " + std::to_string(key.first) + ">" + std::to_string(key.second);
      s += "\n";
    }
    CArray<CExtToolControlBar*, CExtToolControlBar*> arrBuiltIn, arrUser;
    m_site.CollectCustomizableBars(&arrBuiltIn, &arrUser);
    for (auto* pArr : {&arrBuiltIn, &arrUser}) {
      for (INT_PTR i = 0; i < pArr->GetSize(); ++i) {
        CExtToolControlBar* pBar = pArr->GetAt(i);
        Node* pCurrent = NULL;
        m_site.GetBarInfo(pBar, &pCurrent, NULL);
        CString strText;
        pBar->GetWindowText(strText);
        s += "bar " + std::to_string(pBar->GetDlgCtrlID()) + " " + std::string(strText) + " [";
        for (int j = 0; j < pBar->CountButtons(); ++j)
          if (pBar->ButtonAt(j) != pBar->GetChevronButton())
            s += std::to_string(pBar->ButtonAt(j)->CommandId()) + " ";
        s += "] " + ::Dump(pCurrent) + "\n";
      }
    }
    s += "options " + std::to_string(CExtPopupMenuWnd::g_bHideRarelyUsedItems) +
         std::to_string(CExtPopupMenuWnd::g_bExpandAfterDelay) +
         std::to_string(CExtPopupMenuWnd::g_bHighlightRarelyUsedItems) +
         std::to_string(CExtPopupMenuWnd::g_bAnimateMenuExpanding) +
         std::to_string(CExtPopupMenuWnd::g_bShowMenuShadows) + " " +
         std::to_string(CExtPopupMenuWnd::g_bUseLargeIcons) + std::to_string(g_bLargeToolbarIcons) +
         std::to_string(CExtPopupMenuWnd::g_bShowMenuScreenTips) + std::to_string(g_bToolbarTips) +
         std::to_string(g_bTipsWithShortcuts) + " " +
         std::to_string(CExtPopupBaseWnd::g_nDefaultAnimationType);
    return s;
  }

  // A first state: keys in both sets, a changed menu and bar, a user bar.
  void Customize(int nVariant) {
    Site::CCmdSet* pMain = m_site.GetCmdSetAt(0);
    Site::CCmdSet* pViewer = m_site.GetCmdSetAt(1);
    pMain->AssignKeyChord(kCmdA, Key(Key::KEY_VIRTUAL | Key::KEY_CTRL, WORD('A' + nVariant)));
    pMain->AssignKeyChord(kCmdB, Key(Key::KEY_VIRTUAL, WORD(VK_F2 + nVariant)));
    pViewer->AssignKeyChord(kCmdC, Key(Key::KEY_ALT, WORD('c' + nVariant)));
    Node* pMenu = pMain->GetMenuTree(false);
    CStateTestNode* pOwn = new CStateTestNode;
    pOwn->SetCmdId(kCmdD, false);
    pOwn->SetFieldWidth(120 + nVariant);
    pMenu->GetChildAt(0)->InsertChildAt(NULL, pOwn, nVariant % 2);
    Node* pBarTree = NULL;
    m_site.GetBarInfo(m_pBar, &pBarTree, NULL);
    Node dropped(kCmdC + nVariant % 2, kCmdC + nVariant % 2);
    Site::CCmdDragInfo info(NULL, &dropped);
    m_site.InsertNodeIntoBar(info, m_pBar, 0, false);
    CExtToolControlBar* pUser =
        m_site.CreateUserToolbar(nVariant == 0 ? "Mine" : "Other", 0x7F31 + UINT(nVariant));
    if (pUser != NULL) m_site.InsertNodeIntoBar(info, pUser, 0, false);
    CExtPopupMenuWnd::g_bHideRarelyUsedItems = BYTE(nVariant % 2);
    CExtPopupMenuWnd::g_bShowMenuShadows = BYTE(1 - nVariant % 2);
    g_bLargeToolbarIcons = BYTE(nVariant % 2);
    g_bToolbarTips = BYTE(1 - nVariant % 2);
    CExtPopupBaseWnd::g_nDefaultAnimationType = 3 + nVariant;
  }

  Bytes Store() {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      EXPECT_TRUE(m_site.ArchiveCustomizationState(ar));
      ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
  }
  bool Load(const Bytes& bytes) {
    Bytes copy(bytes);
    CMemFile file(copy.empty() ? NULL : copy.data(), UINT(copy.size()));
    CArchive ar(&file, CArchive::load);
    return m_site.ArchiveCustomizationState(ar);
  }

  CString m_strProfile;
  bool m_bOk = false;
  CFrameWnd* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
  Site m_site;
};

// The process-wide options are put back after each test.
class CustomizeStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = {CExtPopupMenuWnd::g_bHideRarelyUsedItems, CExtPopupMenuWnd::g_bExpandAfterDelay,
               CExtPopupMenuWnd::g_bHighlightRarelyUsedItems,
               CExtPopupMenuWnd::g_bAnimateMenuExpanding, CExtPopupMenuWnd::g_bShowMenuShadows,
               CExtPopupMenuWnd::g_bUseLargeIcons, g_bLargeToolbarIcons,
               CExtPopupMenuWnd::g_bShowMenuScreenTips, g_bToolbarTips, g_bTipsWithShortcuts};
    m_nAnimation = CExtPopupBaseWnd::g_nDefaultAnimationType;
  }
  void TearDown() override {
    BYTE* targets[] = {&CExtPopupMenuWnd::g_bHideRarelyUsedItems, &CExtPopupMenuWnd::g_bExpandAfterDelay,
                       &CExtPopupMenuWnd::g_bHighlightRarelyUsedItems,
                       &CExtPopupMenuWnd::g_bAnimateMenuExpanding, &CExtPopupMenuWnd::g_bShowMenuShadows,
                       &CExtPopupMenuWnd::g_bUseLargeIcons, &g_bLargeToolbarIcons,
                       &CExtPopupMenuWnd::g_bShowMenuScreenTips, &g_bToolbarTips, &g_bTipsWithShortcuts};
    for (size_t i = 0; i < m_saved.size(); ++i) *targets[i] = m_saved[i];
    CExtPopupBaseWnd::g_nDefaultAnimationType = m_nAnimation;
  }
  std::vector<BYTE> m_saved;
  INT m_nAnimation = 0;
};

// The position of the first occurrence of the pattern in the bytes.
size_t FindFirst(const Bytes& bytes, const void* pPattern, size_t nSize) {
  const BYTE* p = static_cast<const BYTE*>(pPattern);
  for (size_t i = 0; i + nSize <= bytes.size(); ++i)
    if (std::equal(p, p + nSize, bytes.begin() + i)) return i;
  return std::string::npos;
}

}  // namespace

TEST_F(CustomizeStateTest, AStateComesBackWithEachOptionLock) {
  const DWORD variants[] = {0, Site::OPTION_OPTIONS_PAGE,
                            Site::OPTION_OPTIONS_PAGE | Site::OPTION_LOCK_MENU_OPTIONS,
                            Site::OPTION_OPTIONS_PAGE | Site::OPTION_LOCK_BAR_OPTIONS,
                            Site::OPTION_OPTIONS_PAGE | Site::OPTION_LOCK_MENU_OPTIONS |
                                Site::OPTION_LOCK_BAR_OPTIONS};
  size_t nSizeWithout = 0;
  for (DWORD dwOptions : variants) {
    SCOPED_TRACE(dwOptions);
    CStateWorld world(dwOptions);
    ASSERT_TRUE(world.m_bOk);
    world.Customize(0);
    const std::string strSaved = world.Dump();
    const Bytes bytes = world.Store();
    // The words that are stored: 4 bytes for the menu word, 8 for the bar
    // word and the animation type.
    if (dwOptions == 0) nSizeWithout = bytes.size();
    size_t nWords = 0;
    if ((dwOptions & Site::OPTION_OPTIONS_PAGE) != 0) {
      if ((dwOptions & Site::OPTION_LOCK_MENU_OPTIONS) == 0) nWords += 4;
      if ((dwOptions & Site::OPTION_LOCK_BAR_OPTIONS) == 0) nWords += 8;
    }
    EXPECT_EQ(nSizeWithout + nWords, bytes.size());

    world.Customize(1);
    const std::string strChanged = world.Dump();
    ASSERT_NE(strSaved, strChanged);
    ASSERT_TRUE(world.Load(bytes));
    const std::string strLoaded = world.Dump();
    // Options outside the stored words keep their changed values.
    auto Lines = [](const std::string& s) { return s.substr(0, s.rfind("options")); };
    EXPECT_EQ(Lines(strSaved), Lines(strLoaded));
    if (dwOptions == Site::OPTION_OPTIONS_PAGE) {
      EXPECT_EQ(strSaved, strLoaded);
    }
    if (dwOptions == 0 ||
        dwOptions == (Site::OPTION_OPTIONS_PAGE | Site::OPTION_LOCK_MENU_OPTIONS |
                      Site::OPTION_LOCK_BAR_OPTIONS)) {
      EXPECT_EQ(strChanged.substr(strChanged.rfind("options")),
                strLoaded.substr(strLoaded.rfind("options")));
    }
    EXPECT_EQ(1, int(world.m_site.GetUserBars().GetSize()));
    EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, NULL));
  }
}

TEST_F(CustomizeStateTest, ACutOrFlippedStateFromOutsideChangesNothingWhenRefused) {
  CStateWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  world.Customize(0);
  const Bytes bytes = world.Store();
  world.Customize(1);
  const Bytes changed = world.Store();
  const std::string strChanged = world.Dump();

  // Every truncation is refused and changes nothing.
  for (size_t n = 0; n < bytes.size(); ++n) {
    ASSERT_FALSE(world.Load(Bytes(bytes.begin(), bytes.begin() + n))) << n;
    ASSERT_EQ(strChanged, world.Dump()) << n;
  }
  // Flipped bytes (every byte of the header, then every third one): a
  // refusal changes nothing; what loads is put back.
  int nRefused = 0;
  for (size_t i = 0; i < bytes.size(); i += i < 64 ? 1 : 3) {
    Bytes flipped(bytes);
    flipped[i] ^= 0xFF;
    if (world.Load(flipped)) {
      ASSERT_TRUE(world.Load(changed));
      continue;
    }
    ++nRefused;
    ASSERT_EQ(strChanged, world.Dump()) << i;
  }
  EXPECT_GT(nRefused, 0);
  EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, NULL));
}

TEST_F(CustomizeStateTest, StatesThatDoNotFitAreRefusedWhole) {
  CStateWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  world.Customize(0);
  const Bytes bytes = world.Store();
  world.Customize(1);
  const std::string strChanged = world.Dump();

  // The header: banner, version, short version, four reserved, set count.
  CString strBanner;
  {
    Bytes copy(bytes);
    CMemFile file(copy.data(), UINT(copy.size()));
    CArchive ar(&file, CArchive::load);
    ar >> strBanner;
  }
  EXPECT_EQ(0, strncmp(strBanner, "Vantrex (v. 2.6.0.0) customization subsystem state", 60));
  // Offsets after the banner string (its length prefix is one byte here).
  const size_t nAfterBanner = 1 + size_t(strBanner.GetLength());
  const size_t nShort = nAfterBanner + 4, nSetCount = nAfterBanner + 4 * 6;
  ASSERT_EQ(0x206u, *reinterpret_cast<const DWORD*>(&bytes[nShort]));
  ASSERT_EQ(2u, *reinterpret_cast<const DWORD*>(&bytes[nSetCount]));

  // The bar's id comes first as the bar's entry, then in its tree's root.
  const DWORD dwBarID = kBarID;
  const size_t nBarID = FindFirst(bytes, &dwBarID, sizeof(dwBarID));
  ASSERT_NE(std::string::npos, nBarID);
  const std::string strClass = "CStateTestNode";
  const size_t nClass = FindFirst(bytes, strClass.data(), strClass.size());
  ASSERT_NE(std::string::npos, nClass);
  const struct {
    const char* name;
    std::function<void(Bytes&)> mutate;
  } cases[] = {
      {"another short version", [&](Bytes& b) { b[nShort] = 0x07; }},
      {"another set count", [&](Bytes& b) { b[nSetCount] = 3; }},
      {"no sets", [&](Bytes& b) { b[nSetCount] = 0; }},
      {"an unknown bar", [&](Bytes& b) { b[nBarID] ^= 0x01; }},
      {"a foreign node class", [&](Bytes& b) { b[nClass + strClass.size() - 1] = 'X'; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes mutated(bytes);
    c.mutate(mutated);
    EXPECT_FALSE(world.Load(mutated));
    EXPECT_EQ(strChanged, world.Dump());
  }
  // A refusal raises the archive exception when asked to.
  Bytes mutated(bytes);
  mutated[nSetCount] = 3;
  CMemFile file(mutated.data(), UINT(mutated.size()));
  CArchive ar(&file, CArchive::load);
  bool bThrown = false;
  try {
    world.m_site.ArchiveCustomizationState(ar, true);
  } catch (CArchiveException* e) {
    bThrown = true;
    e->Delete();
  }
  EXPECT_TRUE(bThrown);
}

TEST_F(CustomizeStateTest, HugeCountsEndAtTheArchivesEndAndAnUnknownAnimationTypeIsNotTaken) {
  CStateWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  world.Customize(0);
  const std::string strBefore = world.Dump();
  // A made-up state: the header, then a set whose menu claims ~4 billion
  // children, or whose key map claims ~2 billion chords.
  for (int nCase = 0; nCase < 2; ++nCase) {
    SCOPED_TRACE(nCase);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar << CString("banner") << DWORD(0x02060000) << DWORD(0x206);
      for (int i = 0; i < 4; ++i) ar << DWORD(0);
      ar << DWORD(2);
      ar << DWORD(0) << DWORD(0) << DWORD(0);
      for (int i = 0; i < 5; ++i) ar << CString();
      ar << DWORD(0) << DWORD(100) << DWORD(0) << DWORD(0) << CString();
      if (nCase == 0) {
        ar << DWORD(0xFFFFFFF0);
      } else {
        ar << DWORD(0);
        CExtCmdIcon().Serialize(ar);
        ar << DWORD(0x7FFFFFFF) << DWORD(0x90041) << DWORD(kCmdA);
      }
      ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    EXPECT_FALSE(world.Load(bytes));
    EXPECT_EQ(strBefore, world.Dump());
  }

  // Animation type 11 in a good state: the rest loads, the type stays.
  Bytes bytes = world.Store();
  world.Customize(1);
  ASSERT_EQ(4, CExtPopupBaseWnd::g_nDefaultAnimationType);
  *reinterpret_cast<DWORD*>(&bytes[bytes.size() - 4]) = 11;
  ASSERT_TRUE(world.Load(bytes));
  EXPECT_EQ(4, CExtPopupBaseWnd::g_nDefaultAnimationType);
  EXPECT_EQ(0, g_bLargeToolbarIcons) << "the bar word was taken";
  // The same state read by a site without the options page: the words stay
  // unread.
  CStateWorld plain(0);
  ASSERT_TRUE(plain.m_bOk);
  plain.Customize(1);
  const std::string strPlainBefore = plain.Dump();
  ASSERT_TRUE(plain.Load(bytes));
  EXPECT_EQ(strPlainBefore.substr(strPlainBefore.rfind("options")),
            plain.Dump().substr(plain.Dump().rfind("options")));
}

TEST_F(CustomizeStateTest, AMenuTreeDeeperThanTheLimitIsRefusedWhole) {
  CStateWorld world(Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  world.Customize(0);
  const Bytes bytes = world.Store();
  world.Customize(1);
  const std::string strChanged = world.Dump();
  // The first set's menu tree follows the header (banner, version, short
  // version, four reserved, set count).
  CString strBanner;
  {
    Bytes copy(bytes);
    CMemFile file(copy.data(), UINT(copy.size()));
    CArchive ar(&file, CArchive::load);
    ar >> strBanner;
  }
  const size_t nMenuTree = 1 + size_t(strBanner.GetLength()) + 4 * 7;
  ASSERT_EQ(2u, *reinterpret_cast<const DWORD*>(&bytes[nMenuTree - 4]));
  // Just past the limit, and deep enough to exhaust the stack level by
  // level; the rest of the state follows as it was.
  for (int nLevels : {Node::ARCHIVE_DEPTH_LIMIT + 1, 20000}) {
    SCOPED_TRACE(nLevels);
    Bytes deep(bytes.begin(), bytes.begin() + nMenuTree);
    const Bytes chain = node_chain::ChainArchive(RUNTIME_CLASS(CExtCustomizeCmdTreeNode), nLevels);
    deep.insert(deep.end(), chain.begin(), chain.end());
    deep.insert(deep.end(), bytes.begin() + nMenuTree, bytes.end());
    EXPECT_FALSE(world.Load(deep));
    EXPECT_EQ(strChanged, world.Dump());
  }
}
