#include "uilib/pickers/CExtColorDlg.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "classlib/AfxCore.h"
#include "classlib/CDC.h"
#include "classlib/CDataExchange.h"
#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "uilib/dialogs/CExtAnchorPresets.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace {

const UINT kLabelIds[CExtColorDlg::CHANNEL_COUNT] = {
    IDC_EXT_COLOR_LABEL_RED,  IDC_EXT_COLOR_LABEL_GREEN,   IDC_EXT_COLOR_LABEL_BLUE,
    IDC_EXT_COLOR_LABEL_CYAN, IDC_EXT_COLOR_LABEL_MAGENTA, IDC_EXT_COLOR_LABEL_YELLOW,
    IDC_EXT_COLOR_LABEL_HUE,  IDC_EXT_COLOR_LABEL_SATURATION, IDC_EXT_COLOR_LABEL_LIGHTNESS};
const UINT kEditIds[CExtColorDlg::CHANNEL_COUNT] = {
    IDC_EXT_COLOR_EDIT_RED,  IDC_EXT_COLOR_EDIT_GREEN,   IDC_EXT_COLOR_EDIT_BLUE,
    IDC_EXT_COLOR_EDIT_CYAN, IDC_EXT_COLOR_EDIT_MAGENTA, IDC_EXT_COLOR_EDIT_YELLOW,
    IDC_EXT_COLOR_EDIT_HUE,  IDC_EXT_COLOR_EDIT_SATURATION, IDC_EXT_COLOR_EDIT_LIGHTNESS};
const UINT kSpinIds[CExtColorDlg::CHANNEL_COUNT] = {
    IDC_EXT_COLOR_SPIN_RED,  IDC_EXT_COLOR_SPIN_GREEN,   IDC_EXT_COLOR_SPIN_BLUE,
    IDC_EXT_COLOR_SPIN_CYAN, IDC_EXT_COLOR_SPIN_MAGENTA, IDC_EXT_COLOR_SPIN_YELLOW,
    IDC_EXT_COLOR_SPIN_HUE,  IDC_EXT_COLOR_SPIN_SATURATION, IDC_EXT_COLOR_SPIN_LIGHTNESS};

void SetNumber(CWnd& wnd, int nValue) {
  CString str;
  str.Format("%d", nValue);
  wnd.SetWindowText(str);
}

int HslToEditValue(double value) { return std::min(255, int(value * 255.0 + 0.5)); }

double EditValueToHsl(long nValue) { return std::min((double(nValue) + 0.5) / 255.0, 1.0); }

// Puts the class library's resource handle back when the scope ends.
class ResourceHandleScope {
 public:
  explicit ResourceHandleScope(HINSTANCE hInstance) : m_hPrevious(AfxGetResourceHandle()) {
    AfxSetResourceHandle(hInstance);
  }
  ~ResourceHandleScope() { AfxSetResourceHandle(m_hPrevious); }
  ResourceHandleScope(const ResourceHandleScope&) = delete;
  ResourceHandleScope& operator=(const ResourceHandleScope&) = delete;

 private:
  HINSTANCE m_hPrevious;
};

}  // namespace

CExtColorDlg::CExtColorDlg(COLORREF clrInit, COLORREF clrNew, CWnd* pParent)
    : CExtNCW<CExtResizableDialog>(IDD_EXT_COLOR_DLG, pParent),
      m_clrInit(clrInit),
      m_clrNew(clrNew),
      m_bDialogInitComplete(false),
      m_bSyncingValues(false),
      m_hIcon(NULL),
      m_wndColorCtrl(0),
      m_wndColorDiff(CExtColorCtrl::MODE_COMPARISON) {
  m_hIcon = HICON(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_EXT_COLOR_DLG),
                               IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
}

CExtColorDlg::~CExtColorDlg() {
  if (m_hIcon != NULL)
    ::DestroyIcon(m_hIcon);
}

UINT CExtColorDlg::LabelId(int nChannel) { return kLabelIds[nChannel]; }
UINT CExtColorDlg::EditId(int nChannel) { return kEditIds[nChannel]; }
UINT CExtColorDlg::SpinId(int nChannel) { return kSpinIds[nChannel]; }

void CExtColorDlg::DoDataExchange(CDataExchange* pDX) {
  CExtNCW<CExtResizableDialog>::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXT_COLOR_LABEL_COLORS, m_labelColors);
  DDX_Control(pDX, IDC_EXT_COLOR_COMBO_MODE, m_wndComboMode);
  for (int i = 0; i < CHANNEL_COUNT; ++i) {
    DDX_Control(pDX, kLabelIds[i], m_arrLabels[i]);
    DDX_Control(pDX, kEditIds[i], m_arrEdits[i]);
    DDX_Control(pDX, kSpinIds[i], m_arrSpins[i]);
  }
  DDX_Control(pDX, IDC_EXT_COLOR_LABEL_NEW, m_labelNew);
  DDX_Control(pDX, IDC_EXT_COLOR_LABEL_CURRENT, m_labelCurrent);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

INT_PTR CExtColorDlg::DoModal() {
  m_bDialogInitComplete = false;
  const INT_PTR nResult = CExtNCW<CExtResizableDialog>::DoModal();
  m_bDialogInitComplete = false;
  return nResult;
}

BOOL CExtColorDlg::OnInitDialog() {
  m_bDialogInitComplete = false;
  if (!CExtNCW<CExtResizableDialog>::OnInitDialog())
    return FALSE;
  m_wndComboMode.ResetContent();
  for (int nMode = 0; nMode < CExtColorCtrl::MODE_COMPARISON; ++nMode)
    m_wndComboMode.AddString(CExtColorCtrl::GetModeName(nMode));
  if (m_hIcon != NULL) {
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
  }
  if (!m_strCaption.IsEmpty()) {
    CString strCaption = m_strCaption;
    if (strCaption.Find('\n', 1) >= 1)
      strCaption = strCaption.Mid(strCaption.ReverseFind('\n') + 1);
    if (!strCaption.IsEmpty())
      SetWindowText(strCaption);
  }
  m_wndColorCtrl.m_selClrs.m_clrCurrent = m_clrInit;
  m_wndColorCtrl.m_selClrs.m_clrPrev = m_clrInit;
  m_wndColorCtrl.m_selClrs.m_clrNew = m_clrNew;
  m_wndColorDiff.m_selClrs = {m_clrInit, m_clrInit, m_clrInit};
  m_wndComboMode.SetCurSel(m_wndColorCtrl.m_nMode);

  FitLabels();
  // The "Colors:" label stays at the left beside the combo box, which keeps
  // its left edge: moving it right with the other labels would put it over
  // the combo box.
  AnchorChildById(IDC_EXT_COLOR_LABEL_COLORS, ANCHOR_TOP_LEFT, ANCHOR_TOP_LEFT);
  AnchorChildById(IDC_EXT_COLOR_COMBO_MODE, ANCHOR_TOP_LEFT, ANCHOR_TOP_RIGHT);
  AnchorChildById(IDC_EXT_COLOR_PICKER, ANCHOR_TOP_LEFT, ANCHOR_BOTTOM_RIGHT);
  for (int i = 0; i < CHANNEL_COUNT; ++i) {
    AnchorChildById(kLabelIds[i], ANCHOR_TOP_RIGHT, ANCHOR_TOP_RIGHT);
    AnchorChildById(kEditIds[i], ANCHOR_TOP_RIGHT, ANCHOR_TOP_RIGHT);
    AnchorChildById(kSpinIds[i], ANCHOR_TOP_RIGHT, ANCHOR_TOP_RIGHT);
  }
  AnchorChildById(IDC_EXT_COLOR_LABEL_NEW, ANCHOR_TOP_RIGHT, ANCHOR_TOP_RIGHT);
  AnchorChildById(IDC_EXT_COLOR_LABEL_CURRENT, ANCHOR_TOP_RIGHT, ANCHOR_TOP_RIGHT);
  AnchorChildById(IDC_EXT_COLOR_PREVIEW, ANCHOR_TOP_RIGHT, ANCHOR_TOP_RIGHT);
  AnchorChildById(IDOK, ANCHOR_BOTTOM_LEFT, ANCHOR_BOTTOM_LEFT);
  AnchorChildById(IDCANCEL, ANCHOR_BOTTOM_LEFT, ANCHOR_BOTTOM_LEFT);
  SetGripperVisible(true);

  m_wndColorCtrl.SubclassDlgItem(IDC_EXT_COLOR_PICKER, this);
  m_wndColorDiff.SubclassDlgItem(IDC_EXT_COLOR_PREVIEW, this);
  for (CExtSpinWnd& spin : m_arrSpins)
    spin.SetRange32(0, 255);

  m_bDialogInitComplete = true;
  if (!m_bSyncingValues) {
    m_bSyncingValues = true;
    SyncToColor(m_wndColorCtrl.m_selClrs.m_clrNew, true, true, true);
    m_bSyncingValues = false;
  }
  m_wndColorDiff.SetNewColor(m_clrInit, false);
  return TRUE;
}

void CExtColorDlg::FitLabels() {
  // The template's places stand; only a text the screen font makes wider
  // than its label (as "Saturation" is in the wider substitute fonts) takes
  // what it needs.
  CWnd* pPicker = GetDlgItem(IDC_EXT_COLOR_PICKER);
  if (pPicker == NULL) return;
  CRect rcPicker;
  pPicker->GetWindowRect(&rcPicker);
  ScreenToClient(&rcPicker);
  const int nLeftmost = rcPicker.right + 1;
  std::vector<UINT> ids(std::begin(kLabelIds), std::end(kLabelIds));
  ids.push_back(IDC_EXT_COLOR_LABEL_NEW);
  ids.push_back(IDC_EXT_COLOR_LABEL_CURRENT);
  CClientDC dc(this);
  for (UINT nID : ids) {
    CWnd* pLabel = GetDlgItem(int(nID));
    if (pLabel == NULL) continue;
    CString strText;
    pLabel->GetWindowText(strText);
    CRect rcLabel;
    pLabel->GetWindowRect(&rcLabel);
    ScreenToClient(&rcLabel);
    CFont* pFont = pLabel->GetFont();
    CFont* pOldFont = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    CRect rcText(0, 0, 0, 0);
    dc.DrawText(strText, &rcText, DT_CALCRECT | DT_SINGLELINE);
    if (pOldFont != NULL) dc.SelectObject(pOldFont);
    const int nLeft = std::max(nLeftmost, int(rcLabel.right - rcText.Width()));
    if (nLeft >= rcLabel.left) continue;
    pLabel->SetWindowPos(NULL, nLeft, rcLabel.top, rcLabel.right - nLeft, rcLabel.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CExtColorDlg::SyncToColor(COLORREF clr, bool bRgb, bool bCmy, bool bHsl) {
  if (GetSafeHwnd() == NULL)
    return;
  if (bRgb) {
    SetNumber(m_arrEdits[CHANNEL_RED], GetRValue(clr));
    SetNumber(m_arrEdits[CHANNEL_GREEN], GetGValue(clr));
    SetNumber(m_arrEdits[CHANNEL_BLUE], GetBValue(clr));
  }
  if (bCmy) {
    const COLORREF cmy = CExtBitmap::InvertColor(clr);
    SetNumber(m_arrEdits[CHANNEL_CYAN], GetRValue(cmy));
    SetNumber(m_arrEdits[CHANNEL_MAGENTA], GetGValue(cmy));
    SetNumber(m_arrEdits[CHANNEL_YELLOW], GetBValue(cmy));
  }
  if (bHsl) {
    double hue = 0.0, saturation = 0.0, lightness = 0.0;
    CExtBitmap::RgbToHls(clr, &hue, &saturation, &lightness);
    SetNumber(m_arrEdits[CHANNEL_HUE], HslToEditValue(hue));
    SetNumber(m_arrEdits[CHANNEL_SATURATION], HslToEditValue(saturation));
    SetNumber(m_arrEdits[CHANNEL_LIGHTNESS], HslToEditValue(lightness));
  }
  if (m_wndColorCtrl.m_selClrs.m_clrNew != clr)
    m_wndColorCtrl.SetNewColor(clr, false);
  if (m_wndColorDiff.m_selClrs.m_clrNew != clr)
    m_wndColorDiff.SetNewColor(clr, false);
  m_clrNew = m_wndColorCtrl.m_selClrs.m_clrNew;
}

void CExtColorDlg::OnChannelEditChanged(int nFirst) {
  if (!m_bDialogInitComplete || m_bSyncingValues)
    return;
  CString strMessage;
  if (!g_ResourceManager->LoadStringById(strMessage, IDS_EXT_COLOR_RANGE))
    strMessage = "Value must be in range 0..255";
  m_bSyncingValues = true;
  ResourceHandleScope resources(AfxGetInstanceHandle());
  long values[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    CString strText;
    m_arrEdits[nFirst + i].GetWindowText(strText);
    values[i] = std::strtol(LPCSTR(strText), NULL, 10);
    if (values[i] < 0 || values[i] > 255) {
      AfxCoreMessageBox(strMessage, MB_OK);
      m_arrEdits[nFirst + i].SetFocus();
      m_bSyncingValues = false;
      return;
    }
  }
  switch (nFirst) {
    case CHANNEL_RED:
      SyncToColor(RGB(values[0], values[1], values[2]), false, true, true);
      break;
    case CHANNEL_CYAN:
      SyncToColor(CExtBitmap::InvertColor(RGB(values[0], values[1], values[2])), true, false,
                  true);
      break;
    case CHANNEL_HUE:
      SyncToColor(CExtBitmap::HlsToRgb(EditValueToHsl(values[0]), EditValueToHsl(values[2]),
                                       EditValueToHsl(values[1])),
                  true, true, false);
      break;
    default:
      break;
  }
  m_bSyncingValues = false;
}

void CExtColorDlg::OnModeSelected() {
  if (!m_bDialogInitComplete)
    return;
  const int nSel = m_wndComboMode.GetCurSel();
  if (nSel < 0)
    return;
  m_wndColorCtrl.ResetPickers();
  m_wndColorCtrl.m_nMode = nSel;
  m_wndColorCtrl.UpdateLayout(false);
  if (m_wndColorCtrl.GetSafeHwnd() != NULL) {
    m_wndColorCtrl.Invalidate(TRUE);
    m_wndColorCtrl.UpdateWindow();
  }
}

LRESULT CExtColorDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  if (message == CExtColorCtrl::g_nMsgColorChanged) {
    if (!m_bSyncingValues && lParam != 0) {
      const auto* pColors = reinterpret_cast<const CExtColorCtrl::selection_colors_t*>(lParam);
      m_bSyncingValues = true;
      SyncToColor(pColors->m_clrNew, true, true, true);
      m_bSyncingValues = false;
    }
    return 0;
  }
  switch (message) {
    case WM_CONTEXTMENU:
      return 0;
    case WM_SIZE: {
      const LRESULT lResult = CExtNCW<CExtResizableDialog>::WindowProc(message, wParam, lParam);
      Invalidate(TRUE);
      UpdateWindow();
      return lResult;
    }
    case WM_COMMAND: {
      const UINT nId = LOWORD(wParam), nCode = HIWORD(wParam);
      if (nId == IDC_EXT_COLOR_COMBO_MODE && nCode == CBN_SELENDOK) {
        OnModeSelected();
        return 0;
      }
      if (nCode == EN_CHANGE) {
        for (int i = 0; i < CHANNEL_COUNT; ++i)
          if (nId == kEditIds[i]) {
            OnChannelEditChanged(i - i % 3);
            return 0;
          }
      }
      break;
    }
    default:
      break;
  }
  return CExtNCW<CExtResizableDialog>::WindowProc(message, wParam, lParam);
}
