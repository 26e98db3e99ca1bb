#pragma once
// The command sets and categories of a customize site.
//
// A command set is one customizable menu of the site with its key map: an
// initial menu tree (what resetting restores) and a current one, the run-
// time classes of the frames, views and documents it serves, and the
// keyboard shortcuts in two maps kept in step, with the accelerator table
// built from them. A category is a named group of commands (the children
// of its root node) that the customize form lists for dragging.

#include <windows.h>

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"

struct CRuntimeClass;

class CExtCustomizeSite::CCmdSet {
 public:
  enum : BYTE { FLAG_DEFAULT = 0x01 };

  // Made by the site (CExtCustomizeSite::AddCmdSet), which owns it; the
  // trees are given, owned from now on.
  CCmdSet(CExtCustomizeSite* pSite, LPCTSTR lpszName, CExtCustomizeCmdTreeNode* pNodeInitial,
          CExtCustomizeCmdTreeNode* pNodeCurrent);
  ~CCmdSet();
  CCmdSet(const CCmdSet&) = delete;
  CCmdSet& operator=(const CCmdSet&) = delete;

  CExtCustomizeSite* m_pSite;
  CString m_strName;
  BYTE m_nFlags;
  CArray<CRuntimeClass*, CRuntimeClass*> m_arrFrameClasses;
  CArray<CRuntimeClass*, CRuntimeClass*> m_arrViewClasses;
  CArray<CRuntimeClass*, CRuntimeClass*> m_arrDocClasses;

  bool IsDefault() const { return (m_nFlags & FLAG_DEFAULT) != 0; }
  // The initial tree when bInitial, else the current one.
  CExtCustomizeCmdTreeNode* GetMenuTree(bool bInitial = false) const {
    return bInitial ? m_pNodeInitial : m_pNodeCurrent;
  }

// Key maps
  // Copies the command's chords; false when it has none.
  bool GetCmdKeySet(UINT nCmdID, CCmdKeySet& set) const;
  // Gives the chord to the command at the index in its set (negative: at
  // the end), taking it from the command that held it; nothing when the
  // command has it already.
  void AssignKeyChord(UINT nCmdID, const CCmdKeyInfo& key, int nIndex = -1);
  // Takes the chord from both maps; the command that had it, or 0.
  UINT RemoveKeyChord(const CCmdKeyInfo& key);
  // The current keys become the initial ones again.
  void ResetKeys();
  // The current key map in its archive form; reading rebuilds the command
  // -> chords map and drops the accelerator table.
  void SerializeKeys(CArchive& ar);
  // The current keys become those of the map.
  void AssignKeys(const CMapKey2Cmd& map);
  // Both the initial and the current keys become the table's entries.
  void LoadKeysFromAccelTable(HACCEL hAccel);
  // The accelerator table of the current keys, built once until the keys
  // change (owned by the set); with bCopy a new table the caller owns.
  // NULL for an empty key map.
  HACCEL GetAccelTable(bool bCopy = false);
  const CMapKey2Cmd& GetKeyMap(bool bInitial = false) const {
    return bInitial ? m_mapKey2CmdInitial : m_mapKey2Cmd;
  }
  const CMapCmd2KeySet& GetCmdKeyMap() const { return m_mapCmd2KeySet; }
  bool IsAccelTableBuilt() const { return m_bAccelBuilt; }

 protected:
  CExtCustomizeCmdTreeNode* m_pNodeInitial;
  CExtCustomizeCmdTreeNode* m_pNodeCurrent;
  CMapCmd2KeySet m_mapCmd2KeySet;
  CMapKey2Cmd m_mapKey2Cmd;
  CMapKey2Cmd m_mapKey2CmdInitial;
  HACCEL m_hAccel;
  bool m_bAccelBuilt;

  // The command -> chords map again from the current key map.
  void RebuildCmdKeyMap();
  void DropAccelTable();
};

class CExtCustomizeSite::CCategory {
 public:
  enum : BYTE {
    KIND_ORDINARY = 0,
    KIND_ALL_COMMANDS = 1,
    KIND_NEW_MENU = 2,
  };
  enum : BYTE { FLAG_LISTED = 0x01 };

  // The root's name text is the name; the root is owned.
  CCategory(CExtCustomizeSite* pSite, LPCTSTR lpszName, BYTE nKind = KIND_ORDINARY);
  ~CCategory();
  CCategory(const CCategory&) = delete;
  CCategory& operator=(const CCategory&) = delete;

  CExtCustomizeSite* m_pSite;
  BYTE m_nKind;
  BYTE m_nFlags;
  CExtCustomizeCmdTreeNode* m_pRoot;

  LPCTSTR GetName() const;
  // Later children with the basic id of an earlier one go.
  void RemoveDuplicates();
};

// Visits the categories (CExtCustomizeSite::EnumCategories).
class CExtCustomizeSite::ICustomizeCategoryEnumSite {
 public:
  virtual ~ICustomizeCategoryEnumSite() {}
  // False stops the walk.
  virtual bool OnEnumCategory(int nIndex, CExtCustomizeCmdTreeNode* pRoot, bool bListed) = 0;
};
