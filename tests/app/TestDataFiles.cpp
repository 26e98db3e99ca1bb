// The data files: the search for a key line and its paragraph in small
// fixture files, the keys the picks give, a file that cannot be opened, and
// the files the program ships with.
#include <gtest/gtest.h>

#include <string>

#include "app/CVorlekDlg.h"
#include "classlib/CException.h"
#include "tests/app/AppTestSupport.h"

namespace {

using app_tests::TempFolder;

const char kMiss[] = "Cannot automatically transcript results";

TEST(DataFileSearch, KeyLinesParagraphsAndEndLine) {
  struct Row {
    const char* name;
    const char* bytes;
    bool bPairFile;
    const char* body;
  } rows[] = {
      {"paragraph up to the empty line",
       "header\r\n+ 3 + 5\r\nline one\r\nline two\r\n\r\n+ 1 + 2\r\nother\r\nfinishfinish\r\n", true,
       "line one<br>\nline two<br>\n"},
      {"first entry of a key wins", "+ 3 + 5\nfirst\n\n+ 3 + 5\nsecond\n\nfinishfinish\n", true,
       "first<br>\n"},
      {"key after the end line", "+ 1 + 2\r\nx\r\n\r\nfinishfinish\r\n+ 3 + 5\r\nhidden\r\n", true,
       kMiss},
      {"key inside a longer line", "Entry: + 3 + 5 (red, violet)\r\nfound\r\n\r\nfinishfinish\r\n",
       true, "found<br>\n"},
      {"case matters", "X 3 X 5\r\nwrong\r\n\r\nfinishfinish\r\n", true, kMiss},
      {"CR CR LF ends a pair file's paragraph", "+ 3 + 5\r\nfirst\r\n\r\r\nsecond\r\n\r\n", true,
       "first<br>\n"},
      {"CR CR LF is copied in the grey file", "+ 3 + 5\r\nfirst\r\n\r\r\nsecond\r\n\r\n", false,
       "first<br>\n\r<br>\nsecond<br>\n"},
      {"no end line and no key", "+ 1 + 2\r\nx\r\n\r\n+ 2 + 1\r\ny\r\n", true, kMiss},
      {"paragraph running into the end line", "+ 3 + 5\r\nonly\r\nfinishfinish\r\nmore\r\n", true,
       "only<br>\n"},
      {"paragraph running into the end of the file", "+ 3 + 5\nlast line", true,
       "last line<br>\n"},
      {"key line followed by an empty line", "+ 3 + 5\r\n\r\nlater\r\n", true, ""},
      {"key on the last line", "+ 3 + 5", true, ""},
      {"key line followed by the end line", "+ 3 + 5\nfinishfinish\nlater\n", true, ""},
      {"empty file", "", true, kMiss},
      {"end line with blanks is no end line", "finishfinish \n+ 3 + 5\nfound\n", true,
       "found<br>\n"},
  };
  TempFolder folder;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string path = folder.Write("data.txt", r.bytes);
    EXPECT_EQ(std::string(r.body),
              std::string(CVorlekDlg::SearchDataFile(path.c_str(), "+ 3 + 5", r.bPairFile)));
  }
}

TEST(DataFileSearch, AFileThatCannotBeOpenedRaisesTheFileException) {
  TempFolder folder;
  const std::string path = folder.path() + "absent.dll";
  bool bRaised = false;
  try {
    CVorlekDlg::SearchDataFile(path.c_str(), "+ 3 + 5", true);
  } catch (CFileException* e) {
    bRaised = true;
    EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
    EXPECT_EQ(path, std::string(e->m_strFileName));
    char szText[512] = "";
    e->GetErrorMessage(szText, sizeof(szText));
    EXPECT_NE(nullptr, std::strstr(szText, "absent.dll")) << szText;
    e->Delete();
  }
  EXPECT_TRUE(bRaised);
}

// Every file holds every key of its kind, each with a paragraph naming it,
// so a lookup shows exactly which key it searched for.
TEST(DataFileKeys, PicksBecomeTheKeysOfEachFile) {
  TempFolder folder;
  CVorlekDlg dlg(NULL);
  const char* const kSigns[5][2] = {{"+", "+"}, {"x", "x"}, {"=", "="}, {"-", "-"}, {"+", "-"}};
  for (int nFile = 0; nFile < 5; ++nFile) {
    std::string bytes;
    for (int a = 0; a < 8; ++a)
      for (int b = 0; b < 8; ++b) {
        const std::string key = std::string(kSigns[nFile][0]) + " " + std::to_string(a) + " " +
                                kSigns[nFile][1] + " " + std::to_string(b);
        bytes += key + "\r\nkey=" + key + "\r\n\r\n";
      }
    dlg.m_strDataFiles[nFile] = folder.Write(CVorlekDlg::g_pszDataFileNames[nFile], bytes).c_str();
  }
  std::string greys;
  for (int a = 0; a < 5; ++a)
    for (int b = 0; b < 5; ++b)
      for (int c = 0; c < 5; ++c) {
        const std::string key = "+ " + std::to_string(a) + " + " + std::to_string(b) + " - " +
                                std::to_string(c);
        greys += key + "\r\nkey=" + key + "\r\n\r\n";
      }
  dlg.m_strDataFiles[5] = folder.Write("fgroup.dll", greys + "finishfinish\r\n").c_str();

  const int kColours[8] = {3, 5, 1, 0, 7, 6, 2, 4};
  const int kGreys[5] = {4, 0, 3, 2, 1};
  for (int i = 0; i < 8; ++i) dlg.m_nColourPicks[i] = kColours[i];
  for (int i = 0; i < 5; ++i) dlg.m_nGreyPicks[i] = kGreys[i];
  const char* const kBodies[5] = {"key=+ 3 + 5<br>\n", "key=x 1 x 0<br>\n", "key== 7 = 6<br>\n",
                                  "key=- 2 - 4<br>\n", "key=+ 3 - 4<br>\n"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::string(kBodies[i]),
              std::string(dlg.LookupPair(i, kSigns[i][0], kSigns[i][1], dlg.m_strDataFiles[i])));
  // Any index past the four pairs takes the first and the last pick.
  EXPECT_EQ(std::string("key=+ 3 - 4<br>\n"),
            std::string(dlg.LookupPair(7, "+", "-", dlg.m_strDataFiles[4])));
  EXPECT_EQ(std::string("key=+ 4 + 0 - 1<br>\n"), std::string(dlg.LookupGrey()));
}

TEST(DataFileKeys, SectionsWrapTheBodyUnderItsHeading) {
  EXPECT_EQ(std::string("<p><h3>Existing Situation</h3>a<br>\nb<br>\n<br></p>"),
            std::string(CVorlekDlg::MakeSection("Existing Situation", "a<br>\nb<br>\n")));
  EXPECT_EQ(std::string("<p><h3>Your Actual Problem </h3><br></p>"),
            std::string(CVorlekDlg::MakeSection("Your Actual Problem ", "")));
}

// The files installed beside the program answer every key a test can give
// with a paragraph of their own.
TEST(ShippedDataFiles, EveryKeyHasAParagraph) {
  CVorlekDlg dlg(NULL);
  dlg.ComputeDataPaths();
  const char* const kSigns[5][2] = {{"+", "+"}, {"x", "x"}, {"=", "="}, {"-", "-"}, {"+", "-"}};
  std::string previous;
  for (int nFile = 0; nFile < 6; ++nFile) {
    SCOPED_TRACE(CVorlekDlg::g_pszDataFileNames[nFile]);
    ASSERT_EQ(std::string(dlg.m_strDataFolder) + CVorlekDlg::g_pszDataFileNames[nFile],
              std::string(dlg.m_strDataFiles[nFile]));
    int nKeys = 0;
    for (int a = 0; a < 8; ++a)
      for (int b = 0; b < 8; ++b)
        for (int c = 0; c < 8; ++c) {
          std::string key;
          if (nFile < 5) {
            if (a == b || c != 0) continue;
            key = std::string(kSigns[nFile][0]) + " " + std::to_string(a) + " " +
                  kSigns[nFile][1] + " " + std::to_string(b);
          } else {
            if (a > 4 || b > 4 || c > 4 || a == b || b == c || a == c) continue;
            key = "+ " + std::to_string(a) + " + " + std::to_string(b) + " - " +
                  std::to_string(c);
          }
          SCOPED_TRACE(key);
          const std::string body(
              CVorlekDlg::SearchDataFile(dlg.m_strDataFiles[nFile], key.c_str(), nFile < 5));
          ASSERT_NE(std::string(kMiss), body);
          // Two lines of plain text at least, each closed by a break.
          ASSERT_GE(body.size(), 40u);
          ASSERT_EQ(std::string("<br>\n"), body.substr(body.size() - 5));
          for (char ch : body) ASSERT_TRUE(ch == '\n' || (ch >= 32 && ch < 127)) << int(ch);
          ASSERT_NE(previous, body);
          previous = body;
          ++nKeys;
        }
    EXPECT_EQ(nFile < 5 ? 56 : 60, nKeys);
  }
}

}  // namespace
