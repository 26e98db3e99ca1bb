// CExtRibbonPage group measures: while a placement steps through the levels
// and collapses, a group measured before in the same state (its buttons,
// their levels, sizes, visibility and captions) is not measured again: its
// size and rectangle come from the memo, and its buttons are placed once,
// when the groups take their final rectangles, at the sizes they were
// measured at in that state.
// The placement key: a placement asked by the page's size and move messages
// or by the frame's layout is skipped when it would start from the state the
// last one left (the page's size and rows, the look, and every button as it
// was placed). A frame resize sizes the page and relayouts the frame around
// it, which asks the page to place its buttons several times at one size.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace {

INT_PTR HashText(const CString& str) {
  // FNV-1a over the characters.
  UINT_PTR nHash = UINT_PTR(14695981039346656037ull);
  const char* pch = str.GetString();
  for (int i = 0; i < str.GetLength(); ++i) {
    nHash ^= BYTE(pch[i]);
    nHash *= UINT_PTR(1099511628211ull);
  }
  return INT_PTR(nHash);
}

// The captions' hashes of one placement by button, visual level and level
// value: an open table that is emptied by a new stamp, not freed, as every
// placement asks for a few hundred of them.
class CaptionHashes {
 public:
  void Clear() {
    m_nCount = 0;
    if (++m_nStamp != 0) return;
    for (Slot& slot : m_slots) slot.nStamp = 0;
    m_nStamp = 1;
  }

  INT_PTR Of(const CExtBarButton* pTBB, INT_PTR nVisualLevel, INT_PTR nLevelValue) {
    if ((m_nCount + 1) * 2 > m_slots.size()) Grow();
    Slot* pSlot = Find(pTBB, nVisualLevel, nLevelValue);
    if (pSlot->nStamp != m_nStamp) {
      *pSlot = {pTBB, nVisualLevel, nLevelValue, HashText(pTBB->CaptionText()), m_nStamp};
      ++m_nCount;
    }
    return pSlot->nHash;
  }

 private:
  struct Slot {
    const CExtBarButton* pTBB;
    INT_PTR nVisualLevel, nLevelValue, nHash;
    unsigned nStamp;
  };

  Slot* Find(const CExtBarButton* pTBB, INT_PTR nVisualLevel, INT_PTR nLevelValue) {
    const size_t nMask = m_slots.size() - 1;
    size_t i = (reinterpret_cast<UINT_PTR>(pTBB) / sizeof(void*) * 31 + UINT_PTR(nVisualLevel) * 7 +
                UINT_PTR(nLevelValue)) & nMask;
    for (;; i = (i + 1) & nMask) {
      Slot& slot = m_slots[i];
      if (slot.nStamp != m_nStamp ||
          (slot.pTBB == pTBB && slot.nVisualLevel == nVisualLevel && slot.nLevelValue == nLevelValue))
        return &slot;
    }
  }

  void Grow() {
    std::vector<Slot> old(std::max<size_t>(256, m_slots.size() * 2), Slot{NULL, 0, 0, 0, 0});
    old.swap(m_slots);
    const unsigned nOldStamp = m_nStamp;
    m_nStamp = 1;
    for (const Slot& slot : old)
      if (slot.nStamp == nOldStamp) *Find(slot.pTBB, slot.nVisualLevel, slot.nLevelValue) = {
            slot.pTBB, slot.nVisualLevel, slot.nLevelValue, slot.nHash, m_nStamp};
  }

  std::vector<Slot> m_slots;
  unsigned m_nStamp = 1;
  size_t m_nCount = 0;
};

}  // namespace

// The memo of one page: per group the sizes of the states it was measured
// in, and the groups the current placement took from it.
struct CExtRibbonPage::GroupMeasures {
  typedef std::vector<INT_PTR> Key;
  // The content buttons' sizes a group's measure asked for, in order.
  typedef std::vector<std::pair<const CExtBarButton*, CSize>> ButtonSizes;
  struct Entry {
    Key key;
    CSize size;
    CRect rcGroup;  // the group's rectangle, from the measuring origin
    ButtonSizes sizes;
  };
  struct Pending {
    CPoint pt;
    ButtonSizes sizes;
  };
  // A group shows few states (its levels and collapsed); a group whose
  // texts keep changing drops its oldest ones.
  enum { kMaxEntries = 32 };

  std::unordered_map<const CExtBarButton*, std::vector<Entry>> entries;
  // The groups whose last measure came from the memo, with their origins
  // and their buttons' sizes; a group measured anew leaves it.
  std::unordered_map<CExtRibbonButtonGroup*, Pending> pending;
  // While a group is measured anew, the sizes it asks for are kept here;
  // while a pending group is placed, they are answered from here.
  ButtonSizes* pRecording = NULL;
  const ButtonSizes* pReplaying = NULL;
  // The captions' hashes of this placement by button and levels (nothing
  // but the levels changes a caption while the page is placed).
  CaptionHashes captionHashes;
  // What every measure depends on besides the buttons.
  const CExtPaintManager* pPainter = NULL;
  const CRuntimeClass* pPainterClass = NULL;
  HGDIOBJ hFont = NULL;
  INT nScale = 0, nBodyHeight = -1;
  BYTE nPageFlags = 0;
  bool bActive = false;
  Key scratch;
  // The key of the state the last placement left; empty when the next
  // placement must run whatever the state.
  Key placed;

  void Forget() {
    entries.clear();
    pending.clear();
    placed.clear();
  }
};

namespace {

// Points the slot at a value for the scope.
template <class T>
class SlotScope {
 public:
  SlotScope(T*& slot, T* pValue) : m_slot(slot) { m_slot = pValue; }
  ~SlotScope() { m_slot = NULL; }
  SlotScope(const SlotScope&) = delete;
  SlotScope& operator=(const SlotScope&) = delete;

 private:
  T*& m_slot;
};

// The state of a button and everything below it that its size depends on;
// a caption's hash is asked once per placement and level.
void AppendKey(const CExtBarButton* pTBB, std::vector<INT_PTR>& key,
               CaptionHashes& captionHashes) {
  key.push_back(reinterpret_cast<INT_PTR>(pTBB));
  INT_PTR nBits = (pTBB->HasVisibleBit() ? 1 : 0) |
                  ((pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0 ? 2 : 0);
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)) &&
      static_cast<const CExtRibbonButtonGroup*>(pTBB)->IsCollapsed())
    nBits |= 4;
  key.push_back(nBits);
  const INT_PTR nVisualLevel = pTBB->GetRibbonVisualLevel(), nLevelValue = pTBB->GetRibbonLevelValue(0);
  key.push_back(nVisualLevel);
  key.push_back(nLevelValue);
  key.push_back(captionHashes.Of(pTBB, nVisualLevel, nLevelValue));
  key.push_back(pTBB->GetChildCount());
  for (int i = 0; i < pTBB->GetChildCount(); ++i)
    if (const CExtBarButton* pChild = pTBB->GetChild(i)) AppendKey(pChild, key, captionHashes);
}

void AppendRect(const RECT& rc, std::vector<INT_PTR>& key) {
  key.push_back(rc.left);
  key.push_back(rc.top);
  key.push_back(rc.right);
  key.push_back(rc.bottom);
}

// A button as a placement leaves it: where it lies and everything its size
// and place depend on.
void AppendPlacedButton(const CExtBarButton* pTBB, std::vector<INT_PTR>& key,
                        CaptionHashes& captionHashes) {
  key.push_back(reinterpret_cast<INT_PTR>(pTBB));
  if (pTBB == NULL) return;
  const CExtRibbonNode* pNode = static_cast<const CExtRibbonNode*>(pTBB->GetRibbonNode());
  key.push_back(reinterpret_cast<INT_PTR>(pNode));
  key.push_back(reinterpret_cast<INT_PTR>(pTBB->GetParentButton()));
  key.push_back(INT_PTR(pTBB->StyleBits()));
  INT_PTR nBits = pTBB->HasVisibleBit() ? 1 : 0;
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)) &&
      static_cast<const CExtRibbonButtonGroup*>(pTBB)->IsCollapsed())
    nBits |= 2;
  key.push_back(nBits);
  const INT_PTR nVisualLevel = pTBB->GetRibbonVisualLevel();
  key.push_back(nVisualLevel);
  key.push_back(pTBB->GetRibbonLayoutParam());
  if (pNode != NULL) {
    const CExtRibbonNode::CLayoutRules& arrRules = pNode->GetLayoutRulesConst();
    INT_PTR nRules = arrRules.GetSize();
    for (INT_PTR i = 0; i < arrRules.GetSize(); ++i) nRules = nRules * 31 + INT_PTR(arrRules[i]);
    key.push_back(nRules);
  }
  key.push_back(captionHashes.Of(pTBB, nVisualLevel, pTBB->GetRibbonLevelValue(0)));
  const CExtCmdIcon* pIcon = pTBB->FindIcon();
  key.push_back(reinterpret_cast<INT_PTR>(pIcon));
  if (pIcon != NULL) {
    const CSize sizeIcon = pIcon->GetSize();
    key.push_back(sizeIcon.cx);
    key.push_back(sizeIcon.cy);
  }
  key.push_back(pTBB->GetCustomSize().cx);
  key.push_back(pTBB->GetCustomSize().cy);
  AppendRect(pTBB->CalcPaintRect(), key);
  key.push_back(pTBB->GetChildCount());
}

}  // namespace

void CExtRibbonPage::AppendPlacementKey(std::vector<INT_PTR>& key) {
  CRect rcClient;
  GetClientRect(&rcClient);
  AppendRect(rcClient, key);
  const INT nCaption = GetCaptionHeight(), nTabRow = GetTabRowHeight();
  CRect rcTabRow(rcClient.left, rcClient.top + nCaption, rcClient.right, rcClient.top + nCaption + nTabRow);
  AdjustTabRowRect(&rcTabRow);
  AppendRect(rcTabRow, key);
  key.push_back(nCaption);
  key.push_back(nTabRow);
  key.push_back(GetQatbBelowHeight());
  key.push_back(GetTabExtraHeight());
  key.push_back(GetPageBodyHeight(NULL));
  key.push_back((IsRibbonExpanded() ? 1 : 0) | (IsQatbAboveRibbon() ? 2 : 0) | (IsInFrameCaption() ? 4 : 0));
  key.push_back(m_nRibbonPageFlags);
  key.push_back(m_nVisualLevelUpper);
  key.push_back(m_nVisualLevelLower);
  key.push_back(m_nGroupScrollPos);
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  key.push_back(reinterpret_cast<INT_PTR>(pPM));
  key.push_back(reinterpret_cast<INT_PTR>(pPM != NULL ? pPM->GetRuntimeClass() : NULL));
  key.push_back(reinterpret_cast<INT_PTR>(pPM != NULL ? pPM->m_FontNormal.GetSafeHandle() : NULL));
  key.push_back(pPM != NULL ? pPM->ScaleForDpi(100, 0) * 1000 + pPM->ScaleForDpi(100, 1) : 0);
  CFont* pFont = GetBarFont();
  key.push_back(reinterpret_cast<INT_PTR>(pFont != NULL ? pFont->GetSafeHandle() : NULL));
  key.push_back(CountButtons());
  if (m_pGroupMeasures == NULL) m_pGroupMeasures = new GroupMeasures;
  for (int i = 0; i < CountButtons(); ++i)
    AppendPlacedButton(ButtonAt(i), key, m_pGroupMeasures->captionHashes);
}

bool CExtRibbonPage::IsPlacementCurrent() {
  if (m_pGroupMeasures == NULL || m_pGroupMeasures->placed.empty()) return false;
  GroupMeasures::Key& key = m_pGroupMeasures->scratch;
  key.clear();
  AppendPlacementKey(key);
  return key == m_pGroupMeasures->placed;
}

void CExtRibbonPage::RememberPlacement() {
  if (m_pGroupMeasures == NULL) m_pGroupMeasures = new GroupMeasures;
  GroupMeasures::Key& key = m_pGroupMeasures->placed;
  key.clear();
  AppendPlacementKey(key);
}

void CExtRibbonPage::BeginPlacement() {
  if (m_pGroupMeasures == NULL) m_pGroupMeasures = new GroupMeasures;
  m_pGroupMeasures->captionHashes.Clear();
}

void CExtRibbonPage::BeginGroupMeasures() {
  if (m_pGroupMeasures == NULL) m_pGroupMeasures = new GroupMeasures;
  GroupMeasures& m = *m_pGroupMeasures;
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  const CRuntimeClass* pClass = pPM != NULL ? pPM->GetRuntimeClass() : NULL;
  const HGDIOBJ hFont = pPM != NULL ? pPM->m_FontNormal.GetSafeHandle() : NULL;
  const INT nScale = pPM != NULL ? pPM->ScaleForDpi(100, 1) : 0;
  const INT nBody = GetPageBodyHeight(NULL);
  if (m.pPainter != pPM || m.pPainterClass != pClass || m.hFont != hFont || m.nScale != nScale ||
      m.nBodyHeight != nBody || m.nPageFlags != m_nRibbonPageFlags) {
    m.Forget();
    m.pPainter = pPM;
    m.pPainterClass = pClass;
    m.hFont = hFont;
    m.nScale = nScale;
    m.nBodyHeight = nBody;
    m.nPageFlags = m_nRibbonPageFlags;
  }
  m.pending.clear();
  m.bActive = true;
}

void CExtRibbonPage::EndGroupMeasures() {
  if (m_pGroupMeasures != NULL) m_pGroupMeasures->bActive = false;
}

void CExtRibbonPage::ForgetGroupMeasures() {
  if (m_pGroupMeasures != NULL) m_pGroupMeasures->Forget();
}

void CExtRibbonPage::MeasureGroup(CExtRibbonButtonGroup* pGroup, CDC& dc, const CPoint& pt, bool bPlace,
                                  CSize& size) {
  GroupMeasures* pMemo = m_pGroupMeasures;
  // Only the placement's own steps take sizes from the memo; anyone else
  // measuring the row gets the buttons placed.
  if (pMemo == NULL || !pMemo->bActive || !bPlace) {
    pGroup->CalcLayout(size, dc, pt, bPlace);
    return;
  }
  GroupMeasures::Key& key = pMemo->scratch;
  key.clear();
  AppendKey(pGroup, key, pMemo->captionHashes);
  std::vector<GroupMeasures::Entry>& entries = pMemo->entries[pGroup];
  for (const GroupMeasures::Entry& e : entries) {
    if (e.key != key) continue;
    size = e.size;
    CRect rc = e.rcGroup;
    rc.OffsetRect(pt);
    pGroup->PlaceAt(rc);
    // Its buttons are placed when the groups take their final rectangles.
    GroupMeasures::Pending& pending = pMemo->pending[pGroup];
    pending.pt = pt;
    pending.sizes = e.sizes;
    return;
  }
  pMemo->pending.erase(pGroup);
  GroupMeasures::Entry entry;
  entry.key = key;
  {
    SlotScope<GroupMeasures::ButtonSizes> recording(pMemo->pRecording, &entry.sizes);
    pGroup->CalcLayout(size, dc, pt, true);
  }
  if (entries.size() >= size_t(GroupMeasures::kMaxEntries)) entries.erase(entries.begin());
  entry.size = size;
  entry.rcGroup = pGroup->CalcPaintRect();
  entry.rcGroup.OffsetRect(-pt.x, -pt.y);
  entries.push_back(std::move(entry));
}

CSize CExtRibbonPage::MeasureContentButton(CExtBarButton* pTBB, CDC& dc) {
  GroupMeasures* pMemo = m_pGroupMeasures;
  if (pMemo != NULL && pMemo->pReplaying != NULL) {
    for (const auto& measured : *pMemo->pReplaying)
      if (measured.first == pTBB) return measured.second;
  }
  const CSize size = pTBB->CalcRibbonSize(dc);
  if (pMemo != NULL && pMemo->pRecording != NULL) pMemo->pRecording->emplace_back(pTBB, size);
  return size;
}

void CExtRibbonPage::PlacePendingGroups(CDC& dc) {
  if (m_pGroupMeasures == NULL) return;
  std::unordered_map<CExtRibbonButtonGroup*, GroupMeasures::Pending> pending;
  pending.swap(m_pGroupMeasures->pending);
  for (const auto& p : pending) {
    if (FindGroupButton(p.first) < 0) continue;
    CSize size(0, 0);
    SlotScope<const GroupMeasures::ButtonSizes> replaying(m_pGroupMeasures->pReplaying, &p.second.sizes);
    p.first->CalcLayout(size, dc, p.second.pt, true);
  }
}

void CExtRibbonPage::ReleaseGroupMeasures() {
  delete m_pGroupMeasures;
  m_pGroupMeasures = NULL;
}
