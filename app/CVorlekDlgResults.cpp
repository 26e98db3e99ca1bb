// The results of the test are looked up, not computed: the picks become short
// text keys, each key is searched in a data file beside the program, and the
// paragraph found goes under a heading into the results page's HTML text.

#include "app/CColorPage.h"
#include "app/CResultsPage.h"
#include "app/CVorlekDlg.h"
#include "classlib/CFile.h"

namespace {

// The page's opening and the paragraph every results page starts with.
const char kIntroBody[] =
    "Some of the descriptions below are written in the third person, others- in the second; "
    "it is all about you.";
const char kEndLine[] = "finishfinish";

struct ColourSection {
  const char* pszSign1;
  const char* pszSign2;
  const char* pszHeading;
};
// The five pair files in the order of g_pszDataFileNames.
const ColourSection kColourSections[] = {
    {"+", "+", "Your Desired Objective"},
    {"x", "x", "Existing Situation"},
    {"=", "=", "Your Restrained Characteristics"},
    {"-", "-", "Your Stress Sources"},
    {"+", "-", "Your Actual Problem "},
};
const char kGreyHeading[] = "General Characteristics (gray table) ";

}  // namespace

const char* const CVorlekDlg::g_pszDataFileNames[kDataFiles] = {
    "epgroup.dll", "exgroup.dll", "eegroup.dll", "emgroup.dll", "epmgroup.dll", "fgroup.dll"};
const char* const CVorlekDlg::g_pszFirstHead =
    "<html>\r\n<body background=\"res://Zandrelquist.exe/#2/#140\"> \r\n";
const char* const CVorlekDlg::g_pszLaterHead =
    "<html> <body background=\"res://Zandrelquist.exe/#2/#140\"> \r\n";
const char* const CVorlekDlg::g_pszTail = "\r\n</body>\r\n</html>";
const char* const CVorlekDlg::g_pszMissText = "Cannot automatically transcript results";

void CVorlekDlg::ComputeDataPaths() {
  char szPath[1000] = "";
  const DWORD nLength = ::GetModuleFileNameA(NULL, szPath, sizeof(szPath));
  // A path cut short by the buffer is no path.
  CString strPath = nLength > 0 && nLength < sizeof(szPath) ? szPath : "";
  const int nSlash = strPath.ReverseFind('\\');
  m_strDataFolder = (nSlash >= 0 ? strPath.Left(nSlash + 1) : CString()) + "lib\\";
  for (int i = 0; i < kDataFiles; ++i) m_strDataFiles[i] = m_strDataFolder + g_pszDataFileNames[i];
}

CString CVorlekDlg::SearchDataFile(LPCTSTR lpszPath, LPCTSTR lpszKey, bool bPairFile) {
  // Raises CFileException naming the file when it cannot be opened.
  CStdioFile file(lpszPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeText);
  CString strLine;
  bool bFound = false;
  while (file.ReadString(strLine)) {
    if (strLine.Find(lpszKey) >= 0) {
      bFound = true;
      break;
    }
    if (strLine == kEndLine) break;
  }
  if (!bFound) {
    file.Close();
    return g_pszMissText;
  }
  // The paragraph: the end of the file reads as an empty line.
  CString strBody;
  if (!file.ReadString(strLine)) strLine.Empty();
  while (strLine != kEndLine) {
    if (strLine.IsEmpty() || (bPairFile && strLine == "\r")) break;
    strBody += strLine;
    strBody += "<br>\n";
    if (!file.ReadString(strLine)) strLine.Empty();
  }
  file.Close();
  return strBody;
}

CString CVorlekDlg::LookupPair(int nIndex, LPCTSTR lpszSign1, LPCTSTR lpszSign2,
                               LPCTSTR lpszPath) {
  const int a = nIndex < 4 ? m_nColourPicks[2 * nIndex] : m_nColourPicks[0];
  const int b = nIndex < 4 ? m_nColourPicks[2 * nIndex + 1] : m_nColourPicks[kColourPicks - 1];
  CString strKey;
  strKey.Format("%s %d %s %d", lpszSign1, a, lpszSign2, b);
  return SearchDataFile(lpszPath, strKey, true);
}

CString CVorlekDlg::LookupGrey() {
  CString strKey;
  strKey.Format("+ %d + %d - %d", m_nGreyPicks[0], m_nGreyPicks[1], m_nGreyPicks[4]);
  return SearchDataFile(m_strDataFiles[5], strKey, false);
}

CString CVorlekDlg::MakeSection(LPCTSTR lpszHeading, LPCTSTR lpszBody) {
  CString strSection = "<p><h3>";
  strSection += lpszHeading;
  strSection += "</h3>";
  strSection += lpszBody;
  strSection += "<br></p>";
  return strSection;
}

void CVorlekDlg::AddGreySection() {
  if (m_pGreyPage != NULL)
    for (int i = 0; i < kGreyPicks; ++i) m_nGreyPicks[i] = m_pGreyPage->m_nPicks[i];
  const CString strBody = LookupGrey();
  m_strPage += MakeSection(kGreyHeading, strBody);
}

void CVorlekDlg::AddColourSections() {
  if (m_pColourPage2 != NULL)
    for (int i = 0; i < kColourPicks; ++i) m_nColourPicks[i] = m_pColourPage2->m_nPicks[i];
  for (int i = 0; i < 5; ++i) {
    const ColourSection& section = kColourSections[i];
    const CString strBody = LookupPair(i, section.pszSign1, section.pszSign2, m_strDataFiles[i]);
    m_strPage += MakeSection(section.pszHeading, strBody);
  }
}

void CVorlekDlg::ShowResults() {
  m_strPage += MakeSection(" ", kIntroBody);
  if (m_bStepEnabled[0]) AddGreySection();
  if (m_bStepEnabled[1]) AddColourSections();
  if (m_pResultsPage != NULL) m_pResultsPage->ShowWindow(SW_SHOW);
  m_strPage += g_pszTail;
  if (m_pResultsPage != NULL) m_pResultsPage->ShowHtml(CString(m_strPage));
}
