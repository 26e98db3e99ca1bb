#include "tools/showcase/CRibbonFrame.h"

#include "tools/showcase/ShowcaseCommands.h"
#include "tools/showcase/ShowcaseIds.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonNode.h"

const char CRibbonFrame::kProfile[] = "Showcase-ribbon-frame";

BEGIN_MESSAGE_MAP(CRibbonFrame, CExtNCW<CFrameWnd>)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  // The ribbon's commands only say what they would do.
  ON_COMMAND_RANGE(ID_SC_NEW, ID_SC_NEW_TABLE, OnRibbonCommand)
END_MESSAGE_MAP()

CRibbonFrame::CRibbonFrame() = default;
CRibbonFrame::~CRibbonFrame() = default;

bool CRibbonFrame::CreateFrame(const RECT& rc) {
  return Create(NULL, "Document - Showcase Ribbon Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rc) != FALSE;
}

int CRibbonFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CExtNCW<CFrameWnd>::OnCreate(lpCreateStruct) == -1) return -1;
  // The ribbon reads its commands' texts and tips from the frame's profile;
  // its buttons' pictures come with the ribbon's nodes.
  if (!showcase::SetUpCommandProfile(kProfile, m_hWnd)) return -1;
  if (!CreateRibbonBar()) return -1;
  // The document: a plain themed edit as the frame's view.
  if (!m_wndDocument.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL,
                            CRect(0, 0, 100, 100), this, AFX_IDW_PANE_FIRST))
    return -1;
  ApplyStyle(CShowcaseRibbonBar::Styles()[0]);
  m_wndDocument.SetWindowText(
      "Narrow this frame: the ribbon's groups shrink, rightmost first, and then collapse into "
      "single buttons that open the group in a popup.");
  return 0;
}

bool CRibbonFrame::CreateRibbonBar() {
  if (!m_wndRibbonBar.Create("Ribbon", this, ID_SC_RIBBON_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP)) return false;
  m_pRibbonTree = CShowcaseRibbonBar::BuildRibbonTree();
  if (!m_wndRibbonBar.SetButtonsFromNode(m_pRibbonTree.get())) return false;
  return CreateFileButtonPicture();
}

bool CRibbonFrame::CreateFileButtonPicture() {
  // The File button shows the program's mark; the bar made the button from
  // the File node.
  CExtRibbonButtonFile* pFile = m_wndRibbonBar.GetFileButton();
  if (pFile == NULL) return false;
  return showcase::LoadPicture(showcase::kPictureLogo, 24, pFile->m_iconFile);
}

void CRibbonFrame::ApplyStyle(const CShowcaseRibbonBar::DocumentStyle& style) {
  // The new font is made before the old one goes: the edit holds the old
  // one until it is given the new.
  LOGFONT lf = {};
  ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  CClientDC dc(this);
  lf.lfHeight = -::MulDiv(style.nPoints, dc.GetDeviceCaps(LOGPIXELSY), 72);
  lf.lfWeight = style.nWeight;
  lf.lfItalic = style.bItalic ? TRUE : FALSE;
  CFont font;
  if (!font.CreateFontIndirect(&lf)) return;
  m_wndDocument.SetFont(&font);
  m_fontStyle.DeleteObject();
  m_fontStyle.Attach(font.Detach());
  m_sStyleName = style.pszName;
}

void CRibbonFrame::OpenDocument(const CString& sName) {
  m_wndDocument.SetWindowText("Opening " + sName + " ...");
}

void CRibbonFrame::OnClose() {
  // The docking frame is the program's main window: closing this one only
  // hides it, and View > Ribbon Frame there shows it again.
  ShowWindow(SW_HIDE);
}

void CRibbonFrame::OnRibbonCommand(UINT nID) {
  // A program would run the command here; the showcase says which it was.
  CExtCmdItem* pCmd = g_CmdManager->FindCommand(kProfile, nID);
  if (pCmd != NULL && !pCmd->m_sTipStatus.IsEmpty()) m_wndDocument.SetWindowText(pCmd->m_sTipStatus);
}
