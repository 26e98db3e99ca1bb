#pragma once
// CExtDialogTemplateLayout: the library reads dialog templates with the class
// library's one bounds-checked walker, so that the class library's dialogs,
// its OLE control split and the resource dialogs agree on every template.
// Templates that come from resources are untrusted: the resource dialogs
// check them with Parse before they give them to the system, and rebuild
// them with the copy helpers.

#include "classlib/CDialogTemplate.h"

typedef CDialogTemplateLayout CExtDialogTemplateLayout;
