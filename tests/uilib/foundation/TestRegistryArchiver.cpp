#include "uilib/foundation/CExtRegistryArchiver.h"

#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::RegistrySandbox;

namespace {

typedef std::vector<BYTE> Bytes;

Bytes PatternBytes(size_t n, unsigned seed = 7) {
  Bytes bytes(n);
  unsigned x = seed;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    bytes[i] = static_cast<BYTE>(x >> 16);
  }
  return bytes;
}

void FillFile(CMemFile& file, const Bytes& bytes) {
  if (!bytes.empty())
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.SeekToBegin();
}

Bytes FileBytes(CMemFile& file) {
  Bytes bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty())
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

bool WriteBytes(const Bytes& bytes, const std::string& path) {
  CMemFile file;
  FillFile(file, bytes);
  return RegistryArchiveWrite(file, path.c_str(), HKEY_CURRENT_USER, false);
}

// One ELF hash per lane, fed every fourth byte: written from the hash's
// textbook definition, not from the archiver.
std::string ReferenceChecksum(const Bytes& bytes) {
  DWORD lanes[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < bytes.size(); ++i) {
    DWORD& h = lanes[i % 4];
    h = (h << 4) + bytes[i];
    DWORD high = h & 0xF0000000u;
    if (high)
      h ^= high >> 24;
    h &= ~high;
  }
  std::string text;
  char pair[4];
  for (DWORD h : lanes) {
    for (int shift = 24; shift >= 0; shift -= 8) {
      std::snprintf(pair, sizeof pair, "%02X", unsigned((h >> shift) & 0xFF));
      if (!text.empty())
        text += ' ';
      text += pair;
    }
  }
  return text;
}

std::string Checksum(const Bytes& bytes) {
  REGISTRY_ARCHIVE_CHECKSUM state;
  UpdateRegistryArchiveChecksum(state, bytes.data(),
                                static_cast<UINT>(bytes.size()));
  return std::string(static_cast<LPCTSTR>(ComputeRegistryArchiveChecksum(state)));
}

// Raw registry access for inspecting and damaging what the archiver wrote.
struct RawValue {
  bool exists = false;
  DWORD type = REG_NONE;
  Bytes data;
};

RawValue ReadRaw(const std::string& keyPath, const char* name) {
  RawValue value;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return value;
  DWORD size = 0;
  if (RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size) ==
      ERROR_SUCCESS) {
    value.data.resize(size);
    RegQueryValueExA(key, name, nullptr, &value.type, value.data.data(), &size);
    value.exists = true;
  }
  RegCloseKey(key);
  return value;
}

void WriteRaw(const std::string& keyPath, const char* name, DWORD type,
              const void* data, DWORD size) {
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0,
                                           nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                           &key, nullptr));
  RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
}

void DeleteRaw(const std::string& keyPath, const char* name) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_ALL_ACCESS,
                    &key) == ERROR_SUCCESS) {
    RegDeleteValueA(key, name);
    RegCloseKey(key);
  }
}

bool KeyExists(const std::string& keyPath) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

DWORD ValueCount(const std::string& keyPath) {
  HKEY key;
  DWORD count = 0;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) ==
      ERROR_SUCCESS) {
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     &count, nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
  }
  return count;
}

class RegistryArchiverTest : public ::testing::Test {
 public:
  RegistrySandbox sandbox;
  std::string path = sandbox.path() + "\\Archive";
  std::string Block(unsigned b) const {
    char name[32];
    std::snprintf(name, sizeof name, "\\block_0x%08X", b);
    return path + name;
  }
};

}  // namespace

TEST(RegistryArchiveChecksum, MatchesTheFourLaneElfHash) {
  EXPECT_EQ("00 00 00 61 00 00 00 62 00 00 00 63 00 00 00 00",
            Checksum(Bytes{'a', 'b', 'c'}));
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"high nibbles fold back", Bytes(64, 0xFF)},
      {"long pattern", PatternBytes(5000)},
      {"odd length", PatternBytes(37, 3)},
  };
  for (const auto& c : cases) {
    std::string text = Checksum(c.bytes);
    EXPECT_EQ(ReferenceChecksum(c.bytes), text) << c.name;
    EXPECT_EQ(47u, text.size()) << c.name;
  }
}

TEST_F(RegistryArchiverTest, SplitsTheStreamIntoBlocksOf128Chunks) {
  const Bytes bytes = PatternBytes(2049);
  ASSERT_TRUE(WriteBytes(bytes, path));

  RawValue size = ReadRaw(path, "data_size");
  ASSERT_EQ(DWORD(REG_DWORD), size.type);
  EXPECT_EQ(2049u, *reinterpret_cast<const DWORD*>(size.data.data()));
  EXPECT_EQ(128u, ValueCount(Block(0)));
  EXPECT_EQ(1u, ValueCount(Block(1)));
  EXPECT_FALSE(KeyExists(Block(2)));

  // Every chunk holds its 16 bytes of the stream; the last one the remainder.
  for (unsigned k = 0; k <= 128; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "data_0x%08X", k);
    RawValue chunk = ReadRaw(Block(k / 128), name);
    ASSERT_EQ(DWORD(REG_BINARY), chunk.type) << name;
    Bytes expected(bytes.begin() + 16 * k,
                   bytes.begin() + std::min<size_t>(16 * k + 16, bytes.size()));
    ASSERT_EQ(expected, chunk.data) << name;
  }

  RawValue integrity = ReadRaw(path, "data_integrity");
  EXPECT_EQ(DWORD(REG_SZ), integrity.type);
  EXPECT_EQ(ReferenceChecksum(bytes),
            std::string(reinterpret_cast<const char*>(integrity.data.data())));
  RawValue generator = ReadRaw(path, "data_generator");
  EXPECT_EQ("Vantrex v. 2.6.0.0 registry archiver",
            std::string(reinterpret_cast<const char*>(generator.data.data())));

  CMemFile file;
  ASSERT_TRUE(RegistryArchiveRead(file, path.c_str(), HKEY_CURRENT_USER, false));
  EXPECT_EQ(0u, file.GetPosition());
  EXPECT_EQ(bytes, FileBytes(file));
}

TEST_F(RegistryArchiverTest, ReadAppendsAtTheStreamPosition) {
  const Bytes stored = PatternBytes(40);
  ASSERT_TRUE(WriteBytes(stored, path));
  CMemFile file;
  const Bytes prefix{1, 2, 3};
  file.Write(prefix.data(), 3);
  ASSERT_TRUE(RegistryArchiveRead(file, path.c_str(), HKEY_CURRENT_USER, false));
  Bytes expected = prefix;
  expected.insert(expected.end(), stored.begin(), stored.end());
  EXPECT_EQ(expected, FileBytes(file));
}

TEST_F(RegistryArchiverTest, ShorterSaveLeavesNoStaleChunks) {
  ASSERT_TRUE(WriteBytes(PatternBytes(2049), path));
  const Bytes shorter = PatternBytes(20, 11);
  ASSERT_TRUE(WriteBytes(shorter, path));
  EXPECT_FALSE(KeyExists(Block(1)));
  EXPECT_EQ(2u, ValueCount(Block(0)));
  CMemFile file;
  ASSERT_TRUE(RegistryArchiveRead(file, path.c_str(), HKEY_CURRENT_USER, false));
  EXPECT_EQ(shorter, FileBytes(file));
}

TEST_F(RegistryArchiverTest, EmptyStreamNeedsNoIntegrityText) {
  ASSERT_TRUE(WriteBytes(Bytes{}, path));
  EXPECT_FALSE(KeyExists(Block(0)));
  EXPECT_EQ(ReferenceChecksum(Bytes{}),
            std::string(reinterpret_cast<const char*>(
                ReadRaw(path, "data_integrity").data.data())));
  DeleteRaw(path, "data_integrity");
  CMemFile file;
  EXPECT_TRUE(RegistryArchiveRead(file, path.c_str(), HKEY_CURRENT_USER, false));
  EXPECT_EQ(0u, file.GetLength());
}

// Every kind of damage to a stored archive makes the read fail, also with
// exceptions asked for; only the generator text is free.
TEST_F(RegistryArchiverTest, DamagedArchivesFailCleanly) {
  const Bytes bytes = PatternBytes(100);
  const std::string integrity = ReferenceChecksum(bytes);
  typedef std::function<void(RegistryArchiverTest&)> Damage;
  const struct {
    const char* name;
    Damage damage;
    bool readSucceeds;
  } cases[] = {
      {"untouched", [](RegistryArchiverTest&) {}, true},
      {"generator changed",
       [](RegistryArchiverTest& t) {
         WriteRaw(t.path, "data_generator", REG_SZ, "x", 2);
       },
       true},
      {"integrity stored without terminator",
       [&](RegistryArchiverTest& t) {
         WriteRaw(t.path, "data_integrity", REG_SZ, integrity.data(),
                  static_cast<DWORD>(integrity.size()));
       },
       true},
      {"integrity with one more character",
       [&](RegistryArchiverTest& t) {
         std::string longer = integrity + "0";
         WriteRaw(t.path, "data_integrity", REG_SZ, longer.data(),
                  static_cast<DWORD>(longer.size()));
       },
       false},
      {"integrity cut short",
       [&](RegistryArchiverTest& t) {
         std::string shorter = integrity.substr(0, 46);
         WriteRaw(t.path, "data_integrity", REG_SZ, shorter.c_str(),
                  static_cast<DWORD>(shorter.size() + 1));
       },
       false},
      {"integrity missing",
       [](RegistryArchiverTest& t) { DeleteRaw(t.path, "data_integrity"); },
       false},
      {"integrity as binary",
       [&](RegistryArchiverTest& t) {
         WriteRaw(t.path, "data_integrity", REG_BINARY, integrity.c_str(),
                  static_cast<DWORD>(integrity.size() + 1));
       },
       false},
      {"size missing",
       [](RegistryArchiverTest& t) { DeleteRaw(t.path, "data_size"); }, false},
      {"size as binary",
       [](RegistryArchiverTest& t) {
         DWORD n = 100;
         WriteRaw(t.path, "data_size", REG_BINARY, &n, sizeof n);
       },
       false},
      {"size one larger",
       [](RegistryArchiverTest& t) {
         DWORD n = 101;
         WriteRaw(t.path, "data_size", REG_DWORD, &n, sizeof n);
       },
       false},
      {"size one smaller",
       [](RegistryArchiverTest& t) {
         DWORD n = 99;
         WriteRaw(t.path, "data_size", REG_DWORD, &n, sizeof n);
       },
       false},
      {"size huge",
       [](RegistryArchiverTest& t) {
         DWORD n = 0xFFFFFFF0u;
         WriteRaw(t.path, "data_size", REG_DWORD, &n, sizeof n);
       },
       false},
      {"one byte changed",
       [](RegistryArchiverTest& t) {
         RawValue chunk = ReadRaw(t.Block(0), "data_0x00000003");
         chunk.data[5] ^= 0x01;
         WriteRaw(t.Block(0), "data_0x00000003", REG_BINARY, chunk.data.data(),
                  static_cast<DWORD>(chunk.data.size()));
       },
       false},
      {"chunk missing in the middle",
       [](RegistryArchiverTest& t) { DeleteRaw(t.Block(0), "data_0x00000002"); },
       false},
      {"block missing",
       [](RegistryArchiverTest& t) {
         RegDeleteTreeA(HKEY_CURRENT_USER, t.Block(0).c_str());
       },
       false},
      {"chunk one byte longer",
       [](RegistryArchiverTest& t) {
         Bytes longer(17, 0);
         WriteRaw(t.Block(0), "data_0x00000001", REG_BINARY, longer.data(), 17);
       },
       false},
      {"chunk one byte shorter",
       [](RegistryArchiverTest& t) {
         RawValue chunk = ReadRaw(t.Block(0), "data_0x00000001");
         WriteRaw(t.Block(0), "data_0x00000001", REG_BINARY, chunk.data.data(),
                  15);
       },
       false},
      {"chunk as string",
       [](RegistryArchiverTest& t) {
         WriteRaw(t.Block(0), "data_0x00000000", REG_SZ, "0123456789abcde",
                  16);
       },
       false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteBytes(bytes, path));
    c.damage(*this);
    {
      CMemFile file;
      bool ok = RegistryArchiveRead(file, path.c_str(), HKEY_CURRENT_USER, false);
      EXPECT_EQ(c.readSucceeds, ok) << c.name;
      if (ok) {
        EXPECT_EQ(bytes, FileBytes(file)) << c.name;
      }
    }
    if (!c.readSucceeds) {
      CMemFile file;
      bool thrown = false;
      try {
        RegistryArchiveRead(file, path.c_str(), HKEY_CURRENT_USER, true);
      } catch (CException* e) {
        thrown = e->IsKindOf(RUNTIME_CLASS(CUserException));
        e->Delete();
      }
      EXPECT_TRUE(thrown) << c.name;
    }
  }
}

TEST_F(RegistryArchiverTest, MissingKeyOrPathFails) {
  CMemFile file;
  EXPECT_FALSE(RegistryArchiveRead(file, path.c_str(), HKEY_CURRENT_USER, false));
  EXPECT_FALSE(RegistryArchiveRead(file, NULL, HKEY_CURRENT_USER, false));
  EXPECT_FALSE(RegistryArchiveWrite(file, NULL, HKEY_CURRENT_USER, false));
  bool thrown = false;
  try {
    RegistryArchiveWrite(file, NULL, HKEY_CURRENT_USER, true);
  } catch (CException* e) {
    thrown = e->IsKindOf(RUNTIME_CLASS(CUserException));
    e->Delete();
  }
  EXPECT_TRUE(thrown);
}

// The string query never leaves an unterminated text behind, whatever the
// registry holds.
TEST_F(RegistryArchiverTest, StringQueryAlwaysTerminates) {
  const struct {
    const char* name;
    DWORD type;
    std::string stored;  // stored without terminator
    DWORD bufferChars;
    bool ok;
    const char* text;
  } cases[] = {
      {"fits with room", REG_SZ, "abc", 8, true, "abc"},
      {"fills the buffer exactly", REG_SZ, "abcd", 5, true, "abcd"},
      {"one too long", REG_SZ, "abcde", 5, false, ""},
      {"expandable string", REG_EXPAND_SZ, "xy", 4, true, "xy"},
      {"binary", REG_BINARY, "abc", 8, false, ""},
  };
  for (const auto& c : cases) {
    WriteRaw(path, "value", c.type, c.stored.data(),
             static_cast<DWORD>(c.stored.size()));
    char buffer[16];
    std::memset(buffer, 'Z', sizeof buffer);
    HKEY key = sandbox.key();
    bool ok = RegistryQueryStringValue(key, "Archive", "value", buffer,
                                       c.bufferChars);
    EXPECT_EQ(c.ok, ok) << c.name;
    if (ok) {
      EXPECT_STREQ(c.text, buffer) << c.name;
    }
    EXPECT_EQ('Z', buffer[c.bufferChars]) << c.name << ": wrote past the buffer";
  }
}

TEST_F(RegistryArchiverTest, DeleteKeyTreeRemovesNestedKeys) {
  WriteRaw(path + "\\a\\b\\c", "v", REG_SZ, "1", 2);
  WriteRaw(path + "\\d", "v", REG_SZ, "1", 2);
  WriteRaw(path, "keep", REG_SZ, "1", 2);
  EXPECT_TRUE(RegistryDeleteKeyOrValue(HKEY_CURRENT_USER, path.c_str(), "keep"));
  EXPECT_FALSE(ReadRaw(path, "keep").exists);
  EXPECT_TRUE(KeyExists(path + "\\a\\b\\c"));
  EXPECT_TRUE(RegistryDeleteKeyOrValue(HKEY_CURRENT_USER, path.c_str(), NULL));
  EXPECT_FALSE(KeyExists(path));
  EXPECT_FALSE(RegistryDeleteKeyOrValue(HKEY_CURRENT_USER, path.c_str(), NULL));
}
