// The SSE2 set of the scaling loops (every 64-bit processor has it).

#include "uilib/foundation/CExtBitmapResampleKernels.h"

#if defined(__i386__) || defined(__x86_64__)

#include <emmintrin.h>

#include "uilib/foundation/CExtBitmapResampleSse.inc"

const resample_kernels::Kernels resample_kernels::kSse2Kernels = {RowBytes, Unpack, ConvolveLines,
                                                                  ConvolveRows};

#endif
