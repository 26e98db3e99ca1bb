#pragma once
// CExtPopupBaseWnd: the window base of every popup of the library (popup
// menus and their descendants, the tip balloon): an owner-painted WS_POPUP
// window without a non-client area, an opening animation driven by a 30 ms
// timer, the snapshot shadow painters and the layered shadow window, the
// interface sound played when the opening animation ends, and a deferred
// repaint.
//
// The owner creates the window, places it and calls StartAnimation. The
// first WM_PAINT of an animating popup takes what the screen shows under it
// and paints the finished popup into a second bitmap; each timer step then
// advances the progress and repaints. The base paints every frame as the
// finished popup; a popup that animates (the menu) overrides
// PaintWithAnimation to call PaintAnimationFrame, which composes the frame
// of the running effect (the effects live in CExtPopupBaseWndAnimation.cpp).
//
// Index: CExtPopupBaseWnd (types, options, attributes, overrideables,
// message handlers).

#include <ctime>

#include "classlib/CArray.h"
#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtPmBridge.h"
#include "uilib/menus/CExtDropShadowPainter.h"
#include "uilib/menus/CExtShadowCtrl.h"

class CDC;
class CExtPaintManager;

class CExtPopupBaseWnd : public CWnd, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtPopupBaseWnd)

 public:
  // Paints what joins a popup to the area it dropped from: the cookie given
  // to tracking, the popup's device context, the popup, the exclude area in
  // screen coordinates and the side the popup joins it on (1-4).
  typedef void (*PFN_PAINT_COMBINED)(LPVOID pCookie, CDC& dc,
                                     CExtPopupBaseWnd& popup,
                                     const RECT& rcExcludeArea,
                                     INT nJointSide);

  // The opening effects. Any value outside the table is treated as
  // ANIMATION_NONE.
  enum AnimationType : INT {
    ANIMATION_NONE = 0,
    ANIMATION_RANDOM = 1,             // one of 2-10, chosen when prepared
    ANIMATION_ROLL = 2,               // slides in diagonally
    ANIMATION_SLIDE = 3,              // slides in vertically
    ANIMATION_FADE = 4,               // cross-fades from the screen
    ANIMATION_ROLL_AND_STRETCH = 5,   // grows in width and height
    ANIMATION_SLIDE_AND_STRETCH = 6,  // grows in height
    ANIMATION_NOISE = 7,              // random pixels appear
    ANIMATION_BOXES = 8,              // 32-pixel boxes grow
    ANIMATION_CIRCLES = 9,            // circles grow in 32-pixel cells
    ANIMATION_HOLES = 10,             // holes of the screen shrink
    ANIMATION_LAST_NAMED = ANIMATION_HOLES,
    // Internal: no visible effect; ends on the first timer tick, so that
    // the end-of-animation actions (the sound, the shadow window) still run.
    ANIMATION_INSTANT = -1,
    // Internal: a menu expanding its hidden items; items move apart and the
    // newly shown ones grow.
    ANIMATION_EXPAND = -2,
  };

  enum : UINT_PTR {
    ID_TIMER_ANIMATION = 666,
    ID_TIMER_DELAYED_SHOW = 669,
    ID_TIMER_DEFERRED_REPAINT = 672,
    // Belongs to the tip balloon; the base does nothing with it.
    ID_TIMER_TIP_AUTO_HIDE = 673,
  };
  enum : UINT { ANIMATION_TIMER_PERIOD = 30 };

  // Exclude bits (m_nExcludeBits). The tip balloon uses the same two bits
  // as its horizontal and vertical flip bits.
  enum : BYTE {
    EXCLUDE_AREA_GIVEN = 0x01,
    EXCLUDE_AREA_JOINED = 0x02,  // the popup touches an edge of the area
  };

  // One row of the expand effect: the item's rectangle in the finished
  // popup (client coordinates) and whether it was hidden before expanding.
  struct EXPAND_EFFECT_ITEM_t {
    CRect m_rcItem;
    bool m_bNewlyShown;
    EXPAND_EFFECT_ITEM_t() : m_rcItem(0, 0, 0, 0), m_bNewlyShown(false) {}
  };
  typedef CArray<EXPAND_EFFECT_ITEM_t, const EXPAND_EFFECT_ITEM_t&>
      ExpandEffectItemArray_t;

  // Input the tracked menu's hooks give a popup (CExtPopupMenuWnd), offered
  // first to the popup's command receiver with g_nMsgTranslateKeyboardEvent,
  // g_nMsgTranslateMouseClickEvent or g_nMsgTranslateMouseMoveEvent (WPARAM
  // the record). A receiver that sets FLAG_HANDLED replaces the popup's own
  // handling; the popup eats the message and hands FLAG_PASS_ON back to the
  // hook.
  struct INPUT_EVENT_NOTIFICATION {
    enum : BYTE { FLAG_HANDLED = 0x01, FLAG_PASS_ON = 0x02 };

    CExtPopupBaseWnd* m_pPopup;
    BYTE m_nFlags;
    UINT m_nMessage;  // the mouse message, or the virtual key
    INT m_nParam1;    // x in the popup's client area, or the repeat count
    INT m_nParam2;    // y, or the high word of the key flags

    INPUT_EVENT_NOTIFICATION(CExtPopupBaseWnd* pPopup, UINT nMessage, INT nParam1, INT nParam2,
                             bool bPassOn)
        : m_pPopup(pPopup),
          m_nFlags(bPassOn ? BYTE(FLAG_PASS_ON) : BYTE(0)),
          m_nMessage(nMessage),
          m_nParam1(nParam1),
          m_nParam2(nParam2) {}
    bool IsPassOn() const { return (m_nFlags & FLAG_PASS_ON) != 0; }
    // Send the record; true when the receiver handled it. Only a popup menu
    // whose receiver is a window sends.
    bool NotifyKeyboard();
    bool NotifyMouseClick();
    bool NotifyMouseMove();

   private:
    bool Notify(UINT nRegisteredMessage);
  };

  // The wheel, offered with g_nMsgTranslateMouseWheelEvent; the same rules.
  struct WHEEL_EVENT_NOTIFICATION {
    enum : BYTE { FLAG_HANDLED = 0x01, FLAG_PASS_ON = 0x02 };

    CExtPopupBaseWnd* m_pPopup;
    BYTE m_nFlags;
    UINT m_nMessage;
    const MOUSEHOOKSTRUCT* m_pMHS;

    WHEEL_EVENT_NOTIFICATION(CExtPopupBaseWnd* pPopup, UINT nMessage,
                             const MOUSEHOOKSTRUCT* pMHS, bool bPassOn)
        : m_pPopup(pPopup),
          m_nFlags(bPassOn ? BYTE(FLAG_PASS_ON) : BYTE(0)),
          m_nMessage(nMessage),
          m_pMHS(pMHS) {}
    bool IsPassOn() const { return (m_nFlags & FLAG_PASS_ON) != 0; }
    bool Notify();
  };

  static const UINT g_nMsgTranslateKeyboardEvent;
  static const UINT g_nMsgTranslateMouseClickEvent;
  static const UINT g_nMsgTranslateMouseMoveEvent;
  static const UINT g_nMsgTranslateMouseWheelEvent;

// Options, read at construction and at the end of each animation
  // Effect of a new popup, and the one it returns to after each animation.
  static INT g_nDefaultAnimationType;
  // clock() of the last animation step of any popup.
  static clock_t g_nAnimationStartClock;

  CExtPopupBaseWnd();
  virtual ~CExtPopupBaseWnd();

// Attributes
  // Screen coordinates; empty when the popup was not placed against one.
  CRect GetExcludeArea() const { return m_rcExcludeArea; }
  bool IsExcludeAreaJoined() const {
    return (m_nExcludeBits & EXCLUDE_AREA_JOINED) != 0;
  }
  INT GetAnimationType() const { return m_nAnimationType; }
  // 0 at the start, above 100 once ended.
  INT GetAnimationProgress() const { return m_nAnimationPercent; }
  bool IsAnimationFinished() const { return m_bAnimationFinished; }
  INT GetSoundEvent() const { return m_nSoundEvent; }
  // Queues an interface sound (CExtSoundPlayer::e_ui_sound_t) for the end of
  // the next animation.
  void SetSoundEvent(INT nSoundEvent) { m_nSoundEvent = nSoundEvent; }
  // Sets the effect of the next StartAnimation.
  void SetAnimationType(INT nAnimationType) { m_nAnimationType = nAnimationType; }
  bool IsPrinting() const { return m_bPrinting; }

  // The display name of an effect: the resource string, or its English text
  // when no language has it; empty for internal or unknown values.
  static CString GetAnimationTypeName(INT nAnimationType);

// Operations
  // Closes the window when it exists; true when there is none.
  virtual BOOL DestroyWindow();
  // Stored by tracking; the callback may be null.
  void SetPaintCookie(LPVOID pCookie, PFN_PAINT_COMBINED pfnCallback,
                      bool bCookieIsObject);

// Overrideables
  // Whether the popup fades out when it closes: never in the base.
  virtual bool IsFadeOutEnabled() const;
  // True when the popup lays out right to left: the resource manager's
  // answer here; a menu asks its parent popup first.
  virtual bool IsRightToLeft() const;
  // The paint cookie when tracking was told it is an object, else null.
  virtual CObject* GetPaintCookieObject() const;
  virtual bool HasDefaultPaintCallback() const;
  virtual bool IsCustomizeMode() const;
  // Resets the progress, settles the effect and frees old frames.
  virtual void PrepareAnimation();
  // Prepares and, unless the effect is none, starts the 30 ms timer.
  virtual void StartAnimation();
  // Lets a popup change the effect before it is prepared.
  virtual void AdjustAnimationType();
  virtual void FreeAnimationFrames();
  virtual bool IsSnapshotShadowEnabled() const;
  virtual bool IsLayeredShadowEnabled() const;
  // Paints a frame while the animation runs; here the finished popup.
  virtual void PaintWithAnimation(CDC& dc);
  // The snapshot shadow's depth: 0 unless that shadow is enabled.
  virtual INT GetShadowSize() const;
  // Paints the popup's content. bUseBuffer is true when painting straight to
  // the screen (a memory buffer avoids flicker) and false when painting into
  // an animation frame or a print DC that is a buffer already.
  virtual void PaintContent(CDC& dc, bool bUseBuffer);
  // Asks for a repaint from code that cannot paint now (inside a hook): the
  // content is then painted through a client DC.
  virtual void PostDeferredRepaint();
  // In client coordinates: the client rectangle here; menus keep their own.
  virtual void GetContentRect(RECT& rcContent) const;
  virtual bool IsContextHelpMode() const;

  // Asked by the frame composer: the side (1-4, 0 none) on which the popup
  // is joined to its exclude area, and the rows of the expand effect.
  virtual INT GetJointSide() const;
  virtual void CollectExpandEffectItems(ExpandEffectItemArray_t& arrItems);

// CExtPmBridge overrides
  virtual void RegisterBridge();
  virtual void UnregisterBridge();
  virtual HWND GetBridgeHwnd();
  virtual CExtPaintManager* GetBridgePaintManager();

// Implementation
 protected:
  // Composes the running effect's frame into the target DC (the popup's
  // client area); the first frame takes the screen under the popup from it.
  void PaintAnimationFrame(CDC& dc);
  // One step of timer 666. A menu clears the tracking state's animating
  // popup after a step that finished the animation.
  void OnAnimationTimer();
  // Deletes the three frame bitmaps and clears their pixel pointers.
  void DeleteAnimationFrames();
  bool CreateAnimationFrames(CDC& dc, CDC& dcMem, INT cx, INT cy);
  void ComposeAnimationFrame(CDC& dc, CDC& dcMem, INT cx, INT cy);
  void ComposeExpandFrame(CDC& dc, HDC hDcAfter, const CRect& rcContent, INT nPercent);
  // Copies the joined exclude area from the finished popup and, with
  // bInflate, keeps the frame off it and its shadow.
  void CopyJoinedArea(CDC& dc, HDC hDcAfter, bool bInflate);
  void ExcludeShadowStrips(CDC& dc, INT cx, INT cy);

  // Message handlers.
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  void OnNcPaint();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // The rectangle the popup was placed against, in screen coordinates.
  CRect m_rcExcludeArea;
  CPoint m_ptTrack;
  BYTE m_nExcludeBits;
  LPVOID m_pPaintCookie;
  PFN_PAINT_COMBINED m_pfnPaintCallback;
  bool m_bCookieIsObject;
  INT m_nAnimationType;
  // CExtSoundPlayer::e_ui_sound_t to play when the animation ends; 0 none.
  INT m_nSoundEvent;
  // Pixels of the three frame bitmaps; null while they do not exist.
  RGBQUAD* m_pBeforeBits;
  RGBQUAD* m_pAfterBits;
  RGBQUAD* m_pFrameBits;
  INT m_nAnimationPercent;
  INT m_nAnimationPercentOld;
  bool m_bAnimationFinished;
  // The size of the item area; the menu keeps its last window size here to
  // notice when expanding changes it. 1 x 1 at construction.
  CSize m_sizeContent;
  // Snapshot shadows of the popup and of its joined exclude area.
  CExtDropShadowPainter m_ShadowMain;
  CExtDropShadowPainter m_ShadowExcludeArea;
  CExtShadowCtrl m_ShadowLayered;
  // 32-bit DIB sections of the client size: the screen under the popup, the
  // finished popup and the frame being composed.
  CBitmap m_bmpBefore;
  CBitmap m_bmpAfter;
  CBitmap m_bmpFrame;
  bool m_bPrinting;
};
