#include "tools/png/PngWriter.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tools/png/Deflate.h"

namespace png {
namespace {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = true;
  }
  crc = ~crc;
  for (size_t i = 0; i < size; ++i)
    crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value >> 24));
  out.push_back(uint8_t(value >> 16));
  out.push_back(uint8_t(value >> 8));
  out.push_back(uint8_t(value));
}

void PutChunk(std::vector<uint8_t>& out, const char* type,
              const std::vector<uint8_t>& body) {
  PutBigEndian(out, uint32_t(body.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// The row filter (none, sub, up, average, Paeth) that leaves the smallest
// sum of byte magnitudes, the usual cheap guess at what compresses best;
// writes the filtered row after its filter byte.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t size, std::vector<uint8_t>& out) {
  const size_t bpp = 4;
  std::vector<uint8_t> best, candidate(size);
  int64_t bestCost = -1;
  for (uint8_t filter = 0; filter < 5; ++filter) {
    int64_t cost = 0;
    for (size_t i = 0; i < size; ++i) {
      const int a = i >= bpp ? row[i - bpp] : 0;
      const int b = above[i];
      const int c = i >= bpp ? above[i - bpp] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: {
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
      }
      candidate[i] = uint8_t(row[i] - predicted);
      cost += std::abs(int(int8_t(candidate[i])));
    }
    if (bestCost < 0 || cost < bestCost) {
      bestCost = cost;
      best.assign(1, filter);
      best.insert(best.end(), candidate.begin(), candidate.end());
    }
  }
  out.insert(out.end(), best.begin(), best.end());
}

}  // namespace

bool WriteBgra(const std::string& path, const uint8_t* pixels, int width,
               int height, int stride, bool keepAlpha) {
  if (width <= 0 || height <= 0)
    return false;
  const size_t rowSize = size_t(width) * 4;
  std::vector<uint8_t> raw, rgba(rowSize), above(rowSize, 0);
  raw.reserve(size_t(height) * (rowSize + 1));
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + size_t(y) * stride;
    for (int x = 0; x < width; ++x) {
      rgba[size_t(x) * 4 + 0] = row[x * 4 + 2];
      rgba[size_t(x) * 4 + 1] = row[x * 4 + 1];
      rgba[size_t(x) * 4 + 2] = row[x * 4 + 0];
      rgba[size_t(x) * 4 + 3] = keepAlpha ? row[x * 4 + 3] : 0xFF;
    }
    FilterRow(rgba.data(), above.data(), rowSize, raw);
    std::swap(rgba, above);
  }
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, uint32_t(width));
  PutBigEndian(header, uint32_t(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", ZlibCompress(raw.data(), raw.size()));
  PutChunk(out, "IEND", {});

  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file)
    return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace png
