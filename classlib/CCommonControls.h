#pragma once
// Wrappers of the common controls the library builds on:
//   CSpinButtonCtrl  up-down control
//   CSliderCtrl      track bar
//   CIPAddressCtrl   IPv4 address field of four octets
//   CToolTipCtrl     tool tips of a window's tools
// The common controls library must be initialised (InitCommonControls)
// before they are created.

#include "classlib/CWnd.h"

// CSpinButtonCtrl ---------------------------------------------------------------

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

 public:
  CSpinButtonCtrl() {}

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

// Attributes
  BOOL SetAccel(int nAccel, UDACCEL* pAccel);
  UINT GetAccel(int nAccel, UDACCEL* pAccel) const;
  int SetBase(int nBase);
  UINT GetBase() const;
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;
  // 16-bit positions; GetPos answers a position with an error flag in the
  // high word, GetPos32 the full value.
  int SetPos(int nPos);
  int GetPos() const;
  int SetPos32(int nPos);
  int GetPos32(LPBOOL lpbError = NULL) const;
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  DWORD GetRange() const;
  void GetRange(int& lower, int& upper) const;
  void GetRange32(int& lower, int& upper) const;
};

// CSliderCtrl -------------------------------------------------------------------

class CSliderCtrl : public CWnd {
  DECLARE_DYNAMIC(CSliderCtrl)

 public:
  CSliderCtrl() {}

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

// Attributes
  int GetLineSize() const;
  int SetLineSize(int nSize);
  int GetPageSize() const;
  int SetPageSize(int nSize);
  int GetRangeMax() const;
  int GetRangeMin() const;
  void GetRange(int& nMin, int& nMax) const;
  void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
  void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
  void GetSelection(int& nMin, int& nMax) const;
  void SetSelection(int nMin, int nMax);
  void GetChannelRect(LPRECT lprc) const;
  void GetThumbRect(LPRECT lprc) const;
  int GetPos() const;
  void SetPos(int nPos);
  UINT GetNumTics() const;
  int GetTic(int nTic) const;
  BOOL SetTic(int nTic);
  void SetTicFreq(int nFreq);

// Operations
  void ClearSel(BOOL bRedraw = FALSE);
  void ClearTics(BOOL bRedraw = FALSE);
};

// CIPAddressCtrl ----------------------------------------------------------------

// Addresses are 32-bit, the first octet in the most significant byte.
class CIPAddressCtrl : public CWnd {
  DECLARE_DYNAMIC(CIPAddressCtrl)

 public:
  CIPAddressCtrl() {}

  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

// Attributes
  BOOL IsBlank() const;
  // The number of fields that are not blank; blank fields read as 0.
  int GetAddress(DWORD& dwAddress) const;
  int GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) const;
  void SetAddress(DWORD dwAddress);
  void SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3);
  void SetFieldRange(int nField, BYTE nLower, BYTE nUpper);

// Operations
  void ClearAddress();
  void SetFieldFocus(WORD nField);
};

// CToolTipCtrl ------------------------------------------------------------------

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

 public:
  CToolTipCtrl() {}

  // A topmost tip window owned by pParentWnd (TTS_ALWAYSTIP added).
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

// Attributes
  // The text of a tool (the control gives back at most 80 characters).
  void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  BOOL GetToolInfo(TOOLINFO* pToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  void SetToolInfo(TOOLINFO* pToolInfo);
  void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
  int GetToolCount() const;
  int GetDelayTime(DWORD dwDuration) const;
  void SetDelayTime(UINT nDelay);
  void SetDelayTime(DWORD dwDuration, int iTime);
  int GetMaxTipWidth() const;
  int SetMaxTipWidth(int iWidth);
  COLORREF GetTipBkColor() const;
  void SetTipBkColor(COLORREF clr);
  COLORREF GetTipTextColor() const;
  void SetTipTextColor(COLORREF clr);

// Operations
  void Activate(BOOL bActivate);
  // A tool of pWnd: the rectangle lpRectTool of its client area with the id
  // nIDTool, or the whole window (TTF_IDISHWND) when there is no rectangle
  // and nIDTool is 0. The text LPSTR_TEXTCALLBACK asks the window for it.
  BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = NULL,
               UINT_PTR nIDTool = 0);
  BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = NULL, UINT_PTR nIDTool = 0);
  void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
  BOOL HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const;
  void RelayEvent(LPMSG lpMsg);
  void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  void Update();
  void Pop();

 protected:
  // The tool record for pWnd and nIDTool, as AddTool makes it.
  void FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};
