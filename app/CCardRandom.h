#pragma once
// CCardRandom: the pseudo-random sequence the colour pages shuffle their
// cards with. It is the classic linear congruential sequence of the
// platform's C runtime (state x 214013 + 2531011, value bits 16 to 30),
// starting at state 1, kept in an object of the program's own so that no
// other user of the runtime's generator can change the card orders. The
// program draws from one shared sequence that is never reseeded, so every
// run shows the same orders.

class CCardRandom {
 public:
  enum { kMaxValue = 0x7FFF };

  explicit CCardRandom(unsigned int nSeed = 1) : m_nState(nSeed) {}

// Operations
  // The next value, 0 to 0x7FFF.
  int Next() {
    m_nState = m_nState * 214013u + 2531011u;
    return int((m_nState >> 16) & kMaxValue);
  }

// Attributes
  unsigned int GetState() const { return m_nState; }

  // The sequence the colour pages draw from.
  static CCardRandom& Shared();

 private:
  unsigned int m_nState;  // arithmetic modulo 2^32
};
