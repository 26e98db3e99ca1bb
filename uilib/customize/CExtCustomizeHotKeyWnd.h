#pragma once
// CExtCustomizeHotKeyWnd: an edit control that shows the last key
// combination pressed in it instead of text. Keys are taken before the
// edit sees them; typing, pasting, cutting, undoing and the context menu do
// nothing. Backspace, Esc and Delete alone empty it; Pause, Print and Num
// Lock never arrive. Tab moves the focus unless the field captures it.

#include <windows.h>

#include "classlib/CStdControls.h"
#include "classlib/CString.h"

class CExtCustomizeHotKeyWnd : public CEdit {
  DECLARE_DYNCREATE(CExtCustomizeHotKeyWnd)

 public:
  // Option bits.
  enum : BYTE {
    // Tab is taken as a key (clear: Tab moves the focus).
    OPTION_CAPTURE_TAB = 0x01,
  };

  CExtCustomizeHotKeyWnd();

// Attributes
  BYTE m_nHotKeyOptions;
  // Modifiers (FCONTROL, FALT, FSHIFT) added to an accepted key pressed
  // without any; 0: none.
  BYTE m_nDefaultModifiers;

  // The chord shown: fVirt, key (the command stays 0).
  const ACCEL& GetChord() const { return m_accel; }
  // Sets the chord and its text.
  void SetChord(const ACCEL& accel);
  void EmptyChord();
  bool IsEmptyChord() const { return m_accel.fVirt == 0 && m_accel.key == 0; }

// Operations
  // The whole edit text becomes GetChordText.
  void UpdateChordText();

// Overrideables
  virtual void GetEmptyChordText(CString& strText) const;
  // The modifiers and the key by the keyboard layout's names; a character
  // chord prints the character; an empty chord GetEmptyChordText.
  virtual void GetChordText(CString& strText) const;
  // Backspace, Esc and Delete without Shift, Ctrl or Alt.
  virtual bool IsClearKey(const ACCEL& accel) const;
  // Whether the new chord replaces the old one; true.
  virtual bool AcceptChord(const ACCEL& accelOld, const ACCEL& accelNew);
  virtual void OnChordChanged();
  // After OnChordChanged when the new chord has a key.
  virtual void OnChordCompleted();
  // Digits, letters, Space, the navigation keys, Insert, Delete and the OEM
  // keys: the keys that get the default modifiers.
  virtual bool IsAcceptedKey(UINT nVirtualKey) const;
  // Pause, Print and Num Lock.
  virtual bool IsRejectedKey(UINT nVirtualKey) const;

// CEdit overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  ACCEL m_accel;
};
