#pragma once
// Synchronisation objects: CCriticalSection, CEvent (manual or automatic
// reset), CMutex, and CSingleLock, which holds one of them for a scope.

#include "classlib/CObject.h"

class CSyncObject : public CObject {
  DECLARE_DYNAMIC(CSyncObject)

 public:
  explicit CSyncObject(LPCSTR pstrName);
  ~CSyncObject() override;

  // Attributes
  HANDLE m_hObject;
  operator HANDLE() const { return m_hObject; }

  // Operations: TRUE when the object was acquired within the time-out.
  virtual BOOL Lock(DWORD dwTimeout = INFINITE);
  virtual BOOL Unlock() = 0;
};

class CCriticalSection : public CSyncObject {
  DECLARE_DYNAMIC(CCriticalSection)

 public:
  CCriticalSection();
  ~CCriticalSection() override;

  operator CRITICAL_SECTION*() { return &m_sect; }
  CRITICAL_SECTION m_sect;

  // A critical section has no time-out: Lock waits until it enters.
  BOOL Lock() {
    ::EnterCriticalSection(&m_sect);
    return TRUE;
  }
  BOOL Lock(DWORD /*dwTimeout*/) override { return Lock(); }
  BOOL Unlock() override {
    ::LeaveCriticalSection(&m_sect);
    return TRUE;
  }
};

class CEvent : public CSyncObject {
  DECLARE_DYNAMIC(CEvent)

 public:
  // Raises CResourceException when the system cannot create the event.
  explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE, LPCSTR lpszName = NULL,
                  LPSECURITY_ATTRIBUTES lpsaAttribute = NULL);

  BOOL SetEvent() { return ::SetEvent(m_hObject); }
  BOOL PulseEvent() { return ::PulseEvent(m_hObject); }
  BOOL ResetEvent() { return ::ResetEvent(m_hObject); }
  BOOL Unlock() override { return TRUE; }
};

class CMutex : public CSyncObject {
  DECLARE_DYNAMIC(CMutex)

 public:
  explicit CMutex(BOOL bInitiallyOwn = FALSE, LPCSTR lpszName = NULL,
                  LPSECURITY_ATTRIBUTES lpsaAttribute = NULL);
  BOOL Unlock() override { return ::ReleaseMutex(m_hObject); }
};

// Holds a synchronisation object; the destructor releases it when held.
class CSingleLock {
 public:
  explicit CSingleLock(CSyncObject* pObject, BOOL bInitialLock = FALSE);
  ~CSingleLock() { Unlock(); }
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;

  BOOL Lock(DWORD dwTimeOut = INFINITE);
  BOOL Unlock();
  BOOL IsLocked() const { return m_bAcquired; }

 protected:
  CSyncObject* m_pObject;
  BOOL m_bAcquired;
};
