// The scope that makes the library's module the class library's resource
// handle.

#include <gtest/gtest.h>

#include "classlib/AfxCore.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"

TEST(ScopedResourceHandle, MakesTheLibraryModuleCurrentAndPutsThePreviousBackOnce) {
  const HINSTANCE hOriginal = AfxGetResourceHandle();
  // A handle that is not the library's, so that the switch shows.
  const HINSTANCE hOther = ::GetModuleHandleA("kernel32.dll");
  ASSERT_NE(nullptr, hOther);
  ASSERT_NE(hOther, CExtScopedResourceHandle::GetLibraryInstance());
  AfxSetResourceHandle(hOther);
  {
    CExtScopedResourceHandle scope;
    EXPECT_EQ(CExtScopedResourceHandle::GetLibraryInstance(), AfxGetResourceHandle());
    scope.Restore();
    EXPECT_EQ(hOther, AfxGetResourceHandle());
    // A handle set after Restore is the caller's: the scope leaves it.
    AfxSetResourceHandle(hOriginal);
    scope.Restore();
    EXPECT_EQ(hOriginal, AfxGetResourceHandle());
  }
  EXPECT_EQ(hOriginal, AfxGetResourceHandle()) << "destruction after Restore changes nothing";
  AfxSetResourceHandle(hOther);
  { CExtScopedResourceHandle scope; }
  EXPECT_EQ(hOther, AfxGetResourceHandle()) << "destruction restores";
  AfxSetResourceHandle(hOriginal);
}
