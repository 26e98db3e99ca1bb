#pragma once
// Number, currency and list texts come from the library's selected
// language: a test pins one (English (United States) by default), whatever
// the machine's, for the life of one of these.

#include "uilib/foundation/CExtResourceManager.h"

namespace gridcells_tests {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(WORD nLanguage)
      : m_bWasEnabled(g_ResourceManager->IsLanguageSelectionEnabled()),
        m_nWasLanguage(g_ResourceManager->GetSelectedLanguage()) {
    g_ResourceManager->EnableLanguageSelection(true);
    g_ResourceManager->SetSelectedLanguage(nLanguage);
  }
  ~ScopedLanguage() {
    g_ResourceManager->SetSelectedLanguage(m_nWasLanguage);
    g_ResourceManager->EnableLanguageSelection(m_bWasEnabled);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  bool m_bWasEnabled;
  WORD m_nWasLanguage;
};

class ScopedEnglishLanguage : public ScopedLanguage {
 public:
  ScopedEnglishLanguage() : ScopedLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)) {}
};

}  // namespace gridcells_tests
