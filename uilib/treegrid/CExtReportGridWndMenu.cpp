// CExtReportGridWnd: the header menu. Its commands live in the grid's own
// command profile, bound to the grid's window, so the menu's update pass and
// its commands reach the grid's handlers; the column they act on is the one
// the menu was last opened for.
#include "uilib/treegrid/CExtReportGridWnd.h"

#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtCmdProfile.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/TreeGridCast.h"

namespace {

// The commands that get the images of the bitmap strip, in strip order.
const UINT kImageCommands[] = {ID_EXT_REPORT_SORT_ASCENDING, ID_EXT_REPORT_SORT_DESCENDING, ID_EXT_REPORT_GROUP_BY,
                               ID_EXT_REPORT_GROUP_BY_BOX, ID_EXT_REPORT_FIELD_CHOOSER};
const int kImageSize = 16;
const COLORREF kImageKey = RGB(255, 0, 255);

// The horizontal alignment each Alignment item sets (cell style bits 0-1).
DWORD AlignmentOf(UINT nID) {
  switch (nID) {
    case ID_EXT_REPORT_ALIGN_LEFT:
      return 1;
    case ID_EXT_REPORT_ALIGN_CENTER:
      return 3;
    case ID_EXT_REPORT_ALIGN_RIGHT:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

bool CExtReportGridWnd::RegisterMenuCommands() {
  if (GetSafeHwnd() == NULL) return false;
  LPCTSTR sProfile = m_strCommandProfileName;
  if (!g_CmdManager->EnsureProfile(sProfile, m_hWnd)) return false;
  if (!g_CmdManager->LoadCommandsFromMenuResource(sProfile, IDR_EXT_MENU_REPORT_HEADER)) return false;
  CExtBitmap bmpImages;
  if (g_ResourceManager->LoadBitmapById(bmpImages, IDB_EXT_REPORT_HEADER_MENU) && !bmpImages.IsEmpty()) {
    for (int i = 0; i < int(sizeof(kImageCommands) / sizeof(kImageCommands[0])); ++i) {
      const CRect rcCell(i * kImageSize, 0, (i + 1) * kImageSize, kImageSize);
      g_CmdManager->AssignCommandIconFromBitmap(sProfile, kImageCommands[i], bmpImages, kImageKey, &rcCell);
    }
  }
  // The grid's commands are never treated as rarely used.
  if (CExtCmdProfile* pProfile = g_CmdManager->FindProfile(sProfile))
    pProfile->ForEachItem([](CExtCmdItem* pCmdItem) { pCmdItem->SetAlwaysVisible(true); });
  return true;
}

void CExtReportGridWnd::UnregisterMenuCommands() {
  if (g_CmdManager->FindProfile(m_strCommandProfileName) != NULL)
    g_CmdManager->DeleteProfile(m_strCommandProfileName, true);
}

bool CExtReportGridWnd::ShowHeaderContextMenu(CWnd* pWndSource, CExtReportGridColumn* pColumn,
                                              const POINT& ptScreen, const RECT*, const RECT*,
                                              DWORD dwTrackFlags) {
  if ((GetReportStyle() & REPORT_STYLE_HEADER_MENU) == 0 || GetSafeHwnd() == NULL) return false;
  CExtPopupMenuWnd* pPopup = NULL;
  try {
    pPopup = new CExtPopupMenuWnd;
    DWORD dwFlags = dwTrackFlags;
    if (!OnPrepareHeaderMenu(pPopup, pWndSource, pColumn, &dwFlags)) {
      delete pPopup;
      return false;
    }
    m_pContextMenuColumn = pColumn;
    if (!pPopup->TrackAtPoint(dwFlags, ptScreen.x, ptScreen.y, NULL, this)) {
      delete pPopup;
      return false;
    }
    return true;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  delete pPopup;
  return false;
}

bool CExtReportGridWnd::OnPrepareHeaderMenu(CExtPopupMenuWnd* pPopup, CWnd*, CExtReportGridColumn*, DWORD*) {
  if (pPopup == NULL || GetSafeHwnd() == NULL) return false;
  if (!pPopup->LoadMenuResource(m_hWnd, IDR_EXT_MENU_REPORT_HEADER)) return false;
  const INT nColumnsItem = pPopup->FindItemByCmdID(ID_EXT_REPORT_COLUMNS);
  if (nColumnsItem >= 0) {
    const CString strText = pPopup->GetItemText(nColumnsItem);
    pPopup->RemoveItem(nColumnsItem);
    if ((GetReportStyle() & REPORT_STYLE_COLUMNS_SUBMENU) != 0) {
      CExtPopupMenuWnd* pColumns = new CExtPopupMenuWnd;
      UINT nNextId = UINT(m_nColumnsMenuFirstId);
      POSITION pos = FindFirstColumnPos(NULL, true, true);
      while (pos != NULL) {
        CExtReportGridColumn* pColumn = FindNextColumn(pos, NULL, true, true);
        if (!pColumn->IsListedInColumnsMenu()) continue;
        const INT nOrderPos = GetReportSortOrder().Find(pColumn);
        if (nOrderPos >= 0 && nOrderPos < GetReportSortOrder().GetGroupCount()) continue;
        const UINT nId = nNextId++;
        pColumn->SetMenuCommandId(nId);
        const CString strName = pColumn->GetColumnName();
        INT nAt = 0;
        while (nAt < pColumns->GetItemCount() && pColumns->GetItemText(nAt).Compare(strName) <= 0) ++nAt;
        if (!pColumns->InsertItemDirect(nId, nAt, strName, NULL, NULL, 0, m_hWnd)) {
          delete pColumns;
          return false;
        }
        CExtPopupMenuWnd::MENUITEMDATA& mi = pColumns->GetItemAt(nAt);
        mi.SetClickCallback(&CExtReportGridWnd::ColumnsMenuItemClicked);
        mi.SetCheckBoxChecked(pColumn->IsActiveFlag());
      }
      if (!pPopup->InsertSubMenu(pColumns, nColumnsItem, strText)) {
        delete pColumns;
        return false;
      }
    }
  }
  const INT nArrangeItem = pPopup->FindItemByCmdID(ID_EXT_REPORT_ARRANGE_BY);
  if (nArrangeItem >= 0) pPopup->RemoveItem(nArrangeItem);
  if (pPopup->GetItemCount() > 0 && pPopup->GetItemAt(0).IsSeparator()) pPopup->RemoveItem(0);
  return true;
}

bool CExtReportGridWnd::ColumnsMenuItemClicked(CExtPopupMenuWnd* pPopup, CExtPopupMenuWnd::MENUITEMDATA* pItem) {
  // Called from the menu's input handling: nothing may escape.
  try {
    const bool bWasChecked = pItem->IsCheckBoxChecked();
    pItem->SetCheckBoxChecked(!bWasChecked);
    HWND hWndGrid = pItem->GetCmdReceiver() != NULL ? pItem->GetCmdReceiver() : pPopup->GetCmdReceiverHWND();
    CExtReportGridWnd* pGrid = TREEGRID_DOWNCAST(CExtReportGridWnd, CWnd::FromHandlePermanent(hWndGrid));
    if (pGrid == NULL) return true;
    // The item names its column by the command id the menu gave it (menu
    // items carry no user data here).
    POSITION pos = pGrid->FindFirstColumnPos(NULL, true, true);
    while (pos != NULL) {
      CExtReportGridColumn* pColumn = pGrid->FindNextColumn(pos, NULL, true, true);
      if (pColumn->GetMenuCommandId() != pItem->GetCmdID()) continue;
      // By pointer: names may repeat within a category.
      pGrid->ActivateColumnCell(pColumn, !bWasChecked, -1, false);
      break;
    }
    pGrid->m_nReportState |= REPORT_STATE_LAYOUT_ON_MENU_CLOSE;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return true;
}

void CExtReportGridWnd::OnUpdateHeaderMenuCommand(CCmdUI* pCmdUI, UINT nID) {
  CExtReportGridColumn* pColumn = IsOwnColumn(m_pContextMenuColumn) ? m_pContextMenuColumn : NULL;
  CExtReportGridSortOrder& order = GetReportSortOrder();
  const INT nPos = pColumn != NULL ? order.Find(pColumn) : -1;
  const bool bGroupColumn = nPos >= 0 && nPos < order.GetGroupCount();
  switch (nID) {
    case ID_EXT_REPORT_SORT_ASCENDING:
    case ID_EXT_REPORT_SORT_DESCENDING: {
      pCmdUI->Enable(pColumn != NULL && pColumn->CanSortBy());
      bool bAscending = false;
      order.GetAt(nPos, &bAscending);
      pCmdUI->SetRadio(nPos >= 0 && bAscending == (nID == ID_EXT_REPORT_SORT_ASCENDING));
      break;
    }
    case ID_EXT_REPORT_GROUP_BY:
      // A group column at the limit stays enabled, so that it can be
      // ungrouped from the menu (a disabled command is never delivered).
      pCmdUI->Enable(pColumn != NULL && pColumn->CanGroupBy() &&
                     (bGroupColumn || order.GetGroupCount() < GetMaxGroupColumns()));
      pCmdUI->SetCheck(bGroupColumn ? 1 : 0);
      break;
    case ID_EXT_REPORT_GROUP_BY_BOX:
      pCmdUI->Enable(TRUE);
      pCmdUI->SetCheck(IsGroupAreaVisible() ? 1 : 0);
      break;
    case ID_EXT_REPORT_FIELD_CHOOSER:
      pCmdUI->Enable(TRUE);
      pCmdUI->SetCheck(IsColumnChooserVisible() ? 1 : 0);
      break;
    case ID_EXT_REPORT_REMOVE_COLUMN:
      pCmdUI->Enable(pColumn != NULL && (pColumn->IsActiveFlag() || nPos >= 0));
      break;
    case ID_EXT_REPORT_ALIGN_LEFT:
    case ID_EXT_REPORT_ALIGN_CENTER:
    case ID_EXT_REPORT_ALIGN_RIGHT:
    case ID_EXT_REPORT_ALIGN_BY_TYPE:
      pCmdUI->Enable(pColumn != NULL && pColumn->IsAlignmentChangeable());
      pCmdUI->SetRadio(pColumn != NULL && (pColumn->GetStyle() & 0x3) == AlignmentOf(nID));
      break;
    case ID_EXT_REPORT_BEST_FIT: {
      INT nMin = 0, nMax = 0;
      const bool bExtents = pColumn != NULL && pColumn->AccessExtent(&nMin, true, -1) &&
                            pColumn->AccessExtent(&nMax, true, 1);
      pCmdUI->Enable(pColumn != NULL && pColumn->IsActiveFlag() && bExtents && nMin != nMax);
      break;
    }
    default:
      pCmdUI->Enable(FALSE);
      break;
  }
}

void CExtReportGridWnd::OnHeaderMenuCommand(UINT nID) {
  switch (nID) {
    case ID_EXT_REPORT_GROUP_BY_BOX:
      ShowGroupArea(!IsGroupAreaVisible());
      return;
    case ID_EXT_REPORT_FIELD_CHOOSER:
      ShowColumnChooser(!IsColumnChooserVisible());
      return;
    default:
      break;
  }
  CExtReportGridColumn* pColumn = IsOwnColumn(m_pContextMenuColumn) ? m_pContextMenuColumn : NULL;
  if (pColumn == NULL) return;
  CExtReportGridSortOrder& order = GetReportSortOrder();
  const INT nPos = order.Find(pColumn);
  const INT nGroups = order.GetGroupCount();
  const bool bGroupColumn = nPos >= 0 && nPos < nGroups;
  switch (nID) {
    case ID_EXT_REPORT_SORT_ASCENDING:
    case ID_EXT_REPORT_SORT_DESCENDING: {
      if (!pColumn->CanSortBy()) return;
      const bool bAscending = nID == ID_EXT_REPORT_SORT_ASCENDING;
      if (nPos < 0) {
        CExtReportGridSortOrder copy(order);
        copy.InsertAt(pColumn, -1, bAscending);
        SetReportSortOrder(copy, false, true);
        return;
      }
      bool bWasAscending = false;
      order.GetAt(nPos, &bWasAscending);
      if (bWasAscending == bAscending) return;
      order.SetAt(pColumn, nPos, bAscending);
      RebuildGroups(true);
      return;
    }
    case ID_EXT_REPORT_GROUP_BY: {
      if (bGroupColumn) {
        // Removing a group entry lowers the group count with it.
        order.RemoveAt(nPos);
        ActivateColumnCell(pColumn, true, -1, false);
        RebuildGroups(true);
        return;
      }
      if (!pColumn->CanGroupBy()) return;
      if (nGroups >= GetMaxGroupColumns()) {
        ShowGroupLimitMessage();
        return;
      }
      bool bAscending = true;
      if (nPos >= 0) {
        order.GetAt(nPos, &bAscending);
        order.RemoveAt(nPos);
      }
      ActivateColumnCell(pColumn, false, -1, false);
      order.InsertAt(pColumn, nGroups, bAscending);
      order.SetGroupCount(nGroups + 1);
      RebuildGroups(true);
      return;
    }
    case ID_EXT_REPORT_REMOVE_COLUMN:
      if (nPos >= 0) {
        order.RemoveAt(nPos);
        if (bGroupColumn) ActivateColumnCell(pColumn, true, -1, false);
        RebuildGroups(true);
      }
      ActivateColumnCell(pColumn, false, -1, true);
      return;
    case ID_EXT_REPORT_ALIGN_LEFT:
    case ID_EXT_REPORT_ALIGN_CENTER:
    case ID_EXT_REPORT_ALIGN_RIGHT:
    case ID_EXT_REPORT_ALIGN_BY_TYPE:
      if (pColumn->IsAlignmentChangeable()) SetColumnCellsHorzAlign(pColumn, AlignmentOf(nID), true);
      return;
    case ID_EXT_REPORT_BEST_FIT: {
      const INT nIndex = GetReportDataProvider()->FindActiveColumn(pColumn);
      if (pColumn->IsActiveFlag() && nIndex >= 0) BestFitColumn(nIndex, 0, true, true, false, true);
      return;
    }
    default:
      return;
  }
}

// Header behaviours ------------------------------------------------------------------------------

void CExtReportGridWnd::FormatSortByText(CString& strText, const CExtReportGridColumn* pColumn) {
  CString strFormat;
  if (!g_ResourceManager->LoadStringById(strFormat, IDS_EXT_REPORT_SORT_BY) || strFormat.IsEmpty())
    strFormat = "Sort by: %s";
  const CString strName = pColumn != NULL ? pColumn->GetColumnName() : CString();
  strText.Format(strFormat, (LPCSTR)strName);
}

bool CExtReportGridWnd::RemoveSeriesDraggedOut(const CExtGridHitTestInfo& htInfoDragged) {
  CExtReportGridColumn* pColumn = TREEGRID_DOWNCAST(CExtReportGridColumn, GetCellFromHit(htInfoDragged));
  if (!IsOwnColumn(pColumn)) return CExtTreeGridWnd::RemoveSeriesDraggedOut(htInfoDragged);
  // By pointer: names may repeat within a category.
  return ActivateColumnCell(pColumn, false, -1, true);
}

bool CExtReportGridWnd::OnQueryCellTooltipHook(const CExtGridCell& cell, const CExtGridHitTestInfo& htInfo,
                                               CString& strToolTipText) {
  const CExtReportGridColumn* pColumn =
      TREEGRID_DOWNCAST(CExtReportGridColumn, const_cast<CExtGridCell*>(&cell));
  if (pColumn != NULL && IsOwnColumn(pColumn) && htInfo.GetRowType() == -1 && pColumn->CanSortBy()) {
    FormatSortByText(strToolTipText, pColumn);
    return true;
  }
  return CExtTreeGridWnd::OnQueryCellTooltipHook(cell, htInfo, strToolTipText);
}
