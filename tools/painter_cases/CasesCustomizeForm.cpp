// The controls of the customize form: the rows of the command list as the
// list draws them (a command, the selected one, one with an icon and the
// separator entry) and the hot-key field showing a key combination.

#include "tools/painter_cases/HostedControls.h"
#include "tools/painter_cases/PainterCases.h"

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeCommandListBox.h"
#include "uilib/customize/CExtCustomizeHotKeyWnd.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

typedef CExtCustomizeCmdTreeNode Node;

enum : int { kRowNormal, kRowSelected, kRowIcon, kRowSeparator };

const UINT kFirstCmdID = 0xE7D0;
const char* const kProfile = "gallery-customize-form";

// The list with three rows: a command, a command with an icon and the
// separator entry. Made once; NULL when a window cannot be made.
CExtCustomizeCommandListBox* CommandList() {
  static CExtCustomizeCommandListBox* s_pList = NULL;
  static bool s_bMade = false;
  if (s_bMade) return s_pList;
  s_bMade = true;
  CExtCustomizeCommandListBox* pList =
      painter_cases::MakeHostedControl<CExtCustomizeCommandListBox>(
          "LISTBOX", "", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 0, 160, 90);
  if (pList == NULL) return NULL;
  // The icons come from the profile of the list's window.
  if (!g_CmdManager->EnsureProfile(kProfile, ::GetParent(pList->m_hWnd))) return NULL;
  pList->m_strProfileName = kProfile;
  static const char* const texts[] = {"&Find...", "&Replace..."};
  static Node s_root;
  for (UINT i = 0; i < 2; ++i) {
    const UINT nCmdID = kFirstCmdID + i;
    CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(kProfile, nCmdID);
    if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(kProfile, nCmdID);
    if (pCmdItem == NULL) return NULL;
    pCmdItem->m_sMenuText = texts[i];
    Node* pNode = new Node(nCmdID, nCmdID);
    s_root.InsertChildAt(NULL, pNode);
    pList->AddNode(pNode);
  }
  g_CmdManager->AssignCommandIcon(kProfile, kFirstCmdID + 1, painter_cases::SampleIcon());
  pList->AddNode(NULL);
  // The rows measured as the list's owner would have them measured: the
  // icon column follows the widest row.
  for (int nRow = 0; nRow < pList->GetCount(); ++nRow) {
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_LISTBOX;
    mis.itemID = UINT(nRow);
    pList->MeasureItem(&mis);
  }
  s_pList = pList;
  return s_pList;
}

void PaintListRow(const Paint& p) {
  CExtCustomizeCommandListBox* pList = CommandList();
  if (pList == NULL) return p.CouldNotMake("the command list");
  const int nRow = p.nState == kRowIcon ? 1 : p.nState == kRowSeparator ? 2 : 0;
  painter_cases::PaintAtWindowOrigin(p, pList->m_hWnd, [&](const CRect& rc) {
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTBOX;
    dis.itemID = UINT(nRow);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = p.nState == kRowSelected ? UINT(ODS_SELECTED | ODS_FOCUS) : 0u;
    dis.hwndItem = pList->m_hWnd;
    dis.hDC = p.dc.GetSafeHdc();
    dis.rcItem = rc;
    pList->DrawItem(&dis);
  });
}

enum : int { kKeyEmpty, kKeyDefaultCtrl, kKeyCtrlShiftF5 };

CExtCustomizeHotKeyWnd* HotKeyField() {
  static CExtCustomizeHotKeyWnd* s_pField = NULL;
  static bool s_bMade = false;
  if (!s_bMade) {
    s_bMade = true;
    s_pField = painter_cases::MakeHostedControl<CExtCustomizeHotKeyWnd>(
        "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 0, 140, 22);
  }
  return s_pField;
}

void PaintHotKeyField(const Paint& p) {
  CExtCustomizeHotKeyWnd* pField = HotKeyField();
  if (pField == NULL) return p.CouldNotMake("the hot-key field");
  static const ACCEL chords[] = {
      {0, 0, 0}, {FVIRTKEY | FCONTROL, 'A', 0}, {FVIRTKEY | FCONTROL | FSHIFT, VK_F5, 0}};
  const int nState = p.nState >= 0 && p.nState <= kKeyCtrlShiftF5 ? p.nState : kKeyEmpty;
  if (nState == kKeyEmpty)
    pField->EmptyChord();
  else
    pField->SetChord(chords[nState]);
  painter_cases::PrintInto(p, pField, WM_PRINT, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
}

}  // namespace

PAINTER_CASES(CustomizeForm) {
  AddCase({"Customize form",
           "command list row",
           "CExtCustomizeCommandListBox::DrawItem",
           {"normal", "selected", "with icon", "separator"},
           CSize(150, 24),
           PaintListRow});
  AddCase({"Customize form",
           "hot-key field",
           "CExtCustomizeHotKeyWnd",
           {"empty", "Ctrl+A", "Ctrl+Shift+F5"},
           CSize(140, 22),
           PaintHotKeyField});
}
