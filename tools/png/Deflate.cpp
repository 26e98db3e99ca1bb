#include "tools/png/Deflate.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace png {
namespace {

// The length and distance alphabets: base values and extra bits per code.
const uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                    33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the lengths of the code-length code are stored.
const uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

const size_t kWindow = 32768;
const size_t kMinMatch = 3, kMaxMatch = 258;
// Candidates tried per position: more finds slightly longer matches on noisy
// pixels at a steep price in time.
const int kMaxChain = 48;
const int kHashBits = 15;
const size_t kSymbolsPerBlock = size_t(1) << 16;

// A literal (length 0, value = the byte) or a match (length, value = distance).
struct Symbol {
  uint16_t length;
  uint16_t value;
};

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  // Everything but Huffman codes is packed least significant bit first.
  void Put(uint32_t value, int nBits) {
    acc_ |= uint64_t(value) << nBits_;
    nBits_ += nBits;
    for (; nBits_ >= 8; nBits_ -= 8, acc_ >>= 8) out_.push_back(uint8_t(acc_));
  }
  // Huffman codes start with their most significant bit.
  void PutCode(uint32_t code, int nBits) {
    uint32_t reversed = 0;
    for (int i = 0; i < nBits; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1);
    Put(reversed, nBits);
  }
  void Flush() {
    if (nBits_ > 0) Put(0, 8 - nBits_);
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t acc_ = 0;
  int nBits_ = 0;
};

int LengthCode(size_t length) {
  return int(std::upper_bound(kLengthBase, kLengthBase + 29, length) - kLengthBase) - 1;
}
int DistanceCode(size_t distance) {
  return int(std::upper_bound(kDistanceBase, kDistanceBase + 30, distance) - kDistanceBase) - 1;
}

// Huffman code lengths for the frequencies, none longer than maxBits (unused
// symbols get 0). At least two symbols get a code, so every decoder sees a
// complete code. Too deep a tree is rebuilt from flattened frequencies.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> freq, int maxBits) {
  size_t nUsed = size_t(std::count_if(freq.begin(), freq.end(), [](uint32_t f) { return f != 0; }));
  for (size_t s = 0; nUsed < 2 && s < freq.size(); ++s)
    if (freq[s] == 0) {
      freq[s] = 1;
      ++nUsed;
    }
  for (;;) {
    using Item = std::pair<uint64_t, int>;  // weight, node
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
    std::vector<int> parent;
    std::vector<int> leafNode(freq.size(), -1);
    for (size_t s = 0; s < freq.size(); ++s)
      if (freq[s] != 0) {
        leafNode[s] = int(parent.size());
        heap.push({freq[s], int(parent.size())});
        parent.push_back(-1);
      }
    while (heap.size() > 1) {
      const Item a = heap.top();
      heap.pop();
      const Item b = heap.top();
      heap.pop();
      parent[size_t(a.second)] = parent[size_t(b.second)] = int(parent.size());
      heap.push({a.first + b.first, int(parent.size())});
      parent.push_back(-1);
    }
    std::vector<uint8_t> lengths(freq.size(), 0);
    int nDeepest = 0;
    for (size_t s = 0; s < freq.size(); ++s) {
      int depth = 0;
      for (int node = leafNode[s]; node >= 0 && parent[size_t(node)] >= 0; node = parent[size_t(node)])
        ++depth;
      lengths[s] = uint8_t(std::min(depth, 255));
      nDeepest = std::max(nDeepest, depth);
    }
    if (nDeepest <= maxBits) return lengths;
    for (uint32_t& f : freq)
      if (f != 0) f = (f + 1) / 2;
  }
}

// Canonical codes for the lengths, as every inflater rebuilds them.
std::vector<uint16_t> CanonicalCodes(const std::vector<uint8_t>& lengths) {
  int count[16] = {0};
  for (uint8_t length : lengths)
    if (length != 0) ++count[length];
  uint16_t next[16] = {0};
  for (int bits = 1, code = 0; bits < 16; ++bits) {
    code = (code + count[bits - 1]) << 1;
    next[bits] = uint16_t(code);
  }
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t s = 0; s < lengths.size(); ++s)
    if (lengths[s] != 0) codes[s] = next[lengths[s]]++;
  return codes;
}

// One block with its own dynamic Huffman codes.
void WriteBlock(BitWriter& bits, const std::vector<Symbol>& symbols, bool bLast) {
  std::vector<uint32_t> litFreq(286, 0), distFreq(30, 0);
  for (const Symbol& sym : symbols) {
    if (sym.length == 0) {
      ++litFreq[sym.value];
    } else {
      ++litFreq[size_t(257 + LengthCode(sym.length))];
      ++distFreq[size_t(DistanceCode(sym.value))];
    }
  }
  litFreq[256] = 1;  // end of block
  const std::vector<uint8_t> litLengths = CodeLengths(litFreq, 15);
  const std::vector<uint8_t> distLengths = CodeLengths(distFreq, 15);
  const std::vector<uint16_t> litCodes = CanonicalCodes(litLengths);
  const std::vector<uint16_t> distCodes = CanonicalCodes(distLengths);
  size_t nLit = 286, nDist = 30;
  while (nLit > 257 && litLengths[nLit - 1] == 0) --nLit;
  while (nDist > 1 && distLengths[nDist - 1] == 0) --nDist;

  // Both code-length lists, run-length coded as one sequence (16 repeats the
  // previous length 3-6 times, 17 and 18 give 3-10 and 11-138 zeros).
  std::vector<uint8_t> all(litLengths.begin(), litLengths.begin() + long(nLit));
  all.insert(all.end(), distLengths.begin(), distLengths.begin() + long(nDist));
  std::vector<std::pair<uint8_t, uint8_t>> runs;  // symbol, extra bits' value
  for (size_t i = 0; i < all.size();) {
    size_t run = 1;
    while (i + run < all.size() && all[i + run] == all[i]) ++run;
    if (all[i] == 0 && run >= 3) {
      const size_t n = std::min<size_t>(run, 138);
      runs.push_back(n >= 11 ? std::make_pair(uint8_t(18), uint8_t(n - 11))
                             : std::make_pair(uint8_t(17), uint8_t(n - 3)));
      i += n;
    } else if (all[i] != 0 && run >= 4) {
      const size_t n = std::min<size_t>(run - 1, 6);
      runs.push_back({all[i], 0});
      runs.push_back({16, uint8_t(n - 3)});
      i += 1 + n;
    } else {
      runs.push_back({all[i], 0});
      ++i;
    }
  }
  std::vector<uint32_t> clFreq(19, 0);
  for (const auto& run : runs) ++clFreq[run.first];
  const std::vector<uint8_t> clLengths = CodeLengths(clFreq, 7);
  const std::vector<uint16_t> clCodes = CanonicalCodes(clLengths);
  size_t nCl = 19;
  while (nCl > 4 && clLengths[kCodeLengthOrder[nCl - 1]] == 0) --nCl;

  // Header
  bits.Put(bLast ? 1 : 0, 1);
  bits.Put(2, 2);
  bits.Put(uint32_t(nLit - 257), 5);
  bits.Put(uint32_t(nDist - 1), 5);
  bits.Put(uint32_t(nCl - 4), 4);
  for (size_t i = 0; i < nCl; ++i) bits.Put(clLengths[kCodeLengthOrder[i]], 3);
  static const int kRunExtraBits[3] = {2, 3, 7};
  for (const auto& run : runs) {
    bits.PutCode(clCodes[run.first], clLengths[run.first]);
    if (run.first >= 16) bits.Put(run.second, kRunExtraBits[run.first - 16]);
  }
  // Data
  for (const Symbol& sym : symbols) {
    if (sym.length == 0) {
      bits.PutCode(litCodes[sym.value], litLengths[sym.value]);
      continue;
    }
    const int lc = LengthCode(sym.length);
    bits.PutCode(litCodes[size_t(257 + lc)], litLengths[size_t(257 + lc)]);
    bits.Put(uint32_t(sym.length - kLengthBase[lc]), kLengthExtra[lc]);
    const int dc = DistanceCode(sym.value);
    bits.PutCode(distCodes[size_t(dc)], distLengths[size_t(dc)]);
    bits.Put(uint32_t(sym.value - kDistanceBase[dc]), kDistanceExtra[dc]);
  }
  bits.PutCode(litCodes[256], litLengths[256]);
}

uint32_t Adler32(const uint8_t* data, size_t size) {
  uint32_t a = 1, b = 0;
  while (size > 0) {
    // 5552 bytes is the most that cannot overflow b before the modulo.
    const size_t n = std::min<size_t>(size, 5552);
    for (size_t i = 0; i < n; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
    data += n;
    size -= n;
  }
  return (b << 16) | a;
}

}  // namespace

std::vector<uint8_t> ZlibCompress(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out = {0x78, 0x01};
  BitWriter bits(out);
  // head: the latest position per hash of three bytes; prev: the position
  // before it with the same hash, per position in the window.
  std::vector<int64_t> head(size_t(1) << kHashBits, -1), prev(kWindow, -1);
  auto hashAt = [&](size_t i) {
    return size_t((data[i] << 10) ^ (data[i + 1] << 5) ^ data[i + 2]) & ((size_t(1) << kHashBits) - 1);
  };
  auto insert = [&](size_t i) {
    if (i + kMinMatch > size) return;
    const size_t h = hashAt(i);
    prev[i % kWindow] = head[h];
    head[h] = int64_t(i);
  };
  std::vector<Symbol> symbols;
  symbols.reserve(kSymbolsPerBlock);
  for (size_t i = 0; i < size;) {
    size_t bestLength = 0, bestDistance = 0;
    if (i + kMinMatch <= size) {
      const size_t maxLength = std::min(kMaxMatch, size - i);
      int64_t candidate = head[hashAt(i)];
      // A slot of prev is overwritten only once its position is more than a
      // window behind, so the distance test also guards stale links.
      for (int chain = kMaxChain; candidate >= 0 && chain > 0; --chain) {
        const size_t distance = i - size_t(candidate);
        if (distance > kWindow) break;
        const uint8_t* a = data + candidate;
        const uint8_t* b = data + i;
        if (a[bestLength] == b[bestLength]) {
          size_t n = 0;
          while (n < maxLength && a[n] == b[n]) ++n;
          if (n > bestLength) {
            bestLength = n;
            bestDistance = distance;
            if (n == maxLength) break;
          }
        }
        candidate = prev[size_t(candidate) % kWindow];
      }
    }
    if (bestLength >= kMinMatch) {
      symbols.push_back({uint16_t(bestLength), uint16_t(bestDistance)});
      for (size_t k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
    } else {
      symbols.push_back({0, data[i]});
      insert(i);
      ++i;
    }
    if (symbols.size() >= kSymbolsPerBlock) {
      WriteBlock(bits, symbols, false);
      symbols.clear();
    }
  }
  WriteBlock(bits, symbols, true);
  bits.Flush();
  const uint32_t adler = Adler32(data, size);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(adler >> shift));
  return out;
}

}  // namespace png
