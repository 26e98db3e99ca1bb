#pragma once
// CExtComboEditCtrlHook: the edit part of a library combo box. It tells the
// combo when a change is not typed (cut, paste, clear, undo: no
// auto-complete then), shows the library's themed context menu as the
// combo asks, closes the combo's auto-complete popup when it goes, and
// shows the tip of a tool bar that hosts the combo.

#include "uilib/dialogs/CExtEdit.h"

class CExtComboBoxBase;

// The class library's redo command, the last of the edit commands.
#ifndef ID_EDIT_REDO
#define ID_EDIT_REDO 0xE12C
#endif

class CExtComboEditCtrlHook : public CExtEditBase {
  DECLARE_DYNCREATE(CExtComboEditCtrlHook)

 public:
  CExtComboEditCtrlHook();
  ~CExtComboEditCtrlHook() override;

// Overrideables
  // The parent when it is a library combo box, else null.
  virtual CExtComboBoxBase* GetOwnerComboBox();

// CWnd overrides
  // (The tip of a tool bar that hosts the combo is the base's: the bar is
  // the edit's grandparent.)
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void ClearAutoCompletePending();
};
