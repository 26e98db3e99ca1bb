// Dialog data exchange and the window's side of it (UpdateData, dialog-init
// data).
#include "classlib/CDataExchange.h"

#include "classlib/CException.h"
#include "classlib/CWinApp.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL),
      m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND hWndCtrl = NULL;
  m_pDlgWnd->GetDlgItem(nIDC, &hWndCtrl);
  if (hWndCtrl == NULL) {
    TRACE("no dialog item %d for data exchange\n", nIDC);
    AfxThrowNotSupportedException();
  }
  m_hWndLastControl = hWndCtrl;
  m_bEditLastControl = FALSE;
  return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND hWndCtrl = PrepareCtrl(nIDC);
  m_bEditLastControl = TRUE;
  return hWndCtrl;
}

void CDataExchange::Fail() {
  if (!m_bSaveAndValidate) {
    TRACE("data exchange failed while filling the controls\n");
  } else if (m_hWndLastControl != NULL) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl)
      ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

// The window's side ----------------------------------------------------------------

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  BOOL bOK = FALSE;
  try {
    DoDataExchange(&dx);
    bOK = TRUE;
  } catch (CUserException* e) {
    // The user has been told already.
    e->Delete();
  } catch (CException* e) {
    e->ReportError(MB_ICONEXCLAMATION, AFX_IDP_INTERNAL_FAILURE);
    e->Delete();
  }
  return bOK;
}

BOOL CWnd::ExecuteDlgInit(LPCSTR lpszResourceName) {
  if (lpszResourceName == NULL)
    return ExecuteDlgInit(static_cast<LPVOID>(NULL));
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCEA(240));
  HRSRC hResource = hInst != NULL ? ::FindResourceA(hInst, lpszResourceName, MAKEINTRESOURCEA(240))
                                  : NULL;
  if (hResource == NULL)
    return ExecuteDlgInit(static_cast<LPVOID>(NULL));
  HGLOBAL hData = ::LoadResource(hInst, hResource);
  if (hData == NULL)
    return FALSE;
  LPVOID lpResource = ::LockResource(hData);
  DWORD dwSize = ::SizeofResource(hInst, hResource);
  // Records must stay inside the resource: check before walking it.
  const BYTE* p = static_cast<const BYTE*>(lpResource);
  const BYTE* pEnd = p + dwSize;
  while (p + sizeof(WORD) <= pEnd && *reinterpret_cast<const WORD*>(p) != 0) {
    if (p + 2 * sizeof(WORD) + sizeof(DWORD) > pEnd)
      return FALSE;
    DWORD dwLen = *reinterpret_cast<const UNALIGNED DWORD*>(p + 2 * sizeof(WORD));
    p += 2 * sizeof(WORD) + sizeof(DWORD);
    if (dwLen > (DWORD)(pEnd - p))
      return FALSE;
    p += dwLen;
  }
  if (p + sizeof(WORD) > pEnd)
    return FALSE;
  return ExecuteDlgInit(lpResource);
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource) {
  BOOL bSuccess = TRUE;
  if (lpResource != NULL) {
    const BYTE* p = static_cast<const BYTE*>(lpResource);
    while (bSuccess && *reinterpret_cast<const UNALIGNED WORD*>(p) != 0) {
      WORD nIDC = *reinterpret_cast<const UNALIGNED WORD*>(p);
      WORD nMsg = *reinterpret_cast<const UNALIGNED WORD*>(p + sizeof(WORD));
      DWORD dwLen = *reinterpret_cast<const UNALIGNED DWORD*>(p + 2 * sizeof(WORD));
      p += 2 * sizeof(WORD) + sizeof(DWORD);
      // Older resource compilers wrote list and combo strings with these.
      if (nMsg == 0x0401)
        nMsg = LB_ADDSTRING;
      else if (nMsg == 0x0403)
        nMsg = CB_ADDSTRING;
      if (nMsg == LB_ADDSTRING || nMsg == CB_ADDSTRING) {
        if (SendDlgItemMessage(nIDC, nMsg, 0, reinterpret_cast<LPARAM>(p)) == -1)
          bSuccess = FALSE;
      } else if (nMsg == 0x1234) {
        COMBOBOXEXITEMA item = {};
        item.mask = CBEIF_TEXT;
        item.iItem = -1;
        item.pszText = reinterpret_cast<LPSTR>(const_cast<BYTE*>(p));
        if (SendDlgItemMessage(nIDC, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) == -1)
          bSuccess = FALSE;
      }
      p += dwLen;
    }
  }
  if (bSuccess)
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, FALSE);
  return bSuccess;
}

// Exchange functions ---------------------------------------------------------------

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.m_hWnd != NULL)
    return;  // already attached
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (!rControl.SubclassWindow(hWndCtrl))
    AfxThrowNotSupportedException();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    int nLen = ::GetWindowTextLengthA(hWndCtrl);
    ::GetWindowTextA(hWndCtrl, value.GetBufferSetLength(nLen), nLen + 1);
    value.ReleaseBuffer();
  } else {
    ::SetWindowTextA(hWndCtrl, value);
  }
}

namespace {

// Reads a whole-number field; the user is told and the exchange fails when
// the text is not a number of the range.
long long ReadNumber(CDataExchange* pDX, HWND hWndCtrl, long long nMin, long long nMax) {
  char szText[64];
  ::GetWindowTextA(hWndCtrl, szText, (int)sizeof(szText));
  char* pEnd = NULL;
  errno = 0;
  long long n = std::strtoll(szText, &pEnd, 10);
  while (pEnd != NULL && (*pEnd == ' ' || *pEnd == '\t'))
    pEnd++;
  if (pEnd == szText || (pEnd != NULL && *pEnd != '\0') || errno == ERANGE || n < nMin ||
      n > nMax) {
    AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
    pDX->Fail();
  }
  return n;
}

template <class T>
void DDX_Integer(CDataExchange* pDX, int nIDC, T& value, long long nMin, long long nMax,
                 const char* pszFormat) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    value = (T)ReadNumber(pDX, hWndCtrl, nMin, nMax);
  } else {
    char szText[32];
    std::snprintf(szText, sizeof(szText), pszFormat, value);
    ::SetWindowTextA(hWndCtrl, szText);
  }
}

}  // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  DDX_Integer(pDX, nIDC, value, INT_MIN, INT_MAX, "%d");
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  DDX_Integer(pDX, nIDC, value, 0, UINT_MAX, "%u");
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
  DDX_Integer(pDX, nIDC, value, LONG_MIN, LONG_MAX, "%ld");
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
  DDX_Integer(pDX, nIDC, value, 0, ULONG_MAX, "%lu");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    char szText[64];
    ::GetWindowTextA(hWndCtrl, szText, (int)sizeof(szText));
    char* pEnd = NULL;
    double d = std::strtod(szText, &pEnd);
    while (pEnd != NULL && (*pEnd == ' ' || *pEnd == '\t'))
      pEnd++;
    if (pEnd == szText || (pEnd != NULL && *pEnd != '\0')) {
      AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
      pDX->Fail();
    }
    value = d;
  } else {
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%.15g", value);
    ::SetWindowTextA(hWndCtrl, szText);
  }
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    value = (int)::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0);
  else
    ::SendMessageA(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    value = -1;
  // The group runs from this button to the next WS_GROUP.
  int iButton = 0;
  do {
    if (::SendMessageA(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
      if (pDX->m_bSaveAndValidate) {
        if (::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
          value = iButton;
      } else {
        ::SendMessageA(hWndCtrl, BM_SETCHECK, iButton == value, 0);
      }
      iButton++;
    }
    hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
  } while (hWndCtrl != NULL && !(::GetWindowLongPtrA(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    index = (int)::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0);
  else
    ::SendMessageA(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    index = (int)::SendMessageA(hWndCtrl, LB_GETCURSEL, 0, 0);
  else
    ::SendMessageA(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    int nLen = ::GetWindowTextLengthA(hWndCtrl);
    ::GetWindowTextA(hWndCtrl, value.GetBufferSetLength(nLen), nLen + 1);
    value.ReleaseBuffer();
  } else {
    // Select the matching item, or set the edit text of a drop-down.
    if (::SendMessageA(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, reinterpret_cast<LPARAM>((LPCSTR)value)) ==
        CB_ERR)
      ::SetWindowTextA(hWndCtrl, value);
  }
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
    return;
  char szText[128];
  std::snprintf(szText, sizeof(szText), "Please enter an integer between %d and %d.", minVal, maxVal);
  AfxMessageBox(szText, MB_ICONEXCLAMATION);
  pDX->Fail();
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
    return;
  char szText[128];
  std::snprintf(szText, sizeof(szText), "Please enter an integer between %u and %u.", minVal, maxVal);
  AfxMessageBox(szText, MB_ICONEXCLAMATION);
  pDX->Fail();
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (pDX->m_bSaveAndValidate) {
    if (value.GetLength() > nChars) {
      char szText[128];
      std::snprintf(szText, sizeof(szText), "Please enter no more than %d characters.", nChars);
      AfxMessageBox(szText, MB_ICONEXCLAMATION);
      pDX->Fail();
    }
  } else if (pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl) {
    ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
  }
}
