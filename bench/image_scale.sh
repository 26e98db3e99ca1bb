#!/usr/bin/env bash
# Times the library's scaler (bench_image_scale, under Wine) against the
# reference resizers of this machine on the same work: a 2000 x 1500 RGBA
# image scaled down to 640 x 480 and up to 4000 x 3000 with each kernel.
#   ImageMagick: convert -limit thread 1 -filter <F> -resize WxH!  (resize
#                time = run time minus the time of reading the image alone)
#   Pillow:      Image.resize with the matching filter (single-threaded)
# Ratios are reference time / our time: above 1 means the library is faster.
#
#   bench/image_scale.sh [runs]      best of <runs> runs each (default 5)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-5}
PYTHON=/usr/bin/python3  # Debian's interpreter, which has python3-pil

dir=build/image-scale-bench
if [[ ! -f $dir/CMakeCache.txt ]]; then
  cmake -S . -B $dir -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVANTREX_TESTS=ON >/dev/null
fi
cmake --build $dir --parallel "$(nproc)" --target bench_image_scale >/dev/null

work=$(mktemp -d)
export VANTREX_WINEPREFIX=$ROOT/$dir/wineprefix
source scripts/wine-env.sh
wine_env_start --virtual
trap 'wine_env_stop; rm -rf "$work"' EXIT
export WINE BENCH_EXE=$dir/bench/bench_image_scale.exe

# Rounds alternate between the library and the references, and each figure
# is the best of its rounds, so that a busy machine slows all of them alike.
$PYTHON - "$work" "$RUNS" <<'EOF2'
import os, re, subprocess, sys, time
from PIL import Image

work, runs = sys.argv[1], int(sys.argv[2])

def picture():
    # Gradients, hard edges and soft alpha, like the library's benchmark.
    w, h = 2000, 1500
    data = bytearray(w * h * 4)
    seed = 1
    for y in range(h):
        for x in range(w):
            seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
            i = (y * w + x) * 4
            data[i] = 220 if (x // 40 + y // 40) % 2 else seed >> 24  # red
            data[i + 1] = (y // 6) & 255
            data[i + 2] = (x // 8) & 255
            data[i + 3] = min(255, (x + y) // 4)
    return Image.frombytes("RGBA", (w, h), bytes(data))

image = picture()
mpc = os.path.join(work, "source.mpc")
image.save(os.path.join(work, "source.png"))
subprocess.run(["convert", os.path.join(work, "source.png"), mpc], check=True)

def timed(fn):
    t = time.perf_counter()
    fn()
    return time.perf_counter() - t

def warm(fn, repeats=3):
    # As the library's harness does: one warm-up call, then timed calls.
    fn()
    return min(timed(fn) for _ in range(repeats))

def magick(*args):
    subprocess.run(["convert", "-limit", "thread", "1", mpc, *args, "null:"], check=True)

def ours_once():
    out = subprocess.run([os.environ["WINE"], os.environ["BENCH_EXE"], "scale/"],
                         capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        m = re.match(r"scale/(\S+)/(down|up) \S+\s+([\d.]+) us", line)
        if m:
            found[(m.group(1), m.group(2))] = float(m.group(3)) / 1e6
    return found

# kernel: (ImageMagick filter, Pillow filter or None)
kernels = [
    ("Box", "Box", Image.BOX),
    ("Bilinear", "Triangle", Image.BILINEAR),
    ("Catmull-Rom", "Catrom", Image.BICUBIC),
    ("Bicubic", "Cubic", None),
    ("Lanczos", "Lanczos", Image.LANCZOS),
]
sizes = [("down", (640, 480)), ("up", (4000, 3000))]
best = {}
def keep(key, value):
    if value is not None:
        best[key] = min(best.get(key, value), value)

for _ in range(runs):
    for key, value in ours_once().items():
        keep(("ours",) + key, value)
    keep(("base",), timed(lambda: magick()))
    for name, im_filter, pil_filter in kernels:
        for direction, size in sizes:
            keep(("im", name, direction),
                 timed(lambda: magick("-filter", im_filter, "-resize", "%dx%d!" % size)))
            if pil_filter is not None:
                keep(("pil", name, direction), warm(lambda: image.resize(size, pil_filter)))

fmt = lambda v: "%10.1f" % (v * 1e3) if v else "%10s" % "-"
print("best of %d rounds; ratio = reference time / library time (above 1: the library is faster)" % runs)
print("%-12s %-5s %10s %10s %8s %10s %8s" % ("kernel", "size", "ours ms", "Pillow ms", "ratio", "IM ms", "ratio"))
for name, _, _ in kernels:
    for direction, _ in sizes:
        mine = best.get(("ours", name, direction))
        pil = best.get(("pil", name, direction))
        im = best.get(("im", name, direction))
        im = max(1e-6, im - best[("base",)]) if im else None
        ratio = lambda ref: "%8.2f" % (ref / mine) if (ref and mine) else "%8s" % "-"
        print("%-12s %-5s %s %s %s %s %s" % (name, direction, fmt(mine), fmt(pil), ratio(pil), fmt(im), ratio(im)))
print("ImageMagick times are run time less the time of reading the image alone.")
print("Pillow's BICUBIC is a Catmull-Rom cubic; it has no Mitchell-Netravali cubic, so the")
print("library's Bicubic is compared with ImageMagick only.")
EOF2
