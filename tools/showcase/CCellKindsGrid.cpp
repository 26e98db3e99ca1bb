#include "tools/showcase/CCellKindsGrid.h"

#include <oleauto.h>

#include "classlib/COleDateTime.h"
#include "tools/showcase/ShowcaseCommands.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/gridcells/CExtGridCellCheckBox.h"
#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"
#include "uilib/gridcells/CExtGridCellColor.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellCurrency.h"
#include "uilib/gridcells/CExtGridCellDateTime.h"
#include "uilib/gridcells/CExtGridCellDuration.h"
#include "uilib/gridcells/CExtGridCellFile.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellHyperLink.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridCellNumber.h"
#include "uilib/gridcells/CExtGridCellPassword.h"
#include "uilib/gridcells/CExtGridCellPercentage.h"
#include "uilib/gridcells/CExtGridCellPicture.h"
#include "uilib/gridcells/CExtGridCellProgress.h"
#include "uilib/gridcells/CExtGridCellSlider.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/gridcells/CExtGridCellUpDown.h"

#include <cstring>

namespace {

enum { kRowCount = 12, kRowHeight = 22 };

// A number as a cell's value.
VARIANT Real(double d) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = d;
  return v;
}


const char* const kNames[kRowCount] = {"Alder",  "Birch", "Cedar",  "Dogwood", "Elm",  "Fir",
                                       "Ginkgo", "Hazel", "Juniper", "Larch",  "Maple", "Oak"};

}  // namespace

bool CCellKindsGrid::CreateAsView(CWnd* pFrame, UINT nID) {
  // Scrolled by pixels across and by rows down, lines between cells, a
  // focused cell and columns the user can resize.
  if (!Create(pFrame, CRect(0, 0, 0, 0), nID,
              SCROLL_TYPE_PIXEL | (SCROLL_TYPE_ITEM << 2) | GRID_FOCUS_CELLS | GRID_HORZ_LINES |
                  GRID_VERT_LINES | GRID_RESIZE_COLUMNS_OUTER,
              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS))
    return false;
  SetDefaultRowHeight(kRowHeight, false);
  CreateColumns();
  FillRows();
  UpdateScrollBars();
  return true;
}

void CCellKindsGrid::CreateColumns() {
  const struct {
    const char* pszHeader;
    int cxWidth;
  } kColumns[] = {
      {"Text", 80},       {"Number", 80},     {"Currency", 80}, {"Percent", 70},
      {"Check", 80},      {"Radio", 70},      {"Combo", 90},    {"Check list", 110},
      {"Up-down", 70},    {"IP address", 110}, {"Date and time", 150}, {"Duration", 110},
      {"Slider", 100},    {"Progress", 100},  {"Hyperlink", 130}, {"Colour", 110},
      {"Font", 130},      {"File", 150},      {"Picture", 70},  {"Password", 80},
  };
  const LONG nCount = LONG(sizeof(kColumns) / sizeof(kColumns[0]));
  SetColumnCount(nCount, false);
  SetRowCount(kRowCount, false);
  // One header row above the columns: a header cell carries the column's
  // width and draws the sort arrow once the column is sorted.
  SetOuterRowCountTop(1, false);
  for (LONG c = 0; c < nCount; ++c) {
    CExtGridCellHeader header;
    header.SetText(kColumns[c].pszHeader);
    header.SetExtent(kColumns[c].cxWidth);
    SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
  }
}

void CCellKindsGrid::FillRows() {
  CExtCmdIcon picture;
  if (showcase::LoadPicture(showcase::kPicturePicture, 16, picture))
    m_bmpPicture.AssignFrom(picture.m_imageNormal);
  // A cell is a value: it is prepared on its own and the grid stores a
  // copy of it (of its class) at the position.
  for (LONG r = 0; r < kRowCount; ++r) {
    LONG c = 0;
    auto put = [&](const CExtGridCell& cell) { SetCellRange(c++, r, &cell, 1, 1, 0, 0, false); };

    CExtGridCellString text;
    text.SetText(kNames[r]);
    put(text);
    CExtGridCellNumber number;
    number.AssignValue(Real(1250.5 * (r + 1) - 4000));
    put(number);
    CExtGridCellCurrency currency;
    currency.AssignValue(Real(19.99 * (r + 1)));
    put(currency);
    CExtGridCellPercentage percent;
    percent.AssignValue(Real(0.075 * r));
    put(percent);

    CExtGridCellCheckBox check;
    check.SetText(r % 3 == 2 ? "Maybe" : "Ready");
    check.SetThreeState(true);
    check.ApplyCheckState(r % 3);
    put(check);
    CExtGridCellRadioButton radio;
    radio.SetText("Pick");
    if (r == 2) radio.ModifyStyle(CExtGridCell::__EGCS_CHECKED);
    put(radio);

    CExtGridCellComboBox combo;
    for (const char* pszDirection : {"North", "East", "South", "West"}) combo.InsertString(pszDirection);
    combo.SetCurSel(r % 4, true);
    put(combo);
    CExtGridCellCheckListComboBox checkList;
    for (const char* pszColour : {"Red", "Green", "Blue"}) checkList.InsertString(pszColour);
    checkList.SetText(r % 2 == 0 ? "Red, Blue" : "Green");
    put(checkList);

    CExtGridCellUpDown upDown;
    upDown.AssignValue(Real(r * 5));
    put(upDown);
    CExtGridCellIPAddress address;
    CString strAddress;
    strAddress.Format("192.168.%d.%d", int(r / 4), int(10 + r));
    address.SetText(strAddress);
    put(address);
    CExtGridCellDateTime dateTime;
    dateTime.SetValue(COleDateTime(2026, 1 + r, 1 + 2 * r, 9 + r % 8, 30, 0));
    put(dateTime);
    CExtGridCellDuration duration;
    duration.SetValue(COleDateTimeSpan(0.25 + r * 0.5));
    put(duration);
    CExtGridCellSlider slider;
    slider.SetPos(r * 9);
    put(slider);

    CExtGridCellProgress progress;
    progress.m_nPos = r * 100 / (kRowCount - 1);
    progress.m_nTextMode = CExtGridCellProgress::TEXT_PERCENT;
    progress.ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_CENTER);
    put(progress);

    CExtGridCellHyperLink link;
    link.SetText(r % 2 == 0 ? "www.example.org" : "mailto:team@example.org");
    put(link);
    CExtGridCellColor colour;
    colour.SetColor(RGB(40 + r * 18, 200 - r * 12, 90 + r * 13));
    colour.m_nTextMode = CExtGridCellColor::TEXT_RGB;
    put(colour);

    CExtGridCellFont font;
    LOGFONTA lf;
    std::memset(&lf, 0, sizeof lf);
    std::strcpy(lf.lfFaceName, r % 2 == 0 ? "Tahoma" : "Courier New");
    lf.lfHeight = -11 - r % 3;
    font.SetLogFont(lf);
    put(font);
    CExtGridCellFile file;
    CString strFile;
    strFile.Format("C:\\Documents\\%s.txt", kNames[r]);
    file.SetText(strFile);
    put(file);
    CExtGridCellPictureRef pictureRef;
    pictureRef.SetBitmap(&m_bmpPicture);
    pictureRef.ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_CENTER | CExtGridCell::__EGCS_TA_VERT_MASK);
    put(pictureRef);
    CExtGridCellPassword password;
    password.SetText("secret");
    put(password);
  }
}

bool CCellKindsGrid::OnCellCheckChanged(CExtGridCell& cell, INT nCheck, LONG nColNo, LONG nRowNo,
                                        INT nColType, INT nRowType, const RECT& rcCellExtra,
                                        const RECT& rcCell) {
  // The grid leaves a cell's check to the cell; which cells form one choice
  // is the program's to say: here, the radio cells of a column.
  if (nCheck == 1 && nColType == 0 && nRowType == 0 &&
      cell.IsKindOf(RUNTIME_CLASS(CExtGridCellRadioButton))) {
    for (LONG r = 0; r < GetRowCount(); ++r) {
      CExtGridCell* pOther = r == nRowNo ? NULL : GetCell(nColNo, r);
      if (pOther == NULL || !pOther->IsKindOf(RUNTIME_CLASS(CExtGridCellRadioButton)) ||
          pOther->GetCheck() == 0)
        continue;
      CRect rcOtherExtra, rcOther;
      if (!CalcCellRects(nColNo, r, 0, 0, &rcOtherExtra, &rcOther, NULL, NULL))
        rcOtherExtra = rcOther = CRect(0, 0, 0, 0);
      pOther->SetCheck(0, *this, nColNo, r, 0, 0, rcOtherExtra, rcOther);
    }
  }
  return CExtGridWnd::OnCellCheckChanged(cell, nCheck, nColNo, nRowNo, nColType, nRowType,
                                         rcCellExtra, rcCell);
}
