// The SSE4.1 set of the scaling loops: the SSE2 loops with the shorter
// widening and rounding SSE4.1 offers.

#include "uilib/foundation/CExtBitmapResampleKernels.h"

#if defined(__i386__) || defined(__x86_64__)

#include <smmintrin.h>

#include "uilib/foundation/CExtBitmapResampleSse.inc"

const resample_kernels::Kernels resample_kernels::kSse41Kernels = {RowBytes, Unpack, ConvolveLines,
                                                                   ConvolveRows};

#endif
