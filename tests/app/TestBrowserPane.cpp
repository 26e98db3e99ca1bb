// The browser pane: its notifications to the parent, as the browser's events
// arrive through the event sink, and the pane's own view where the platform
// gives no document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CBrowserPane.h"
#include "tests/app/AppTestSupport.h"

namespace {

// What the parent saw of one notification (the record lives only for the send).
struct Seen {
  UINT nCode;
  UINT_PTR nId;
  std::string url, frame, headers, text;
  std::vector<BYTE> postData;
  bool bPostDataNull;
  long nProgress, nProgressMax;
};

class BrowserPaneTest : public ::testing::Test {
 protected:
  BrowserPaneTest()
      : m_parent(RECT{60, 60, 460, 360},
                 [this](HWND, UINT msg, WPARAM, LPARAM lp, LRESULT* result) {
                   if (msg != WM_NOTIFY) return false;
                   const NMBROWSEREVENT* p = reinterpret_cast<const NMBROWSEREVENT*>(lp);
                   Seen seen{p->hdr.code, p->hdr.idFrom, std::string(p->strURL),
                             std::string(p->strTargetFrame), std::string(p->strHeaders),
                             std::string(p->strText), {}, p->pPostData == NULL, p->nProgress,
                             p->nProgressMax};
                   if (p->pPostData != NULL)
                     seen.postData.assign(p->pPostData, p->pPostData + p->dwPostDataSize);
                   m_seen.push_back(seen);
                   *result = m_nAnswer;
                   return true;
                 }) {}

  static VARIANT Bstr(const wchar_t* psz) {
    VARIANT v;
    ::VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = ::SysAllocString(psz);
    return v;
  }

  testing_support::TestWindow m_parent;
  std::vector<Seen> m_seen;
  LRESULT m_nAnswer = 0;
};

TEST_F(BrowserPaneTest, EventsReachTheParentAsNotifications) {
  CBrowserPane pane;
  ASSERT_TRUE(pane.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200),
                          CWnd::FromHandle(m_parent.hwnd()), 1014));
  LPDISPATCH pOwn = pane.m_pBrowserDisp;

  // Navigation with five bytes to post, the array counted from 2.
  SAFEARRAYBOUND bound = {5, 2};
  SAFEARRAY* psa = ::SafeArrayCreate(VT_UI1, 1, &bound);
  ASSERT_NE(nullptr, psa);
  for (LONG i = 2; i < 7; ++i) {
    BYTE b = BYTE('a' + i);
    ::SafeArrayPutElement(psa, &i, &b);
  }
  VARIANT varArray;
  ::VariantInit(&varArray);
  V_VT(&varArray) = VT_ARRAY | VT_UI1;
  V_ARRAY(&varArray) = psa;
  VARIANT varPost;
  ::VariantInit(&varPost);
  V_VT(&varPost) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&varPost) = &varArray;
  VARIANT url = Bstr(L"http://example.org/a"), frame = Bstr(L"main"),
          headers = Bstr(L"X-A: 1"), flags;
  ::VariantInit(&flags);
  BOOL bCancel = -7;
  m_nAnswer = 1;
  pane.EventBeforeNavigate2(pOwn, &url, &flags, &frame, &varPost, &headers, &bCancel);
  EXPECT_NE(FALSE, bCancel);
  m_nAnswer = 0;
  VARIANT empty;
  ::VariantInit(&empty);
  pane.EventBeforeNavigate2(pOwn, &url, &flags, &empty, &empty, &empty, &bCancel);
  EXPECT_EQ(FALSE, bCancel);

  pane.EventDocumentComplete(pOwn, &url);
  pane.EventDownloadBegin();
  pane.EventProgressChange(40, 100);
  pane.EventDownloadComplete();
  pane.EventNavigateComplete2(pOwn, &empty);
  pane.EventStatusTextChange("Done");
  pane.EventTitleChange(NULL);
  // A sub-frame's navigation events are not the pane's.
  LPDISPATCH pOther = reinterpret_cast<LPDISPATCH>(&bound);
  pane.EventBeforeNavigate2(pOther, &url, &flags, &frame, &varPost, &headers, &bCancel);
  pane.EventDocumentComplete(pOther, &url);
  pane.EventNavigateComplete2(pOther, &url);

  ASSERT_EQ(9u, m_seen.size());
  const UINT kCodes[9] = {0, 0, 1, 2, 3, 4, 5, 6, 7};
  for (size_t i = 0; i < m_seen.size(); ++i) {
    EXPECT_EQ(kCodes[i], m_seen[i].nCode) << i;
    EXPECT_EQ(1014u, m_seen[i].nId) << i;
  }
  EXPECT_EQ("http://example.org/a", m_seen[0].url);
  EXPECT_EQ("main", m_seen[0].frame);
  EXPECT_EQ("X-A: 1", m_seen[0].headers);
  EXPECT_EQ(std::vector<BYTE>({'c', 'd', 'e', 'f', 'g'}), m_seen[0].postData);
  EXPECT_TRUE(m_seen[1].bPostDataNull);
  EXPECT_TRUE(m_seen[1].frame.empty());
  EXPECT_EQ("http://example.org/a", m_seen[2].url);
  EXPECT_EQ(40, m_seen[4].nProgress);
  EXPECT_EQ(100, m_seen[4].nProgressMax);
  EXPECT_TRUE(m_seen[6].url.empty());
  EXPECT_EQ("Done", m_seen[7].text);
  EXPECT_TRUE(m_seen[8].text.empty());

  ::VariantClear(&varArray);
  for (VARIANT* p : {&url, &frame, &headers}) ::VariantClear(p);
  pane.DestroyWindow();
}

TEST_F(BrowserPaneTest, APaneWithoutParentSendsNothing) {
  CBrowserPane pane;
  ASSERT_TRUE(pane.Create(WS_POPUP, CRect(10, 10, 200, 200), NULL, 0));
  pane.EventDownloadBegin();
  pane.EventStatusTextChange("x");
  EXPECT_TRUE(m_seen.empty());
  pane.DestroyWindow();
}

TEST_F(BrowserPaneTest, TheWrittenPageIsShownWhereverTheBrowserGivesNoDocument) {
  CBrowserPane pane;
  ASSERT_TRUE(pane.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200),
                          CWnd::FromHandle(m_parent.hwnd()), 1014));
  pane.WriteHtml("<html><body><p><h3>Heading</h3>Body text<br>\n</p></body></html>");
  if (IHTMLDocument2* pDocument = pane.GetHtmlDocument()) {
    pDocument->Release();
    EXPECT_FALSE(pane.IsShowingFallback());
  } else {
    ASSERT_TRUE(pane.IsShowingFallback());
    EXPECT_EQ("Heading\nBody text\n", pane.m_wndFallback.m_document.GetText());
  }
  const bool bFallback = pane.IsShowingFallback();
  pane.DestroyWindow();
  // Gone with its window: writing does nothing, neither into the fallback's
  // text nor by making a window again.
  pane.WriteHtml("<p>late</p>");
  EXPECT_EQ(nullptr, pane.GetSafeHwnd());
  EXPECT_EQ(nullptr, pane.m_wndFallback.GetSafeHwnd());
  if (bFallback) {
    EXPECT_EQ("Heading\nBody text\n", pane.m_wndFallback.m_document.GetText());
  }
}

}  // namespace
