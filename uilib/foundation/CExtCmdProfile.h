#pragma once
// Command profiles: named sets of command items keyed by command id, with
// the commands' icons and the usage statistics that hide rarely used menu
// commands.
//
//   CExtCmdProfile                          the profile
//   CExtCmdProfile::TOOLBAR_RESOURCE_DATA   working record of the tool-bar
//                                           resource loader
//   BuildCommandProfileRegistryPath,
//   BuildCommandManagerRegistryPath         where a profile lives in the registry

#include "classlib/AfxCore.h"
#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdItem.h"

class CArchive;
class CExtCmdIcon;
class CExtPaintManager;
class CWnd;

class CExtCmdProfile {
 public:
  typedef CMap<UINT, UINT, CExtCmdItem*, CExtCmdItem*> CommandMap_t;
  typedef CArray<CExtCmdIcon*, CExtCmdIcon*> IconArray_t;

  // A tool-bar resource (type 241) read with the bitmap of the same name.
  // All fields of the resource are little-endian 16-bit words:
  //   version, button width, button height, item count n, n ids (0 = separator).
  struct TOOLBAR_RESOURCE_DATA {
    UINT* m_pAllIDs;  // n ids, zeros included
    UINT m_nAllCount;
    UINT* m_pCmdIDs;  // the non-zero ids in order
    UINT m_nCmdCount;
    COLORREF m_clrTransparent;
    CExtBitmap m_bmp;
    INT m_nButtonWidth;
    INT m_nButtonHeight;
    WORD m_wVersion;

    TOOLBAR_RESOURCE_DATA();
    ~TOOLBAR_RESOURCE_DATA();
    TOOLBAR_RESOURCE_DATA(const TOOLBAR_RESOURCE_DATA&) = delete;
    TOOLBAR_RESOURCE_DATA& operator=(const TOOLBAR_RESOURCE_DATA&) = delete;

    // Parses the raw resource; false on a resource too short for what its
    // header claims.
    bool ParseToolbarResource(const BYTE* pData, DWORD dwSize);
    // The part of the bitmap that shows command button nIndex (counting the
    // non-zero ids only); false when it does not lie inside the bitmap.
    bool GetButtonRect(UINT nIndex, RECT& rc) const;
  };

  // Attributes
  CString m_sName;
  UINT m_nRarelyUsedPercent;  // at most 100
  UINT m_nTotalUsage;
  CommandMap_t m_cmds;  // owns its items
  IconArray_t m_icons;  // owns its icons; items point in by index

  explicit CExtCmdProfile(LPCTSTR strName = NULL);
  CExtCmdProfile(const CExtCmdProfile&) = delete;
  CExtCmdProfile& operator=(const CExtCmdProfile&) = delete;

  // Operations
  virtual ~CExtCmdProfile();
  virtual bool RegisterCommand(const CExtCmdItem* pCmdItem, bool bReplace = false,
                               bool* pbAdded = NULL);
  virtual bool RemoveCommand(UINT nCmdID, bool* pbRemoved = NULL);
  virtual void RemoveAllCommands();
  virtual void RemoveCommandsByMask(DWORD dwStateMask, DWORD dwExtraMask,
                                    bool bAllStateBits, bool bAllExtraBits);
  // An id of 0 picks the highest free id below 0xFFFF.
  virtual CExtCmdItem* CreateCommand(UINT nCmdID);
  virtual CExtCmdItem* FindCommand(UINT nCmdID) const;
  // With bAdopt the profile owns pIcon once the call succeeds, and an empty
  // icon to be adopted is deleted as soon as the id is valid; a call that
  // fails for an invalid or unknown id leaves a non-empty icon with the
  // caller.
  virtual bool AssignCommandIcon(UINT nCmdID, CExtCmdIcon* pIcon, bool bAdopt);
  virtual CExtCmdIcon* FindCommandIcon(UINT nCmdID) const;
  virtual bool IsCommandRegistered(UINT nCmdID) const;
  virtual bool LoadCommandsFromMenuResource(UINT nMenuID, bool bReplace = false,
                                            bool bLoadHintTexts = true);
  virtual bool LoadCommandsFromMenuHandle(HMENU hMenu, bool bReplace = false,
                                          bool bRecurse = true,
                                          bool bLoadHintTexts = true);
  // *ppIDs receives a new[] array of all ids, separators' zeros included,
  // which the caller frees with delete[].
  virtual bool LoadCommandsFromToolbarResource(
      LPCTSTR strResourceName, UINT** ppIDs = NULL, UINT* pnCount = NULL,
      bool bReplace = false, bool bLoadHintTexts = true,
      COLORREF clrTransparent = (COLORREF)-1);
  // A live tool bar window (the system's tool-bar control and its image list).
  virtual bool LoadCommandsFromToolbarWindow(CWnd* pToolBar, bool bReplace = false,
                                             bool bLoadHintTexts = true);
  // pIDs ends with 0; false when an id is unknown or a system-menu id (the
  // other ids are still processed).
  virtual bool SetCommandsAlwaysVisible(const UINT* pIDs, bool bOn = true);
  virtual bool Serialize(CArchive& ar, bool bEnableThrowExceptions = false);
  virtual bool PersistInRegistry(LPCTSTR strCompanyKey, LPCTSTR strProductKey,
                                 bool bSave, HKEY hKeyRoot = HKEY_CURRENT_USER,
                                 bool bEnableThrowExceptions = false);
  virtual void HandlePaintManagerChanged();
  virtual void HandleSysColorChange(CExtPaintManager* pPM);
  virtual void HandleSettingChange(CExtPaintManager* pPM, UINT uFlags,
                                   LPCTSTR lpszSection);
  virtual void HandleDisplayChange(CExtPaintManager* pPM, INT nDepthBPP,
                                   INT nResolutionX, INT nResolutionY);
  virtual void HandleThemeChanged(CExtPaintManager* pPM, WPARAM wParam,
                                  LPARAM lParam);
  virtual void ClearUsageCounters();
  virtual void AssignFrom(const CExtCmdProfile& other);
  // The factory of every stored item; a subclass may store its own item class.
  virtual CExtCmdItem* CreateItemCopy(const CExtCmdItem* pCmdItem);

  bool AssignCommandIconCopy(UINT nCmdID, const CExtCmdIcon& icon);
  bool AssignCommandIconFromBitmap(UINT nCmdID, const CExtBitmap& bmp,
                                   COLORREF clrTransparent,
                                   const RECT* pRectSrc = NULL);

  // Implementation
  // Calls f(pCmdItem) for every stored item, in map order.
  template <class F>
  void ForEachItem(F f) const {
    POSITION pos = m_cmds.GetStartPosition();
    while (pos != NULL) {
      UINT nCmdID = 0;
      CExtCmdItem* pCmdItem = NULL;
      m_cmds.GetNextAssoc(pos, nCmdID, pCmdItem);
      f(pCmdItem);
    }
  }

 private:
  // The area of bmp as a new icon, clrTransparent made transparent unless it
  // is -1; NULL when nothing could be copied.
  static CExtCmdIcon* CreateIconFromBitmapArea(const CExtBitmap& bmp,
                                               COLORREF clrTransparent,
                                               const RECT* pRectSrc);
  void DeleteAllIcons();
  void DeleteAllItems();
  // Deletes icon nIndex and moves the later indexes of every item down by one.
  void RemoveIconAt(int nIndex);
};

// "Software\<company>\<product>\Vantrex261\Profiles\<profile>\<leaf>" with
// CR, TAB, LF, '?' and '*' replaced by '_'.
CString BuildCommandProfileRegistryPath(LPCTSTR strLeaf, LPCTSTR strProfileName,
                                        LPCTSTR strCompanyKey,
                                        LPCTSTR strProductKey);
CString BuildCommandManagerRegistryPath(LPCTSTR strProfileName,
                                        LPCTSTR strCompanyKey,
                                        LPCTSTR strProductKey);
