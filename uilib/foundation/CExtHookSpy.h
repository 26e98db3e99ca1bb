#pragma once
// CExtHookSpy: sees the raw mouse and keyboard input of the thread.
//
// While at least one spy is registered the library holds a mouse hook and a
// keyboard hook on the thread that registered the first one. Single button
// presses and releases (left, right and middle, client and non-client), mouse
// moves, the wheel and key messages are offered to every spy, newest first,
// through a fixed sequence of filters; any filter can eat the message.
// Double clicks and other mouse messages are not offered.

#include "classlib/ClassLib.h"

class CExtHookSpy {
 public:
  explicit CExtHookSpy(bool bRegisterNow = false);
  // Unregisters.
  virtual ~CExtHookSpy();

  // Operations
  // Registering an already registered spy, or unregistering one that is not
  // registered, does nothing.
  void RegisterSpy();
  void UnregisterSpy();

  // Attributes
  bool IsSpyRegistered() const;
  // False for a null spy.
  static bool IsSpyRegistered(const CExtHookSpy* pSpy);
  // Whether the thread hooks are installed now.
  static bool AreSpyHooksInstalled();

  // Overrideables
  // Each builds the message the hook saw and runs the filters; true eats it.
  virtual bool OnSpyMouseWheel(WPARAM wParam, const MOUSEHOOKSTRUCTEX* pMHS);
  virtual bool OnSpyMouseMove(HWND hWnd, WPARAM wParam, int x, int y);
  virtual bool OnSpyMouseClick(HWND hWnd, UINT nMessage, WPARAM wParam, int x,
                               int y);
  // nKeyFlags is the high word of the key data; bit 15 marks a release.
  virtual bool OnSpyKey(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags);

  virtual bool FilterAnyMessageFirst(MSG& msg);
  virtual bool FilterAnyMessageSecond(MSG& msg);
  virtual bool FilterAnyMessageLast(MSG& msg);
  virtual bool FilterWheelMessage(MSG& msg);
  virtual bool FilterMoveMessage(MSG& msg);
  virtual bool FilterClickMessage(MSG& msg);
  virtual bool FilterKeyMessage(MSG& msg);

 private:
  CExtHookSpy(const CExtHookSpy&) = delete;
  CExtHookSpy& operator=(const CExtHookSpy&) = delete;

  enum e_FilterKind_t {
    __FILTER_WHEEL,
    __FILTER_MOVE,
    __FILTER_CLICK,
    __FILTER_KEY,
  };
  // First, second, the kind's own filter, last. For moves, clicks and keys
  // the run stops (not eaten) once a filter has unregistered the spy.
  bool RunFilters(MSG& msg, e_FilterKind_t eKind);
};
