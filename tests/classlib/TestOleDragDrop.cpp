// OLE drag and drop, receiving side: reading a drag's data by format, and a
// registered drop target driven by the system's drag loop.
#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "classlib/CHandleMap.h"
#include "classlib/COleControlContainer.h"
#include "classlib/COleDropTarget.h"
#include "classlib/CWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/classlib/StaticUnknown.h"
#include "tests/classlib/Watchdog.h"

namespace {

CLIPFORMAT PayloadFormat() {
  static const CLIPFORMAT cf = (CLIPFORMAT)RegisterClipboardFormatA("Vantrex-Test-Payload");
  return cf;
}

// A data object with one format, offered in global memory, as a stream,
// or both.
class PayloadData : public IDataObject {
 public:
  PayloadData(DWORD value, DWORD node, DWORD tymeds) : m_tymeds(tymeds) {
    m_bytes.resize(8);
    memcpy(&m_bytes[0], &value, 4);
    memcpy(&m_bytes[4], &node, 4);
  }
  virtual ~PayloadData() {}

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&m_nRefs); }
  STDMETHODIMP_(ULONG) Release() override { return (ULONG)InterlockedDecrement(&m_nRefs); }

  STDMETHODIMP GetData(FORMATETC* pFormat, STGMEDIUM* pMedium) override {
    if (QueryGetData(pFormat) != S_OK)
      return DV_E_FORMATETC;
    ZeroMemory(pMedium, sizeof(*pMedium));
    HGLOBAL hGlobal = GlobalAlloc(GMEM_MOVEABLE, m_bytes.size());
    memcpy(GlobalLock(hGlobal), m_bytes.data(), m_bytes.size());
    GlobalUnlock(hGlobal);
    if ((pFormat->tymed & m_tymeds & TYMED_HGLOBAL) != 0) {
      pMedium->tymed = TYMED_HGLOBAL;
      pMedium->hGlobal = hGlobal;
      return S_OK;
    }
    pMedium->tymed = TYMED_ISTREAM;
    return CreateStreamOnHGlobal(hGlobal, TRUE, &pMedium->pstm);
  }
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  STDMETHODIMP QueryGetData(FORMATETC* pFormat) override {
    return pFormat->cfFormat == PayloadFormat() && (pFormat->tymed & m_tymeds) != 0
               ? S_OK
               : DV_E_FORMATETC;
  }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override {
    pOut->ptd = NULL;
    return E_NOTIMPL;
  }
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

  LONG m_nRefs = 1;

 private:
  DWORD m_tymeds;
  std::vector<BYTE> m_bytes;
};

// The two DWORDs of a payload read through an archive; zeros when the data
// cannot be read.
std::pair<DWORD, DWORD> ReadPayload(COleDataObject& data) {
  std::unique_ptr<CFile> pFile(data.GetFileData(PayloadFormat()));
  if (!pFile)
    return {0, 0};
  DWORD value = 0, node = 0;
  try {
    CArchive ar(pFile.get(), CArchive::load);
    ar >> value >> node;
  } catch (CException* e) {
    e->Delete();
    return {0, 0};
  }
  return {value, node};
}

TEST(OleDataObjectTest, ReadsItsFormatFromGlobalMemoryOrStreams) {
  const struct {
    const char* name;
    DWORD tymeds;
  } cases[] = {
      {"global memory", TYMED_HGLOBAL},
      {"stream", TYMED_ISTREAM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PayloadData source(0x206, 0xBEEF, c.tymeds);
    COleDataObject data;
    data.Attach(&source, FALSE);
    EXPECT_TRUE(data.IsDataAvailable(PayloadFormat()));
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(std::make_pair(DWORD(0x206), DWORD(0xBEEF)), ReadPayload(data));

    HGLOBAL hGlobal = data.GetGlobalData(PayloadFormat());
    if (c.tymeds == TYMED_HGLOBAL) {
      ASSERT_NE(nullptr, hGlobal);
      EXPECT_EQ(8u, GlobalSize(hGlobal));
      GlobalFree(hGlobal);
    } else {
      EXPECT_EQ(nullptr, hGlobal);  // not offered in global memory
    }
    EXPECT_EQ(nullptr, data.GetFileData(CF_TEXT));
    EXPECT_EQ(&source, data.Detach());
  }
  COleDataObject empty;
  EXPECT_FALSE(empty.IsDataAvailable(PayloadFormat()));
  EXPECT_EQ(nullptr, empty.GetFileData(PayloadFormat()));
}

// A drop target that records what the drag loop made of it.
class RecordingTarget : public COleDropTarget {
 public:
  std::vector<std::string> m_calls;
  CPoint m_point;
  std::pair<DWORD, DWORD> m_payload{0, 0};
  DROPEFFECT m_dropped = DROPEFFECT_NONE;

  DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pData, DWORD, CPoint point) override {
    m_calls.push_back("enter");
    m_point = point;
    m_payload = ReadPayload(*pData);
    return DROPEFFECT_COPY;
  }
  DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point) override {
    if (m_calls.back() != "over")
      m_calls.push_back("over");
    m_point = point;
    return DROPEFFECT_COPY;
  }
  BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT effect, CPoint point) override {
    m_calls.push_back("drop");
    m_dropped = effect;
    m_point = point;
    return ReadPayload(*pData).first == 0x206;
  }
  void OnDragLeave(CWnd*) override { m_calls.push_back("leave"); }
};

class DropSource : public StaticUnknown<IDropSource, IID_IDropSource> {
 public:
  int m_nQueries = 0;
  // Drops after a few rounds of the drag loop, wherever the cursor is.
  STDMETHODIMP QueryContinueDrag(BOOL fEscapePressed, DWORD) override {
    if (fEscapePressed)
      return DRAGDROP_S_CANCEL;
    return ++m_nQueries >= 4 ? DRAGDROP_S_DROP : S_OK;
  }
  STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// Runs the system's drag loop with the cursor over the window's client
// point; a watchdog ends a loop that would never return.
DWORD DragOver(HWND hWnd, POINT client, IDataObject* pData) {
  POINT screen = client;
  ClientToScreen(hWnd, &screen);
  SetCursorPos(screen.x, screen.y);
  DropSource source;
  DWORD dwEffect = DROPEFFECT_NONE;
  const Watchdog watchdog("the drag loop does not end");
  DoDragDrop(pData, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &dwEffect);
  return dwEffect;
}

TEST(OleDropTargetTest, RegisteredTargetSeesTheDragAndTheDrop) {
  ASSERT_TRUE(AfxOleInit());
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), "drop", WS_POPUP | WS_VISIBLE,
                           200, 200, 200, 150, NULL, NULL));
  UpdateWindow(wnd.m_hWnd);
  PayloadData data(0x206, 0xBEEF, TYMED_HGLOBAL);

  RecordingTarget target;
  ASSERT_TRUE(target.Register(&wnd));
  EXPECT_EQ(wnd.m_hWnd, target.GetRegisteredWindow());
  EXPECT_FALSE(RecordingTarget().Register(&wnd));  // one target per window

  const DWORD dwEffect = DragOver(wnd.m_hWnd, POINT{60, 70}, &data);
  EXPECT_EQ((DWORD)DROPEFFECT_COPY, dwEffect);
  ASSERT_FALSE(target.m_calls.empty());
  EXPECT_EQ("enter", target.m_calls.front());
  EXPECT_EQ("drop", target.m_calls.back());
  EXPECT_EQ(0u, std::count(target.m_calls.begin(), target.m_calls.end(), "leave"));
  EXPECT_EQ(std::make_pair(DWORD(0x206), DWORD(0xBEEF)), target.m_payload);
  EXPECT_EQ((DROPEFFECT)DROPEFFECT_COPY, target.m_dropped);
  EXPECT_EQ(60, target.m_point.x);  // client coordinates of the window
  EXPECT_EQ(70, target.m_point.y);

  // Revoked, the window takes no drop any more.
  target.Revoke();
  EXPECT_EQ(nullptr, target.GetRegisteredWindow());
  target.m_calls.clear();
  EXPECT_EQ((DWORD)DROPEFFECT_NONE, DragOver(wnd.m_hWnd, POINT{60, 70}, &data));
  EXPECT_TRUE(target.m_calls.empty());
  EXPECT_EQ(1, (int)data.m_nRefs);  // nobody kept the data

  // A window destroyed while registered revokes its target.
  ASSERT_TRUE(target.Register(&wnd));
  wnd.DestroyWindow();
  EXPECT_EQ(nullptr, target.GetRegisteredWindow());
  AfxDeleteTempMaps();
}

}  // namespace
