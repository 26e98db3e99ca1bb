#include "uilib/foundation/CExtCmdProfile.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using testing_support::RegistrySandbox;

namespace {

typedef std::vector<BYTE> Bytes;

// The stored form, written out by hand: a one-byte length, the banner, then
// little-endian words.
struct ArchiveBuilder {
  Bytes bytes;
  ArchiveBuilder& Banner(const char* text = "Vantrex (v. 2.6.0.0) command profile") {
    bytes.push_back(static_cast<BYTE>(std::strlen(text)));
    bytes.insert(bytes.end(), text, text + std::strlen(text));
    return *this;
  }
  ArchiveBuilder& Word(DWORD value) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
    return *this;
  }
  ArchiveBuilder& Header(DWORD total, DWORD version = 0x02060000,
                         DWORD shortVersion = 0x206) {
    return Banner().Word(version).Word(shortVersion).Word(0).Word(0).Word(0).Word(0).Word(total);
  }
};

Bytes StoreProfile(CExtCmdProfile& profile) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    EXPECT_TRUE(profile.Serialize(ar));
    ar.Close();
  }
  Bytes bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty())
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

bool LoadProfile(CExtCmdProfile& profile, const Bytes& bytes, bool bThrow = false) {
  CMemFile file;
  if (!bytes.empty())
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  return profile.Serialize(ar, bThrow);
}

CExtCmdItem* RegisterWithUsage(CExtCmdProfile& profile, UINT nCmdID, UINT usage = 0) {
  CExtCmdItem item(nCmdID);
  profile.RegisterCommand(&item);
  CExtCmdItem* stored = profile.FindCommand(nCmdID);
  stored->m_nUsageCounter = usage;
  return stored;
}

// Usage of every item, and the total, for comparing a profile before and after.
std::map<UINT, UINT> Statistics(const CExtCmdProfile& profile) {
  std::map<UINT, UINT> stats;
  stats[0] = profile.m_nTotalUsage;
  POSITION pos = profile.m_cmds.GetStartPosition();
  while (pos != NULL) {
    UINT id;
    CExtCmdItem* item;
    profile.m_cmds.GetNextAssoc(pos, id, item);
    stats[id] = item->m_nUsageCounter;
  }
  return stats;
}

// Items that are never stored, whatever their usage.
void AddUnstoredItems(CExtCmdProfile& profile) {
  RegisterWithUsage(profile, 200, 0);
  RegisterWithUsage(profile, 300, 9)->SetAlwaysVisible(true);
  RegisterWithUsage(profile, 400, 9)->SetUsageTrackingOff(true);
  RegisterWithUsage(profile, 500, 9)->SetStateFlag0x40(true);
  RegisterWithUsage(profile, 0xF060, 9);
}

}  // namespace

TEST(CmdProfileArchive, StoredLayoutIsPinned) {
  CExtCmdProfile empty("p");
  AddUnstoredItems(empty);
  empty.m_nTotalUsage = 1234;
  EXPECT_EQ(ArchiveBuilder().Header(1234).Word(0).bytes, StoreProfile(empty));

  CExtCmdProfile used("p");
  AddUnstoredItems(used);
  RegisterWithUsage(used, 100, 5);
  used.m_nTotalUsage = 77;
  EXPECT_EQ(ArchiveBuilder().Header(77).Word(100).Word(5).Word(0).bytes,
            StoreProfile(used));
}

TEST(CmdProfileArchive, LoadRestoresTheStoredStatistics) {
  CExtCmdProfile source("p");
  RegisterWithUsage(source, 100, 5);
  RegisterWithUsage(source, 101, 6);
  RegisterWithUsage(source, 102, 0);
  source.m_nTotalUsage = 1000;  // need not equal the sum
  const Bytes stored = StoreProfile(source);

  CExtCmdProfile target("p");
  RegisterWithUsage(target, 100, 1);
  RegisterWithUsage(target, 101, 1);
  RegisterWithUsage(target, 102, 1);  // not named in the archive: keeps its counter
  ASSERT_TRUE(LoadProfile(target, stored));
  EXPECT_EQ((std::map<UINT, UINT>{{0, 1000}, {100, 5}, {101, 6}, {102, 1}}),
            Statistics(target));
}

TEST(CmdProfileArchive, VersionWordsAndUnknownCommands) {
  CExtCmdProfile profile("p");
  RegisterWithUsage(profile, 100, 1);
  // Any first version word loads when the short one is right; an unknown
  // command is neither an error nor created.
  ASSERT_TRUE(LoadProfile(profile, ArchiveBuilder()
                                       .Header(50, 0x01020304)
                                       .Word(999).Word(7).Word(100).Word(8).Word(0)
                                       .bytes));
  EXPECT_EQ((std::map<UINT, UINT>{{0, 50}, {100, 8}}), Statistics(profile));

  EXPECT_FALSE(LoadProfile(profile, ArchiveBuilder()
                                        .Header(60, 0x02060000, 0x207)
                                        .Word(100).Word(9).Word(0)
                                        .bytes));
  EXPECT_EQ((std::map<UINT, UINT>{{0, 50}, {100, 8}}), Statistics(profile));
}

// Cut anywhere, the archive fails to load and changes nothing; with the
// throw flag the archive exception reaches the caller.
TEST(CmdProfileArchive, TruncatedArchivesChangeNothing) {
  CExtCmdProfile source("p");
  RegisterWithUsage(source, 100, 50);
  RegisterWithUsage(source, 200, 60);
  source.m_nTotalUsage = 999;
  const Bytes full = StoreProfile(source);

  CExtCmdProfile target("p");
  RegisterWithUsage(target, 100, 1);
  RegisterWithUsage(target, 200, 2);
  target.m_nTotalUsage = 3;
  const std::map<UINT, UINT> before = Statistics(target);
  for (size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + n);
    EXPECT_FALSE(LoadProfile(target, cut)) << n << " bytes";
    ASSERT_EQ(before, Statistics(target)) << n << " bytes";
  }
  bool thrown = false;
  try {
    LoadProfile(target, Bytes(full.begin(), full.end() - 1), true);
  } catch (CException* e) {
    thrown = e->IsKindOf(RUNTIME_CLASS(CArchiveException));
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(before, Statistics(target));
}

TEST(CmdProfileArchive, RegistryPaths) {
  const struct {
    const char* profile;
    const char* company;
    const char* product;
    const char* path;
  } cases[] = {
      {"CVorlekApp-command-manager-profile", "Vorlek", "Vorlek",
       "Software\\Vorlek\\Vorlek\\Vantrex261\\Profiles\\"
       "CVorlekApp-command-manager-profile\\CommandManager"},
      {"a?b*c", "Co\tmp", "Pro\r\nd",
       "Software\\Co_mp\\Pro__d\\Vantrex261\\Profiles\\a_b_c\\CommandManager"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(c.path,
                 BuildCommandManagerRegistryPath(c.profile, c.company, c.product));
  EXPECT_STREQ("Software\\C\\P\\Vantrex261\\Profiles\\n\\Leaf",
               BuildCommandProfileRegistryPath("Leaf", "n", "C", "P"));
}

class CmdProfileRegistryTest : public ::testing::Test {
 protected:
  RegistrySandbox sandbox;
  std::string company = sandbox.softwareRelativePath();
  std::string keyPath = sandbox.path() + "\\Prod\\Vantrex261\\Profiles\\app\\CommandManager";

  void Fill(CExtCmdProfile& profile, UINT a, UINT b, UINT total) {
    RegisterWithUsage(profile, 100, a);
    RegisterWithUsage(profile, 200, b);
    profile.m_nTotalUsage = total;
  }
  bool Persist(CExtCmdProfile& profile, bool save, bool bThrow = false) {
    return profile.PersistInRegistry(company.c_str(), "Prod", save,
                                     HKEY_CURRENT_USER, bThrow);
  }
};

TEST_F(CmdProfileRegistryTest, SavedProfileLoadsBack) {
  CExtCmdProfile saved("app");
  Fill(saved, 4, 6, 11);
  ASSERT_TRUE(Persist(saved, true));
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS,
            RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key));
  RegCloseKey(key);

  CExtCmdProfile loaded("app");
  Fill(loaded, 0, 0, 0);
  ASSERT_TRUE(Persist(loaded, false));
  EXPECT_EQ(Statistics(saved), Statistics(loaded));

  // Through the manager's forwarder too.
  CExtCmdManager manager;
  manager.EnsureProfile("app");
  Fill(*manager.FindProfile("app"), 0, 0, 0);
  ASSERT_TRUE(manager.PersistProfileInRegistry("app", company.c_str(), "Prod",
                                               false, HKEY_CURRENT_USER, false));
  EXPECT_EQ(Statistics(saved), Statistics(*manager.FindProfile("app")));
}

// Damage in the registry fails the load, with or without the throw flag,
// and leaves the statistics as they were.
TEST_F(CmdProfileRegistryTest, DamagedRegistryDataChangesNothing) {
  const struct {
    const char* name;
    const char* subKey;  // below keyPath, or ""
    const char* value;
    bool flipByte;       // else delete the value
  } cases[] = {
      {"missing size", "", "data_size", false},
      {"changed byte", "\\block_0x00000000", "data_0x00000001", true},
      {"missing chunk", "\\block_0x00000000", "data_0x00000002", false},
      {"missing integrity", "", "data_integrity", false},
  };
  for (const auto& c : cases) {
    for (bool bThrow : {false, true}) {
      CExtCmdProfile saved("app");
      Fill(saved, 4, 6, 11);
      ASSERT_TRUE(Persist(saved, true));
      std::string damaged = keyPath + c.subKey;
      HKEY key;
      ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, damaged.c_str(),
                                             0, KEY_ALL_ACCESS, &key));
      if (c.flipByte) {
        BYTE data[16];
        DWORD size = sizeof data, type;
        RegQueryValueExA(key, c.value, NULL, &type, data, &size);
        data[0] ^= 0x40;
        RegSetValueExA(key, c.value, 0, type, data, size);
      } else {
        RegDeleteValueA(key, c.value);
      }
      RegCloseKey(key);

      CExtCmdProfile loaded("app");
      Fill(loaded, 1, 2, 3);
      const auto before = Statistics(loaded);
      EXPECT_FALSE(Persist(loaded, false, bThrow)) << c.name;
      EXPECT_EQ(before, Statistics(loaded)) << c.name;
    }
  }
  CExtCmdProfile missing("no such profile");
  Fill(missing, 1, 2, 3);
  EXPECT_FALSE(Persist(missing, false, true));
  EXPECT_EQ(3u, missing.m_nTotalUsage);
}
