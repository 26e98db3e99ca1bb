#include "uilib/foundation/CExtRegistryArchiver.h"

#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "uilib/foundation/CExtCmdManager.h"

#include <stdio.h>
#include <string.h>

namespace {

// Chunks are small so that no value grows beyond what every registry
// accepts; 128 of them share a subkey so that no key grows without bound.
const UINT kChunkSize = 16;
const UINT kChunksPerBlock = 128;

const REGSAM kTreeAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// An open key closed by its holder; Close() also clears it.
class CRegKeyHolder {
 public:
  CRegKeyHolder() = default;
  ~CRegKeyHolder() { Close(); }
  CRegKeyHolder(const CRegKeyHolder&) = delete;
  CRegKeyHolder& operator=(const CRegKeyHolder&) = delete;

  bool Open(HKEY hParent, LPCTSTR strSubKey, REGSAM sam) {
    Close();
    if (::RegOpenKeyEx(hParent, strSubKey, 0, sam, &m_hKey) != ERROR_SUCCESS) {
      m_hKey = NULL;
      return false;
    }
    return true;
  }
  bool Create(HKEY hParent, LPCTSTR strSubKey) {
    Close();
    if (::RegCreateKeyEx(hParent, strSubKey, 0, NULL, REG_OPTION_NON_VOLATILE,
                         KEY_ALL_ACCESS, NULL, &m_hKey, NULL) != ERROR_SUCCESS) {
      m_hKey = NULL;
      return false;
    }
    return true;
  }
  void Close() {
    if (m_hKey != NULL) {
      ::RegCloseKey(m_hKey);
      m_hKey = NULL;
    }
  }
  HKEY Get() const { return m_hKey; }

 private:
  HKEY m_hKey = NULL;
};

// Opens the subkey when one is given, else uses the key itself, then asks
// for the value's type and size.
bool QueryValueShape(HKEY hKey, LPCTSTR strSubKey, LPCTSTR strValueName,
                     CRegKeyHolder& sub, HKEY& hTarget, DWORD& dwType,
                     DWORD& dwSize) {
  hTarget = hKey;
  if (hKey == NULL)
    return false;
  if (strSubKey != NULL) {
    if (!sub.Open(hKey, strSubKey, KEY_READ))
      return false;
    hTarget = sub.Get();
  }
  dwType = REG_NONE;
  dwSize = 0;
  return ::RegQueryValueEx(hTarget, strValueName, NULL, &dwType, NULL,
                           &dwSize) == ERROR_SUCCESS;
}

CString BlockKeyPath(LPCTSTR strRegKeyPath, UINT nChunk) {
  TCHAR strBlock[32];
  ::wsprintf(strBlock, _T("block_0x%08lX"),
             static_cast<unsigned long>(nChunk / kChunksPerBlock));
  CString strPath(strRegKeyPath);
  strPath += _T('\\');
  strPath += strBlock;
  return strPath;
}

CString ChunkValueName(UINT nChunk) {
  TCHAR strName[32];
  ::wsprintf(strName, _T("data_0x%08lX"), static_cast<unsigned long>(nChunk));
  return CString(strName);
}

// Every failure goes through here so that the throw flag is honoured in one
// place.
bool Fail(bool bEnableThrowExceptions) {
  if (bEnableThrowExceptions)
    AfxThrowUserException();
  return false;
}

}  // namespace

// Registry helpers

bool RegistryQueryStringValue(HKEY hKey, LPCTSTR strSubKey, LPCTSTR strValueName,
                              LPTSTR strBuffer, DWORD nBufferSize) {
  if (strBuffer == NULL || nBufferSize == 0)
    return false;
  strBuffer[0] = _T('\0');
  CRegKeyHolder sub;
  HKEY hTarget;
  DWORD dwType, dwSize;
  if (!QueryValueShape(hKey, strSubKey, strValueName, sub, hTarget, dwType,
                       dwSize))
    return false;
  if (dwType != REG_SZ && dwType != REG_EXPAND_SZ && dwType != REG_LINK &&
      dwType != REG_MULTI_SZ)
    return false;
  const DWORD nBufferBytes = nBufferSize * sizeof(TCHAR);
  if (dwSize > nBufferBytes)
    return false;
  DWORD dwRead = nBufferBytes;
  if (::RegQueryValueEx(hTarget, strValueName, NULL, &dwType,
                        reinterpret_cast<LPBYTE>(strBuffer),
                        &dwRead) != ERROR_SUCCESS)
    return false;
  // The registry keeps whatever bytes were written: a text stored without a
  // terminator has none here either.
  const DWORD nChars = dwRead / sizeof(TCHAR);
  if (nChars > 0 && strBuffer[nChars - 1] == _T('\0'))
    return true;
  if (nChars >= nBufferSize)
    return false;
  strBuffer[nChars] = _T('\0');
  return true;
}

bool RegistryQueryBinaryValue(HKEY hKey, LPCTSTR strSubKey, LPCTSTR strValueName,
                              LPBYTE pBuffer, DWORD nBufferSize,
                              DWORD* pnSizeRead) {
  if (pnSizeRead != NULL)
    *pnSizeRead = 0;
  if (pBuffer == NULL && nBufferSize != 0)
    return false;
  CRegKeyHolder sub;
  HKEY hTarget;
  DWORD dwType, dwSize;
  if (!QueryValueShape(hKey, strSubKey, strValueName, sub, hTarget, dwType,
                       dwSize))
    return false;
  if (dwType != REG_BINARY || dwSize > nBufferSize)
    return false;
  DWORD dwRead = nBufferSize;
  if (::RegQueryValueEx(hTarget, strValueName, NULL, &dwType, pBuffer,
                        &dwRead) != ERROR_SUCCESS ||
      dwType != REG_BINARY)
    return false;
  if (pnSizeRead != NULL)
    *pnSizeRead = dwRead;
  return true;
}

bool RegistrySetStringValue(HKEY hKey, LPCTSTR strValueName, LPCTSTR strValue) {
  if (hKey == NULL || strValue == NULL)
    return false;
  const DWORD dwBytes =
      static_cast<DWORD>((::lstrlen(strValue) + 1) * sizeof(TCHAR));
  return ::RegSetValueEx(hKey, strValueName, 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(strValue),
                         dwBytes) == ERROR_SUCCESS;
}

bool RegistryDeleteKeyTree(HKEY hKey) {
  if (hKey == NULL)
    return false;
  DWORD dwSubKeys = 0, dwMaxNameLen = 0;
  if (::RegQueryInfoKey(hKey, NULL, NULL, NULL, &dwSubKeys, &dwMaxNameLen, NULL,
                        NULL, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
    return false;
  if (dwSubKeys == 0)
    return true;
  CString strName;
  // From the last index down, so that deleting does not shift the indexes
  // still to visit.
  for (DWORD nIndex = dwSubKeys; nIndex-- > 0;) {
    DWORD dwLen = dwMaxNameLen + 1;
    LPTSTR pName = strName.GetBuffer(static_cast<int>(dwLen));
    LONG lResult =
        ::RegEnumKeyEx(hKey, nIndex, pName, &dwLen, NULL, NULL, NULL, NULL);
    strName.ReleaseBuffer(lResult == ERROR_SUCCESS ? static_cast<int>(dwLen) : 0);
    if (lResult != ERROR_SUCCESS)
      return false;
    CRegKeyHolder sub;
    if (!sub.Open(hKey, strName, kTreeAccess))
      return false;
    if (!RegistryDeleteKeyTree(sub.Get()))
      return false;
    sub.Close();
    if (::RegDeleteKey(hKey, strName) != ERROR_SUCCESS)
      return false;
  }
  return true;
}

bool RegistryDeleteKeyOrValue(HKEY hKeyRoot, LPCTSTR strSubKey,
                              LPCTSTR strValueName) {
  if (hKeyRoot == NULL || strSubKey == NULL)
    return false;
  CRegKeyHolder key;
  if (!key.Open(hKeyRoot, strSubKey, kTreeAccess))
    return false;
  if (strValueName != NULL)
    return ::RegDeleteValue(key.Get(), strValueName) == ERROR_SUCCESS;
  if (!RegistryDeleteKeyTree(key.Get()))
    return false;
  key.Close();
  return ::RegDeleteKey(hKeyRoot, strSubKey) == ERROR_SUCCESS;
}

// Checksum

void REGISTRY_ARCHIVE_CHECKSUM::Reset() {
  m_nPos = 0;
  m_arrHash[0] = m_arrHash[1] = m_arrHash[2] = m_arrHash[3] = 0;
}

void UpdateRegistryArchiveChecksum(REGISTRY_ARCHIVE_CHECKSUM& state,
                                   const BYTE* pData, UINT nSize) {
  for (UINT i = 0; i < nSize; ++i) {
    DWORD& dwHash = state.m_arrHash[state.m_nPos & 3];
    dwHash = (dwHash << 4) + pData[i];
    const DWORD g = dwHash & 0xF0000000u;
    if (g != 0)
      dwHash ^= (g >> 24) ^ g;
    state.m_nPos = (state.m_nPos + 1) & 3;
  }
}

CString ComputeRegistryArchiveChecksum(const REGISTRY_ARCHIVE_CHECKSUM& state) {
  char strText[16 * 3 + 1];
  char* p = strText;
  for (int i = 0; i < 4; ++i) {
    const DWORD dwHash = state.m_arrHash[i];
    for (int nShift = 24; nShift >= 0; nShift -= 8) {
      if (p != strText)
        *p++ = ' ';
      ::sprintf(p, "%02X", static_cast<unsigned>((dwHash >> nShift) & 0xFF));
      p += 2;
    }
  }
  *p = '\0';
  return CString(strText);
}

// Archiving

bool RegistryArchiveWrite(CFile& file, LPCTSTR strRegKeyPath, HKEY hKeyRoot,
                          bool bEnableThrowExceptions) {
  if (strRegKeyPath == NULL)
    return Fail(bEnableThrowExceptions);
  // A shorter stream must not leave chunks of a longer earlier one behind; a
  // missing key is no failure here.
  RegistryDeleteKeyOrValue(hKeyRoot, strRegKeyPath, NULL);

  file.SeekToBegin();
  const ULONGLONG nLength = file.GetLength();
  if (nLength > 0xFFFFFFFFull)
    return Fail(bEnableThrowExceptions);
  const DWORD dwDataSize = static_cast<DWORD>(nLength);

  CRegKeyHolder key;
  if (!key.Create(hKeyRoot, strRegKeyPath))
    return Fail(bEnableThrowExceptions);
  if (::RegSetValueEx(key.Get(), _T("data_size"), 0, REG_DWORD,
                      reinterpret_cast<const BYTE*>(&dwDataSize),
                      sizeof(dwDataSize)) != ERROR_SUCCESS)
    return Fail(bEnableThrowExceptions);

  REGISTRY_ARCHIVE_CHECKSUM checksum;
  BYTE arrChunk[kChunkSize];
  UINT nChunk = 0;
  for (UINT nRead = file.Read(arrChunk, kChunkSize); nRead > 0;
       nRead = file.Read(arrChunk, kChunkSize), ++nChunk) {
    CRegKeyHolder block;
    if (!block.Create(hKeyRoot, BlockKeyPath(strRegKeyPath, nChunk)))
      return Fail(bEnableThrowExceptions);
    if (::RegSetValueEx(block.Get(), ChunkValueName(nChunk), 0, REG_BINARY,
                        arrChunk, nRead) != ERROR_SUCCESS)
      return Fail(bEnableThrowExceptions);
    UpdateRegistryArchiveChecksum(checksum, arrChunk, nRead);
  }

  CString strVersion;
  FormatLibraryVersion(strVersion);
  CString strGenerator;
  strGenerator.Format(_T("Vantrex v. %s registry archiver"),
                      static_cast<LPCTSTR>(strVersion));
  if (!RegistrySetStringValue(key.Get(), _T("data_integrity"),
                              ComputeRegistryArchiveChecksum(checksum)) ||
      !RegistrySetStringValue(key.Get(), _T("data_generator"), strGenerator))
    return Fail(bEnableThrowExceptions);
  return true;
}

bool RegistryArchiveRead(CFile& file, LPCTSTR strRegKeyPath, HKEY hKeyRoot,
                         bool bEnableThrowExceptions) {
  if (strRegKeyPath == NULL)
    return Fail(bEnableThrowExceptions);
  CRegKeyHolder key;
  if (!key.Open(hKeyRoot, strRegKeyPath, KEY_READ))
    return Fail(bEnableThrowExceptions);

  DWORD dwType = REG_NONE, dwDataSize = 0, dwBytes = sizeof(dwDataSize);
  if (::RegQueryValueEx(key.Get(), _T("data_size"), NULL, &dwType,
                        reinterpret_cast<LPBYTE>(&dwDataSize),
                        &dwBytes) != ERROR_SUCCESS ||
      dwType != REG_DWORD || dwBytes != sizeof(dwDataSize))
    return Fail(bEnableThrowExceptions);
  if (dwDataSize == 0)
    return true;

  REGISTRY_ARCHIVE_CHECKSUM checksum;
  BYTE arrChunk[kChunkSize];
  DWORD dwDone = 0;
  for (UINT nChunk = 0; dwDone < dwDataSize; ++nChunk) {
    const DWORD dwLeft = dwDataSize - dwDone;
    const DWORD dwExpected = dwLeft < kChunkSize ? dwLeft : kChunkSize;
    DWORD dwGot = 0;
    if (!RegistryQueryBinaryValue(hKeyRoot,
                                  BlockKeyPath(strRegKeyPath, nChunk),
                                  ChunkValueName(nChunk), arrChunk, dwExpected,
                                  &dwGot) ||
        dwGot != dwExpected)
      return Fail(bEnableThrowExceptions);
    file.Write(arrChunk, dwExpected);
    UpdateRegistryArchiveChecksum(checksum, arrChunk, dwExpected);
    dwDone += dwExpected;
  }

  const CString strComputed = ComputeRegistryArchiveChecksum(checksum);
  const int nLength = strComputed.GetLength();
  TCHAR strStored[16 * 3 + 2];
  if (!RegistryQueryStringValue(key.Get(), NULL, _T("data_integrity"),
                                strStored, static_cast<DWORD>(nLength + 1)))
    return Fail(bEnableThrowExceptions);
  // By length and content: a stored text cut short, or padded after an inner
  // terminator, does not match.
  if (::lstrlen(strStored) != nLength ||
      ::memcmp(strStored, static_cast<LPCTSTR>(strComputed),
               nLength * sizeof(TCHAR)) != 0)
    return Fail(bEnableThrowExceptions);

  file.SeekToBegin();
  return true;
}
