#pragma once
// Handle-to-object maps of the class library.
//
// Every wrapper class over a system handle (windows, device contexts, GDI
// objects, menus, image lists) keeps one map per thread:
//   permanent  objects the program created and attached itself; they live
//              until the program detaches or deletes them;
//   temporary  wrapper objects made on demand by FromHandle for handles
//              nobody attached; they are owned by the map and deleted the
//              next time the thread goes idle (AfxDeleteTempMaps), so a
//              caller must not keep a pointer from FromHandle beyond the
//              current message.
//
// A class uses the map through a small traits record, e.g.
//
//   struct CMenuHandleTraits {
//     static CMenu* NewTemporary(HMENU h)  { CMenu* p = new CMenu; p->m_hMenu = h; return p; }
//     static void DeleteTemporary(CMenu* p) { p->m_hMenu = NULL; delete p; }
//   };
//   typedef CHandleMap<CMenu, HMENU, CMenuHandleTraits> CMenuHandleMap;
//   CMenu* CMenu::FromHandle(HMENU h) { return CMenuHandleMap::ForThread().FromHandle(h); }
//
// DeleteTemporary must clear the handle before deleting, so that the
// wrapper's destructor does not destroy a handle it never owned.

#include <windows.h>

#include <unordered_map>
#include <vector>

// Deletes this thread's temporary wrapper objects of every map, unless the
// maps are locked. Called by the thread's idle processing.
void AfxDeleteTempMaps();

// While locked (counted), AfxDeleteTempMaps leaves temporary objects alone:
// code that keeps temporary pointers across a nested message loop locks.
void AfxLockTempMaps();
// Returns TRUE when this call released the last lock and the temporary
// objects were deleted.
BOOL AfxUnlockTempMaps(BOOL bDeleteTemps = TRUE);

// Temporary objects alive on this thread, over all maps (diagnostics and
// tests).
size_t AfxGetTempObjectCount();

// The part every map shares: registration in the thread's list of maps so
// that idle processing reaches them all.
class CHandleMapBase {
 public:
  CHandleMapBase();
  virtual ~CHandleMapBase();
  CHandleMapBase(const CHandleMapBase&) = delete;
  CHandleMapBase& operator=(const CHandleMapBase&) = delete;

  // Deletes all temporary objects of this map.
  virtual void DeleteTemp() = 0;
  virtual size_t GetTemporaryCount() const = 0;
  virtual size_t GetPermanentCount() const = 0;
};

template <class TObject, class THandle, class TTraits>
class CHandleMap : public CHandleMapBase {
 public:
  CHandleMap() = default;
  ~CHandleMap() override { DeleteTemp(); }

  // The map of the calling thread, made on first use.
  static CHandleMap& ForThread() {
    static thread_local CHandleMap map;
    return map;
  }

// Attributes
  TObject* LookupPermanent(THandle h) const { return Find(m_permanent, h); }
  TObject* LookupTemporary(THandle h) const {
    TObject* p = Find(m_temporary, h);
    return p != NULL ? p : Find(m_aliases, h);
  }
  // The permanent object, else the temporary one, else NULL.
  TObject* Lookup(THandle h) const {
    TObject* p = LookupPermanent(h);
    return p != NULL ? p : LookupTemporary(h);
  }
  size_t GetTemporaryCount() const override { return m_temporary.size(); }
  size_t GetPermanentCount() const override { return m_permanent.size(); }

// Operations
  // The object for a handle: the permanent one, else the temporary one,
  // else a new temporary object. NULL for a NULL handle.
  TObject* FromHandle(THandle h) {
    if (h == NULL)
      return NULL;
    if (TObject* p = Lookup(h))
      return p;
    TObject* p = TTraits::NewTemporary(h);
    if (p != NULL)
      m_temporary[h] = p;
    return p;
  }

  // Attach: the object now stands for the handle. A temporary object for the
  // same handle is released first (its pointer is no longer handed out).
  void SetPermanent(THandle h, TObject* p) {
    if (h == NULL)
      return;
    auto it = m_temporary.find(h);
    if (it != m_temporary.end()) {
      TObject* pTemp = it->second;
      m_temporary.erase(it);
      TTraits::DeleteTemporary(pTemp);
    }
    m_permanent[h] = p;
  }

  // Detach or destruction: forgets the handle in every map. A temporary
  // object for it is deleted now, as its handle is going away.
  void RemoveHandle(THandle h) {
    m_permanent.erase(h);
    m_aliases.erase(h);
    auto it = m_temporary.find(h);
    if (it != m_temporary.end()) {
      TObject* pTemp = it->second;
      m_temporary.erase(it);
      TTraits::DeleteTemporary(pTemp);
    }
  }

  // Adds a second handle of an already known object (a device context's
  // attribute handle), temporary or permanent like the object itself.
  void AddAlias(THandle h, TObject* p, bool bPermanent) {
    if (h == NULL)
      return;
    if (bPermanent)
      m_permanent[h] = p;
    else
      m_aliases[h] = p;
  }

  void DeleteTemp() override {
    // Swap first: DeleteTemporary may call back into the map (a wrapper's
    // destructor removing its handle), which must not see half-deleted state.
    std::unordered_map<THandle, TObject*> temps;
    temps.swap(m_temporary);
    m_aliases.clear();
    for (auto& entry : temps)
      TTraits::DeleteTemporary(entry.second);
  }

 private:
  static TObject* Find(const std::unordered_map<THandle, TObject*>& map, THandle h) {
    auto it = map.find(h);
    return it != map.end() ? it->second : NULL;
  }

  std::unordered_map<THandle, TObject*> m_permanent;
  std::unordered_map<THandle, TObject*> m_temporary;
  // Extra handles of temporary objects: looked up like them, never deleted
  // on their own.
  std::unordered_map<THandle, TObject*> m_aliases;
};
