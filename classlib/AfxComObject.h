#pragma once
// The reference count of the class library's own COM objects.
//
// A COM face derives from its interfaces and answers QueryInterface; it is
// made as `new CAfxComObject<CFace>(arguments)`, which starts it at one
// reference, owned by whoever made it, and deletes it with the last one.

#include <windows.h>

#include <utility>

template <class TFace>
class CAfxComObject final : public TFace {
 public:
  template <class... TArgs>
  explicit CAfxComObject(TArgs&&... args) : TFace(std::forward<TArgs>(args)...) {}

// IUnknown
  STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)::InterlockedIncrement(&m_nRefs); }
  STDMETHODIMP_(ULONG) Release() override {
    const LONG nRefs = ::InterlockedDecrement(&m_nRefs);
    if (nRefs == 0)
      delete this;
    return (ULONG)nRefs;
  }

 private:
  LONG m_nRefs = 1;
};
