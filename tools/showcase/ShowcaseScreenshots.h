#pragma once
// The pictures `showcase --screenshots FOLDER` saves, for people deciding
// whether to build on the library and for whoever checks its looks:
//
//   <look>-docking.png                  the docking frame
//   <look>-ribbon.png                   the ribbon frame at full width
//   <look>-ribbon-partly-collapsed.png  narrower: some groups collapsed
//   <look>-ribbon-collapsed.png         narrower still: every group collapsed
//   docking-markers-drag.png            a pane dragged over the docking markers
//   menu-open.png                       the File menu open from the menu bar

#include <string>

#include "tools/showcase/ShowcaseStart.h"

namespace showcase {

// The widths of the ribbon frame's three pictures.
enum { kRibbonPartlyCollapsedWidth = 600, kRibbonCollapsedWidth = 360 };

// Saves the pictures into the folder (made when missing); false when a
// picture could not be made or written.
bool SaveScreenshots(const std::string& strFolder, const Frames& frames);

}  // namespace showcase
