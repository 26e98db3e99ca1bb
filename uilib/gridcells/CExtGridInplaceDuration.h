#pragma once
// CExtGridInplaceDuration: the in-place editor of duration cells, the
// duration field editor under the editor frame (CExtGIED). It opens with the
// cell's span and continuous-stepping flag and hands the span to the cell
// once, when the edit ends.

#include "uilib/gridcells/CExtGIED.h"
#include "uilib/pickers/CExtDurationWnd.h"

class CExtGridInplaceDuration : public CExtGIED<CExtGIE<CExtDurationWnd>> {
  DECLARE_DYNAMIC(CExtGridInplaceDuration)

 public:
  CExtGridInplaceDuration(CExtGridWnd& wndGrid, CExtGridCell& cell, LONG nVisibleColNo, LONG nVisibleRowNo,
                          LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra,
                          const RECT& rcCell, const RECT& rcInplaceControl, LONG nLastEditedColNo = -1,
                          LONG nLastEditedRowNo = -1);
  ~CExtGridInplaceDuration() override;

  // Overrideables
  // Creates, fills and shows the window and takes the focus. On failure the
  // editor deletes itself and the answer is false.
  virtual bool CreateEditorWindow();
  // The cell's verdict on a span.
  virtual bool VerifyDuration(const COleDateTimeSpan& spanInitial, const COleDateTimeSpan& spanPrevious,
                              COleDateTimeSpan& spanNew, bool bEndEdit);

  // Operations
  bool VerifyCurrentDuration(bool bEndEdit);
  const COleDateTimeSpan& GetLastValidDuration() const { return m_spanLastValid; }
  const COleDateTimeSpan& GetInitialDuration() const { return m_spanInitial; }

  // CExtGIE overrides
  bool VerifyCurrentValue(bool bEndEdit) override { return VerifyCurrentDuration(bEndEdit); }
  void EndEdit(bool bSave) override;

 protected:
  COleDateTimeSpan m_spanLastValid;
  COleDateTimeSpan m_spanInitial;
};
