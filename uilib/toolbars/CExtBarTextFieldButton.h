#pragma once
// CExtBarTextFieldButton: a tool bar button that shows a text field, plain
// or with a drop-down list (a combo field). The painter draws the field; a
// click into it puts an in-place edit (CInPlaceEditWnd) over the field for
// the time of editing while the button runs a nested message loop. A combo
// field drops down a CExtPopupListBoxMenuWnd filled from the button's
// strings.
//
// With a customize site the field's text lives in the button's command
// node and the site verifies and stores texts, may fill, size and draw the
// list or replace it, sees every message of the editor and resizes the
// field in customize mode. Without a site the button keeps its text.
//
// Included at the end of CExtBarButton.h.

#include "classlib/CStdControls.h"
#include "classlib/CArray.h"
#include "uilib/toolbars/CExtBarButton.h"

class CExtPopupInplaceListBox;

class CExtBarTextFieldButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarTextFieldButton)

 public:
  class CInPlaceEditWnd;
  // The editor's callbacks: accept a change of the text; see a message
  // first (true: handled, *pResult the answer).
  typedef bool (*pCbVerifyTextInput)(CInPlaceEditWnd* pEdit, void* pCookie, LPCTSTR sTextOld,
                                     LPCTSTR sTextNew);
  typedef bool (*pCbInplaceEditWndProc)(LRESULT* pResult, UINT message, WPARAM wParam,
                                        LPARAM lParam, CEdit* pEdit, void* pCookie);

  // The in-place editor over the field. It deletes itself when its window
  // is gone.
  class CInPlaceEditWnd : public CEdit {
   public:
    // The private message that ends editing from inside the editor.
    static constexpr UINT g_nMsgEndEditing = 0x0A66;
    static CInPlaceEditWnd* g_pActiveEdit;

    CInPlaceEditWnd(CExtBarTextFieldButton* pTBB, CString* pStr, pCbVerifyTextInput pCbVerify,
                    pCbInplaceEditWndProc pCbWndProc, void* pCbCookie);
    ~CInPlaceEditWnd() override;

    virtual bool Create();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CExtBarTextFieldButton* GetButton() const { return m_pTBB; }
    bool IsEnding() const { return (m_nFlags & FLAG_ENDING) != 0; }

   protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    // The button still stands in its bar at an index and is still of the
    // class it had when the editor was made.
    bool IsButtonAlive() const;
    void BeginEnding();
    // Runs the default processing of a key or character between reading and
    // verifying the text; a refused change restores text and selection.
    LRESULT ProcessVerified(UINT message, WPARAM wParam, LPARAM lParam);

    enum : BYTE { FLAG_ENDING = 0x01 };
    CExtToolControlBar* m_pBar;
    CRuntimeClass* m_pButtonClass;
    CExtBarTextFieldButton* m_pTBB;
    pCbVerifyTextInput m_pCbVerify;
    pCbInplaceEditWndProc m_pCbWndProc;
    void* m_pCbCookie;
    CString* m_pStr;
    BYTE m_nFlags;
  };

  // Field flags.
  enum : BYTE {
    FIELD_COMBO = 0x01,
    FIELD_DROPPED = 0x02,
    FIELD_SELECT_IN_LIST = 0x04,
  };
  // Edit flags.
  enum : BYTE {
    EDIT_NOT_EDITABLE = 0x01,
    EDIT_RESTART_AFTER_LIST = 0x02,
  };

  // The button whose editing loop runs, or NULL.
  static CExtBarTextFieldButton* g_pEditingButton;

  explicit CExtBarTextFieldButton(bool bComboField = false, int nFieldWidth = 100,
                                  CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                  UINT nStyle = 0);
  ~CExtBarTextFieldButton() override;

// Attributes
  bool IsComboField() const { return (m_nFieldFlags & FIELD_COMBO) != 0; }
  bool IsDroppedDown() const { return (m_nFieldFlags & FIELD_DROPPED) != 0; }
  bool IsTextEditable() const { return (m_nEditFlags & EDIT_NOT_EDITABLE) == 0; }
  void SetTextEditable(bool bEditable);
  BYTE GetEditFlags() const { return m_nEditFlags; }
  void SetEditFlags(BYTE nFlags) { m_nEditFlags = nFlags; }
  const CString& GetEditedText() const { return m_sEditText; }
  CStringArray m_arrLbItems;
  LPARAM m_lParamCookie;
  DWORD m_dwListBoxStyles;
  int m_nDropDownWidth;   // -2 field + button, -1 the widest string, > 0 pixels
  int m_nDropDownHeightMax;

// Overrideables (in slot order)
  virtual int GetFieldWidth() const;
  virtual int SetFieldWidth(int nFieldWidth);
  virtual LPCTSTR GetFieldText() const;
  virtual bool SetFieldText(LPCTSTR sText, bool bVerify = true);
  virtual CRect GetDropButtonRect(const RECT& rcButton) const;
  virtual CRect GetEditRect(const RECT& rcButton) const;
  virtual CRect GetFieldMargins() const { return CRect(2, 2, 2, 2); }
  virtual CWnd* CreateEditor();
  virtual void StartEditing();
  virtual void CommitEditing();
  virtual void CancelEditing();
  virtual bool VerifyText(CInPlaceEditWnd* pEdit, LPCTSTR sTextOld, LPCTSTR sTextNew);
  virtual bool SetFieldTextNoVerify(LPCTSTR sText) { return SetFieldText(sText, false); }
  virtual bool HookEditorMessage(LRESULT* pResult, UINT message, WPARAM wParam, LPARAM lParam,
                                 CEdit* pEdit);
  virtual CExtPopupMenuWnd* CreateDropDownPopup(bool bForTracking);
  virtual CSize GetDropDownSize();
  virtual bool InitListBoxContent(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListBoxSelChange(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListBoxSelAccept(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListBoxSelCancel(CExtPopupInplaceListBox& wndListBox);
  virtual bool OnListBoxClosed(CExtPopupInplaceListBox& wndListBox);
  virtual bool DrawListBoxItem(CExtPopupInplaceListBox& wndListBox, LPDRAWITEMSTRUCT pDIS);
  virtual bool MeasureListBoxItem(CExtPopupInplaceListBox& wndListBox,
                                  LPMEASUREITEMSTRUCT pMIS);
  virtual CSize GetListItemTextMargins();

// CExtBarButton overrides
  bool IsSplitDropDown() const override { return false; }
  void SetSplitDropDown(bool /*bSet*/) override {}
  bool IsAutoChangeCommand() const override { return false; }
  void SetAutoChangeCommand(bool /*bSet*/) override {}
  bool CanTrackMenu() const override { return false; }
  bool IsPopupFromFirstSubMenu() const override { return false; }
  void AttachMenu(HMENU /*hMenu*/, bool /*bFromFirstSubMenu*/ = false,
                  bool /*bOwned*/ = true) override {}
  HMENU AttachedMenu() const override { return NULL; }
  bool HasPopupMenu(bool bCustomizeMode = false) const override;
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  void SyncCtrlWindow() override;
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  void HandleClick(CPoint point, bool bDown) override;
  void HandleHover(CPoint point, bool bEnter, BYTE& bSuppressTips) override;
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
  bool InsertIntoMenu(CExtPopupMenuWnd* pPopup) override;
  int IsInCustomizeEditArea(CPoint point, INT* pnMin = NULL, INT* pnMax = NULL) const override;
  bool SetCustomizeCursor(CPoint point) override;
  bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                              int eAnimationKind) override;
  // With a node the field's text lives there: a button made for a node
  // shows the node's text.
  void AssignActiveNode(CExtCustomizeCmdTreeNode* pNode) override;
  // The node made for the field keeps its text and width, so that a bar
  // built again from its first tree shows the field as the program made it.
  CExtCustomizeCmdTreeNode* CreateCmdNodes(CExtCustomizeSite* pSite,
                                           CExtCustomizeCmdTreeNode* pParentNode) override;

// Operations
  // The button stands in its bar and is still a text field.
  bool IsInBar() const;
  // The bar's owner customize site, or NULL.
  CExtCustomizeSite* GetCustomizeSite() const;

 protected:
  bool IsVerticalWithoutCtrl() const {
    return IsVerticalLayout() && !ShowsCtrlWhenVertical();
  }
  // The window of the command target, else the bar's.
  HWND CommandTargetHwnd() const;
  // The editing loop of StartEditing; ends with the editor's window.
  void RunEditingLoop(HWND hWndEdit);

  CString m_sFieldText;
  CString m_sEditText;
  int m_nFieldWidth;
  BYTE m_nFieldFlags;
  BYTE m_nEditFlags;
};
