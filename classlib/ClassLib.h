#pragma once
// Everything of the class-library layer in one include.

#include "classlib/AfxCore.h"
#include "classlib/CObject.h"
#include "classlib/CException.h"
#include "classlib/CString.h"
#include "classlib/CRect.h"
#include "classlib/CFile.h"
#include "classlib/CArchive.h"
#include "classlib/CArray.h"
#include "classlib/CList.h"
#include "classlib/CMap.h"
#include "classlib/CGdiObject.h"
#include "classlib/CDC.h"
#include "classlib/CHandleMap.h"
