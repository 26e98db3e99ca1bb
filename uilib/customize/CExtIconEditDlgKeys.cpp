// The icon editor's keys: a key the editing surface left unhandled becomes
// a command posted to the dialog.

#include "resources/ResourceIds.h"
#include "uilib/customize/CExtIconEditDlg.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

bool IsDown(int nVirtKey) { return ::GetKeyState(nVirtKey) < 0; }

}  // namespace

bool CExtIconEditDlg::HandleEditorKey(UINT nVirtKey) {
  CSurfaceEditor& editor = m_wndEditor;
  const bool bCtrl = IsDown(VK_CONTROL), bShift = IsDown(VK_SHIFT);
  UINT nCommand = 0;
  switch (nVirtKey) {
    case VK_RETURN:
      if (bCtrl || bShift) return false;
      nCommand = IDOK;
      break;
    case VK_ESCAPE:
      nCommand = editor.GetCurrentTool() != CExtImageEditWnd::TOOL_SELECT
                     ? UINT(ID_EXT_ICONEDIT_TOOL_SELECT)
                     : UINT(IDCANCEL);
      break;
    case VK_INSERT:
      if (bCtrl)
        nCommand = editor.CanCopy(false) ? UINT(ID_EXT_ICONEDIT_COPY) : 0;
      else if (bShift)
        nCommand = editor.CanPaste() ? UINT(ID_EXT_ICONEDIT_PASTE) : 0;
      else
        return false;
      break;
    case VK_DELETE:
      if (bShift)
        nCommand = editor.CanCut(false) ? UINT(ID_EXT_ICONEDIT_CUT) : 0;
      else if (!bCtrl)
        nCommand = ID_EXT_ICONEDIT_CLEAR;
      else
        return false;
      break;
    case VK_BACK:
      nCommand = ID_EXT_ICONEDIT_UNDO;
      break;
    case VK_ADD:
    case VK_SUBTRACT: {
      const int nZoom = editor.GetZoom() + (nVirtKey == VK_ADD ? 1 : -1);
      if (nZoom < 1 || nZoom > 15) return true;
      nCommand = ID_EXT_ICONEDIT_ZOOM_1 + UINT(nZoom - 1);
      break;
    }
    default:
      break;
  }
  if (nCommand == 0 && nVirtKey >= '0' && nVirtKey <= '9' && bCtrl) {
    const int nZoom = nVirtKey == '0' ? 10 : int(nVirtKey - '0');
    nCommand = ID_EXT_ICONEDIT_ZOOM_1 + UINT(nZoom - 1);
  }
  if (nCommand == 0 && nVirtKey >= 'A' && nVirtKey <= 'Z') {
    // Letters pick tools; with Ctrl the family letters open the button's menu.
    UINT nMenuButton = 0;
    switch (nVirtKey) {
      case 'A':
        if (bCtrl) nCommand = ID_EDIT_SELECT_ALL;
        else return true;  // swallowed
        break;
      case 'B':
        (bCtrl ? nMenuButton : nCommand) = ID_EXT_ICONEDIT_TOOL_BRUSH;
        break;
      case 'I':
        (bCtrl ? nMenuButton : nCommand) = ID_EXT_ICONEDIT_TOOL_AIRBRUSH;
        break;
      case 'L':
        (bCtrl ? nMenuButton : nCommand) = ID_EXT_ICONEDIT_TOOL_LINE;
        break;
      case 'M':
        (bCtrl ? nMenuButton : nCommand) = ID_EXT_ICONEDIT_TOOL_ZOOM;
        break;
      case 'C':
        nCommand = bCtrl ? (editor.CanCopy(false) ? UINT(ID_EXT_ICONEDIT_COPY) : 0)
                         : UINT(ID_EXT_ICONEDIT_TOOL_PICKER);
        if (nCommand == 0) return true;
        break;
      case 'V':
        if (!bCtrl) return false;
        nCommand = editor.CanPaste() ? UINT(ID_EXT_ICONEDIT_PASTE) : 0;
        if (nCommand == 0) return true;
        break;
      case 'X':
        if (!bCtrl) return false;
        nCommand = editor.CanCut(false) ? UINT(ID_EXT_ICONEDIT_CUT) : 0;
        if (nCommand == 0) return true;
        break;
      case 'E':
        nCommand = bCtrl ? ID_EXT_ICONEDIT_TOOL_ELLIPSE_SOLID
                         : bShift ? ID_EXT_ICONEDIT_TOOL_ELLIPSE_FILLED
                                  : ID_EXT_ICONEDIT_TOOL_ELLIPSE;
        break;
      case 'O':
        nCommand = bCtrl ? ID_EXT_ICONEDIT_TOOL_ROUND_RECT_SOLID
                         : bShift ? ID_EXT_ICONEDIT_TOOL_ROUND_RECT_FILLED
                                  : ID_EXT_ICONEDIT_TOOL_ROUND_RECT;
        break;
      case 'R':
        nCommand = bCtrl ? ID_EXT_ICONEDIT_TOOL_RECT_SOLID
                         : bShift ? ID_EXT_ICONEDIT_TOOL_RECT_FILLED : ID_EXT_ICONEDIT_TOOL_RECT;
        break;
      case 'F':
        nCommand = ID_EXT_ICONEDIT_TOOL_FILL;
        break;
      case 'G':
        nCommand = ID_EXT_ICONEDIT_GRID;
        break;
      case 'P':
        nCommand = ID_EXT_ICONEDIT_TOOL_PENCIL;
        break;
      case 'S':
        nCommand = ID_EXT_ICONEDIT_TOOL_SELECT;
        break;
      case 'Y':
        if (!bCtrl) return false;
        nCommand = ID_EXT_ICONEDIT_REDO;
        break;
      case 'Z':
        if (!bCtrl) return false;
        nCommand = ID_EXT_ICONEDIT_UNDO;
        break;
      default:
        return false;
    }
    if (nMenuButton != 0) {
      for (int i = 0; i < m_wndToolbar.CountButtons(); ++i) {
        if (m_wndToolbar.GetButton(i)->CommandId(false) == nMenuButton) {
          m_wndToolbar.OpenButtonMenu(i, true, true, true);
          return true;
        }
      }
      return true;
    }
  }
  if (nCommand == 0) return false;
  PostMessage(WM_COMMAND, nCommand);
  return true;
}
