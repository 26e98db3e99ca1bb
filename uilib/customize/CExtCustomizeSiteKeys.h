#pragma once
// The keyboard shortcuts of a customize site's command sets: one key chord
// (CCmdKeyInfo), the chords of one command (CCmdKeySet), and the two maps a
// command set keeps in step, chord -> command (CMapKey2Cmd) and command ->
// chords (CMapCmd2KeySet). All of them store to and load from archives as
// 32-bit numbers; reading replaces what a map held.

#include <windows.h>

#include "classlib/CArchive.h"
#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "uilib/customize/CExtCustomizeSite.h"

class CExtCustomizeSite::CCmdKeyInfo {
 public:
  // Flag bits.
  enum : BYTE {
    KEY_VIRTUAL = 0x01,  // the key is a virtual-key code, else a character
    KEY_CTRL = 0x02,
    KEY_ALT = 0x04,
    KEY_SHIFT = 0x08,
  };
  // Bits of the packed form; the key takes bits 0-15.
  enum : DWORD {
    PACKED_VIRTUAL = 0x10000,
    PACKED_SHIFT = 0x40000,
    PACKED_CTRL = 0x80000,
    PACKED_ALT = 0x100000,
  };

  CCmdKeyInfo() : m_nFlags(0), m_nKey(0) {}
  CCmdKeyInfo(BYTE nFlags, WORD nKey) : m_nFlags(nFlags), m_nKey(nKey) {}
  explicit CCmdKeyInfo(DWORD dwPacked) { SetPacked(dwPacked); }
  explicit CCmdKeyInfo(const ACCEL& accel) { SetAccel(accel); }

  BYTE m_nFlags;
  WORD m_nKey;

  DWORD GetPacked() const;
  void SetPacked(DWORD dwPacked);
  // The accelerator entry of the chord for the command, and back.
  ACCEL GetAccel(WORD nCmdID) const;
  void SetAccel(const ACCEL& accel);
  bool IsVirtualKey() const { return (m_nFlags & KEY_VIRTUAL) != 0; }
  bool IsCtrl() const { return (m_nFlags & KEY_CTRL) != 0; }
  bool IsAlt() const { return (m_nFlags & KEY_ALT) != 0; }
  bool IsShift() const { return (m_nFlags & KEY_SHIFT) != 0; }
  // Equal packed forms.
  bool operator==(const CCmdKeyInfo& other) const { return GetPacked() == other.GetPacked(); }
  bool operator!=(const CCmdKeyInfo& other) const { return !(*this == other); }
};

// The chords of one command in order; the first is shown by default.
class CExtCustomizeSite::CCmdKeySet : public CArray<CCmdKeyInfo, const CCmdKeyInfo&> {
 public:
  // The chord's index, -1 when absent.
  int FindKey(const CCmdKeyInfo& key) const;
  // Inserts the chord at the index (negative or past the end: appended);
  // false when the set holds it already.
  bool AddKey(const CCmdKeyInfo& key, int nIndex = -1);
  // False when the chord was not there.
  bool RemoveKey(const CCmdKeyInfo& key);
  void CopyFrom(const CCmdKeySet& other) { Copy(other); }
  // The count, then the packed chords.
  void SerializeKeys(CArchive& ar);
};

// Packed chord -> command.
class CExtCustomizeSite::CMapKey2Cmd : public CMap<DWORD, DWORD, UINT, UINT> {
 public:
  void CopyFrom(const CMapKey2Cmd& other);
  // The count, then each chord with its command; reading empties the map
  // first.
  void SerializeKeys(CArchive& ar);
};

// Command -> its chords; a command's set exists while it has chords.
class CExtCustomizeSite::CMapCmd2KeySet {
 public:
  CMapCmd2KeySet();
  ~CMapCmd2KeySet();
  CMapCmd2KeySet(const CMapCmd2KeySet&) = delete;
  CMapCmd2KeySet& operator=(const CMapCmd2KeySet&) = delete;

  INT_PTR GetCount() const { return m_map.GetCount(); }
  // The command's set, NULL when it has no chords.
  const CCmdKeySet* Lookup(UINT nCmdID) const;
  // Adds the chord to the command's set, made on demand; false when the
  // set holds it already.
  bool AddKey(UINT nCmdID, const CCmdKeyInfo& key, int nIndex = -1);
  // Removes the chord; the set goes with its last chord. False when absent.
  bool RemoveKey(UINT nCmdID, const CCmdKeyInfo& key);
  void RemoveAll();
  POSITION GetStartPosition() const { return m_map.GetStartPosition(); }
  void GetNextAssoc(POSITION& pos, UINT& nCmdID, const CCmdKeySet*& pSet) const;
  // The count, then each command with its set; reading empties the map
  // first.
  void SerializeKeys(CArchive& ar);

 private:
  CMap<UINT, UINT, CCmdKeySet*, CCmdKeySet*> m_map;
};
