// The usage statistics of a command profile in an archive and in the registry.
//
// Archive layout (every word a little-endian DWORD):
//   banner   "Vantrex (v. 2.6.0.0) command profile" as an archive string
//   0x02060000, 0x00000206, 0, 0, 0, 0
//   total usage
//   (command id, usage counter) for each recently used item
//   0        ends the list; command ids are never 0

#include "uilib/foundation/CExtCmdProfile.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtRegistryArchiver.h"

namespace {

const UINT kMemFileGrowBytes = 1024;
const UINT kArchiveBufferBytes = 4096;

struct UsagePair {
  UINT nCmdID;
  UINT nUsage;
};

LPCTSTR OrEmpty(LPCTSTR s) { return s == NULL ? _T("") : s; }

}  // namespace

bool CExtCmdProfile::Serialize(CArchive& ar, bool bEnableThrowExceptions) {
  try {
    if (ar.IsStoring()) {
      CString sVersion;
      FormatLibraryVersion(sVersion);
      CString sBanner;
      sBanner.Format(_T("Vantrex (v. %s) command profile"),
                     static_cast<LPCTSTR>(sVersion));
      ar << sBanner;
      ar << DWORD(GetLibraryVersion(false));
      ar << DWORD(GetLibraryVersion(true));
      for (int i = 0; i < 4; ++i)
        ar << DWORD(0);
      ar << DWORD(m_nTotalUsage);
      POSITION pos = m_cmds.GetStartPosition();
      while (pos != NULL) {
        UINT nCmdID = 0;
        CExtCmdItem* pCmdItem = NULL;
        m_cmds.GetNextAssoc(pos, nCmdID, pCmdItem);
        if (!pCmdItem->IsRecentlyUsed())
          continue;
        ar << DWORD(nCmdID);
        ar << DWORD(pCmdItem->m_nUsageCounter);
      }
      ar << DWORD(0);
      return true;
    }

    // Loading reads the whole record into temporaries first, so that an
    // archive cut short or damaged changes nothing.
    CString sBanner;
    ar >> sBanner;
    DWORD dwVersion = 0, dwShortVersion = 0;
    ar >> dwVersion;
    ar >> dwShortVersion;
    if (dwShortVersion != GetLibraryVersion(true))
      return false;
    for (int i = 0; i < 4; ++i) {
      DWORD dwReserved = 0;
      ar >> dwReserved;
    }
    DWORD dwTotal = 0;
    ar >> dwTotal;
    CArray<UsagePair, const UsagePair&> arrPairs;
    for (;;) {
      DWORD dwCmdID = 0;
      ar >> dwCmdID;
      if (dwCmdID == 0)
        break;
      DWORD dwUsage = 0;
      ar >> dwUsage;
      arrPairs.Add(UsagePair{dwCmdID, dwUsage});
    }

    m_nTotalUsage = dwTotal;
    for (INT_PTR i = 0; i < arrPairs.GetSize(); ++i) {
      // A command this profile does not know (any more) is skipped: loading
      // never creates commands.
      if (CExtCmdItem* pCmdItem = FindCommand(arrPairs[i].nCmdID))
        pCmdItem->m_nUsageCounter = arrPairs[i].nUsage;
    }
    return true;
  } catch (CException* pException) {
    if (bEnableThrowExceptions)
      throw;
    pException->Delete();
    return false;
  }
}

bool CExtCmdProfile::PersistInRegistry(LPCTSTR strCompanyKey,
                                       LPCTSTR strProductKey, bool bSave,
                                       HKEY hKeyRoot,
                                       bool bEnableThrowExceptions) {
  const CString sPath =
      BuildCommandManagerRegistryPath(m_sName, strCompanyKey, strProductKey);
  try {
    CMemFile file(kMemFileGrowBytes);
    if (bSave) {
      CArchive ar(&file, CArchive::store, kArchiveBufferBytes);
      if (!Serialize(ar, bEnableThrowExceptions)) {
        ar.Abort();
        return false;
      }
      ar.Close();
      file.SeekToBegin();
      return RegistryArchiveWrite(file, sPath, hKeyRoot, bEnableThrowExceptions);
    }
    // A failed read may leave bytes in the scratch file; it is thrown away.
    if (!RegistryArchiveRead(file, sPath, hKeyRoot, bEnableThrowExceptions))
      return false;
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, kArchiveBufferBytes);
    return Serialize(ar, bEnableThrowExceptions);
  } catch (CException* pException) {
    pException->Delete();
    return false;
  }
}

// Registry paths

CString BuildCommandProfileRegistryPath(LPCTSTR strLeaf, LPCTSTR strProfileName,
                                        LPCTSTR strCompanyKey,
                                        LPCTSTR strProductKey) {
  CString sPath;
  sPath.Format(_T("Software\\%s\\%s\\%s\\%s\\%s\\%s"), OrEmpty(strCompanyKey),
               OrEmpty(strProductKey), _T("Vantrex261"), _T("Profiles"),
               OrEmpty(strProfileName), OrEmpty(strLeaf));
  // Characters the registry or its tools do not take in key names.
  static const TCHAR kReplaced[] = {_T('\r'), _T('\t'), _T('\n'), _T('?'),
                                    _T('*')};
  for (TCHAR ch : kReplaced)
    sPath.Replace(ch, _T('_'));
  return sPath;
}

CString BuildCommandManagerRegistryPath(LPCTSTR strProfileName,
                                        LPCTSTR strCompanyKey,
                                        LPCTSTR strProductKey) {
  return BuildCommandProfileRegistryPath(_T("CommandManager"), strProfileName,
                                         strCompanyKey, strProductKey);
}
