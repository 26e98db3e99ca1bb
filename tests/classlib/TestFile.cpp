// Files: CStdioFile line splitting and text writing, opening missing files,
// CMemFile growth, attached buffers and seeking, CFile basics.

#include "classlib/CFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A file in the temporary folder, deleted with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& contents) {
    char dir[MAX_PATH];
    ::GetTempPathA(MAX_PATH, dir);
    char path[MAX_PATH];
    ::GetTempFileNameA(dir, "cl1", 0, path);
    path_ = path;
    HANDLE h = ::CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD written = 0;
    if (!contents.empty()) ::WriteFile(h, contents.data(), (DWORD)contents.size(), &written, NULL);
    ::CloseHandle(h);
  }
  ~TempFile() { ::DeleteFileA(path_.c_str()); }
  const char* path() const { return path_.c_str(); }
  std::string Read() const {
    std::string data;
    HANDLE h = ::CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(h, buffer, sizeof(buffer), &n, NULL) && n > 0) data.append(buffer, n);
    ::CloseHandle(h);
    return data;
  }

 private:
  std::string path_;
};

std::vector<std::string> Lines(const std::string& contents, UINT extraFlags = 0) {
  TempFile file(contents);
  CStdioFile stdio(file.path(), CFile::modeRead | CFile::shareDenyNone | extraFlags);
  std::vector<std::string> lines;
  CString line;
  while (stdio.ReadString(line)) lines.push_back((LPCSTR)line);
  EXPECT_FALSE(stdio.ReadString(line));  // stays at the end
  EXPECT_TRUE(line.IsEmpty());
  return lines;
}

typedef std::vector<std::string> L;

TEST(CStdioFile, LineSplitting) {
  const struct {
    const char* name;
    std::string contents;
    L expected;
  } cases[] = {
      {"LF", "a\nb\n", L{"a", "b"}},
      {"CR LF", "a\r\nb\r\n", L{"a", "b"}},
      {"CR CR LF keeps one CR", "a\r\r\nb", L{"a\r", "b"}},
      {"no final line end", "a\nlast", L{"a", "last"}},
      {"lone CR stays", "a\rb\n", L{"a\rb"}},
      {"empty lines", "\n\r\n\n", L{"", "", ""}},
      {"empty file", "", L{}},
      {"CR at the end", "a\r", L{"a\r"}},
      {"long line", std::string(10000, 'x') + "\r\ny", L{std::string(10000, 'x'), "y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, Lines(c.contents)) << c.name;
  EXPECT_EQ((L{"a\r", "b"}), Lines("a\r\nb", CFile::typeBinary));
}

TEST(CStdioFile, BufferFormKeepsTheLineFeedAndWritingTranslatesIt) {
  TempFile file("ab\r\ncd");
  {
    CStdioFile stdio(file.path(), CFile::modeRead | CFile::shareDenyNone);
    char buffer[3];
    EXPECT_STREQ("ab", stdio.ReadString(buffer, 3));  // cut to the buffer
    EXPECT_STREQ("\n", stdio.ReadString(buffer, 3));
    EXPECT_STREQ("cd", stdio.ReadString(buffer, 3));
    EXPECT_EQ(nullptr, stdio.ReadString(buffer, 3));
    // Positions count the file's bytes, whatever was read ahead.
    stdio.Seek(1, CFile::begin);
    CString rest;
    EXPECT_TRUE(stdio.ReadString(rest));
    EXPECT_EQ("b", rest);
    EXPECT_EQ(4u, stdio.GetPosition());
  }
  {
    CStdioFile out(file.path(), CFile::modeCreate | CFile::modeWrite);
    out.WriteString("one\ntwo\n");
  }
  EXPECT_EQ("one\r\ntwo\r\n", file.Read());
}

TEST(CFile, OpeningAMissingFile) {
  char dir[MAX_PATH];
  ::GetTempPathA(MAX_PATH, dir);
  std::string missing = std::string(dir) + "classlib1-missing\\none.txt";
  std::string missingFile = std::string(dir) + "classlib1-missing.txt";

  const struct {
    std::string path;
    int cause;
  } cases[] = {{missingFile, CFileException::fileNotFound}, {missing, CFileException::badPath}};
  for (const auto& c : cases) {
    bool thrown = false;
    try {
      CStdioFile file(c.path.c_str(), CFile::modeRead);
    } catch (CFileException* e) {
      thrown = true;
      EXPECT_EQ(c.path, (LPCSTR)e->m_strFileName);
      EXPECT_EQ(c.cause, e->m_cause);
      char message[512];
      EXPECT_TRUE(e->GetErrorMessage(message, sizeof(message)));
      EXPECT_NE(nullptr, std::strstr(message, c.path.c_str())) << message;
      e->Delete();
    }
    EXPECT_TRUE(thrown) << c.path;

    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(c.path.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(c.cause, error.m_cause);
    EXPECT_NE(0, error.m_lOsError);
    EXPECT_EQ(c.path, (LPCSTR)error.m_strFileName);
  }
}

TEST(CFile, ReadWriteSeekAndNames) {
  TempFile temp("");
  CFile file(temp.path(), CFile::modeReadWrite | CFile::shareDenyNone);
  file.Write("hello world", 11);
  EXPECT_EQ(11u, file.GetLength());
  EXPECT_EQ(6u, file.Seek(-5, CFile::end));
  char buffer[16] = "";
  EXPECT_EQ(5u, file.Read(buffer, 15));
  EXPECT_STREQ("world", buffer);
  EXPECT_EQ(0u, file.Read(buffer, 15));
  file.SetLength(5);
  EXPECT_EQ(5u, file.GetLength());
  std::string path = temp.path();
  std::string name = path.substr(path.find_last_of('\\') + 1);
  EXPECT_EQ(name, (LPCSTR)file.GetFileName());
  EXPECT_EQ(name.substr(0, name.find('.')), (LPCSTR)file.GetFileTitle());
  file.Close();
  EXPECT_EQ(CFile::hFileNull, file.m_hFile);
  EXPECT_EQ("hello", temp.Read());
}

TEST(CMemFile, GrowthAttachedBuffersAndSeeking) {
  CMemFile grow;  // 1024-byte steps
  std::vector<BYTE> data(1500, 0xAB);
  grow.Write(data.data(), (UINT)data.size());
  EXPECT_EQ(1500u, grow.GetLength());
  grow.Seek(2000, CFile::begin);
  grow.Write("z", 1);  // the gap reads as zeros
  EXPECT_EQ(2001u, grow.GetLength());
  BYTE b = 0xFF;
  grow.Seek(1800, CFile::begin);
  grow.Read(&b, 1);
  EXPECT_EQ(0, b);
  BYTE* block = grow.Detach();
  EXPECT_EQ(0xAB, block[0]);
  EXPECT_EQ(0u, grow.GetLength());
  std::free(block);

  bool badSeek = false;
  try {
    grow.Seek(-1, CFile::begin);
  } catch (CFileException* e) {
    badSeek = e->m_cause == CFileException::badSeek;
    e->Delete();
  }
  EXPECT_TRUE(badSeek);

  // An attached buffer is read and written in place; it cannot grow.
  BYTE buffer[4] = {1, 2, 3, 4};
  {
    CMemFile fixed(buffer, sizeof(buffer));
    EXPECT_EQ(4u, fixed.GetLength());
    BYTE first = 0;
    fixed.Read(&first, 1);
    EXPECT_EQ(1, first);
    fixed.Write("\x09", 1);
    EXPECT_EQ(9, buffer[1]);
    fixed.SeekToEnd();
    bool memory = false;
    try {
      fixed.Write("x", 1);
    } catch (CMemoryException* e) {
      memory = true;
      e->Delete();
    }
    EXPECT_TRUE(memory);
  }
  EXPECT_EQ(4, buffer[3]);  // not freed, not changed

  // With a grow step the file starts empty over the buffer and moves out
  // of it when it must grow, leaving the buffer alone.
  BYTE small[2] = {7, 7};
  CMemFile growing(small, sizeof(small), 16);
  EXPECT_EQ(0u, growing.GetLength());
  growing.Write("abc", 3);
  EXPECT_EQ(3u, growing.GetLength());
  EXPECT_EQ(7, small[0]);
}

}  // namespace
