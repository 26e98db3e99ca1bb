#include "uilib/treegrid/CExtReportGridColumn.h"

IMPLEMENT_DYNAMIC(CExtReportGridWnd, CWnd)
IMPLEMENT_DYNCREATE(CExtReportGridColumn, CExtGridCellHeader)

CExtReportGridWnd::CExtReportGridWnd() : m_nHeaderState(0) {}

CExtReportGridWnd::~CExtReportGridWnd() {}

CExtReportGridColumn::CExtReportGridColumn(CExtReportGridWnd* pReportGrid)
    : m_pReportGrid(pReportGrid) {}

CExtReportGridColumn::~CExtReportGridColumn() {}
