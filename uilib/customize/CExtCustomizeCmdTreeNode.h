#pragma once
// CExtCustomizeCmdTreeNode: one node of the customizable command tree that
// menus, tool bars and the ribbon are built from: a command id (the basic
// id it was created with and the effective id it runs), flag bits and the
// texts shown for it.
//
// FIXME: only what popup-menu items read of a node stands yet (ids and
// flags); the tree itself (parent and children, texts, cloning,
// serialization) comes with the customization work.

#include "classlib/CObject.h"

class CExtCustomizeCmdTreeNode : public CObject {
  DECLARE_DYNCREATE(CExtCustomizeCmdTreeNode)

 public:
  // Flag bits; the two lowest bits hold the display style.
  enum : DWORD {
    FLAG_DISPLAY_STYLE_MASK = 0x00000003,
    FLAG_CONTAINER = 0x00000004,
    FLAG_BEGIN_GROUP = 0x00000010,
    FLAG_DROP_DOWN = 0x00000040,  // a command with a drop-down part
    FLAG_TEXT_FIELD = 0x00000800,
    FLAG_FIELD_READ_ONLY = 0x00001000,
    FLAG_COMBO_FIELD = 0x00002000,
    FLAG_RESIZABLE_FIELD = 0x00004000,
    FLAG_COLOR = 0x00008000,
    FLAG_COLOR_OPTION_1 = 0x00010000,
    FLAG_COLOR_OPTION_2 = 0x00020000,
    FLAG_DATE_FIELD = 0x00080000,
    FLAG_UNDO_REDO = 0x00100000,
    FLAG_DEFAULT_ITEM = 0x08000000,
    FLAG_TALL_ITEM = 0x10000000,
  };

  explicit CExtCustomizeCmdTreeNode(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                    DWORD dwFlags = 0);
  ~CExtCustomizeCmdTreeNode() override;

// Attributes
  UINT GetCmdId(bool bEffective = true) const {
    return bEffective ? m_nCmdIdEffective : m_nCmdIdBasic;
  }
  // Sets the effective id, or both ids.
  void SetCmdId(UINT nCmdId, bool bEffectiveOnly = true);
  DWORD GetFlags() const { return m_dwFlags; }
  // The flags become (flags | dwAdd) & ~dwRemove; returns the old flags.
  DWORD ModifyFlags(DWORD dwAdd, DWORD dwRemove = 0);

 private:
  UINT m_nCmdIdBasic;
  UINT m_nCmdIdEffective;
  DWORD m_dwFlags;
};
