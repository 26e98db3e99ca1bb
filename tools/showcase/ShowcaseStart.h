#pragma once
// How the showcase starts: the library's options first, then the look, then
// the two frames. The program and its test start the same way.

class CMainFrame;
class CRibbonFrame;

namespace showcase {

// The look the showcase starts in: Office 2007 release 2, Luna Blue.
enum { kStartLook = 7 };

// The popup-menu options every window of the library reads (shadows,
// screen tips, rarely used items, the opening effect). Set before the
// first window exists.
void ConfigureLibrary();

struct Frames {
  CMainFrame* pMain = nullptr;      // null when it could not be made
  CRibbonFrame* pRibbon = nullptr;  // null when it could not be made
};

// Creates and shows both frames side by side. A frame whose creation
// failed has destroyed its window and is null here.
Frames CreateFrames();

// The frames' first size: their full width.
enum { kFrameWidth = 1180, kDockingFrameHeight = 760, kRibbonFrameHeight = 520 };

}  // namespace showcase
