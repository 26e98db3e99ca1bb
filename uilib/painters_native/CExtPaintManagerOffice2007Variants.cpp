// What the release 1 and release 2 constructors load and set. Each table
// holds one column per variant, in the order release 1, Luna Blue, Silver,
// Obsidian; the release 3 classes run the release 2 constructor of their
// scheme and replace a few skins (CExtPaintManagerOffice2007.cpp).

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "resources/office2007/Office2007SkinIds.h"

namespace {

typedef CExtPaintManagerOffice2007_Impl Impl;
enum : INT { R1 = 0, LB = 1, SV = 2, OB = 3, kVariants = 4 };

const UINT A = Impl::PREP_AS_LOADED;
const UINT B32 = Impl::PREP_32BPP;
const UINT K = Impl::PREP_32BPP | Impl::PREP_KEY;
const UINT PM = Impl::PREP_PREMULTIPLY;
const UINT MK = Impl::PREP_MARK;
const UINT UM = Impl::PREP_UNMARK;
const UINT HLS = Impl::PREP_HLS;
const UINT NONE = 0;  // resource id: the variant leaves the member empty

// One skin member and, per variant, its resource and its preparation.
struct SKIN_ROW {
  CExtBitmap& (*member)(Impl& pm);
  UINT arrIds[kVariants];
  UINT arrPrep[kVariants];
};

#define SKIN(expr) [](Impl & pm) -> CExtBitmap& { return pm.expr; }

const SKIN_ROW kSkins[] = {
    {SKIN(m_bmpCaptionButtonHover),
     {IDB_EXT_2007_CAPTION_HOVER_R1, IDB_EXT_2007_CAPTION_HOVER_R2,
      IDB_EXT_2007_CAPTION_HOVER_R2, IDB_EXT_2007_CAPTION_HOVER_OB},
     {K | PM, A, HLS, A}},
    {SKIN(m_bmpCaptionButtonPressed),
     {IDB_EXT_2007_CAPTION_PRESSED_R1, IDB_EXT_2007_CAPTION_PRESSED_R2,
      IDB_EXT_2007_CAPTION_PRESSED_R2, IDB_EXT_2007_CAPTION_PRESSED_OB},
     {K | PM, A, HLS, A}},
    {SKIN(m_bmpGlyphClose),
     {IDB_EXT_2007_GLYPH_CLOSE_R1, IDB_EXT_2007_GLYPH_CLOSE_R2, IDB_EXT_2007_GLYPH_CLOSE_R2,
      IDB_EXT_2007_GLYPH_CLOSE_OB},
     {PM, A, HLS, A}},
    {SKIN(m_bmpGlyphMaximize),
     {IDB_EXT_2007_GLYPH_MAXIMIZE_R1, IDB_EXT_2007_GLYPH_MAXIMIZE_R2,
      IDB_EXT_2007_GLYPH_MAXIMIZE_R2, IDB_EXT_2007_GLYPH_MAXIMIZE_OB},
     {PM, A, HLS, A}},
    {SKIN(m_bmpGlyphRestore),
     {IDB_EXT_2007_GLYPH_RESTORE_R1, IDB_EXT_2007_GLYPH_RESTORE_R2,
      IDB_EXT_2007_GLYPH_RESTORE_R2, IDB_EXT_2007_GLYPH_RESTORE_OB},
     {PM, A, HLS, A}},
    {SKIN(m_bmpGlyphMinimize),
     {IDB_EXT_2007_GLYPH_MINIMIZE_R1, IDB_EXT_2007_GLYPH_MINIMIZE_R2,
      IDB_EXT_2007_GLYPH_MINIMIZE_R2, IDB_EXT_2007_GLYPH_MINIMIZE_OB},
     {PM, A, HLS, A}},
    {SKIN(m_bmpStatusBarBackground),
     {IDB_EXT_2007_STATUS_R1, IDB_EXT_2007_STATUS_LB, IDB_EXT_2007_STATUS_SV,
      IDB_EXT_2007_STATUS_OB},
     {A, A, A, A}},
    {SKIN(m_bmpStatusBarBackgroundRight),
     {IDB_EXT_2007_STATUS_RIGHT_R1, IDB_EXT_2007_STATUS_RIGHT_LB, IDB_EXT_2007_STATUS_RIGHT_SV,
      IDB_EXT_2007_STATUS_RIGHT_OB},
     {A, A, A, A}},
    {SKIN(m_bmpStatusBarSeparator),
     {IDB_EXT_2007_STATUS_SEPARATOR_R1, IDB_EXT_2007_STATUS_SEPARATOR_LB,
      IDB_EXT_2007_STATUS_SEPARATOR_SV, IDB_EXT_2007_STATUS_SEPARATOR_OB},
     {A, A, A, A}},
    {SKIN(m_arrBmpTabItem[0]),
     {IDB_EXT_2007_TAB_ITEM_R1, IDB_EXT_2007_TAB_ITEM_LB, IDB_EXT_2007_TAB_ITEM_SV,
      IDB_EXT_2007_TAB_ITEM_OB},
     {B32, B32 | MK, B32, B32 | MK}},
    {SKIN(m_arrBmpTabItemRibbonSelected[0]),
     {NONE, IDB_EXT_2007_TAB_RIBBON_SELECTED_LB, IDB_EXT_2007_TAB_RIBBON_SELECTED_SV,
      IDB_EXT_2007_TAB_RIBBON_SELECTED_OB},
     {A, B32 | MK, B32 | MK, B32 | MK}},
    {SKIN(m_arrBmpTabStripBackground[0]),
     {NONE, IDB_EXT_2007_TAB_STRIP_LB, IDB_EXT_2007_TAB_STRIP_SV, IDB_EXT_2007_TAB_STRIP_OB},
     {A, B32 | MK, B32 | MK, B32 | MK}},
    {SKIN(m_arrBmpTabSeparator[0]),
     {IDB_EXT_2007_TAB_SEPARATOR_R1, IDB_EXT_2007_TAB_SEPARATOR_LB,
      IDB_EXT_2007_TAB_SEPARATOR_SV, IDB_EXT_2007_TAB_SEPARATOR_OB},
     {B32 | MK, B32 | MK, B32 | MK, B32 | MK}},
    {SKIN(m_bmpCheckBox),
     {IDB_EXT_2007_CHECK_R1, IDB_EXT_2007_CHECK_LB, IDB_EXT_2007_CHECK_SV,
      IDB_EXT_2007_CHECK_SV},
     {A, A, A, A}},
    {SKIN(m_bmpRadioBox),
     {IDB_EXT_2007_RADIO_R1, IDB_EXT_2007_RADIO_R2, IDB_EXT_2007_RADIO_R2,
      IDB_EXT_2007_RADIO_R2},
     {A, A, A, A}},
    {SKIN(m_bmpMenuItemHighlight),
     {IDB_EXT_2007_MENU_HIGHLIGHT_R1, IDB_EXT_2007_MENU_HIGHLIGHT_R2,
      IDB_EXT_2007_MENU_HIGHLIGHT_R2, IDB_EXT_2007_MENU_HIGHLIGHT_R2},
     {A, A, A, A}},
    {SKIN(m_bmpMenuCheckFrame),
     {IDB_EXT_2007_MENU_CHECK_R1, IDB_EXT_2007_MENU_CHECK_R2, IDB_EXT_2007_MENU_CHECK_R2,
      IDB_EXT_2007_MENU_CHECK_R2},
     {A, A, A, A}},
    {SKIN(m_bmpMenuCheckFrameLarge),
     {IDB_EXT_2007_MENU_CHECK_LARGE_R1, IDB_EXT_2007_MENU_CHECK_LARGE_R2,
      IDB_EXT_2007_MENU_CHECK_LARGE_R2, IDB_EXT_2007_MENU_CHECK_LARGE_R2},
     {A, A, A, A}},
    {SKIN(m_bmpComboDropButton),
     {IDB_EXT_2007_COMBO_BUTTON_R1, IDB_EXT_2007_COMBO_BUTTON_LB, IDB_EXT_2007_COMBO_BUTTON_SV,
      IDB_EXT_2007_COMBO_BUTTON_SV},
     {A, A, A, A}},
    {SKIN(m_bmpPushButton),
     {IDB_EXT_2007_PUSH_R1, IDB_EXT_2007_PUSH_LB, IDB_EXT_2007_PUSH_SV, IDB_EXT_2007_PUSH_SV},
     {A, A, A, A}},
    {SKIN(m_bmpPushButtonSplitMain),
     {IDB_EXT_2007_PUSH_SPLIT_MAIN_R1, IDB_EXT_2007_PUSH_SPLIT_MAIN_LB,
      IDB_EXT_2007_PUSH_SPLIT_MAIN_SV, IDB_EXT_2007_PUSH_SPLIT_MAIN_SV},
     {A, A, A, A}},
    {SKIN(m_bmpPushButtonSplitArrow),
     {IDB_EXT_2007_PUSH_SPLIT_ARROW_R1, IDB_EXT_2007_PUSH_SPLIT_ARROW_LB,
      IDB_EXT_2007_PUSH_SPLIT_ARROW_SV, IDB_EXT_2007_PUSH_SPLIT_ARROW_SV},
     {A, A, A, A}},
    {SKIN(m_bmpRibbonPageBackground),
     {IDB_EXT_2007_RIBBON_PAGE_R1, IDB_EXT_2007_RIBBON_PAGE_LB, IDB_EXT_2007_RIBBON_PAGE_SV,
      IDB_EXT_2007_RIBBON_PAGE_OB},
     {A, MK, A, MK}},
    {SKIN(m_arrBmpRibbonGroup[0]),
     {IDB_EXT_2007_RIBBON_GROUP_R1, IDB_EXT_2007_RIBBON_GROUP_LB, IDB_EXT_2007_RIBBON_GROUP_SV,
      IDB_EXT_2007_RIBBON_GROUP_OB},
     {A, K, K, K}},
    {SKIN(m_arrBmpRibbonGroup[1]),
     {IDB_EXT_2007_RIBBON_GROUP_HOT_R1, IDB_EXT_2007_RIBBON_GROUP_HOT_LB,
      IDB_EXT_2007_RIBBON_GROUP_HOT_SV, IDB_EXT_2007_RIBBON_GROUP_HOT_OB},
     {A, K, K, K}},
    {SKIN(m_arrBmpRibbonGroupCollapsed[0]),
     {IDB_EXT_2007_RIBBON_COLLAPSED_R1, IDB_EXT_2007_RIBBON_COLLAPSED_LB,
      IDB_EXT_2007_RIBBON_COLLAPSED_SV, IDB_EXT_2007_RIBBON_COLLAPSED_OB},
     {A, K, K, K}},
    {SKIN(m_arrBmpRibbonGroupCollapsed[1]),
     {IDB_EXT_2007_RIBBON_COLLAPSED_HOT_R1, IDB_EXT_2007_RIBBON_COLLAPSED_HOT_LB,
      IDB_EXT_2007_RIBBON_COLLAPSED_HOT_SV, IDB_EXT_2007_RIBBON_COLLAPSED_HOT_OB},
     {A, K, K, K}},
    {SKIN(m_arrBmpRibbonGroupCollapsed[2]),
     {IDB_EXT_2007_RIBBON_COLLAPSED_PRESSED_R1, IDB_EXT_2007_RIBBON_COLLAPSED_PRESSED_LB,
      IDB_EXT_2007_RIBBON_COLLAPSED_PRESSED_SV, IDB_EXT_2007_RIBBON_COLLAPSED_PRESSED_OB},
     {A, K, K, K}},
    {SKIN(m_arrBmpRibbonGroupCollapsed[3]),
     {IDB_EXT_2007_RIBBON_COLLAPSED_HOT_R1, IDB_EXT_2007_RIBBON_COLLAPSED_COMPANION_R2,
      IDB_EXT_2007_RIBBON_COLLAPSED_COMPANION_R2, IDB_EXT_2007_RIBBON_COLLAPSED_COMPANION_R2},
     {A, K, K, K}},
    {SKIN(m_bmpRibbonGroupCollapsedIconFrame),
     {NONE, IDB_EXT_2007_RIBBON_ICON_FRAME_LB, IDB_EXT_2007_RIBBON_ICON_FRAME_SV,
      IDB_EXT_2007_RIBBON_ICON_FRAME_SV},
     {A, UM, UM, UM}},
    {SKIN(m_bmpRibbonGroupCaption),
     {IDB_EXT_2007_RIBBON_CAPTION_R1, IDB_EXT_2007_RIBBON_CAPTION_LB,
      IDB_EXT_2007_RIBBON_CAPTION_SV, IDB_EXT_2007_RIBBON_CAPTION_SV},
     {K, K, K, K}},
    {SKIN(m_bmpRibbonGroupCaptionVert),
     {IDB_EXT_2007_RIBBON_CAPTION_VERT_R1, IDB_EXT_2007_RIBBON_CAPTION_VERT_LB,
      IDB_EXT_2007_RIBBON_CAPTION_VERT_SV, IDB_EXT_2007_RIBBON_CAPTION_VERT_SV},
     {K, K, K, K}},
    {SKIN(m_bmpRibbonDropArrow),
     {IDB_EXT_2007_RIBBON_DROP_ARROW_R1, IDB_EXT_2007_RIBBON_DROP_ARROW_LB,
      IDB_EXT_2007_RIBBON_DROP_ARROW_SV, IDB_EXT_2007_RIBBON_DROP_ARROW_SV},
     {K, K, K, K}},
    {SKIN(m_bmpRibbonPageSeparator),
     {IDB_EXT_2007_RIBBON_PAGE_SEPARATOR_R1, IDB_EXT_2007_RIBBON_PAGE_SEPARATOR_LB,
      IDB_EXT_2007_RIBBON_PAGE_SEPARATOR_SV, IDB_EXT_2007_RIBBON_PAGE_SEPARATOR_OB},
     {A, A, A, A}},
    {SKIN(m_bmpRibbonFrameQatbLeftActive),
     {NONE, IDB_EXT_2007_QATB_LEFT_ACTIVE_LB, IDB_EXT_2007_QATB_LEFT_ACTIVE_SV,
      IDB_EXT_2007_QATB_LEFT_ACTIVE_OB},
     {A, MK, K, MK}},
    {SKIN(m_bmpRibbonFrameQatbLeftInactive),
     {NONE, IDB_EXT_2007_QATB_LEFT_INACTIVE_LB, IDB_EXT_2007_QATB_LEFT_INACTIVE_SV,
      IDB_EXT_2007_QATB_LEFT_INACTIVE_OB},
     {A, MK, K, MK}},
    {SKIN(m_bmpRibbonFrameQatbRightActive),
     {NONE, IDB_EXT_2007_QATB_RIGHT_ACTIVE_LB, IDB_EXT_2007_QATB_RIGHT_ACTIVE_SV,
      IDB_EXT_2007_QATB_RIGHT_ACTIVE_OB},
     {A, MK, K, MK}},
    {SKIN(m_bmpRibbonFrameQatbRightInactive),
     {NONE, IDB_EXT_2007_QATB_RIGHT_INACTIVE_LB, IDB_EXT_2007_QATB_RIGHT_INACTIVE_SV,
      IDB_EXT_2007_QATB_RIGHT_INACTIVE_OB},
     {A, MK, K, MK}},
    {SKIN(m_bmpRibbonFrameQatbMiddle),
     {NONE, IDB_EXT_2007_QATB_MIDDLE_LB, IDB_EXT_2007_QATB_MIDDLE_SV,
      IDB_EXT_2007_QATB_MIDDLE_SV},
     {A, B32, B32, B32}},
    {SKIN(m_bmpRibbonFileButton),
     {NONE, IDB_EXT_2007_FILE_BUTTON_LB, IDB_EXT_2007_FILE_BUTTON_SV,
      IDB_EXT_2007_FILE_BUTTON_SV},
     {A, A, A, A}},
    {SKIN(m_bmpRibbonRightButton),
     {IDB_EXT_2007_RIBBON_RIGHT_BUTTON_R1, IDB_EXT_2007_RIBBON_RIGHT_BUTTON_LB,
      IDB_EXT_2007_RIBBON_RIGHT_BUTTON_SV, IDB_EXT_2007_RIBBON_RIGHT_BUTTON_SV},
     {PM, MK, A, PM}},
    {SKIN(m_bmpDialogLauncher),
     {IDB_EXT_2007_DIALOG_LAUNCHER_R1, IDB_EXT_2007_DIALOG_LAUNCHER_LB,
      IDB_EXT_2007_DIALOG_LAUNCHER_SV, IDB_EXT_2007_DIALOG_LAUNCHER_SV},
     {A, MK, A, PM}},
    {SKIN(m_bmpGalleryScrollUp),
     {IDB_EXT_2007_GALLERY_UP_R1, IDB_EXT_2007_GALLERY_UP_LB, IDB_EXT_2007_GALLERY_UP_SV,
      IDB_EXT_2007_GALLERY_UP_SV},
     {A, A, A, A}},
    {SKIN(m_bmpGalleryScrollDown),
     {IDB_EXT_2007_GALLERY_DOWN_R1, IDB_EXT_2007_GALLERY_DOWN_LB, IDB_EXT_2007_GALLERY_DOWN_SV,
      IDB_EXT_2007_GALLERY_DOWN_SV},
     {A, A, A, A}},
    {SKIN(m_bmpGalleryScrollMenu),
     {IDB_EXT_2007_GALLERY_MENU_R1, IDB_EXT_2007_GALLERY_MENU_LB, IDB_EXT_2007_GALLERY_MENU_SV,
      IDB_EXT_2007_GALLERY_MENU_SV},
     {A, A, A, A}},
    {SKIN(m_arrBmpRibbonButton[0]),
     {IDB_EXT_2007_RIBBON_BUTTON0_R1, IDB_EXT_2007_RIBBON_BUTTON0_LB,
      IDB_EXT_2007_RIBBON_BUTTON0_SV, IDB_EXT_2007_RIBBON_BUTTON0_SV},
     {A, MK, MK, MK}},
    {SKIN(m_arrBmpRibbonButton[1]),
     {IDB_EXT_2007_RIBBON_BUTTON1_R1, IDB_EXT_2007_RIBBON_BUTTON1_LB,
      IDB_EXT_2007_RIBBON_BUTTON1_SV, IDB_EXT_2007_RIBBON_BUTTON1_SV},
     {A, MK, MK, MK}},
    {SKIN(m_arrBmpRibbonButton[2]),
     {IDB_EXT_2007_RIBBON_BUTTON2_R1, IDB_EXT_2007_RIBBON_BUTTON2_LB,
      IDB_EXT_2007_RIBBON_BUTTON2_SV, IDB_EXT_2007_RIBBON_BUTTON2_SV},
     {A, MK, MK, MK}},
    {SKIN(m_arrBmpRibbonButton[3]),
     {IDB_EXT_2007_RIBBON_BUTTON3_R1, IDB_EXT_2007_RIBBON_BUTTON3_LB,
      IDB_EXT_2007_RIBBON_BUTTON3_SV, IDB_EXT_2007_RIBBON_BUTTON3_SV},
     {A, MK, MK, MK}},
    {SKIN(m_arrBmpRibbonButtonSplit[0]),
     {IDB_EXT_2007_RIBBON_SPLIT_MAIN_R1, IDB_EXT_2007_RIBBON_SPLIT_MAIN_LB,
      IDB_EXT_2007_RIBBON_SPLIT_MAIN_LB, IDB_EXT_2007_RIBBON_SPLIT_MAIN_LB},
     {A, MK, MK, MK}},
    {SKIN(m_arrBmpRibbonButtonSplit[1]),
     {IDB_EXT_2007_RIBBON_SPLIT_ARROW_R1, IDB_EXT_2007_RIBBON_SPLIT_ARROW_LB,
      IDB_EXT_2007_RIBBON_SPLIT_ARROW_LB, IDB_EXT_2007_RIBBON_SPLIT_ARROW_LB},
     {A, MK, MK, MK}},
    {SKIN(m_bmpRibbonButtonLarge),
     {IDB_EXT_2007_RIBBON_BUTTON_LARGE_R1, IDB_EXT_2007_RIBBON_BUTTON_LARGE_LB,
      IDB_EXT_2007_RIBBON_BUTTON_LARGE_LB, IDB_EXT_2007_RIBBON_BUTTON_LARGE_LB},
     {A, MK, MK, MK}},
    {SKIN(m_arrBmpRibbonSeparatorH[0]),
     {IDB_EXT_2007_RIBBON_SEPARATOR_H0_R1, IDB_EXT_2007_RIBBON_SEPARATOR_H0_LB,
      IDB_EXT_2007_RIBBON_SEPARATOR_H0_LB, IDB_EXT_2007_RIBBON_SEPARATOR_H0_LB},
     {K, K, K, K}},
    {SKIN(m_arrBmpRibbonSeparatorH[1]),
     {IDB_EXT_2007_RIBBON_SEPARATOR_H1_R1, IDB_EXT_2007_RIBBON_SEPARATOR_H1_LB,
      IDB_EXT_2007_RIBBON_SEPARATOR_H1_LB, IDB_EXT_2007_RIBBON_SEPARATOR_H1_LB},
     {K, K, K, K}},
    {SKIN(m_arrBmpRibbonSeparatorV[0]),
     {IDB_EXT_2007_RIBBON_SEPARATOR_V0_R1, IDB_EXT_2007_RIBBON_SEPARATOR_V0_LB,
      IDB_EXT_2007_RIBBON_SEPARATOR_V0_LB, IDB_EXT_2007_RIBBON_SEPARATOR_V0_LB},
     {K, K, K, K}},
    {SKIN(m_arrBmpRibbonSeparatorV[1]),
     {IDB_EXT_2007_RIBBON_SEPARATOR_V1_R1, IDB_EXT_2007_RIBBON_SEPARATOR_V1_LB,
      IDB_EXT_2007_RIBBON_SEPARATOR_V1_LB, IDB_EXT_2007_RIBBON_SEPARATOR_V1_LB},
     {K, K, K, K}},
    {SKIN(m_bmpMenuBorderGripper),
     {IDB_EXT_2007_MENU_BORDER_R1, IDB_EXT_2007_MENU_BORDER_R2, IDB_EXT_2007_MENU_BORDER_R2,
      IDB_EXT_2007_MENU_BORDER_R2},
     {K, K, K, K}},
    {SKIN(m_bmpMenuResizeGripBoth),
     {NONE, IDB_EXT_2007_MENU_GRIP_BOTH_LB, IDB_EXT_2007_MENU_GRIP_BOTH_SV,
      IDB_EXT_2007_MENU_GRIP_BOTH_SV},
     {A, A, A, A}},
    {SKIN(m_bmpMenuResizeGripVert),
     {NONE, IDB_EXT_2007_MENU_GRIP_VERT_LB, IDB_EXT_2007_MENU_GRIP_VERT_SV,
      IDB_EXT_2007_MENU_GRIP_VERT_SV},
     {A, A, A, A}},
    {SKIN(m_bmpMenuResizeGripCorner),
     {NONE, IDB_EXT_2007_MENU_GRIP_CORNER_LB, IDB_EXT_2007_MENU_GRIP_CORNER_SV,
      IDB_EXT_2007_MENU_GRIP_CORNER_SV},
     {A, K, K, K}},
    {SKIN(m_bmpMenuResizeGripBar),
     {NONE, IDB_EXT_2007_MENU_GRIP_BAR_LB, IDB_EXT_2007_MENU_GRIP_BAR_SV,
      IDB_EXT_2007_MENU_GRIP_BAR_SV},
     {A, K, K, K}},
    {SKIN(m_bmpTipWindowBackground),
     {IDB_EXT_2007_TIP_WINDOW_R1, IDB_EXT_2007_TIP_WINDOW_LB, IDB_EXT_2007_TIP_WINDOW_SV,
      IDB_EXT_2007_TIP_WINDOW_SV},
     {A, A, A, A}},
    {SKIN(m_bmpRibbonMenuFrame),
     {IDB_EXT_2007_RIBBON_MENU_R1, IDB_EXT_2007_RIBBON_MENU_LB, IDB_EXT_2007_RIBBON_MENU_SV,
      IDB_EXT_2007_RIBBON_MENU_OB},
     {K, K, K, K}},
    {SKIN(m_bmpSizeGripper),
     {IDB_EXT_2007_SIZE_GRIPPER_R1, IDB_EXT_2007_SIZE_GRIPPER_LB, IDB_EXT_2007_SIZE_GRIPPER_SV,
      IDB_EXT_2007_SIZE_GRIPPER_SV},
     {K, MK, MK, MK}},
};

#undef SKIN

// The scroll-bar skins: per variant, the strips of the horizontal and the
// vertical record, the shared arrow glyphs and the track backgrounds and
// pressed page areas of the primary and the light secondary set.
struct SCROLL_BAR_SKINS {
  UINT nStripH, nStripV;
  INT nStripRowH, nStripRowV;
  UINT nGripH, nGripV;
  UINT nFirst, nFirstDisabled, nSecond, nSecondDisabled;
  UINT nBackground, nPage, nBackgroundLight, nPageLight;
};

const SCROLL_BAR_SKINS kScrollBars[kVariants] = {
    {IDB_EXT_2007_SCROLL_STRIP_H_R1, IDB_EXT_2007_SCROLL_STRIP_V_R1, 17, 17,
     IDB_EXT_2007_SCROLL_GRIP_H_R1, IDB_EXT_2007_SCROLL_GRIP_V_R1, IDB_EXT_2007_SCROLL_UP_R1,
     IDB_EXT_2007_SCROLL_UP_DISABLED_R1, IDB_EXT_2007_SCROLL_DOWN_R1,
     IDB_EXT_2007_SCROLL_DOWN_DISABLED_R1, IDB_EXT_2007_SCROLL_TRACK_R1,
     IDB_EXT_2007_SCROLL_PAGE_R1, IDB_EXT_2007_SCROLL_TRACK_R1_LIGHT,
     IDB_EXT_2007_SCROLL_PAGE_R1_LIGHT},
    {IDB_EXT_2007_SCROLL_STRIP_H_LB, IDB_EXT_2007_SCROLL_STRIP_V_LB, 15, 21,
     IDB_EXT_2007_SCROLL_GRIP_H_R2, IDB_EXT_2007_SCROLL_GRIP_V_R2, IDB_EXT_2007_SCROLL_UP_LB,
     IDB_EXT_2007_SCROLL_UP_DISABLED_LB, IDB_EXT_2007_SCROLL_DOWN_LB,
     IDB_EXT_2007_SCROLL_DOWN_DISABLED_LB, IDB_EXT_2007_SCROLL_TRACK_LB,
     IDB_EXT_2007_SCROLL_PAGE_LB, IDB_EXT_2007_SCROLL_TRACK_LB_LIGHT,
     IDB_EXT_2007_SCROLL_PAGE_LB_LIGHT},
    {IDB_EXT_2007_SCROLL_STRIP_H_SV, IDB_EXT_2007_SCROLL_STRIP_V_SV, 15, 21,
     IDB_EXT_2007_SCROLL_GRIP_H_R2, IDB_EXT_2007_SCROLL_GRIP_V_R2, IDB_EXT_2007_SCROLL_UP_LB,
     IDB_EXT_2007_SCROLL_UP_DISABLED_LB, IDB_EXT_2007_SCROLL_DOWN_LB,
     IDB_EXT_2007_SCROLL_DOWN_DISABLED_LB, IDB_EXT_2007_SCROLL_TRACK_SV,
     IDB_EXT_2007_SCROLL_PAGE_SV, IDB_EXT_2007_SCROLL_TRACK_SV_LIGHT,
     IDB_EXT_2007_SCROLL_PAGE_SV_LIGHT},
    {IDB_EXT_2007_SCROLL_STRIP_H_SV, IDB_EXT_2007_SCROLL_STRIP_V_SV, 15, 21,
     IDB_EXT_2007_SCROLL_GRIP_H_R2, IDB_EXT_2007_SCROLL_GRIP_V_R2, IDB_EXT_2007_SCROLL_UP_LB,
     IDB_EXT_2007_SCROLL_UP_DISABLED_LB, IDB_EXT_2007_SCROLL_DOWN_LB,
     IDB_EXT_2007_SCROLL_DOWN_DISABLED_LB, IDB_EXT_2007_SCROLL_TRACK_SV,
     IDB_EXT_2007_SCROLL_PAGE_SV, IDB_EXT_2007_SCROLL_TRACK_OB_LIGHT,
     IDB_EXT_2007_SCROLL_PAGE_OB_LIGHT},
};

void LoadScrollBarSkins(Impl& pm, INT nVariant) {
  const SCROLL_BAR_SKINS& s = kScrollBars[nVariant];
  for (INT nRecord = 0; nRecord < 4; ++nRecord) {
    const bool bHorz = (nRecord % 2) == 0;
    const bool bLight = nRecord >= 2;
    const CRect rcPartPadding = bHorz ? CRect(5, 3, 5, 3) : CRect(3, 5, 3, 5);
    const CRect rcBackgroundPadding = bHorz ? CRect(0, 2, 0, 2) : CRect(2, 0, 2, 0);
    const CRect rcMargins(1, 1, 1, 1);
    const UINT nBackground = bLight ? s.nBackgroundLight : s.nBackground;
    const UINT nPage = bLight ? s.nPageLight : s.nPage;
    CExtPaintManager::SCROLLBARSKINDATA& skin = pm.m_arrScrollBarSkin[nRecord];
    if (nVariant == R1)
      skin.LoadSkinBitmaps(bHorz ? s.nStripH : s.nStripV, bHorz ? s.nStripRowH : s.nStripRowV,
                           bHorz ? s.nGripH : s.nGripV, rcPartPadding, COLORREF(-1),
                           COLORREF(-1), s.nFirst, s.nFirstDisabled, s.nSecond,
                           s.nSecondDisabled, bHorz, nBackground, nPage,
                           rcBackgroundPadding, rcMargins);
    else
      skin.LoadSkinBitmapsEx(bHorz ? s.nStripH : s.nStripV,
                             bHorz ? s.nStripRowH : s.nStripRowV, bHorz ? s.nGripH : s.nGripV,
                             8, rcPartPadding, COLORREF(-1), COLORREF(-1), s.nFirst,
                             s.nFirstDisabled, s.nSecond, s.nSecondDisabled, bHorz,
                             nBackground, nPage, rcBackgroundPadding, rcMargins);
  }
  if (nVariant != OB) return;
  // The light set of the dark look shows its arrows lightened while the bar
  // or the arrow is hot: the normal arrow glyphs (state 1, parts 6 and 7)
  // are copied into states 2 and 3 and lightened there.
  typedef CExtPaintManager::SCROLLBARSKINDATA SKIN;
  for (INT nRecord = 2; nRecord < 4; ++nRecord) {
    SKIN& skin = pm.m_arrScrollBarSkin[nRecord];
    for (INT nPart = 6; nPart <= 7; ++nPart) {
      const CExtBitmapCache& bmpNormal = skin.m_arrPartBmp[SKIN::EntryIndex(1, nPart)];
      for (INT nState = 2; nState <= 3; ++nState) {
        const INT nIndex = SKIN::EntryIndex(nState, nPart);
        skin.m_arrPartBmp[nIndex] = bmpNormal;
        skin.m_arrPartPadding[nIndex] = skin.m_arrPartPadding[SKIN::EntryIndex(1, nPart)];
        skin.m_arrPartBmp[nIndex].AdjustHls(COLORREF(-1), 0, 0.0, 0.75, -1.0);
      }
    }
  }
}

// Values of the variants ----------------------------------------------------------

template <typename T>
struct ByVariant {
  T v[kVariants];
  const T& operator[](INT i) const { return v[i]; }
};

}  // namespace

void CExtPaintManagerOffice2007_Impl::LoadVariant(INT nVariant) {
  ASSERT(nVariant >= 0 && nVariant < kVariants);
  const INT v = nVariant;

  // Early colours: the window background, the bar gradient and everything
  // the colour table reads, so that its first build is already right.
  m_clrWindowBackgroundTop = ByVariant<COLORREF>{{0xc6b4ac, 0xd6aa88, 0xd3cbc8, 0x484848}}[v];
  m_clrWindowBackgroundMiddle = ByVariant<COLORREF>{{0x987d71, 0xb07d56, 0xd3cbc8, 0x2d2d2d}}[v];
  m_clrWindowBackgroundBottom = ByVariant<COLORREF>{{0xa68d84, 0xcd9165, 0xd3cbc8, 0x0a0a0a}}[v];
  m_bWindowBackgroundBitmap = v != R1;
  LoadSkin(m_bmpWindowBackground,
           ByVariant<UINT>{{IDB_EXT_2007_WINDOW_BACKGROUND_R1, IDB_EXT_2007_WINDOW_BACKGROUND_LB,
                            IDB_EXT_2007_WINDOW_BACKGROUND_SV,
                            IDB_EXT_2007_WINDOW_BACKGROUND_OB}}[v],
           v == R1 ? PREP_PREMULTIPLY : PREP_AS_LOADED);
  m_clrToolBarGradientLight = ByVariant<COLORREF>{{0xf2f2f2, 0xffefe3, 0xfbf7f4, 0xd6d3ce}}[v];
  m_clrToolBarGradientDark = ByVariant<COLORREF>{{0xbababa, 0xffd3b1, 0xe5e1dd, 0xa59e94}}[v];
  static const COLORREF kEditBorder[kVariants][4] = {
      {0xc6bbb1, 0xc6a894, 0xc6a894, 0xc6bbb1},
      {0xdec1ab, 0xe1c7b3, 0xe1c7b3, 0xdec1ab},
      {0xb8b1a9, 0xb8b1a9, 0xb8b1a9, 0xb8b1a9},
      {0x898989, 0x898989, 0x898989, 0x898989}};
  for (INT i = 0; i < 4; ++i) m_clrEditBorder[i] = kEditBorder[v][i];

  BuildColorTable();
  CreateHelperBrushes();

  // Skins.
  for (const SKIN_ROW& row : kSkins) {
    CExtBitmap& bmp = row.member(*this);
    bmp.Empty();
    if (row.arrIds[v] != NONE) LoadSkin(bmp, row.arrIds[v], row.arrPrep[v]);
  }
  LoadSkin(m_bmpFrameActive,
           ByVariant<UINT>{{IDB_EXT_2007_FRAME_ACTIVE_R1, IDB_EXT_2007_FRAME_ACTIVE_LB,
                            IDB_EXT_2007_FRAME_ACTIVE_SV, IDB_EXT_2007_FRAME_ACTIVE_OB}}[v],
           v == R1 ? (K | PM) : K, m_clrFrameKeyActive);
  LoadSkin(m_bmpFrameInactive,
           ByVariant<UINT>{{IDB_EXT_2007_FRAME_INACTIVE_R1, IDB_EXT_2007_FRAME_INACTIVE_LB,
                            IDB_EXT_2007_FRAME_INACTIVE_SV, IDB_EXT_2007_FRAME_INACTIVE_OB}}[v],
           v == R1 ? (K | PM) : K, m_clrFrameKeyInactive);
  LoadScrollBarSkins(*this, v);

  // Caption and frame.
  m_clrGridLines = ByVariant<COLORREF>{{0x8a7972, 0xffdbbf, COLORREF(-1), COLORREF(-1)}}[v];
  m_rcFramePaddingActive.SetRect(3, 4, 3, 2);
  m_rcFramePaddingInactive.SetRect(3, 4, 3, 2);
  m_nCaptionHeightActive = m_nCaptionHeightInactive = 26;
  m_bDockAreaFrameSkin = v == R1;
  m_clrCaptionTextActive = ByVariant<COLORREF>{{0x454545, 0xaa6a3e, 0x6a625c, 0xffffff}}[v];
  // Release 1's and Obsidian's inactive caption greys (163 on the light frame,
  // 183 on the dark one) were unreadable pairs (2.1 and 2.8 : 1): 118 and 204.
  m_clrCaptionTextInactive = ByVariant<COLORREF>{{0x767676, 0x797069, 0x797069, 0xcccccc}}[v];
  if (v == R1) {
    m_sizeCaptionGlyph.SetSize(21, 21);
    m_nGlyphFrameNormalActive = 0;
    m_nGlyphFrameNormalInactive = 0;
  }
  m_clrStyleBase1 = ByVariant<COLORREF>{{0xcdcdcd, 0xffdbbf, 0xfbf7f4, 0xbdaead}}[v];
  m_clrStyleBase2 = ByVariant<COLORREF>{{0xeac19c, 0x5bc8ff, 0x8ce3ff, 0x8ce3ff}}[v];
  m_clrDockAreaBackground = ByVariant<COLORREF>{{0xcdcdcd, 0xffdbbf, 0xddd4d0, 0x525152}}[v];
  m_clrControlBarBorder = ByVariant<COLORREF>{{0x7d6053, 0xa56531, 0xa0a09e, 0x423c31}}[v];
  m_clrFloatingCaptionFill = ByVariant<COLORREF>{{0x7d6053, 0xa56531, 0xc2b7b2, 0x5a514a}}[v];
  // Release 1's white on its orange active band was an unreadable pair (2 : 1):
  // black as in the later releases.
  m_clrCaptionTextActiveBar = 0;
  m_clrCaptionTextInactiveBar = ByVariant<COLORREF>{{0, 0, 0x5c534c, 0}}[v];
  m_clrCaptionTextFloatingBar = ByVariant<COLORREF>{{0xffffff, 0xffffff, 0x5c534c, 0xffffff}}[v];
  m_clrBarNcButton[6] = ByVariant<COLORREF>{{0xffffff, 0xffffff, 0, 0xffffff}}[v];
  // The other caption-button glyph colours get the look's bar text colours
  // rather than staying black: disabled in the button-shadow grey, the
  // rest in the caption text of the bar's kind.
  m_clrBarNcButton[0] = m_clrBarNcButton[1] = RGB(140, 142, 140);
  for (INT i = 2; i < 8; ++i)
    if (i != 6) m_clrBarNcButton[i] = (i % 2) == 0 ? m_clrCaptionTextFloatingBar
                                                  : m_clrCaptionTextActiveBar;

  // Status bar and tab strips.
  m_rcStatusBarPadding = (v == R1 || v == OB) ? CRect(0, 2, 0, 1) : CRect(0, 1, 0, 1);
  if (v == SV) m_clrStatusBarTextDisabled = 0x808080;
  m_clrStatusBarText = ByVariant<COLORREF>{{0, 0, 0x202020, 0xffffff}}[v];
  const CSize sizeTab = v == R1 ? CSize(72, 25) : CSize(57, 24);
  const INT nSeparator = v == R1 ? 25 : 24;
  for (INT i = 0; i < 4; ++i) {
    const bool bVert = i >= 2;
    m_arrSizeTabItem[i] = bVert ? CSize(sizeTab.cy, sizeTab.cx) : sizeTab;
    m_arrSizeTabSeparator[i] = bVert ? CSize(nSeparator, 1) : CSize(1, nSeparator);
    m_arrRcTabItemPadding[i] = bVert ? CRect(3, 6, 3, 6) : CRect(6, 3, 6, 3);
    if (v != R1) m_arrRcTabStripPadding[i].SetRect(3, 3, 3, 3);
    m_arrRcTabSeparatorPadding[i] = bVert ? CRect(2, 0, 2, 0) : CRect(0, 2, 0, 2);
  }
  if (v != R1) m_rcTabStripOutset.SetRect(1, 1, 1, 1);
  const INT nTabBase = v == R1 ? 0 : 1;
  m_nTabFrameHover = nTabBase;
  m_nTabFrameSelected = nTabBase + 1;
  m_nTabFrameGroup = nTabBase + 2;
  m_nTabFrameGroupHover = nTabBase + 3;
  m_clrTabText = ByVariant<COLORREF>{{0x642008, 0x641616, 0x545454, 0xffffff}}[v];
  // Silver's selected tab label was the disabled grey and read as disabled
  // (unreadable pair): the idle tabs' darker grey.
  m_clrTabTextGroup = ByVariant<COLORREF>{{0x642008, 0x641616, 0x545454, 0}}[v];
  const CSize sizeTabFrame0 = m_arrSizeTabItem[0];
  RotateOrientations(m_arrBmpTabItem, v == R1 ? 4 : 5, sizeTabFrame0);
  RotateOrientations(m_arrBmpTabItemRibbonSelected, 5, sizeTabFrame0);
  RotateOrientations(m_arrBmpTabStripBackground, 1, m_arrBmpTabStripBackground[0].GetSize());
  RotateOrientations(m_arrBmpTabSeparator, 1, m_arrSizeTabSeparator[0]);

  // Menus.
  m_clrMenuGutterDark = v == R1 ? 0xe1e1e1 : 0xc5c5c5;
  m_clrMenuGutterLight = v == R1 ? 0xffffff : 0xf5f5f5;
  m_sizeMenuCheckFrame.SetSize(16, 16);
  m_sizeMenuCheckFrameLarge.SetSize(20, 20);
  m_rcMenuItemHighlightPadding = v == R1 ? CRect(3, 3, 3, 3) : CRect(2, 2, 2, 2);
  for (INT i = 0; i < 2; ++i) {
    m_arrRcMenuCheckFramePadding[i].SetRect(1, 1, 1, 1);
    m_arrRcMenuCheckFrameLargePadding[i] = v == R1 ? CRect(1, 1, 1, 1) : CRect(2, 2, 2, 2);
  }
  m_clrMenuText = ByVariant<COLORREF>{{0x800000, 0x5a1414, 0, 0}}[v];
  m_clrTipWindowText = v == R1 ? 0x800000 : 0x5a1414;
  m_rcTipWindowPadding.SetRect(0, 2, 0, 2);
  if (v == R1) m_clrTipGradientBottom = 0xf0e5e5;
  m_rcRibbonMenuPadding = v == R1 ? CRect(8, 8, 8, 26) : CRect(6, 12, 6, 29);

  // Panels.
  static const INT kPanelIndexes[11] = {0, 1, 2, 3, 16, 17, 18, 19, 20, 21, 22};
  static const COLORREF kPanelLunaBlue[11] = {0xffefe3, 0xffdec5, 0xffd1ad, 0xffdcc1,
                                              0xffffff, 0xffd6b6, 0xcf9365, 0x8b4215,
                                              0,        0x894d20, 0xb07143};
  static const COLORREF kPanelSilver[11] = {0xfaeeeb, 0xe5dbd7, 0xd1c7c5, 0xe2d8d4,
                                            0xffffff, 0x977778, COLORREF(-2), 0x8b4215,
                                            0,        0x5c534c, 0x706865};
  if (v == R1) m_clrPanel[19] = 0x333333;
  for (INT i = 0; i < 11 && (v == LB || v == SV); ++i) {
    const COLORREF clr = v == LB ? kPanelLunaBlue[i] : kPanelSilver[i];
    if (clr != COLORREF(-2)) m_clrPanel[kPanelIndexes[i]] = clr;  // -2: keep the default
  }

  // Combo box and grid.
  m_clrComboDropFill = ByVariant<COLORREF>{{0xf1eae7, 0xfbf2ea, 0xe8e8e8, 0xe8e8e8}}[v];
  static const COLORREF kGridLunaBlue[14] = {0xfffdfc, 0xffdec5, 0xffc69a, 0xffc69a, 0xffc69a,
                                             0,        0xfffdfc, 0xffdec5, 0xcf9365, 0xffc69a,
                                             0xffc69a, 0,        0xf2e4d5, 0x934a15};
  static const COLORREF kGridOther[14] = {0xfdfdfd, 0xdcd7d4, 0xa49991, 0xa49991, 0xa49991,
                                          0,        0xfdfdfd, 0xdcd7d4, 0x5c534c, 0xa49991,
                                          0xa49991, 0,        0xebebeb, 0x464646};
  for (INT i = 0; i < 14; ++i) m_clrGrid[i] = v == LB ? kGridLunaBlue[i] : kGridOther[i];
  // The sort arrows: the table's light blue and grey on the light headers were
  // unreadable pairs (1.5 and 2.5 : 1); darker shades of the same hues.
  m_clrGrid[4] = m_clrGrid[10] = v == LB ? RGB(60, 120, 200) : RGB(112, 119, 128);

  // Push buttons: the rotated strips' frame heights are the plain strips'
  // widths.
  if (v != R1) {
    m_arrPushButtonMetrics.m_arrFrameHeight[1] = 20;
    m_arrPushButtonMetrics.m_arrFrameHeight[3] = 23;
  }
  m_arrPushButtonMetrics.m_arrFrameHeight[5] = v == R1 ? 9 : 10;
  struct {
    CExtBitmapCache* pSource;
    CExtBitmapCache* pRotated;
    INT nMetric;
  } pushButtons[] = {{&m_bmpPushButton, &m_bmpPushButtonVert, 0},
                     {&m_bmpPushButtonSplitMain, &m_bmpPushButtonSplitMainVert, 2},
                     {&m_bmpPushButtonSplitArrow, &m_bmpPushButtonSplitArrowVert, 4}};
  for (const auto& push : pushButtons) {
    push.pRotated->Empty();
    if (!push.pSource->IsEmpty())
      push.pRotated->CopyRotated(*push.pSource, 90, 6, push.pSource->GetSize().cx,
                                 m_arrPushButtonMetrics.m_arrFrameHeight[push.nMetric], false,
                                 false);
  }

  // Ribbon.
  m_arrRibbonGroupMetrics[0] = v == R1 ? 0 : 2;
  m_arrRibbonGroupMetrics[1] = 17;
  m_arrRibbonGroupMetrics[2] = m_arrRibbonGroupMetrics[3] = 16;
  m_rcRibbonPagePadding.SetRect(5, 19, 5, 10);
  m_rcRibbonGroupPadding = v == R1 ? CRect(5, 4, 5, 4) : CRect(4, 4, 4, 4);
  m_rcRibbonGroupCollapsedPadding = v == R1 ? CRect(6, 18, 6, 4) : CRect(4, 18, 4, 4);
  m_bRibbonQuickAccessBelow = v == R1 ? 0x03 : 0x02;
  // The quick access row below the ribbon starts at its left; a collapsed
  // page keeps the skin's bottom edge under its tabs.
  m_nRibbonQuickAccessAlignment = 2;
  m_nRibbonCollapsedPageHeight = v == R1 ? 3 : 4;
  if (v != R1) m_nRibbonPageFillBrush = 2;
  if (v != R1) {
    m_clrRibbonBarBackgroundTop = ByVariant<COLORREF>{{0, 0xf3e2d5, 0xebe1dc, 0x626262}}[v];
    m_clrRibbonBarBackgroundBottom = ByVariant<COLORREF>{{0, 0xe3bb9b, 0x808080, 0x4f4f4f}}[v];
  }
  if (v == R1) m_rcRibbonPageMargins.SetRect(0, 0, 0, 0);
  m_rcRibbonGroupCaptionPadding = v == R1 ? CRect(8, 0, 8, 0) : CRect(6, 0, 6, 0);
  m_rcRibbonGroupCaptionVertPadding = v == R1 ? CRect(0, 9, 0, 9) : CRect(0, 6, 0, 6);
  m_sizeRibbonGroupCaptionOffset = v == R1 ? CSize(3, 4) : CSize(2, 2);
  m_clrRibbonGroupCaptionText = ByVariant<COLORREF>{{0xf0f0f0, 0xaf7341, 0x545454, 0xfafafa}}[v];
  if (v == R1) {
    m_clrRibbonGroupCaptionShadow = 0;
    m_nRibbonGroupCaptionShadowDx = m_nRibbonGroupCaptionShadowDy = 1;
    m_nRibbonTabMetric = 0;
    m_nRibbonCaptionMetric = 36;
    m_nRibbonButtonLargeMetric = 66;
  }
  if (v == R1 || v == LB) {
    m_clrRibbonButtonText = m_clrRibbonButtonTextHover = v == R1 ? 0x700020 : 0x90532d;
  }
  m_clrRibbonButtonTextDisabled = 0x808080;
  if (v != R1) m_dwRibbonGroupCaptionFormat = m_dwRibbonGroupCaptionShadowFormat = 0x8025;
  m_rcRibbonPageSeparatorPadding = v == R1 ? CRect(0, 0, 0, 0) : CRect(3, 3, 3, 3);
  if (v != R1) {
    m_nRibbonFileButtonMetric = 1;
    m_rcRibbonFrameQatbLeftPadding.SetRect(22, 8, 2, 2);
    m_rcRibbonFrameQatbRightPadding.SetRect(2, 8, 22, 2);
    m_clrRibbonCaptionText = v == OB ? 0xffffff : 0x646464;
    m_clrRibbonCaptionTextTitle = v == OB ? 0xffd8b4 : 0xaf7341;
    ScaleCaptionQuickAccessParts();
  }
  // Release 1 keeps the default title grey (128) no more: on its light
  // caption (211, 217, 226) that was an unreadable pair (2.8 : 1).
  if (v == R1) m_clrRibbonCaptionTextTitle = RGB(104, 104, 104);
  m_bRibbonIntegratedInFrame = v != R1;
  m_nRibbonRightButtonHeight = v == R1 ? 18 : 22;
  m_arrRibbonRightButtonFrames[3] = v == R1 ? 0 : 3;
  static const INT kLauncher[2][5] = {{12, 0, 0, 1, 2}, {14, 3, 0, 1, 2}};
  for (INT i = 0; i < 5; ++i) m_arrDialogLauncherMetrics[i] = kLauncher[v == R1 ? 0 : 1][i];
  m_rcDialogLauncherPadding = v == R1 ? CRect(1, 1, 1, 1) : CRect(2, 2, 2, 2);
  if (v == OB && !m_bmpDialogLauncher.IsEmpty()) {
    // Obsidian shows Silver's launcher, whose dark arrow was lost on its dark
    // group captions (unreadable pair): the idle frame's arrow is lightened.
    const INT nHeight = m_arrDialogLauncherMetrics[0], nIdle = m_arrDialogLauncherMetrics[2];
    const CRect rcIdle(0, nIdle * nHeight, m_bmpDialogLauncher.GetSize().cx, (nIdle + 1) * nHeight);
    m_bmpDialogLauncher.AdjustHls(COLORREF(-1), 0, 0.0, 0.7, 0.0, &rcIdle);
  }
  static const COLORREF kGallery[kVariants][5] = {
      {0xd9cac3, 0xc7b4ab, 0xd9cac3, 0xdecac0, 0xdaccc6},
      {0xedd0b9, 0xedd0b9, 0xf8e6d4, 0xfbf3ec, 0xf8e6d4},
      {0xacacac, 0xacacac, 0xeceae8, 0xf7f7f7, 0xe2e2da},
      {0xacacac, 0xacacac, 0xe2e2da, 0xf7f7f7, 0xe2e2da}};
  for (INT i = 0; i < 5; ++i) m_clrGallery[i] = kGallery[v][i];
  m_rcGalleryScrollButtonPadding = v == R1 ? CRect(3, 3, 3, 3) : CRect(4, 4, 4, 4);
  static const INT kGalleryFrames[2][5] = {{-1, 0, 1, 2, 3}, {-1, 4, 1, 2, 3}};
  for (INT i = 0; i < 5; ++i)
    m_arrGalleryScrollButtonFrames[i] = kGalleryFrames[v == R1 ? 0 : 1][i];
  static const INT kRibbonFrames[2][15] = {
      {0, 1, 2, 0, 1, -1, 0, 1, 2, 0, -1, 0, 1, 2, 0},
      {0, 1, 2, 3, 1, -1, 0, 1, 2, 5, -1, 0, 1, 2, 0}};
  for (INT i = 0; i < 15; ++i) m_arrRibbonButtonFrames[i] = kRibbonFrames[v == R1 ? 0 : 1][i];
  m_bmpRibbonButtonSplitMirror = m_arrBmpRibbonButtonSplit[0];
  MirrorRightHalf(m_bmpRibbonButtonSplitMirror);

  // The Office XP family's drop-down arrow colours, enabled and disabled.
  m_arrHotColorIds[6] = v == SV ? RGB(76, 83, 92) : 0;
  m_arrHotColorIds[7] = RGB(140, 142, 140);
}
