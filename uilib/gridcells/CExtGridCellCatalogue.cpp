#include "uilib/gridcells/CExtGridCellCatalogue.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/gridcells/CExtGridCellBool.h"
#include "uilib/gridcells/CExtGridCellCheckBox.h"
#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellCurrency.h"
#include "uilib/gridcells/CExtGridCellFraction.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellNumber.h"
#include "uilib/gridcells/CExtGridCellPercentage.h"
#include "uilib/gridcells/CExtGridCellPassword.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/gridcells/CExtGridCellVariant.h"

#include <mbstring.h>

// Static objects of one file are made in the order they are defined here
// and destroyed in the reverse order. Cell types that are not part of the
// library yet join the sequence at their place when they come.
namespace {

AFX_CLASSINIT g_initCell(RUNTIME_CLASS(CExtGridCell));
AFX_CLASSINIT g_initCellEx(RUNTIME_CLASS(CExtGridCellEx));
AFX_CLASSINIT g_initString(RUNTIME_CLASS(CExtGridCellString));
AFX_CLASSINIT g_initStringDM(RUNTIME_CLASS(CExtGridCellStringDM));
AFX_CLASSINIT g_initHeader(RUNTIME_CLASS(CExtGridCellHeader));
AFX_CLASSINIT g_initVariant(RUNTIME_CLASS(CExtGridCellVariant));
AFX_CLASSINIT g_initComboBox(RUNTIME_CLASS(CExtGridCellComboBox));
AFX_CLASSINIT g_initDropListComboBox(RUNTIME_CLASS(CExtGridCellDropListComboBox));
AFX_CLASSINIT g_initCheckListComboBox(RUNTIME_CLASS(CExtGridCellCheckListComboBox));
AFX_CLASSINIT g_initBool(RUNTIME_CLASS(CExtGridCellBool));
const CString g_strTrue("True");
const CString g_strFalse("False");
AFX_CLASSINIT g_initPassword(RUNTIME_CLASS(CExtGridCellPassword));
AFX_CLASSINIT g_initCheckBox(RUNTIME_CLASS(CExtGridCellCheckBox));
AFX_CLASSINIT g_initRadioButton(RUNTIME_CLASS(CExtGridCellRadioButton));
CExtCmdIcon g_iconFontType0;
CExtCmdIcon g_iconFontType1;
AFX_CLASSINIT g_initNumberBase(RUNTIME_CLASS(CExtGridCellNumberBase));
AFX_CLASSINIT g_initNumber(RUNTIME_CLASS(CExtGridCellNumber));
AFX_CLASSINIT g_initCurrency(RUNTIME_CLASS(CExtGridCellCurrency));
AFX_CLASSINIT g_initPercentage(RUNTIME_CLASS(CExtGridCellPercentage));
AFX_CLASSINIT g_initFraction(RUNTIME_CLASS(CExtGridCellFraction));
AFX_CLASSINIT g_initScientific(RUNTIME_CLASS(CExtGridCellScientific));
AFX_CLASSINIT g_initSortOrder(RUNTIME_CLASS(CExtGridDataSortOrder));

}  // namespace

const CString& CExtGridCellCatalogue::GetTrueText() { return g_strTrue; }

const CString& CExtGridCellCatalogue::GetFalseText() { return g_strFalse; }

CExtCmdIcon* CExtGridCellCatalogue::GetFontTypeIcon(int nIndex) {
  if (nIndex == 0) return &g_iconFontType0;
  if (nIndex == 1) return &g_iconFontType1;
  return NULL;
}

bool CExtGridCellCatalogue::IsSameTextNoCase(LPCSTR a, LPCSTR b) {
  return _mbsicmp(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b)) == 0;
}

void CExtGridCellCatalogue::EnsureLinked() {}
