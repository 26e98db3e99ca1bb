// CDialog: OLE controls declared in dialog templates. An item whose window
// class is a class id in braces, or a program id, is no window class the
// dialog manager knows: the dialog is made from a copy of its template
// without such items, and each is made through the dialog's control
// container while WM_INITDIALOG is handled, at its place in the tab order,
// with the persisted state the dialog-init data carries for it.
#include "classlib/CDialog.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CDialogTemplate.h"
#include "classlib/COleControlContainer.h"
#include "classlib/CFile.h"
#include "classlib/CWinApp.h"

// Template items ------------------------------------------------------------------

namespace {

// Dialog-init messages carrying a control's persisted state.
const WORD kInitStream = 0x0376;
const WORD kInitStorage = 0x0377;
const WORD kInitNew = 0x0378;
const WORD kInitStreamEx = 0x037A;
const WORD kInitStorageEx = 0x037B;

// Reads little-endian fields of untrusted memory; once a read would pass
// the end, every later read fails too.
class Cursor {
 public:
  Cursor(const BYTE* pBase, UINT cb) : m_pBase(pBase), m_cb(cb), m_pos(0), m_ok(true) {}

  bool Ok() const { return m_ok; }
  UINT Pos() const { return m_pos; }
  bool Skip(UINT n) {
    if (!m_ok || n > m_cb - m_pos)
      m_ok = false;
    else
      m_pos += n;
    return m_ok;
  }
  WORD Word() {
    WORD w = 0;
    if (Skip(sizeof(w)))
      std::memcpy(&w, m_pBase + m_pos - sizeof(w), sizeof(w));
    return w;
  }
  DWORD Dword() {
    DWORD dw = 0;
    if (Skip(sizeof(dw)))
      std::memcpy(&dw, m_pBase + m_pos - sizeof(dw), sizeof(dw));
    return dw;
  }

 private:
  const BYTE* m_pBase;
  UINT m_cb;
  UINT m_pos;
  bool m_ok;
};

// Whether an item's class names an OLE control, and which.
bool IsOleClass(const std::wstring& strClass, CLSID* pClsid, bool* pbKnown) {
  *pbKnown = false;
  if (strClass.empty())
    return false;
  if (strClass[0] == L'{') {
    *pbKnown = SUCCEEDED(::CLSIDFromString(const_cast<LPOLESTR>(strClass.c_str()), pClsid));
    return true;
  }
  // A window class of the system or the program is what it says.
  WNDCLASSEXW wc = {sizeof(wc)};
  if (::GetClassInfoExW(NULL, strClass.c_str(), &wc) ||
      ::GetClassInfoExW(AfxGetInstanceHandle(), strClass.c_str(), &wc))
    return false;
  if (SUCCEEDED(::CLSIDFromProgID(strClass.c_str(), pClsid))) {
    *pbKnown = true;
    return true;
  }
  return false;
}

CString Narrow(const std::wstring& text) {
  CString result;
  if (text.empty())
    return result;
  const int n = ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), (int)text.size(), NULL, 0, NULL, NULL);
  if (n > 0) {
    ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), (int)text.size(), result.GetBufferSetLength(n), n,
                          NULL, NULL);
    result.ReleaseBuffer(n);
  }
  return result;
}

}  // namespace

struct CDialog::COleDlgItems {
  struct Item {
    UINT nIndex;  // position in the template
    DWORD dwStyle;
    DWORD dwExStyle;
    short x, y, cx, cy;
    DWORD nID;
    CLSID clsid;
    bool bKnown;  // the class id was understood
    CString strTitle;
  };
  UINT nItems;  // items of the whole template
  std::vector<Item> items;
};

void CDialog::FreeOleItems() {
  delete m_pOleItems;
  m_pOleItems = NULL;
}

BOOL CDialog::SplitOleItems(LPCDLGTEMPLATE lpTemplate, UINT cbMax, HGLOBAL* phStripped) {
  *phStripped = NULL;
  FreeOleItems();
  CDialogTemplateLayout layout;
  if (!layout.Parse(lpTemplate, cbMax))
    return FALSE;
  const BYTE* pBase = reinterpret_cast<const BYTE*>(lpTemplate);
  const std::vector<CDialogTemplateLayout::ITEM>& items = layout.GetItems();

  std::unique_ptr<COleDlgItems> pOle(new COleDlgItems);
  pOle->nItems = (UINT)items.size();
  std::vector<BYTE> stripped(pBase, pBase + layout.GetHeaderSize());
  for (UINT i = 0; i < (UINT)items.size(); i++) {
    const CDialogTemplateLayout::ITEM& src = items[i];
    COleDlgItems::Item item = {};
    if (src.nClassOrdinal == 0 && IsOleClass(src.strClass, &item.clsid, &item.bKnown)) {
      item.nIndex = i;
      item.dwStyle = src.dwStyle;
      item.dwExStyle = src.dwExStyle;
      item.x = src.x;
      item.y = src.y;
      item.cx = src.cx;
      item.cy = src.cy;
      item.nID = src.nID;
      item.strTitle = Narrow(src.strTitle);
      pOle->items.push_back(item);
    } else {
      stripped.resize((stripped.size() + 3) & ~size_t(3));
      stripped.insert(stripped.end(), pBase + src.nOffset, pBase + src.nOffset + src.nSize);
    }
  }
  if (pOle->items.empty())
    return TRUE;  // the template is used as it is

  const WORD nLeft = (WORD)(items.size() - pOle->items.size());
  std::memcpy(stripped.data() + layout.GetItemCountOffset(), &nLeft, sizeof(nLeft));
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, stripped.size());
  void* pCopy = hCopy != NULL ? ::GlobalLock(hCopy) : NULL;
  if (pCopy == NULL) {
    if (hCopy != NULL)
      ::GlobalFree(hCopy);
    return FALSE;
  }
  std::memcpy(pCopy, stripped.data(), stripped.size());
  ::GlobalUnlock(hCopy);
  *phStripped = hCopy;
  m_pOleItems = pOle.release();
  return TRUE;
}

// Dialog-init data -------------------------------------------------------------------

namespace {

// One control's persisted state in dialog-init data.
struct PersistRecord {
  WORD nMsg = 0;
  const BYTE* pData = NULL;
  DWORD cbData = 0;
};

// The dialog-init records of the OLE controls, by control id; records must
// lie inside cb bytes.
bool FindPersistRecord(const BYTE* pInit, UINT cb, DWORD nID, PersistRecord* pRecord) {
  if (pInit == NULL)
    return false;
  Cursor r(pInit, cb);
  for (;;) {
    const WORD nIDC = r.Word();
    if (!r.Ok() || nIDC == 0)
      return false;
    const WORD nMsg = r.Word();
    const DWORD cbData = r.Dword();
    const UINT nData = r.Pos();
    if (!r.Ok() || !r.Skip(cbData))
      return false;
    const bool bPersist = nMsg == kInitStream || nMsg == kInitStorage || nMsg == kInitNew ||
                          nMsg == kInitStreamEx || nMsg == kInitStorageEx;
    if (bPersist && nIDC == (WORD)nID) {
      pRecord->nMsg = nMsg;
      pRecord->pData = pInit + nData;
      pRecord->cbData = cbData;
      return true;
    }
  }
}

}  // namespace

// Control creation ----------------------------------------------------------------

BOOL CDialog::CreateOleControls() {
  if (m_pOleItems == NULL)
    return TRUE;
  std::unique_ptr<COleDlgItems> pOle(m_pOleItems);
  m_pOleItems = NULL;
  COleControlContainer* pCont = COleControlContainer::ForWindow(this);
  if (pCont == NULL)
    return FALSE;

  // The dialog-init data: given in memory (the program's own, walked as
  // the dialog walks it), or the resource of the template's name.
  const BYTE* pInit = static_cast<const BYTE*>(m_lpDialogInit);
  UINT cbInit = pInit != NULL ? 0x7FFFFFFF : 0;
  if (pInit == NULL && m_lpszTemplateName != NULL) {
    HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, MAKEINTRESOURCEA(240));
    HRSRC hResource = hInst != NULL ? ::FindResourceA(hInst, m_lpszTemplateName, MAKEINTRESOURCEA(240))
                                    : NULL;
    HGLOBAL hData = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
    pInit = hData != NULL ? static_cast<const BYTE*>(::LockResource(hData)) : NULL;
    cbInit = pInit != NULL ? (UINT)::SizeofResource(hInst, hResource) : 0;
  }

  // The other items, as the dialog manager made them: in template order.
  std::vector<HWND> others;
  for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    others.push_back(hChild);

  HWND hWndAfter = NULL;
  size_t nNextOther = 0;
  size_t nNextOle = 0;
  for (UINT i = 0; i < pOle->nItems; i++) {
    if (nNextOle >= pOle->items.size() || pOle->items[nNextOle].nIndex != i) {
      if (nNextOther < others.size())
        hWndAfter = others[nNextOther++];
      continue;
    }
    const COleDlgItems::Item& item = pOle->items[nNextOle++];
    if (!item.bKnown) {
      TRACE("dialog template names an OLE control class that is not understood\n");
      return FALSE;
    }
    CRect rect(item.x, item.y, item.x + item.cx, item.y + item.cy);
    MapDialogRect(&rect);

    PersistRecord record;
    std::vector<BYTE> state;
    BOOL bStorage = FALSE;
    std::unique_ptr<CMemFile> pFile;
    if (FindPersistRecord(pInit, cbInit, item.nID, &record) && record.nMsg != kInitNew) {
      state.assign(record.pData, record.pData + record.cbData);
      bStorage = record.nMsg == kInitStorage || record.nMsg == kInitStorageEx;
      pFile.reset(new CMemFile(state.empty() ? NULL : state.data(), (UINT)state.size()));
    }
    COleControlSite* pSite = NULL;
    if (!pCont->CreateControl(NULL, item.clsid, item.strTitle, item.dwStyle, rect, item.nID,
                              pFile.get(), bStorage, NULL, &pSite) ||
        pSite == NULL || pSite->m_hWnd == NULL)
      return FALSE;
    ::SetWindowPos(pSite->m_hWnd, hWndAfter != NULL ? hWndAfter : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    hWndAfter = pSite->m_hWnd;
  }
  return TRUE;
}
