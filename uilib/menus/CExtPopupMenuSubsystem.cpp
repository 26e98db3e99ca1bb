// The popup subsystem's process-wide objects. They live in this one source
// so that they are made in a known order when the program starts (the order
// below) and go in the reverse order at exit: the tracking state, the
// registered messages of menus and popups, the interface sound player, the
// focus-change map, the colour menu's messages and colour table, and the
// messages of the menus' in-place edits.

#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtSoundPlayer.h"

#define REGISTER_MESSAGE(member) ::RegisterWindowMessageA(#member)

// 1. The tracking state; its destructor resets it at exit.
CExtMenuTrackingState CExtPopupMenuWnd::g_TrackingState;

// 2. The menus' notifications.
const UINT CExtPopupMenuWnd::g_nMsgPrepareMenu =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPrepareMenu);
const UINT CExtPopupMenuWnd::g_nMsgPrepareOneMenuLevel =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPrepareOneMenuLevel);
const UINT CExtPopupMenuWnd::g_nMsgPrepareDesktopBk =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPrepareDesktopBk);
const UINT CExtPopupMenuWnd::g_nMsgPopupNext = REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPopupNext);
const UINT CExtPopupMenuWnd::g_nMsgPopupPrev = REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPopupPrev);
const UINT CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded);
const UINT CExtPopupMenuWnd::g_nMsgNotifyMenuClosed =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgNotifyMenuClosed);
const UINT CExtPopupMenuWnd::g_nMsgPopupDrawItem =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPopupDrawItem);
const UINT CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea);
const UINT CExtPopupMenuWnd::g_nMsgPopupDrawBackground =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgPopupDrawBackground);
const UINT CExtPopupMenuWnd::g_nMsgCreateInplaceEdit =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgCreateInplaceEdit);

// 3. The popups' input records.
const UINT CExtPopupBaseWnd::g_nMsgTranslateKeyboardEvent =
    REGISTER_MESSAGE(CExtPopupBaseWnd::g_nMsgTranslateKeyboardEvent);
const UINT CExtPopupBaseWnd::g_nMsgTranslateMouseClickEvent =
    REGISTER_MESSAGE(CExtPopupBaseWnd::g_nMsgTranslateMouseClickEvent);
const UINT CExtPopupBaseWnd::g_nMsgTranslateMouseMoveEvent =
    REGISTER_MESSAGE(CExtPopupBaseWnd::g_nMsgTranslateMouseMoveEvent);
const UINT CExtPopupBaseWnd::g_nMsgTranslateMouseWheelEvent =
    REGISTER_MESSAGE(CExtPopupBaseWnd::g_nMsgTranslateMouseWheelEvent);

// 4. The sound player, its idle event (auto-reset, signalled: no worker
// runs) and its lock.
CExtSoundPlayerHolder g_SoundPlayer;
CEvent g_SoundPlayerIdleEvent(TRUE, FALSE);
CCriticalSection g_SoundPlayerLock;

// 5. The ribbon application menu's, covering, tear-off and floating
// notifications.
const UINT CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonInvocation =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonInvocation);
const UINT CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery);
const UINT CExtPopupMenuWnd::g_nMsgItemCoveringNotification =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgItemCoveringNotification);
const UINT CExtPopupMenuWnd::g_nMsgTearOff = REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgTearOff);
const UINT CExtPopupMenuWnd::g_nMsgCustomFloatPos =
    REGISTER_MESSAGE(CExtPopupMenuWnd::g_nMsgCustomFloatPos);

// 6. The popups whose highlight is changing.
CExtPopupMenuWnd::FocusChangeMap_t CExtPopupMenuWnd::g_FocusChangeMap;

// 7. The colour menu's notifications.
const UINT CExtPopupColorMenuWnd::g_nMsgNotifyColorChanged =
    REGISTER_MESSAGE(CExtPopupColorMenuWnd::g_nMsgNotifyColorChanged);
const UINT CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally =
    REGISTER_MESSAGE(CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally);
const UINT CExtPopupColorMenuWnd::g_nMsgNotifyCustColor =
    REGISTER_MESSAGE(CExtPopupColorMenuWnd::g_nMsgNotifyCustColor);

// 8. The colour menu's forty colours, in rows of eight. The names are the
// English fall-backs of the string ids; "Grey - 50" and "Grey - 40" take
// each other's ids, and "Pale green " keeps its blank.
CExtPopupColorMenuWnd::COLORREF_TABLE_ENTRY
    CExtPopupColorMenuWnd::g_DefaultColorTable[CExtPopupColorMenuWnd::DEFAULT_COLOR_COUNT] = {
        {30302, RGB(0, 0, 0), "Black"},
        {30303, RGB(165, 42, 0), "Brown"},
        {30304, RGB(0, 64, 64), "Dark Olive Green"},
        {30305, RGB(0, 85, 0), "Dark Green"},
        {30306, RGB(0, 0, 94), "Dark Teal"},
        {30307, RGB(0, 0, 139), "Dark blue"},
        {30308, RGB(75, 0, 130), "Indigo"},
        {30309, RGB(40, 40, 40), "Dark grey"},
        {30310, RGB(139, 0, 0), "Dark red"},
        {30311, RGB(255, 104, 32), "Orange"},
        {30312, RGB(139, 139, 0), "Dark yellow"},
        {30313, RGB(0, 147, 0), "Green"},
        {30314, RGB(56, 142, 142), "Teal"},
        {30315, RGB(0, 0, 255), "Blue"},
        {30316, RGB(123, 123, 192), "Blue-grey"},
        {30325, RGB(102, 102, 102), "Grey - 50"},
        {30318, RGB(255, 0, 0), "Red"},
        {30319, RGB(255, 173, 91), "Light orange"},
        {30320, RGB(50, 205, 50), "Lime"},
        {30321, RGB(60, 179, 113), "Sea green"},
        {30322, RGB(127, 255, 212), "Aqua"},
        {30323, RGB(125, 158, 192), "Light blue"},
        {30324, RGB(128, 0, 128), "Violet"},
        {30317, RGB(127, 127, 127), "Grey - 40"},
        {30326, RGB(255, 192, 203), "Pink"},
        {30327, RGB(255, 215, 0), "Gold"},
        {30328, RGB(255, 255, 0), "Yellow"},
        {30329, RGB(0, 255, 0), "Bright green"},
        {30330, RGB(64, 224, 208), "Turquoise"},
        {30331, RGB(192, 255, 255), "Skyblue"},
        {30332, RGB(72, 0, 72), "Plum"},
        {30333, RGB(192, 192, 192), "Light grey"},
        {30334, RGB(255, 228, 225), "Rose"},
        {30335, RGB(210, 180, 140), "Tan"},
        {30336, RGB(255, 255, 224), "Light yellow"},
        {30337, RGB(152, 251, 152), "Pale green "},
        {30338, RGB(175, 238, 238), "Pale turquoise"},
        {30339, RGB(104, 131, 139), "Pale blue"},
        {30340, RGB(230, 230, 250), "Lavender"},
        {30341, RGB(255, 255, 255), "White"},
};

// 9. The in-place edits' messages.
const UINT CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgDeleteSelection =
    REGISTER_MESSAGE(CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgDeleteSelection);
const UINT CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgSelectAll =
    REGISTER_MESSAGE(CExtPopupMenuWnd::CInPlaceEditWnd::g_nMsgSelectAll);

#undef REGISTER_MESSAGE
