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
trap 'rm -rf "$work"' EXIT

# Our scaler.
(
  export VANTREX_WINEPREFIX=$ROOT/$dir/wineprefix
  source scripts/wine-env.sh
  wine_env_start --virtual
  $WINE $dir/bench/bench_image_scale.exe scale/ >"$work/ours.txt" 2>/dev/null || true
  wine_env_stop
)

# The references, on the same picture.
$PYTHON - "$work" "$RUNS" <<'EOF'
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

def best(fn):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        fn()
        times.append(time.perf_counter() - t)
    return min(times)

def magick(*args):
    subprocess.run(["convert", "-limit", "thread", "1", mpc, *args, "null:"], check=True)

baseline = best(lambda: magick())

ours = {}
for line in open(os.path.join(work, "ours.txt")):
    m = re.match(r"scale/(\S+)/(down|up) \S+\s+([\d.]+) us", line)
    if m:
        ours[(m.group(1), m.group(2))] = float(m.group(3)) / 1e6

# kernel: (ImageMagick filter, Pillow filter or None, Pillow label)
kernels = [
    ("Box", "Box", Image.BOX, "BOX"),
    ("Bilinear", "Triangle", Image.BILINEAR, "BILINEAR"),
    ("Catmull-Rom", "Catrom", Image.BICUBIC, "BICUBIC"),
    ("Bicubic", "Cubic", None, None),
    ("Lanczos", "Lanczos", Image.LANCZOS, "LANCZOS"),
]
sizes = [("down", (640, 480)), ("up", (4000, 3000))]

print("%-12s %-5s %10s %10s %8s %10s %8s" % ("kernel", "size", "ours ms", "Pillow ms", "ratio", "IM ms", "ratio"))
for name, im_filter, pil_filter, pil_label in kernels:
    for direction, size in sizes:
        mine = ours.get((name, direction))
        im = max(1e-6, best(lambda: magick("-filter", im_filter, "-resize", "%dx%d!" % size)) - baseline)
        pil = best(lambda: image.resize(size, pil_filter)) if pil_filter is not None else None
        fmt = lambda v: "%10.1f" % (v * 1e3) if v else "%10s" % "-"
        ratio = lambda ref: "%8.2f" % (ref / mine) if (ref and mine) else "%8s" % "-"
        print("%-12s %-5s %s %s %s %s %s" % (name, direction, fmt(mine), fmt(pil), ratio(pil), fmt(im), ratio(im)))
print("Pillow filters: BOX, BILINEAR, BICUBIC (its cubic is Catmull-Rom), LANCZOS; it has no")
print("Mitchell-Netravali cubic, so Bicubic is compared with ImageMagick only.")
EOF
