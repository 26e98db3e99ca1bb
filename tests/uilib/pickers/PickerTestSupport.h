#pragma once
// Fixtures of the picker tests: a resource manager whose locale answers the
// test sets, and small date helpers.

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "classlib/COleDateTime.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace picker_test {

// Answers the locale queries it holds an answer for; an entry holding
// nullptr answers nothing (0), as a locale that fails. Others go to the
// system.
class FakeLocaleManager : public CExtResourceManager {
 public:
  std::map<LCTYPE, const char*> m_mapAnswers;

  int QueryLocaleInfo(LCTYPE LCType, LPTSTR lpLCData, int cchData) const override {
    auto it = m_mapAnswers.find(LCType);
    if (it == m_mapAnswers.end())
      return CExtResourceManager::QueryLocaleInfo(LCType, lpLCData, cchData);
    if (it->second == nullptr || cchData <= 0) return 0;
    const int nLength = int(std::strlen(it->second));
    if (nLength + 1 > cchData) return 0;
    std::memcpy(lpLCData, it->second, size_t(nLength) + 1);
    return nLength + 1;
  }
};

// Installs a fake locale for the scope; the default manager comes back after.
class ScopedLocale {
 public:
  ScopedLocale() : m_pManager(new FakeLocaleManager) {
    CExtResourceManagerHolder::Install(m_pManager);
  }
  ~ScopedLocale() { CExtResourceManagerHolder::Install(nullptr); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  void Set(LCTYPE type, const char* answer) { m_pManager->m_mapAnswers[type] = answer; }

 private:
  FakeLocaleManager* m_pManager;  // owned by the holder
};

inline COleDateTime Date(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

inline std::string DateText(const COleDateTime& dt) {
  if (dt.GetStatus() == COleDateTime::null) return "null";
  if (dt.GetStatus() != COleDateTime::valid) return "invalid";
  char sz[32];
  wsprintfA(sz, "%04d-%02d-%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay());
  return sz;
}

}  // namespace picker_test
