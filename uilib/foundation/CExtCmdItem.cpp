#include "uilib/foundation/CExtCmdItem.h"

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"
#include "uilib/foundation/CExtResourceManager.h"

// Construction

CExtCmdItem::CExtCmdItem(UINT nCmdID)
    : m_pProfile(NULL),
      m_nCmdID(nCmdID),
      m_nIconIdx(-1),
      m_dwStateFlags(0),
      m_dwExtraFlags(0),
      m_nUserData(0),
      m_nFieldWidth(100),
      m_nDropDownWidth(-2),
      m_nDropDownHeight(250),
      m_nUsageCounter(0) {}

CExtCmdItem::CExtCmdItem(const CExtCmdItem& other) : CExtCmdItem(0xFFFFFFFF) {
  AssignFrom(other);
}

CExtCmdItem& CExtCmdItem::operator=(const CExtCmdItem& other) {
  AssignFrom(other);
  return *this;
}

CExtCmdItem::~CExtCmdItem() {}

// Copying

void CExtCmdItem::AssignFrom(const CExtCmdItem& other) {
  if (&other == this)
    return;
  m_pProfile = other.m_pProfile;
  m_nCmdID = other.m_nCmdID;
  m_dwStateFlags = other.m_dwStateFlags;
  m_dwExtraFlags = other.m_dwExtraFlags;
  m_nIconIdx = other.m_nIconIdx;
  m_sMenuText = other.m_sMenuText;
  m_sToolbarText = other.m_sToolbarText;
  m_sTipTool = other.m_sTipTool;
  m_sTipStatus = other.m_sTipStatus;
  m_sAccelText = other.m_sAccelText;
  m_nUsageCounter = other.m_nUsageCounter;
  m_nUserData = other.m_nUserData;
  m_nFieldWidth = other.m_nFieldWidth;
  m_nDropDownWidth = other.m_nDropDownWidth;
  m_nDropDownHeight = other.m_nDropDownHeight;
}

void CExtCmdItem::MergeFrom(const CExtCmdItem& other) {
  if (other.m_nIconIdx >= 0)
    m_nIconIdx = other.m_nIconIdx;
  if (!other.m_sMenuText.IsEmpty())
    m_sMenuText = other.m_sMenuText;
  if (!other.m_sToolbarText.IsEmpty())
    m_sToolbarText = other.m_sToolbarText;
  if (!other.m_sTipTool.IsEmpty())
    m_sTipTool = other.m_sTipTool;
  if (!other.m_sTipStatus.IsEmpty())
    m_sTipStatus = other.m_sTipStatus;
  if (!other.m_sAccelText.IsEmpty())
    m_sAccelText = other.m_sAccelText;
}

void CExtCmdItem::FillEmptyFrom(const CExtCmdItem& other) {
  if (m_nIconIdx < 0)
    m_nIconIdx = other.m_nIconIdx;
  // The toolbar text is left alone on purpose: a tool bar names its own
  // buttons.
  if (m_sMenuText.IsEmpty())
    m_sMenuText = other.m_sMenuText;
  if (m_sTipTool.IsEmpty())
    m_sTipTool = other.m_sTipTool;
  if (m_sTipStatus.IsEmpty())
    m_sTipStatus = other.m_sTipStatus;
  if (m_sAccelText.IsEmpty())
    m_sAccelText = other.m_sAccelText;
}

// Hint texts

void CExtCmdItem::ClearHintTexts() {
  m_sTipTool.Empty();
  m_sTipStatus.Empty();
}

bool CExtCmdItem::LoadHintTexts() {
  ClearHintTexts();
  if (!CExtCmdManager::IsCommandIdValid(m_nCmdID))
    return false;
  CString sText;
  if (!g_ResourceManager->LoadStringById(sText, m_nCmdID))
    return false;
  sText.Replace(_T('\t'), _T(' '));
  sText.Remove(_T('\r'));
  sText.TrimLeft();
  sText.TrimRight();
  if (sText.IsEmpty())
    return false;
  // "status prompt\ntooltip": only the last LF separates.
  const int nPos = sText.ReverseFind(_T('\n'));
  if (nPos < 0) {
    m_sTipStatus = sText;
    return true;
  }
  m_sTipTool = sText.Mid(nPos);
  m_sTipTool.TrimLeft();
  m_sTipTool.TrimRight();
  m_sTipStatus = sText.Left(nPos);
  m_sTipStatus.TrimLeft();
  m_sTipStatus.TrimRight();
  return true;
}

// State bits

void CExtCmdItem::SetStateBit(DWORD dwBit, bool bOn) {
  if (bOn)
    m_dwStateFlags |= dwBit;
  else
    m_dwStateFlags &= ~dwBit;
}

void CExtCmdItem::SetAlwaysVisible(bool bOn) { SetStateBit(STATE_ALWAYS_VISIBLE, bOn); }
bool CExtCmdItem::IsAlwaysVisible() const {
  // Framework commands (system menu, MDI window list, recent files, verbs)
  // are never hidden, whatever their bits say.
  if (CExtCmdManager::IsFrameworkCommandId(m_nCmdID))
    return true;
  return GetStateBit(STATE_ALWAYS_VISIBLE);
}

bool CExtCmdItem::IsRarelyUsed() const {
  if (IsAlwaysVisible())
    return false;
  return GetUsagePercent() < GetProfileRarelyUsedPercent();
}

void CExtCmdItem::SetUsageTrackingOff(bool bOn) {
  SetStateBit(STATE_USAGE_TRACKING_OFF, bOn);
}
bool CExtCmdItem::IsUsageTrackingOff() const {
  if (CExtCmdManager::IsFrameworkCommandId(m_nCmdID))
    return false;
  return GetStateBit(STATE_USAGE_TRACKING_OFF);
}

void CExtCmdItem::SetEnabled(bool bOn) { SetStateBit(STATE_DISABLED, !bOn); }
bool CExtCmdItem::IsEnabled() const { return !GetStateBit(STATE_DISABLED); }

// Check, radio and indeterminate exclude each other.
void CExtCmdItem::SetChecked(bool bOn) {
  m_dwStateFlags &= ~STATE_CHECK_BITS;
  SetStateBit(STATE_CHECK, bOn);
}
bool CExtCmdItem::IsChecked() const { return GetStateBit(STATE_CHECK); }
void CExtCmdItem::SetRadioChecked(bool bOn) {
  m_dwStateFlags &= ~STATE_CHECK_BITS;
  SetStateBit(STATE_RADIO, bOn);
}
bool CExtCmdItem::IsRadioChecked() const { return GetStateBit(STATE_RADIO); }
void CExtCmdItem::SetIndeterminate(bool bOn) {
  m_dwStateFlags &= ~STATE_CHECK_BITS;
  SetStateBit(STATE_INDETERMINATE, bOn);
}
bool CExtCmdItem::IsIndeterminate() const { return GetStateBit(STATE_INDETERMINATE); }

#define EXT_CMD_ITEM_STATE_BIT(bit)                                     \
  void CExtCmdItem::SetStateFlag##bit(bool bOn) { SetStateBit(bit, bOn); } \
  bool CExtCmdItem::GetStateFlag##bit() const { return GetStateBit(bit); }
EXT_CMD_ITEM_STATE_BIT(0x40)
EXT_CMD_ITEM_STATE_BIT(0x80)
EXT_CMD_ITEM_STATE_BIT(0x100)
EXT_CMD_ITEM_STATE_BIT(0x200)
EXT_CMD_ITEM_STATE_BIT(0x800)
EXT_CMD_ITEM_STATE_BIT(0x2000)
EXT_CMD_ITEM_STATE_BIT(0x4000)
EXT_CMD_ITEM_STATE_BIT(0x8000)
EXT_CMD_ITEM_STATE_BIT(0x10000)
EXT_CMD_ITEM_STATE_BIT(0x20000)
EXT_CMD_ITEM_STATE_BIT(0x40000)
EXT_CMD_ITEM_STATE_BIT(0x80000)
EXT_CMD_ITEM_STATE_BIT(0x100000)
EXT_CMD_ITEM_STATE_BIT(0x200000)
#undef EXT_CMD_ITEM_STATE_BIT

// The field kinds replace each other.
void CExtCmdItem::SetTextFieldKind(bool bOn) {
  m_dwStateFlags &= ~STATE_FIELD_KIND_BITS;
  SetStateBit(STATE_TEXT_FIELD, bOn);
}
bool CExtCmdItem::IsTextFieldKind() const {
  return (m_dwStateFlags & STATE_TEXT_FIELD) == STATE_TEXT_FIELD;
}
void CExtCmdItem::SetComboFieldKind(bool bOn) {
  m_dwStateFlags &= ~STATE_FIELD_KIND_BITS;
  SetStateBit(STATE_COMBO_FIELD, bOn);
}
bool CExtCmdItem::IsComboFieldKind() const {
  return (m_dwStateFlags & STATE_COMBO_FIELD) == STATE_COMBO_FIELD;
}
void CExtCmdItem::SetDateFieldKind(bool bOn) {
  m_dwStateFlags &= ~STATE_FIELD_KIND_BITS;
  SetStateBit(STATE_DATE_FIELD, bOn);
}
bool CExtCmdItem::IsDateFieldKind() const {
  return (m_dwStateFlags & STATE_DATE_FIELD) == STATE_DATE_FIELD;
}

void CExtCmdItem::SetUndoRedoKind(bool bOn) { SetStateBit(STATE_UNDO_REDO, bOn); }
bool CExtCmdItem::IsUndoRedoKind() const { return GetStateBit(STATE_UNDO_REDO); }
void CExtCmdItem::SetCheckBoxKind(bool bOn) { SetStateBit(STATE_CHECK_BOX, bOn); }
bool CExtCmdItem::IsCheckBoxKind() const { return GetStateBit(STATE_CHECK_BOX); }
void CExtCmdItem::SetRadioBoxKind(bool bOn) { SetStateBit(STATE_RADIO_BOX, bOn); }
bool CExtCmdItem::IsRadioBoxKind() const { return GetStateBit(STATE_RADIO_BOX); }

void CExtCmdItem::SetExtraFlag0x1(bool bOn) {
  if (bOn)
    m_dwExtraFlags |= 0x1;
  else
    m_dwExtraFlags &= ~DWORD(0x1);
}
bool CExtCmdItem::GetExtraFlag0x1() const { return (m_dwExtraFlags & 0x1) != 0; }

// Command handlers and execution

bool CExtCmdItem::UpdateFromHandlers(CCmdTarget* pCmdTarget, int nIndex) {
  CExtCmdItemUI cmdUI(this);
  if (CExtCmdManager::IsSystemMenuCommandId(m_nCmdID) ||
      CExtCmdManager::IsMdiWindowListCommandId(m_nCmdID)) {
    // The frame keeps these enabled itself; there is no handler to ask.
    cmdUI.m_bEnableChanged = TRUE;
    SetEnabled(true);
    return true;
  }
  cmdUI.m_nIndex = static_cast<UINT>(nIndex);
  if (pCmdTarget == NULL)
    return false;
  return cmdUI.DoUpdate(pCmdTarget,
                        CExtCmdManager::g_bDisableCmdIfNoHandler ? TRUE : FALSE) !=
         FALSE;
}

bool CExtCmdItem::ExecuteInOwnerOf(CWnd* pWnd, bool bSend) {
  if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
    return false;
  CWnd* pWndOwner = pWnd->GetOwner();
  if (pWndOwner == NULL || pWndOwner->GetSafeHwnd() == NULL)
    return false;
  return ExecuteInHwnd(pWndOwner->GetSafeHwnd(), bSend);
}

bool CExtCmdItem::ExecuteInWindow(CWnd* pWnd, bool bSend) {
  return ExecuteInHwnd(pWnd == NULL ? NULL : pWnd->GetSafeHwnd(), bSend);
}

bool CExtCmdItem::ExecuteInHwnd(HWND hWnd, bool bSend) {
  if (hWnd == NULL)
    return false;
  CountUse();
  UINT nMsg = WM_COMMAND;
  LPARAM lParam = 0;
  if (CExtCmdManager::IsSystemMenuCommandId(m_nCmdID)) {
    nMsg = WM_SYSCOMMAND;
    POINT ptCursor = {0, 0};
    ::GetCursorPos(&ptCursor);
    lParam = MAKELPARAM(ptCursor.x, ptCursor.y);
  }
  const WPARAM wParam = static_cast<WPARAM>(m_nCmdID);
  if (bSend)
    return ::SendMessage(hWnd, nMsg, wParam, lParam) != 0;
  return ::PostMessage(hWnd, nMsg, wParam, lParam) != FALSE;
}

// Usage statistics

UINT CExtCmdItem::GetUsageCount() const { return m_nUsageCounter; }

UINT CExtCmdItem::GetUsagePercent() const {
  const UINT nTotal = GetProfileTotalUsage();
  if (nTotal == 0)
    return 0;
  // Counters come from the registry and can be anything: counter x 100 must
  // not wrap, and a counter above the total still means "all of it".
  const ULONGLONG nPercent = ULONGLONG(m_nUsageCounter) * 100u / nTotal;
  return nPercent > 100u ? 100u : static_cast<UINT>(nPercent);
}

void CExtCmdItem::CountUse() {
  if (IsAlwaysVisible() || IsUsageTrackingOff())
    return;
  if (m_nUsageCounter != 0xFFFFFFFFu)
    ++m_nUsageCounter;
  if (m_pProfile == NULL)
    return;
  if (m_pProfile->m_nTotalUsage != 0xFFFFFFFFu)
    ++m_pProfile->m_nTotalUsage;
  OnUsageCounterOverflow();
}

void CExtCmdItem::ClearUsageCount() {
  if (IsAlwaysVisible() || IsUsageTrackingOff())
    return;
  m_nUsageCounter = 0;
}

void CExtCmdItem::OnUsageCounterOverflow() {
  if (m_pProfile == NULL || m_pProfile->m_nTotalUsage < 0xFFFFFFFEu)
    return;
  m_pProfile->m_nTotalUsage >>= 1;
  m_pProfile->ForEachItem(
      [](CExtCmdItem* pCmdItem) { pCmdItem->m_nUsageCounter >>= 1; });
}

UINT CExtCmdItem::GetProfileTotalUsage() const {
  return m_pProfile == NULL ? 0 : m_pProfile->m_nTotalUsage;
}

UINT CExtCmdItem::GetProfileRarelyUsedPercent() const {
  return m_pProfile == NULL ? 0 : m_pProfile->m_nRarelyUsedPercent;
}

void CExtCmdItem::SetProfileRarelyUsedPercent(UINT nPercent) {
  if (m_pProfile != NULL)
    m_pProfile->m_nRarelyUsedPercent = nPercent > 100u ? 100u : nPercent;
}

bool CExtCmdItem::IsRecentlyUsed() const {
  if (IsAlwaysVisible() || IsUsageTrackingOff() || GetStateFlag0x40() ||
      CExtCmdManager::IsSystemMenuCommandId(m_nCmdID))
    return false;
  return m_nUsageCounter != 0;
}

// Painter and system changes

void CExtCmdItem::HandlePaintManagerChanged() {
  if (m_pProfile == NULL)
    return;
  if (CExtCmdIcon* pIcon = m_pProfile->FindCommandIcon(m_nCmdID))
    pIcon->HandlePaintManagerChanged();
}

void CExtCmdItem::HandleSysColorChange(CExtPaintManager* pPM) {
  if (m_pProfile == NULL)
    return;
  if (CExtCmdIcon* pIcon = m_pProfile->FindCommandIcon(m_nCmdID))
    pIcon->GenerateDisabledImage(pPM);
}

void CExtCmdItem::HandleSettingChange(CExtPaintManager* pPM, UINT uFlags,
                                      LPCTSTR lpszSection) {
  if (m_pProfile == NULL)
    return;
  if (CExtCmdIcon* pIcon = m_pProfile->FindCommandIcon(m_nCmdID))
    pIcon->HandleSettingChange(pPM, static_cast<WPARAM>(uFlags),
                              reinterpret_cast<LPARAM>(lpszSection));
}

void CExtCmdItem::HandleDisplayChange(CExtPaintManager* pPM, INT nDepthBPP,
                                      INT nResolutionX, INT nResolutionY) {
  if (m_pProfile == NULL)
    return;
  if (CExtCmdIcon* pIcon = m_pProfile->FindCommandIcon(m_nCmdID))
    pIcon->HandleDisplayChange(pPM, nDepthBPP, nResolutionX, nResolutionY);
}

void CExtCmdItem::HandleThemeChanged(CExtPaintManager* pPM, WPARAM wParam,
                                     LPARAM lParam) {
  if (m_pProfile == NULL)
    return;
  if (CExtCmdIcon* pIcon = m_pProfile->FindCommandIcon(m_nCmdID))
    pIcon->HandleThemeChanged(pPM, wParam, lParam);
}

// Texts

void CExtCmdItem::GetDisplayTextCopy(CString& sText) const {
  if (!m_sMenuText.IsEmpty())
    sText = m_sMenuText;
  else if (!m_sTipTool.IsEmpty())
    sText = m_sTipTool;
  else if (!m_sToolbarText.IsEmpty())
    sText = m_sToolbarText;
  else
    sText.Empty();
}

CString CExtCmdItem::GetDisplayText() const {
  CString sText;
  GetDisplayTextCopy(sText);
  return sText;
}

CString CExtCmdItem::GetStatusText() const { return m_sTipStatus; }

// CExtCmdItemUI

CExtCmdItemUI::CExtCmdItemUI(CExtCmdItem* pCmdItem) : m_pCmdItem(pCmdItem) {
  m_nID = pCmdItem->m_nCmdID;
  m_pOther = NULL;
  m_nIndexMax = 0;
}

void CExtCmdItemUI::Enable(BOOL bOn) {
  m_bEnableChanged = TRUE;
  m_pCmdItem->SetEnabled(bOn != FALSE);
}

void CExtCmdItemUI::SetCheck(int nCheck) {
  if (nCheck == 0 || nCheck == 1)
    m_pCmdItem->SetChecked(nCheck != 0);
  else
    m_pCmdItem->SetIndeterminate(true);
}

void CExtCmdItemUI::SetRadio(BOOL bOn) { m_pCmdItem->SetRadioChecked(bOn != FALSE); }

void CExtCmdItemUI::SetText(LPCTSTR lpszText) {
  m_pCmdItem->m_sMenuText = lpszText == NULL ? _T("") : lpszText;
}
