#pragma once
// The anchor presets of the resizable dialog's anchoring layer: where an
// anchored child's corner sits, as percentages of the parent's client width
// (cx) and height (cy). A child anchored top-left to ANCHOR_TOP_LEFT and
// bottom-right to ANCHOR_STRETCH grows with the dialog; ANCHOR_BOTTOM_RIGHT
// and ANCHOR_STRETCH are the same pair under two names, one for moving a
// corner and one for stretching.

#include "classlib/CRect.h"

inline const CSize ANCHOR_TOP_LEFT(0, 0);
inline const CSize ANCHOR_TOP_RIGHT(100, 0);
inline const CSize ANCHOR_BOTTOM_LEFT(0, 100);
inline const CSize ANCHOR_BOTTOM_RIGHT(100, 100);
inline const CSize ANCHOR_STRETCH(100, 100);
