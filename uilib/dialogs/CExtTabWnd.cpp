#include "uilib/dialogs/CExtTabWnd.h"

IMPLEMENT_DYNAMIC(CExtTabWnd, CWnd)
IMPLEMENT_DYNAMIC(CExtTabMdiWnd, CExtTabWnd)

CExtTabWnd::CExtTabWnd() {}
CExtTabWnd::~CExtTabWnd() {}
bool CExtTabWnd::IsMdiTabStrip() const { return false; }

CExtTabMdiWnd::CExtTabMdiWnd() {}
CExtTabMdiWnd::~CExtTabMdiWnd() {}
bool CExtTabMdiWnd::IsMdiTabStrip() const { return true; }
