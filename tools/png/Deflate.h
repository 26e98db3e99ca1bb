#pragma once
// A small zlib-format compressor: LZ77 over a 32 KB window with hash chains,
// and one dynamic Huffman block per run of symbols. Compressed sizes are close
// to a general-purpose library's fast levels, which is all the PNG writer
// needs; there is no decompressor.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace png {

// A complete zlib stream (header, deflate blocks, Adler-32) of the data.
std::vector<uint8_t> ZlibCompress(const uint8_t* data, size_t size);

}  // namespace png
