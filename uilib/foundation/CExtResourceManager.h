#pragma once
// The library's language-aware access to its resources:
//   g_FallbackLanguageId        the language every lookup falls back to
//   CExtResourceManager         strings, menus, accelerators, dialogs, bitmaps
//                               and raw resource data in the selected language,
//                               right-to-left mode, locale formatting and the
//                               window font of library windows
//   CExtResourceManager::CExtResourceMemoryBuffer
//                               a heap copy of one resource's bytes
//   CExtResourceManagerHolder   the one manager of the process (g_ResourceManager)
//
// Lookup order with language selection on: the selected language, then U.S.
// English, each first in the extra modules and then in the class library's
// current resource module. With selection off the class library's own loading
// is used and the platform picks the language. Adding a language to the
// library is therefore only adding resources in that language.

#include "classlib/AfxCore.h"
#include "classlib/CArray.h"
#include "classlib/CGdiObject.h"
#include "classlib/CMenu.h"
#include "classlib/CString.h"

#include <vector>

class CExtBitmap;

// U.S. English: the language of the library's own texts.
inline constexpr LANGID g_FallbackLanguageId = 0x0409;

class CExtResourceManager {
 public:
  // A module searched before the class library's resource module. The manager
  // owns its entries but not their modules.
  class RscInstEntry {
   public:
    explicit RscInstEntry(HINSTANCE hInstance) : m_hInstance(hInstance) {}
    HINSTANCE GetInstance() const { return m_hInstance; }

   private:
    HINSTANCE m_hInstance;
  };

  // One resource's bytes copied out of its module. Loading first frees what
  // the buffer held, so a failed load leaves it empty.
  class CExtResourceMemoryBuffer {
   public:
    CExtResourceMemoryBuffer() = default;

    bool IsEmpty() const { return m_data.empty(); }
    DWORD GetSize() const { return static_cast<DWORD>(m_data.size()); }
    const BYTE* GetBuffer() const { return m_data.empty() ? NULL : m_data.data(); }
    void Empty() { std::vector<BYTE>().swap(m_data); }

    // Copies the located resource; false (and empty) when the resource cannot
    // be loaded or locked or has no bytes.
    bool Load(HINSTANCE hModule, HRSRC hResource);
    // Copies the given bytes; false (and empty) for none.
    bool Assign(const void* pData, DWORD nSize);

   private:
    std::vector<BYTE> m_data;
  };

  typedef CTypedPtrArray<CPtrArray, RscInstEntry*> RscInstArray;

// Construction
  CExtResourceManager(bool bAllowCustomLang = false, WORD nLangIdDesired = g_FallbackLanguageId,
                      int nRightToLeftMode = -1);
  virtual ~CExtResourceManager();
  CExtResourceManager(const CExtResourceManager&) = delete;
  CExtResourceManager& operator=(const CExtResourceManager&) = delete;

// Overrideables (in the order subclasses see them)
  // Asked first by resource dialogs and pages before they create themselves;
  // a non-null result is the template to use and stays owned by whoever made
  // it. The base answers null.
  virtual LPCDLGTEMPLATE AdjustDialogTemplate(LPCDLGTEMPLATE lpDialogTemplate, CObject* pDialog,
                                              bool bPropertyPage, LPARAM lParam = 0);

  virtual bool IsLanguageSelectionEnabled() const;
  virtual void EnableLanguageSelection(bool bEnable = true);
  // The stored mode when it is not -1; otherwise whether the language in use
  // (the selected one with selection on, else the user's default) reads right
  // to left.
  virtual bool IsRightToLeft() const;
  virtual int GetRightToLeftMode() const;
  // Returns the previous mode.
  virtual int SetRightToLeftMode(int nRightToLeftMode);
  virtual WORD GetSelectedLanguage() const;
  virtual void SetSelectedLanguage(WORD nLangIdDesired);
  virtual WORD GetFallbackLanguage() const;

  // Locale formatting: characters written, 0 when no locale answers. Tries the
  // selected and the fallback language (selection on only), then the user's
  // default, the system's default and last locale 0.
  virtual int QueryLocaleInfo(LCTYPE LCType, LPTSTR lpLCData, int cchData) const;
  virtual int FormatTimeText(DWORD dwFlags, const SYSTEMTIME* lpTime, LPCTSTR lpFormat,
                             LPTSTR lpTimeStr, int cchTime) const;
  virtual int FormatDateText(DWORD dwFlags, const SYSTEMTIME* lpDate, LPCTSTR lpFormat,
                             LPTSTR lpDateStr, int cchDate) const;
  virtual int FormatNumberText(DWORD dwFlags, LPCTSTR lpValue, const NUMBERFMT* lpFormat,
                               LPTSTR lpNumberStr, int cchNumber) const;
  virtual int FormatCurrencyText(DWORD dwFlags, LPCTSTR lpValue, const CURRENCYFMT* lpFormat,
                                 LPTSTR lpCurrencyStr, int cchCurrency) const;

  virtual bool LoadResourceFromExtraModules(CExtResourceMemoryBuffer& buffer, LPCTSTR lpszResourceType,
                                            WORD nResourceName, WORD nLangIdDesired,
                                            WORD* p_wLangIdOut = NULL, HINSTANCE* p_hInstOut = NULL);
  virtual HINSTANCE FindResourceInExtraModules(LPCTSTR lpszResourceType, LPCTSTR lpszResourceName,
                                               WORD nLangIdDesired, WORD* p_wLangIdOut = NULL,
                                               HRSRC* p_hResourceOut = NULL);

  // Null when no face name is set.
  virtual LPCTSTR GetWindowFontFaceName() const;
  virtual void SetWindowFontFaceName(LPCTSTR lpszFaceName);
  // The painter's base font with the face name replaced; null without a face
  // name. The manager owns the font.
  virtual HFONT GetWindowFont();
  // Sends the window font to the window and, while depth is above 0, to its
  // descendants.
  virtual void ApplyWindowFont(HWND hWnd, int nDepth = 0x7FFE, bool bRedraw = true);

  virtual HINSTANCE FindResourceForLanguage(LPCTSTR lpszResourceType, LPCTSTR lpszResourceName,
                                            WORD nLangIdDesired, WORD* p_wLangIdOut = NULL,
                                            HRSRC* p_hResourceOut = NULL);
  virtual HINSTANCE FindResourceWithFallback(LPCTSTR lpszResourceType, LPCTSTR lpszResourceName,
                                             WORD nLangIdDesired, WORD nLangIdDesired2,
                                             WORD* p_wLangIdOut = NULL, HRSRC* p_hResourceOut = NULL);
  // The lookup every library module uses for dialogs, dialog-init data, tool
  // bars and bitmaps: selected language, then the fallback language.
  virtual HINSTANCE LocateResource(LPCTSTR lpszResourceType, LPCTSTR lpszResourceName,
                                   WORD* p_wLangIdOut = NULL, HRSRC* p_hResourceOut = NULL);

  // Data loaders name the resource by a 16-bit id only. The language they
  // report is the one asked for when an extra module supplied the data, and
  // the fallback language otherwise, whichever table the data came from;
  // the lookups above report the language in which they found a resource.
  virtual bool LoadResourceForLanguage(CExtResourceMemoryBuffer& buffer, LPCTSTR lpszResourceType,
                                       WORD nResourceName, WORD nLangIdDesired,
                                       WORD* p_wLangIdOut = NULL, HINSTANCE* p_hInstOut = NULL);
  virtual bool LoadResourceWithFallback(CExtResourceMemoryBuffer& buffer, LPCTSTR lpszResourceType,
                                        WORD nResourceName, WORD nLangIdDesired, WORD nLangIdDesired2,
                                        WORD* p_wLangIdOut = NULL, HINSTANCE* p_hInstOut = NULL);
  virtual bool LoadResourceData(CExtResourceMemoryBuffer& buffer, LPCTSTR lpszResourceType,
                                WORD nResourceName, WORD* p_wLangIdOut = NULL,
                                HINSTANCE* p_hInstOut = NULL);

  virtual bool LoadStringForLanguage(CString& strOut, UINT nStringId, WORD nLangIdDesired,
                                     WORD nLangIdDesired2, WORD* p_wLangIdOut = NULL,
                                     HINSTANCE* p_hInstOut = NULL);
  // How library modules get their texts; callers keep an English literal for
  // a false answer.
  virtual bool LoadStringById(CString& strOut, UINT nStringId, WORD* p_wLangIdOut = NULL,
                              HINSTANCE* p_hInstOut = NULL);
  virtual bool LoadStringByIdSecond(CString& strOut, UINT nStringId, WORD* p_wLangIdOut = NULL,
                                    HINSTANCE* p_hInstOut = NULL);

  virtual bool LoadMenuForLanguage(CMenu* pMenu, UINT nMenuId, WORD nLangIdDesired,
                                   WORD nLangIdDesired2, WORD* p_wLangIdOut = NULL,
                                   HINSTANCE* p_hInstOut = NULL);
  virtual bool LoadMenuById(CMenu* pMenu, UINT nMenuId, WORD* p_wLangIdOut = NULL,
                            HINSTANCE* p_hInstOut = NULL);
  virtual bool LoadMenuByName(CMenu* pMenu, LPCTSTR lpszMenuName, WORD* p_wLangIdOut = NULL,
                              HINSTANCE* p_hInstOut = NULL);

  // The caller owns the returned table (DestroyAcceleratorTable).
  virtual HACCEL LoadAcceleratorsForLanguage(UINT nAccelId, WORD nLangIdDesired, WORD nLangIdDesired2,
                                             WORD* p_wLangIdOut = NULL, HINSTANCE* p_hInstOut = NULL);
  virtual HACCEL LoadAcceleratorsByName(LPCTSTR lpszAccelName, WORD* p_wLangIdOut = NULL,
                                        HINSTANCE* p_hInstOut = NULL);
  virtual HACCEL LoadAcceleratorsById(UINT nAccelId, WORD* p_wLangIdOut = NULL,
                                      HINSTANCE* p_hInstOut = NULL);

  virtual bool LoadBitmapForLanguage(CExtBitmap& bmp, LPCTSTR lpszBitmapName, WORD nLangIdDesired,
                                     WORD nLangIdDesired2, WORD* p_wLangIdOut = NULL,
                                     HINSTANCE* p_hInstOut = NULL);
  virtual bool LoadBitmapByName(CExtBitmap& bmp, LPCTSTR lpszBitmapName, WORD* p_wLangIdOut = NULL,
                                HINSTANCE* p_hInstOut = NULL);
  virtual bool LoadBitmapById(CExtBitmap& bmp, UINT nBitmapId, WORD* p_wLangIdOut = NULL,
                              HINSTANCE* p_hInstOut = NULL);

// Attributes
  // Modules searched before the resource module; entries added here are
  // deleted with the manager.
  RscInstArray& GetExtraModules() { return m_arrExtraModules; }

// Implementation
  // Whether a language id reads right to left.
  static bool IsRightToLeftLanguage(WORD nLangId);
  // Reads entry (nStringId mod 16) of a string-table block; false when the
  // block is too short for it.
  static bool ReadStringTableEntry(const BYTE* pBlock, DWORD nBlockSize, UINT nStringId,
                                   CString& strOut);
  // Whether a menu template (plain or extended) ends within its size, as
  // the system would read it.
  static bool IsMenuTemplateWellFormed(const BYTE* pTemplate, size_t nSize);

 protected:
  // The class library's current resource module.
  static HINSTANCE GetResourceModule();

  BYTE m_nFlags;
  WORD m_nLangIdDesired;
  int m_nRightToLeftMode;
  RscInstArray m_arrExtraModules;
  CString m_strWindowFontFaceName;
  CFont m_fontWindow;
};

// Holds the process's one manager, created on first use (selection off, U.S.
// English) and deleted at program exit.
class CExtResourceManagerHolder {
 public:
  constexpr CExtResourceManagerHolder() = default;
  ~CExtResourceManagerHolder();
  CExtResourceManagerHolder(const CExtResourceManagerHolder&) = delete;
  CExtResourceManagerHolder& operator=(const CExtResourceManagerHolder&) = delete;

  static CExtResourceManager* GetManager();
  // Deletes the installed manager and installs the given one, or a default
  // one for null. Pointers to the old manager become invalid.
  static void Install(CExtResourceManager* pManager);

  CExtResourceManager* operator->() const { return GetManager(); }

 private:
  static CExtResourceManager* g_pManager;
};

extern CExtResourceManagerHolder g_ResourceManager;
