#include "uilib/grid/CExtGridCellHeader.h"

IMPLEMENT_DYNCREATE(CExtGridCellHeader, CObject)

CExtGridCellHeader::CExtGridCellHeader() {}

CExtGridCellHeader::~CExtGridCellHeader() {}
