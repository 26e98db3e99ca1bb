#pragma once
// The commands of the showcase and their pictures. Each frame binds a
// command profile of its own: menus, tool bars, the ribbon and the
// customize form take a command's texts, tip and picture from the profile
// bound to their frame, so one table here serves both frames.

#include <windows.h>

class CExtCmdIcon;

namespace showcase {

// The pictures, in the order tools/icons/draw_showcase_icons.py draws them.
enum Picture {
  kPictureNew, kPictureOpen, kPictureSave, kPicturePrint, kPictureCut, kPictureCopy,
  kPicturePaste, kPictureUndo, kPictureRedo, kPictureBold, kPictureItalic, kPictureUnderline,
  kPictureAlignLeft, kPictureAlignCenter, kPictureAlignRight, kPictureFind, kPictureZoom,
  kPictureHelp, kPicturePicture, kPictureTable, kPictureColour, kPictureOptions, kPictureLogo,
  kPicturePanes,
  kPictureCount,
  kNoPicture = -1
};

// One picture at 16, 24 or 32 pixels, with its alpha; false (and the icon
// left empty) for another size or when the resource is missing.
bool LoadPicture(Picture nPicture, int nSize, CExtCmdIcon& icon);

// The picture a command shows, kNoPicture when it has none.
Picture PictureOfCommand(UINT nCmdID);

// Gives the command its picture at 16, 24 or 32 pixels in the profile;
// false when the command has no picture.
bool AssignCommandPicture(const char* pszProfile, UINT nCmdID, int nSize);

// Makes the profile, binds the frame to it and fills it: the commands of
// the menu resource with their texts and tips, the commands that only tool
// bars and the ribbon show, and their 16-pixel pictures. False when the
// profile cannot be made.
bool SetUpCommandProfile(const char* pszProfile, HWND hWndFrame);

}  // namespace showcase
