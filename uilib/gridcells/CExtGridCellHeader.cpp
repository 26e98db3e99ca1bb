#include "uilib/gridcells/CExtGridCellHeader.h"

IMPLEMENT_SERIAL(CExtGridCellHeader, CExtGridCellStringDM, VERSIONABLE_SCHEMA | 1)

CExtGridCellHeader::CExtGridCellHeader(CExtGridDataProvider* pDataProvider)
    : CExtGCF<CExtGCC<CExtGCP<CExtGCE<CExtGridCellStringDM>>>>(pDataProvider) {}

CExtGridCellHeader::~CExtGridCellHeader() {}

CExtGridCell* CExtGridCellHeader::Clone(IMalloc* pMalloc) const { return CloneAs(*this, pMalloc); }
