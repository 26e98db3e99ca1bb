#pragma once
// CExtCustomizeSite: the customization host that a frame mixes in. Menus,
// bars and the ribbon find the site of a window through the registered
// query g_nMsgQueryCustomizeSite and ask it whether customize mode is on.
//
// FIXME: only the look-up, the mode question and the nodes a customize-mode
// menu frames stand yet; the site itself (its command trees, the customize
// form, drag and drop of commands, field resizing) comes with the
// customization work.

#include <windows.h>

class CExtCustomizeCmdTreeNode;

class CExtCustomizeSite {
 public:
  CExtCustomizeSite();
  virtual ~CExtCustomizeSite();
  CExtCustomizeSite(const CExtCustomizeSite&) = delete;
  CExtCustomizeSite& operator=(const CExtCustomizeSite&) = delete;

  // Sent to a window to ask for its site: a non-zero reply is the
  // CExtCustomizeSite* that owns the window. Registered once under its
  // class-qualified name.
  static const UINT g_nMsgQueryCustomizeSite;

// Operations
  // The site that owns the window or the nearest of its parents and owners
  // that answers the query; NULL when none does. A reply that is no live
  // site is not taken.
  static CExtCustomizeSite* LookupSiteForWindow(HWND hWnd);
  // Whether the pointer is a site that exists now.
  static bool IsLiveSite(const CExtCustomizeSite* pSite);

// Overrideables
  // True while the customize form runs.
  virtual bool IsCustomizeMode() const;
  // The one node the site's context menu works on, NULL when none.
  virtual CExtCustomizeCmdTreeNode* GetExclusiveContext() const;
  // Takes the node as the exclusive context; refused while another node is
  // held. NULL always clears it.
  virtual bool TrySetExclusiveContext(CExtCustomizeCmdTreeNode* pNode);
  // The node of the field being resized, NULL when none.
  virtual CExtCustomizeCmdTreeNode* GetResizingButton() const;

 protected:
  CExtCustomizeCmdTreeNode* m_pNodeExclusiveContext;
  CExtCustomizeCmdTreeNode* m_pNodeResizing;
};
