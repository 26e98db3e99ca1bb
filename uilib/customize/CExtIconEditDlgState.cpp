// The icon editor's state in the application profile: zoom, scroll
// position, colours, the current tool, the chosen entry of each tool family
// and the pixel grid, as sixteen comma-separated numbers. The text is
// registry data anyone may have changed: it is read with range-checked
// conversion, and each value is applied only when it is in range.

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "classlib/CWinApp.h"
#include "uilib/customize/CExtIconEditDlg.h"

namespace {

// A decimal number with an optional sign and surrounding spaces, within
// the 32-bit range; false for anything else.
bool ParseNumber(const char* pBegin, const char* pEnd, long& nValue) {
  while (pBegin < pEnd && *pBegin == ' ') ++pBegin;
  while (pEnd > pBegin && pEnd[-1] == ' ') --pEnd;
  if (pBegin == pEnd || pEnd - pBegin > 16) return false;
  char szText[20] = {};
  for (int i = 0; pBegin + i < pEnd; ++i) szText[i] = pBegin[i];
  const char* pDigits = szText[0] == '-' || szText[0] == '+' ? szText + 1 : szText;
  if (*pDigits == '\0') return false;
  for (const char* p = pDigits; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
  }
  errno = 0;
  char* pStop = NULL;
  const long long n = std::strtoll(szText, &pStop, 10);
  if (errno != 0 || pStop == NULL || *pStop != '\0' || n < INT_MIN || n > INT_MAX) return false;
  nValue = long(n);
  return true;
}

}  // namespace

CString CExtIconEditDlg::FormatEditorState(const long (&v)[STATE_VALUE_COUNT]) {
  CString str;
  str.Format("%d,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld", int(v[0]), v[1],
             v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
             v[15]);
  return str;
}

bool CExtIconEditDlg::ParseEditorState(LPCTSTR lpszText, long (&values)[STATE_VALUE_COUNT]) {
  if (lpszText == NULL) return false;
  long parsed[STATE_VALUE_COUNT] = {};
  int nCount = 0;
  const char* pField = lpszText;
  for (;;) {
    const char* pComma = pField;
    while (*pComma != '\0' && *pComma != ',') ++pComma;
    if (nCount == STATE_VALUE_COUNT || !ParseNumber(pField, pComma, parsed[nCount])) return false;
    ++nCount;
    if (*pComma == '\0') break;
    pField = pComma + 1;
  }
  if (nCount != STATE_VALUE_COUNT) return false;
  for (int i = 0; i < STATE_VALUE_COUNT; ++i) values[i] = parsed[i];
  return true;
}

void CExtIconEditDlg::GetEditorState(long (&values)[STATE_VALUE_COUNT]) const {
  CExtIconEditDlg* pThis = const_cast<CExtIconEditDlg*>(this);
  const CPoint ptScroll =
      m_wndEditor.GetSafeHwnd() != NULL ? pThis->m_wndEditor.GetScrollPosition() : CPoint(0, 0);
  values[0] = m_wndEditor.GetZoom();
  values[1] = ptScroll.x;
  values[2] = ptScroll.y;
  values[3] = long(m_wndEditor.GetPrimaryColor());
  values[4] = long(m_wndEditor.GetSecondaryColor());
  values[5] = m_wndEditor.GetCurrentTool();
  for (int i = 0; i < FAMILY_COUNT; ++i) values[6 + i] = m_arrFamilyTools[i];
  values[15] = (m_wndEditor.GetImageEditStyle() & CExtImageEditWnd::STYLE_GRID) != 0 ? 1 : 0;
}

void CExtIconEditDlg::ApplyEditorState(const long (&v)[STATE_VALUE_COUNT]) {
  CSurfaceEditor& editor = m_wndEditor;
  if (v[0] >= 1 && v[0] <= 16 && v[0] != editor.GetZoom()) editor.SetZoom(int(v[0]), false);
  if (editor.GetSafeHwnd() != NULL && v[1] >= 0 && v[2] >= 0 &&
      CPoint(int(v[1]), int(v[2])) != editor.GetScrollPosition()) {
    editor.UpdateScrollBars();
    editor.ScrollToPosition(int(v[1]), int(v[2]));
  }
  // A colour is applied only when the palette holds it, and chosen there.
  for (int i = 0; i < 2; ++i) {
    const long nColor = v[3 + i];
    if (nColor < 0 || nColor >= 0x1000000) continue;
    const COLORREF clr = COLORREF(nColor);
    bool bFound = false;
    for (INT n = 0; n < m_wndPalette.GetColorCount() && !bFound; ++n)
      bFound = m_wndPalette.GetColorAt(n) == clr;
    if (!bFound) continue;
    if (i == 0) {
      editor.SetPrimaryColor(clr);
      m_wndPalette.SetSelectedColor(clr, false);
    } else {
      editor.SetSecondaryColor(clr);
      m_wndPalette.SetHighlightedColor(clr, false);
    }
  }
  if (v[5] >= 0 && v[5] <= CExtImageEditWnd::TOOL_LAST) editor.SetCurrentTool(int(v[5]));
  for (int i = 0; i < FAMILY_COUNT; ++i) {
    // An entry of another family would put a foreign tool on the family's
    // button: it must lie in the family, not only in 0-64.
    int nFirst = 0, nLast = 0;
    FamilyRange(i, nFirst, nLast);
    if (v[6 + i] >= nFirst && v[6 + i] <= nLast) m_arrFamilyTools[i] = int(v[6 + i]);
  }
  const DWORD dwGrid = CExtImageEditWnd::STYLE_GRID;
  editor.ModifyImageEditStyle((v[15] & 1) != 0 ? 0 : dwGrid, (v[15] & 1) != 0 ? dwGrid : 0,
                              false);
}

void CExtIconEditDlg::SaveEditorState() {
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL || m_strProfileSection.IsEmpty() || m_strEditorStateEntry.IsEmpty() ||
      m_wndEditor.GetSafeHwnd() == NULL)
    return;
  long values[STATE_VALUE_COUNT] = {};
  GetEditorState(values);
  pApp->WriteProfileString(m_strProfileSection, m_strEditorStateEntry, FormatEditorState(values));
}

void CExtIconEditDlg::LoadEditorState() {
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL || m_strProfileSection.IsEmpty() || m_strEditorStateEntry.IsEmpty() ||
      m_wndEditor.GetSafeHwnd() == NULL)
    return;
  const CString strText = pApp->GetProfileString(m_strProfileSection, m_strEditorStateEntry, "");
  long values[STATE_VALUE_COUNT] = {};
  if (ParseEditorState(strText, values)) ApplyEditorState(values);
}

void CExtIconEditDlg::SavePlacementToProfile() {
  CExtNCW<CExtResizableDialog>::SavePlacementToProfile();
  SaveEditorState();
}

void CExtIconEditDlg::LoadPlacementFromProfile(bool bHide) {
  CExtNCW<CExtResizableDialog>::LoadPlacementFromProfile(bHide);
  LoadEditorState();
}
