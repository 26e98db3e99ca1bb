#pragma once
// Writes 32-bit BGRA pixels as a PNG file (RGBA, 8 bits per channel),
// filtered per row and compressed by our own deflate (tools/png/Deflate.h),
// so no compression library is needed.

#include <cstdint>
#include <string>

namespace png {

// Rows are top-down; stride is in bytes. Returns false when the file cannot
// be written.
bool WriteBgra(const std::string& path, const uint8_t* pixels, int width,
               int height, int stride, bool keepAlpha = false);

}  // namespace png
