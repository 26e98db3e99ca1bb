#pragma once
// The painter cases: every element the painters draw, in the states a user
// meets, and the looks to draw them in. Two programs walk the same cases:
// the painter smoke tests (RunSmoke: every case of every look of a group,
// with ordinary and boundary rectangles, into a 32-bpp surface, checking
// device-context state and GDI object counts) and the gallery (one labelled
// PNG sheet per look).
//
// Adding an element family: one file in this folder, CasesMyFamily.cpp, with
//     PAINTER_CASES(MyFamily) {
//       painter_cases::AddCase({"My family", "element", "Operation",
//                               {"normal", "hovered", ...}, CSize(60, 24),
//                               [](const painter_cases::Paint& p) { ... }});
//     }
// The paint function draws the element in state p.nState into p.rc; the
// smoke test also hands it empty, reversed, tiny and off-surface rectangles.
// Adding a look: one file, LooksMyGroup.cpp, with a PAINTER_CASES block that
// calls AddLook({"name", "group", [] { return new CMyLook; }}). A test folder
// runs its group with RunSmoke("group") and links the cases with
// DEPS uilib painter_cases. The folder's glob picks new files up; nobody
// edits another family's or look's lines.

#include "uilib/painters/CExtPaintManager.h"

#include <functional>
#include <string>
#include <vector>

class CExtCmdIcon;

namespace painter_cases {

// One look: a painter class the holder installs before its cases run.
struct Look {
  std::string name;   // "Office 2003"; also names the gallery sheet
  std::string group;  // "classic", "native", "office2007"
  std::function<CExtPaintManager*()> create;
};

// What a case's paint function gets: the installed painter, the surface's
// device context, where to paint and which of the case's states.
struct Paint {
  CExtPaintManager& pm;
  CDC& dc;
  CRect rc;
  int nState;
  // Where the legibility check collects the parts a case draws disabled;
  // null for every other caller.
  std::vector<CRect>* pDisabledParts = nullptr;
  // Where a check learns that the case could not paint the state it names
  // (Failed); null for a caller that only shows the cases (the gallery).
  std::string* pFailure = nullptr;

  // Tells the legibility check that the case drew a disabled part (an
  // item, a button) at rcPart, in the coordinates of rc: its texts and
  // glyphs may recede. A case says so only where the element itself
  // reports the part disabled (its item's flag, the enabled state it
  // paints a button with, a disabled child window), never from a colour,
  // so that an enabled part drawn faint still fails.
  void DisabledPart(const CRect& rcPart) const {
    if (pDisabledParts != nullptr && !rcPart.IsRectEmpty()) pDisabledParts->push_back(rcPart);
  }
  // Tells the check that the case could not paint the state it names (a
  // wait for a popup ran out, a drag ended before its picture): the case
  // fails with the reason, and what it painted is not measured. Without a
  // check the reason goes to stderr.
  void Failed(const std::string& strReason) const;
  // Fails the case because a window (or an image) it paints for could not
  // be made: CouldNotMake("the ribbon page") fails it with "the ribbon page
  // could not be made". A case whose windows are made once and kept fails
  // so at every paint.
  void CouldNotMake(const char* pszWhat) const;
};

// One row of a sheet: one element, painted in each of its states (columns).
struct Case {
  std::string family;     // "Buttons"
  std::string element;    // "push button, flat"
  std::string operation;  // "DrawPushButton"
  std::vector<std::string> states;
  CSize cell;             // the ordinary rectangle of one state
  std::function<void(const Paint&)> paint;
};

void AddLook(const Look& look);
void AddCase(const Case& c);
// Blocks run in the order of their names (so families and looks come in
// alphabetical order of their blocks), each adding in its own order.
const std::vector<Look>& Looks();
const std::vector<Case>& Cases();

// Installs the look in the global holder (deleting the previous painter) and
// answers the installed painter; null when the look could not be created.
CExtPaintManager* Install(const Look& look);

// A 16 x 16 command icon with transparent corners, shared by the cases.
CExtCmdIcon& SampleIcon();

// For painters that read the window they paint for: sizes the window to the
// cell and paints with the origin at the cell's corner, clipped to the
// cell, as the window's own device context would be; paint gets the cell
// at (0, 0).
void PaintAtWindowOrigin(const Paint& p, HWND hWnd,
                         const std::function<void(const CRect&)>& paint);

// A top-down 32-bpp DIB section, or null; the caller deletes it.
HBITMAP CreateDib32(int nWidth, int nHeight, void** ppBits);

// A top-down 32-bpp DIB section selected into its own memory context, as
// the smoke test, the gallery and the painting benchmark paint into.
class Surface {
 public:
  Surface(int nWidth, int nHeight);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  bool IsValid() const { return m_pBits != NULL; }
  CDC& dc() { return m_dc; }
  // Rows of width() 32-bit pixels, top row first.
  const void* bits() const { return m_pBits; }
  int width() const { return m_nWidth; }
  int height() const { return m_nHeight; }

 private:
  int m_nWidth, m_nHeight;
  void* m_pBits;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOld;
  CDC m_dc;
};

// Lets queued and posted messages run, a round at a time (each waits up to
// 20 ms for something to arrive): for cases that show windows of their own.
// False when a window kept posting to itself, so that a round never emptied
// the queue: timers, which come only to an empty queue, would not have come.
bool PumpRounds(int nRounds);

// Lets what the windows posted and sent to themselves run, and their
// painting, until nothing but timers and input is left: for cases that copy
// their windows' own pixels, not the screen's, so that nothing is waited for.
// False when a window kept posting to itself, so that its pixels may not
// have settled.
bool PumpPending();

// A picture of a case's state, made into (0, 0, size) of a device context.
typedef void (*MakePicture)(CDC& dc, CSize size, int nState);

// A picture that runs a popup or a loop of the library is made once per look
// and state (on the look's 3D face colour) and then copied into every
// rectangle the case is asked to fill (the smoke test asks for many). Kept
// for the run, never freed. A picture whose making failed (PictureFailed) is
// copied nowhere: each paint of it fails (Paint::Failed) with the reason.
void PaintPicture(const Paint& p, CSize size, MakePicture make);
// Called while a picture is made: it lacks the state it names (a step gave
// up waiting, the state ended before the picture was taken). The first
// reason is kept; outside the making of a picture it goes to stderr.
void PictureFailed(const std::string& strReason);
// Makes the next PaintPicture of each picture anew (a check that paints a
// case with parts of it left out needs the pictures made that way too).
void ForgetPictures();

// The smoke test of one group: every case of every look (or of the group's
// look numbered nLook alone, counting from 0), each state into the ordinary
// rectangle and into every boundary rectangle. A problem is one line naming
// look, case, state and rectangle; a state the case could not paint
// (Paint::Failed) is one line with the reason.
struct SmokeReport {
  int nLooks = 0;
  int nCases = 0;
  int nPaints = 0;
  std::vector<std::string> problems;
};
SmokeReport RunSmoke(const std::string& group, int nLook = -1);
// One case in the installed painter pm, its problems named with strLook,
// added to report (RunSmoke runs it for every case of a look, after one pass
// over them all that lets the painters make what they keep).
void SmokeCase(CExtPaintManager& pm, const std::string& strLook, const Case& c, SmokeReport& report);

// Registration blocks run when the cases are first asked for, not during
// static initialisation.
struct Registrar {
  Registrar(const char* pszName, void (*pfnRegister)());
};

}  // namespace painter_cases

#define PAINTER_CASES(name)                                                   \
  static void PainterCases_##name();                                          \
  static ::painter_cases::Registrar s_painterCasesRegistrar_##name(           \
      #name, &PainterCases_##name);                                           \
  static void PainterCases_##name()
