#pragma once
// IUnknown of a test's COM object that lives on the stack or in a static
// for as long as anybody may call it: it answers one interface and counts
// no references.

#include <windows.h>

template <class TInterface, const IID& kIid>
class StaticUnknown : public TInterface {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == kIid) {
      *ppv = static_cast<TInterface*>(this);
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
};
