// The button context menu of customize mode (reset, delete, rename, the
// button image through the clipboard, the icon editor and the stock images,
// the display style and the group), and the stock button images.
#include "uilib/customize/CExtCustomizeSite.h"

#include "classlib/CFrameWnd.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtIconEditDlg.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using Node = CExtCustomizeCmdTreeNode;

// The stock button images: six columns of seven rows of 16 x 16 cells,
// magenta transparent, their menu ids from 10000.
const UINT kPaletteFirstId = 10000;
const int kPaletteColumns = 6;
const int kPaletteRows = 7;
const int kPaletteCell = 16;
const COLORREF kMagenta = RGB(255, 0, 255);

// The display style each style command sets.
struct StyleCommand {
  UINT nCmdID;
  DWORD dwStyle;
};
const StyleCommand kStyleCommands[] = {
    {ID_EXT_BTN_STYLE_DEFAULT, 0},
    {ID_EXT_BTN_STYLE_TEXT_ONLY_ALWAYS, 2},
    {ID_EXT_BTN_STYLE_TEXT_ONLY_IN_MENUS, 1},
    {ID_EXT_BTN_STYLE_IMAGE_AND_TEXT, 3},
};
const UINT kImageCommands[] = {ID_EXT_BTN_COPY_IMAGE, ID_EXT_BTN_PASTE_IMAGE,
                               ID_EXT_BTN_EDIT_IMAGE, ID_EXT_BTN_CHANGE_IMAGE,
                               ID_EXT_BTN_RESET_IMAGE};
// The command state bit that makes the command's icon win over the node's.
const DWORD kStateCommandIconWins = 0x200;

// What owns the node: a tool bar, a bar button (with its bar) or a popup.
struct Owner {
  CExtToolControlBar* pBar = NULL;
  CExtBarButton* pButton = NULL;
  CExtPopupMenuWnd* pPopup = NULL;

  explicit Owner(CObject* pOwner) {
    if (pOwner == NULL) return;
    if (pOwner->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) {
      pBar = static_cast<CExtToolControlBar*>(pOwner);
    } else if (pOwner->IsKindOf(RUNTIME_CLASS(CExtBarButton))) {
      pButton = static_cast<CExtBarButton*>(pOwner);
      pBar = pButton->GetBarOf();
    } else if (pOwner->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) {
      pPopup = static_cast<CExtPopupMenuWnd*>(pOwner);
    }
  }
  bool IsToolbarSide() const { return pBar != NULL || pButton != NULL; }
  bool IsLivePopup() const { return pPopup != NULL && ::IsWindow(pPopup->GetSafeHwnd()); }
};

// The command's own icon, NULL when it has none.
const CExtCmdIcon* CommandIcon(const CExtCmdItem* pCmdItem) {
  if (pCmdItem == NULL || pCmdItem->m_pProfile == NULL || pCmdItem->m_nIconIdx < 0) return NULL;
  const CExtCmdIcon* pIcon = pCmdItem->m_pProfile->FindCommandIcon(pCmdItem->m_nCmdID);
  return pIcon != NULL && !pIcon->IsEmpty() ? pIcon : NULL;
}

// The image the button shows: the node's own icon, else the command's;
// NULL when there is none.
const CExtCmdIcon* ButtonImage(const Node* pNode, const CExtCmdItem* pCmdItem) {
  if (pCmdItem != NULL && (pCmdItem->m_dwStateFlags & kStateCommandIconWins) != 0)
    return CommandIcon(pCmdItem);
  if (!pNode->GetIcon().IsEmpty()) return &pNode->GetIcon();
  return CommandIcon(pCmdItem);
}

// The cell of the bitmap as an icon, the transparent colour (unless -1)
// made clear; false (and the icon empty) when the cell lies outside.
bool CutIcon(const CExtBitmap& bmp, const RECT& rcCell, COLORREF clrTransparent,
             CExtCmdIcon& icon) {
  icon.Empty();
  if (!icon.m_imageNormal.CopyAreaFrom(bmp, &rcCell) || icon.m_imageNormal.IsEmpty()) {
    icon.Empty();
    return false;
  }
  if (clrTransparent != COLORREF(-1) && icon.m_imageNormal.Make32BitsPerPixel())
    icon.m_imageNormal.ReplaceColorRange(clrTransparent, 0, 0);
  icon.OnImagesChanged();
  return !icon.IsEmpty();
}

// Opens the clipboard for the scope.
class ClipboardScope {
 public:
  explicit ClipboardScope(HWND hWnd) : m_bOpen(::OpenClipboard(hWnd) != FALSE) {}
  ~ClipboardScope() {
    if (m_bOpen) ::CloseClipboard();
  }
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;
  bool IsOpen() const { return m_bOpen; }

 private:
  bool m_bOpen;
};

// The clipboard's picture cut to the size from its top left corner with
// magenta transparent; false (and the icon empty) when the clipboard holds
// no picture, cannot be opened, or holds one smaller than the size. The
// picture may come from any program: it is read through the library's
// bitmap reader, which checks the block against its size.
bool IconFromClipboard(HWND hWnd, const CSize& size, CExtCmdIcon& icon) {
  icon.Empty();
  if (size.cx <= 0 || size.cy <= 0) return false;
  if (!::IsClipboardFormatAvailable(CF_BITMAP) && !::IsClipboardFormatAvailable(CF_DIB))
    return false;
  ClipboardScope clipboard(hWnd);
  if (!clipboard.IsOpen()) return false;
  CExtBitmap bitmap;
  if (!ReadClipboardDib(bitmap)) return false;
  const CSize sizeClip = bitmap.GetSize();
  if (sizeClip.cx < size.cx || sizeClip.cy < size.cy) return false;
  return CutIcon(bitmap, CRect(0, 0, size.cx, size.cy), kMagenta, icon);
}

// Puts the icon on the clipboard as a device-independent bitmap, its
// transparent pixels magenta so that pasting it back keeps them clear.
bool IconToClipboard(HWND hWnd, const CExtCmdIcon& icon) {
  const CSize size = icon.GetSize();
  if (icon.IsEmpty() || size.cx <= 0 || size.cy <= 0) return false;
  CExtBitmap image;
  image.AssignFrom(icon.m_imageNormal);
  if (image.IsEmpty() || !image.Make32BitsPerPixel()) return false;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD px = {};
      if (!image.GetPixelColor(x, y, px)) return false;
      const int a = px.rgbReserved;
      // Straight alpha over magenta; a clear pixel becomes magenta itself.
      const RGBQUAD over = {BYTE((px.rgbBlue * a + 255 * (255 - a)) / 255),
                            BYTE((px.rgbGreen * a) / 255),
                            BYTE((px.rgbRed * a + 255 * (255 - a)) / 255), 255};
      image.SetPixelColor(x, y, over, true, true, true, true);
    }
  }
  HBITMAP hBitmap = image.CreateDeviceBitmap(false);
  if (hBitmap == NULL) return false;
  HGLOBAL hDib = DeviceBitmapToDib(hBitmap);
  ::DeleteObject(hBitmap);
  if (hDib == NULL) return false;
  ClipboardScope clipboard(hWnd);
  if (!clipboard.IsOpen() || !::EmptyClipboard() || ::SetClipboardData(CF_DIB, hDib) == NULL) {
    ::GlobalFree(hDib);
    return false;
  }
  return true;
}

// The style and group commands lay the owner bar's frame out again.
void RelayoutOwnerBar(const Owner& owner) {
  CExtToolControlBar* pBar = owner.pBar;
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd())) return;
  CFrameWnd* pFrame = pBar->GetDockSiteFrame();
  if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return;
  pFrame->RecalcLayout();
  pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void EnableCommand(CExtPopupMenuWnd* pPopup, UINT nCmdID, bool bEnable) {
  const INT nIndex = pPopup->FindItemByCmdID(nCmdID);
  if (nIndex >= 0) pPopup->EnableItem(nIndex, bEnable);
}

}  // namespace

// The stock button images -------------------------------------------------------------------

void CExtCustomizeSite::GetButtonImagePalette(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                              CExtCmdItem*, CExtToolControlBar*, UINT& nFirstID,
                                              CExtBitmap& bmpPalette, CSize& sizeCount,
                                              CSize& sizeCell, COLORREF& clrTransparent) {
  nFirstID = kPaletteFirstId;
  sizeCount = CSize(kPaletteColumns, kPaletteRows);
  sizeCell = CSize(kPaletteCell, kPaletteCell);
  clrTransparent = kMagenta;
  if (m_bmpButtonImagePalette.IsEmpty() &&
      g_ResourceManager->LoadBitmapById(m_bmpButtonImagePalette, IDB_EXT_BUTTON_IMAGE_PALETTE) &&
      !m_bmpButtonImagePalette.IsEmpty() && m_bmpButtonImagePalette.Make32BitsPerPixel())
    m_bmpButtonImagePalette.ReplaceColorRange(kMagenta, 0, 0);
  bmpPalette.AssignFrom(m_bmpButtonImagePalette);
}

INT_PTR CExtCustomizeSite::EditButtonImage(CExtCmdIcon& icon, CWnd* pParent,
                                           LPCTSTR lpszCaption) {
  return CExtIconEditDlg::EditIcon(icon, pParent, lpszCaption);
}

// The button context menu ---------------------------------------------------------------------

bool CExtCustomizeSite::OnButtonContextCommand(Node* pNodeActive, Node* pNodeBasic,
                                               CExtCmdItem* pCmdItem, bool& bDeleted,
                                               bool bCanBeginGroup, CObject* pOwner) {
  bDeleted = false;
  // The node edited is the one the button shows, and the node it was made
  // from is what "Reset" brings back: changing the bar's initial tree (the
  // first node a bar hands in is its active one) would leave the button as
  // it was.
  Node* pNode = pNodeActive != NULL ? pNodeActive : pNodeBasic;
  Node* pReference = pNodeActive != NULL && pNodeBasic != pNodeActive ? pNodeBasic : NULL;
  if (pNode == NULL || m_pFrame == NULL || !::IsWindow(m_pFrame->GetSafeHwnd())) return false;
  if (pReference == NULL && (pNode->GetFlags() & Node::FLAG_POPUP) != 0) {
    pReference = FindPopupNodeByCmdId(pNode->GetCmdId(false));
    if (pReference == pNode || (pReference != NULL && pNode->IsAncestorOf(pReference)))
      pReference = NULL;
  }
  const Owner owner(pOwner);
  const HWND hWndFrame = m_pFrame->GetSafeHwnd();
  HWND hWndReceiver = GetCustomizeFormHwnd();
  if (hWndReceiver == NULL || g_CmdManager->FindProfileNameOfWindow(hWndReceiver) == NULL)
    hWndReceiver = hWndFrame;
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(hWndFrame);
  if (lpszProfile == NULL ||
      !g_CmdManager->LoadCommandsFromMenuResource(lpszProfile, IDR_EXT_MENU_CUSTOMIZE_BUTTON))
    return false;

  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->LoadMenuResource(hWndReceiver, IDR_EXT_MENU_CUSTOMIZE_BUTTON)) {
    delete pPopup;
    return false;
  }

  // The name field.
  const CString strNameBefore =
      owner.IsToolbarSide() ? pNode->GetToolbarText(pCmdItem, true) : pNode->GetMenuText(pCmdItem);
  CString strName = strNameBefore;
  const INT nNameItem = pPopup->FindItemByCmdID(ID_EXT_BTN_NAME);
  if (nNameItem >= 0) {
    CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nNameItem);
    mi.SetInplaceEdit(&strName, NULL, NULL, NULL, 0, 100);
    mi.EnableInplaceEdit(true);
    mi.Enable(true);
    mi.MeasureItem();
  }
  for (INT i = 0; i < pPopup->GetItemCount(); ++i) pPopup->EnableItem(i, true);

  // The image and style items.
  CExtCmdIcon iconPaste;
  const CExtCmdIcon* pImage = ButtonImage(pNode, pCmdItem);
  // Whether the node has an image asks for one whatever the display style:
  // the node's own check answers no for a text-only style, and a button
  // set to "Text Only (Always)" could then never get its image back.
  const bool bHasImage = (pNode->GetFlags() & Node::FLAG_ANY_FIELD) == 0 && pImage != NULL;
  if (!bHasImage) {
    for (UINT nCmdID : kImageCommands) EnableCommand(pPopup, nCmdID, false);
    for (const StyleCommand& style : kStyleCommands) EnableCommand(pPopup, style.nCmdID, false);
  } else if ((pCmdItem != NULL && (pCmdItem->m_dwStateFlags & kStateCommandIconWins) != 0) ||
             (pNode->GetFlags() & Node::FLAG_AUTO_CHANGE) != 0) {
    for (UINT nCmdID : kImageCommands) EnableCommand(pPopup, nCmdID, false);
  } else {
    if (pImage == NULL) EnableCommand(pPopup, ID_EXT_BTN_COPY_IMAGE, false);
    if (pImage == NULL || !IconFromClipboard(hWndFrame, pImage->GetSize(), iconPaste))
      EnableCommand(pPopup, ID_EXT_BTN_PASTE_IMAGE, false);
  }
  const INT nGroupItem = pPopup->FindItemByCmdID(ID_EXT_BTN_BEGIN_GROUP);
  if (nGroupItem >= 0) {
    pPopup->EnableItem(nGroupItem, bCanBeginGroup);
    pPopup->GetItemAt(nGroupItem).Check((pNode->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0);
  }
  const DWORD dwStyleBefore = pNode->GetFlags() & Node::FLAG_DISPLAY_STYLE_MASK;
  for (const StyleCommand& style : kStyleCommands) {
    const INT nIndex = pPopup->FindItemByCmdID(style.nCmdID);
    if (nIndex < 0 || style.dwStyle != dwStyleBefore) continue;
    pPopup->GetItemAt(nIndex).SetRadio(true);
  }

  // The stock images, six to a row.
  UINT nFirstID = 0;
  CExtBitmap bmpPalette;
  CSize sizeCount(0, 0), sizeCell(0, 0);
  COLORREF clrTransparent = COLORREF(-1);
  GetButtonImagePalette(owner.pButton, pNode, pCmdItem, owner.pBar, nFirstID, bmpPalette,
                        sizeCount, sizeCell, clrTransparent);
  const INT nChangeItem = pPopup->FindItemByCmdID(ID_EXT_BTN_CHANGE_IMAGE);
  const int nPaletteCount = sizeCount.cx * sizeCount.cy;
  if (nChangeItem >= 0 && !bmpPalette.IsEmpty() && sizeCount.cx > 0 && sizeCount.cy > 0 &&
      sizeCell.cx > 0 && sizeCell.cy > 0 && nFirstID > 0 &&
      pPopup->IsItemEnabled(nChangeItem)) {
    CExtPopupMenuWnd* pSub = new CExtPopupMenuWnd;
    pSub->SetTrackFlags(CExtPopupMenuWnd::TMF_ROW_LAYOUT);
    for (int nImage = 0; nImage < nPaletteCount; ++nImage) {
      const CRect rcCell(nImage * sizeCell.cx, 0, (nImage + 1) * sizeCell.cx, sizeCell.cy);
      CExtCmdIcon iconCell;
      if (!CutIcon(bmpPalette, rcCell, clrTransparent, iconCell) ||
          !pSub->InsertItemDirect(nFirstID + UINT(nImage), -1, "", NULL, &iconCell, 0,
                                  hWndReceiver))
        break;
      if ((nImage + 1) % sizeCount.cx == 0) pSub->SetItemRowEnd(pSub->GetItemCount() - 1);
    }
    const CString strText = pPopup->GetItemText(nChangeItem);
    if (pSub->GetItemCount() == 0 || !pPopup->RemoveItem(nChangeItem) ||
        !pPopup->InsertSubMenu(pSub, nChangeItem, strText))
      delete pSub;
  }

  // The menu runs at the cursor and only reports the command.
  POINT ptCursor = {0, 0};
  ::GetCursorPos(&ptCursor);
  if (owner.pPopup != NULL) ::SetForegroundWindow(hWndFrame);
  UINT nCmdID = 0;
  const DWORD dwTrackFlags = CExtPopupMenuWnd::TMF_DO_MODAL | CExtPopupMenuWnd::TMF_NO_CMD_UI |
                             CExtPopupMenuWnd::TMF_NO_UPDATE_CMD_UI |
                             CExtPopupMenuWnd::TMF_SHOW_ALL;
  if (!pPopup->TrackAtPoint(dwTrackFlags, ptCursor.x, ptCursor.y, NULL, NULL, NULL, &nCmdID)) {
    delete pPopup;
    return false;
  }

  // The name changes even when no command was chosen.
  const bool bRenamed = strName != strNameBefore;
  if (bRenamed) {
    if (owner.IsToolbarSide())
      pNode->SetToolbarText(strName);
    else
      pNode->SetMenuText(strName);
  }
  if (!::IsWindow(hWndFrame)) return bRenamed;
  const UINT nNodeCmdID = pNode->GetCmdId(false);
  if (nCmdID >= nFirstID && nFirstID > 0 && nCmdID < nFirstID + UINT(nPaletteCount)) {
    // A stock image becomes the node's own image.
    const int nImage = int(nCmdID - nFirstID);
    const CRect rcCell(nImage * sizeCell.cx, 0, (nImage + 1) * sizeCell.cx, sizeCell.cy);
    CExtCmdIcon iconCell;
    if (!CutIcon(bmpPalette, rcCell, clrTransparent, iconCell)) return bRenamed;
    pNode->GetIcon().AssignFrom(iconCell);
    InvalidateButtonsOfNode(nNodeCmdID, true);
    return true;
  }
  switch (nCmdID) {
    case 0:
      if (bRenamed) InvalidateButtonsOfNode(nNodeCmdID, true);
      return bRenamed;
    case ID_EXT_BTN_RESET:
      if (pReference != NULL) {
        if (!owner.IsLivePopup()) SetCustomizePopupsState(-2);
        pNode->AssignFrom(pReference);
      } else {
        pNode->InitFromCmdItem(pCmdItem);
        pNode->ModifyFlags(0, Node::FLAG_DISPLAY_STYLE_MASK);
      }
      InvalidateButtonsOfNode(pNode->GetCmdId(false), true);
      return true;
    case ID_EXT_BTN_DELETE:
      bDeleted = true;
      return true;
    case ID_EXT_BTN_COPY_IMAGE:
      if (pImage != NULL) IconToClipboard(hWndFrame, *pImage);
      return true;
    case ID_EXT_BTN_PASTE_IMAGE:
      if (!iconPaste.IsEmpty()) {
        pNode->GetIcon().AssignFrom(iconPaste);
        InvalidateButtonsOfNode(nNodeCmdID, true);
      }
      return true;
    case ID_EXT_BTN_RESET_IMAGE:
      pNode->ResetIcon();
      InvalidateButtonsOfNode(nNodeCmdID, true);
      return true;
    case ID_EXT_BTN_EDIT_IMAGE: {
      if (pImage == NULL) return true;
      CExtCmdIcon icon(*pImage);
      CWnd* pParent = owner.IsLivePopup() ? static_cast<CWnd*>(owner.pPopup)
                                          : CWnd::FromHandle(GetCustomizeFormHwnd() != NULL
                                                                 ? GetCustomizeFormHwnd()
                                                                 : hWndFrame);
      CString strCaption;
      if (!g_ResourceManager->LoadStringById(strCaption, IDS_EXT_BUTTON_EDITOR))
        strCaption = "Button Editor";
      const HWND hWndPrimary = m_hWndPopupPrimary;
      if (hWndPrimary != NULL && ::IsWindow(hWndPrimary)) ::ShowWindow(hWndPrimary, SW_SHOWNA);
      const INT_PTR nResult = EditButtonImage(icon, pParent, strCaption);
      if (hWndPrimary != NULL && ::IsWindow(hWndPrimary)) ::ShowWindow(hWndPrimary, SW_SHOW);
      if (nResult == IDOK && ::IsWindow(hWndFrame)) {
        pNode->GetIcon().AssignFrom(icon);
        InvalidateButtonsOfNode(nNodeCmdID, true);
      }
      return true;
    }
    case ID_EXT_BTN_CHANGE_IMAGE:
      InvalidateButtonsOfNode(nNodeCmdID, true);
      return true;
    case ID_EXT_BTN_BEGIN_GROUP:
      if ((pNode->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0)
        pNode->ModifyFlags(0, Node::FLAG_BEGIN_GROUP);
      else
        pNode->ModifyFlags(Node::FLAG_BEGIN_GROUP);
      RelayoutOwnerBar(owner);
      return true;
    default:
      break;
  }
  for (const StyleCommand& style : kStyleCommands) {
    if (style.nCmdID != nCmdID) continue;
    // The style already set is no change: the caller then lays nothing out
    // again either.
    if (style.dwStyle == dwStyleBefore) return bRenamed;
    pNode->ModifyFlags(style.dwStyle, Node::FLAG_DISPLAY_STYLE_MASK & ~style.dwStyle);
    RelayoutOwnerBar(owner);
    return true;
  }
  return bRenamed;
}
