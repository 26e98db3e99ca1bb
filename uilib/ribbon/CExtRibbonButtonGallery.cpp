#include "uilib/ribbon/CExtRibbonButtonGallery.h"

IMPLEMENT_DYNCREATE(CExtRibbonButtonGallery, CExtRibbonButton)

CExtRibbonButtonGallery::CExtRibbonButtonGallery(CExtToolControlBar* pBar, UINT nCmdID,
                                                 UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle) {}

CExtRibbonButtonGallery::~CExtRibbonButtonGallery() {}
