// Finding the customize site of a window through the registered query.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeSite.h"

TEST(CustomizeSiteTest, AWindowAndItsChildrenFindTheSiteTheirFrameAnswers) {
  CExtCustomizeSite site;
  LRESULT nReply = reinterpret_cast<LRESULT>(&site);
  testing_support::TestWindow frame({100, 100, 300, 200},
                                    [&](HWND, UINT message, WPARAM, LPARAM, LRESULT* pResult) {
                                      if (message != CExtCustomizeSite::g_nMsgQueryCustomizeSite)
                                        return false;
                                      *pResult = nReply;
                                      return true;
                                    });
  const HWND hWndChild = ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20,
                                           frame.hwnd(), NULL, NULL, NULL);
  ASSERT_NE(nullptr, hWndChild);
  EXPECT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(frame.hwnd()));
  EXPECT_EQ(&site, CExtCustomizeSite::LookupSiteForWindow(hWndChild));
  EXPECT_FALSE(site.IsCustomizeMode());

  // A reply that is no site is not taken, nor is a missing window.
  nReply = 0x1234;
  EXPECT_EQ(nullptr, CExtCustomizeSite::LookupSiteForWindow(hWndChild));
  EXPECT_EQ(nullptr, CExtCustomizeSite::LookupSiteForWindow(NULL));
  {
    CExtCustomizeSite gone;
    nReply = reinterpret_cast<LRESULT>(&gone);
    EXPECT_EQ(&gone, CExtCustomizeSite::LookupSiteForWindow(hWndChild));
  }
  EXPECT_EQ(nullptr, CExtCustomizeSite::LookupSiteForWindow(hWndChild));
}
