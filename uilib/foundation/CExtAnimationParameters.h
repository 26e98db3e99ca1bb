#pragma once
// CExtAnimationParameters: how many steps a state-change fade has and how long
// each step lasts. Painters answer one of these per animation kind; animation
// clients fall back to their own values when a painter answers none.

class CExtAnimationParameters {
 public:
  CExtAnimationParameters(int nStepCount = 0, int nStepTime = 0)
      : m_nStepCount(nStepCount), m_nStepTime(nStepTime) {}
  virtual ~CExtAnimationParameters() {}

  // Attributes
  virtual int GetStepCount() const { return m_nStepCount; }
  virtual void SetStepCount(int nStepCount) { m_nStepCount = nStepCount; }
  // Milliseconds.
  virtual int GetStepTime() const { return m_nStepTime; }
  virtual void SetStepTime(int nStepTime) { m_nStepTime = nStepTime; }

 protected:
  int m_nStepCount;
  int m_nStepTime;
};
