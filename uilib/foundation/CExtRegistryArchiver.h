#pragma once
// The registry archiver: a byte stream kept under one registry key as a tree
// of small binary values, read back with an integrity check.
//
//   root\path                    "data_size"       REG_DWORD  stream length N
//                                "data_integrity"  REG_SZ     checksum text
//                                "data_generator"  REG_SZ     writer's banner
//   root\path\block_0x%08lX      one subkey per 128 chunks
//                                "data_0x%08lX"    REG_BINARY 16 bytes (chunk k)
//
// Contents:
//   registry helpers     typed value queries that never overrun the caller's
//                        buffer, string writes, key-tree deletion
//   checksum             four ELF hashes fed round-robin, printed as 16 hex pairs
//   RegistryArchiveWrite / RegistryArchiveRead

#include "classlib/AfxCore.h"

#include <tchar.h>
#include "classlib/CString.h"

class CFile;

// Registry helpers

// Reads a string value (REG_SZ, REG_EXPAND_SZ, REG_LINK or REG_MULTI_SZ) of
// the key, or of its subkey when one is given. The text in the buffer is
// always terminated: data that fills the buffer without a terminator of its
// own does not fit and fails.
bool RegistryQueryStringValue(HKEY hKey, LPCTSTR strSubKey, LPCTSTR strValueName,
                              LPTSTR strBuffer, DWORD nBufferSize);
// Reads a REG_BINARY value of at most nBufferSize bytes. *pnSizeRead, when
// given, receives the number of bytes stored in the value.
bool RegistryQueryBinaryValue(HKEY hKey, LPCTSTR strSubKey, LPCTSTR strValueName,
                              LPBYTE pBuffer, DWORD nBufferSize,
                              DWORD* pnSizeRead = NULL);
// Writes a REG_SZ value with its terminator; fails without a key.
bool RegistrySetStringValue(HKEY hKey, LPCTSTR strValueName, LPCTSTR strValue);
// Deletes every subkey of the key, depth first; the key itself stays.
bool RegistryDeleteKeyTree(HKEY hKey);
// Deletes a value of root\subkey, or with no value name the subkey with its
// whole tree.
bool RegistryDeleteKeyOrValue(HKEY hKeyRoot, LPCTSTR strSubKey,
                              LPCTSTR strValueName);

// Checksum

// Running state of the archive checksum: the bytes are dealt round-robin to
// four independent ELF hashes.
struct REGISTRY_ARCHIVE_CHECKSUM {
  int m_nPos;
  DWORD m_arrHash[4];

  REGISTRY_ARCHIVE_CHECKSUM() { Reset(); }
  void Reset();
};

void UpdateRegistryArchiveChecksum(REGISTRY_ARCHIVE_CHECKSUM& state,
                                   const BYTE* pData, UINT nSize);
// The state as text: 16 upper-case hex pairs separated by spaces (47 chars).
CString ComputeRegistryArchiveChecksum(const REGISTRY_ARCHIVE_CHECKSUM& state);

// Archiving

// Stores the whole stream under root\path, replacing whatever was there.
// Failures give false, or the class library's user exception with the throw
// flag.
bool RegistryArchiveWrite(CFile& file, LPCTSTR strRegKeyPath,
                          HKEY hKeyRoot = HKEY_CURRENT_USER,
                          bool bEnableThrowExceptions = false);
// Appends the stored bytes to the stream at its position, checks them and,
// on success, rewinds the stream. A failed read may have appended bytes
// already: callers read into a scratch stream.
bool RegistryArchiveRead(CFile& file, LPCTSTR strRegKeyPath,
                         HKEY hKeyRoot = HKEY_CURRENT_USER,
                         bool bEnableThrowExceptions = false);
