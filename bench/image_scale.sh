#!/usr/bin/env bash
# Times the library's scaler (bench_image_scale, under Wine) against the
# reference resizers of this machine on the same work: a 2000 x 1500 RGBA
# image scaled down to 640 x 480 and up to 4000 x 3000 with each kernel.
#   ImageMagick: convert -limit thread 1 -filter <F> -resize WxH!  (resize
#                time = run time minus the time of reading the image alone)
#   Pillow:      Image.resize with the matching filter (single-threaded)
# The library's Bicubic kernel (B = C = 1/3) is compared with ImageMagick's
# Mitchell filter, the same cubic; Pillow has none.
# Ratios are reference time / our time: above 1 means the library is faster.
# Each time has the page faults of one call beside it: fresh memory touched
# for the first time can cost more than the arithmetic. Every scaling
# touches its fresh result block; the time of those first touches alone
# (a block of the result's size written once per page) is shown beside
# ours, with the ratio to Pillow that our time less it would give.
# MAC/cycle: the multiply-adds the scaling needs (four channels, every
# weight of every window, both passes) per cycle of the processor's clock,
# measured on a chain of dependent register additions.
# 3x: whether the library is at least three times as fast as Pillow, and
# if not, whether it would be without the first touches of its result.
#
#   bench/image_scale.sh [runs]      best of <runs> runs each (default 5)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
RUNS=${1:-5}
PYTHON=/usr/bin/python3  # Debian's interpreter, which has python3-pil
source bench/support/bench-env.sh

dir=build/image-scale-bench
bench_build $dir bench_image_scale

work=$(mktemp -d)
trap 'wine_env_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
bench_wine_start $dir
export WINE BENCH_EXE=$dir/bench/bench_image_scale.exe

# Rounds alternate between the library and the references, and each figure
# is the best of its rounds, so that a busy machine slows all of them alike.
$PYTHON - "$work" "$RUNS" <<'EOF2'
import os, re, resource, subprocess, sys, time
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

def faults(who):
    usage = resource.getrusage(who)
    return usage.ru_minflt + usage.ru_majflt

def timed(fn, who=resource.RUSAGE_SELF):
    # (seconds, page faults) of one call
    f, t = faults(who), time.perf_counter()
    fn()
    return time.perf_counter() - t, faults(who) - f

def warm(fn, repeats=3):
    # As the library's harness does: one warm-up call, then timed calls.
    fn()
    return min(timed(fn) for _ in range(repeats))

def magick(*args):
    subprocess.run(["convert", "-limit", "thread", "1", mpc, *args, "null:"], check=True)

kernels = [
    # kernel: (ImageMagick filter, Pillow filter or None)
    ("Box", "Box", Image.BOX),
    ("Bilinear", "Triangle", Image.BILINEAR),
    ("Catmull-Rom", "Catrom", Image.BICUBIC),
    ("Bicubic", "Mitchell", None),
    ("Lanczos", "Lanczos", Image.LANCZOS),
]
sizes = [("down", (640, 480)), ("up", (4000, 3000))]
line = re.compile(r"(scale|touch)/(?:(\S+)/)?(down|up) \S+\s+([\d.]+) us\s+(\S+) faults\s+(\S+) ops")
clock_line = re.compile(r"clock ([\d.]+) GHz")

def ours_once():
    # Wine keeps no page-fault count: the benchmark reads the kernel's count
    # of its own Unix process, whose id it is told (exec keeps the shell's).
    run = subprocess.run(["sh", "-c", 'VANTREX_UNIX_PID=$$ exec "$0" "$@"', os.environ["WINE"],
                          os.environ["BENCH_EXE"], "--faults", "--work"],
                         capture_output=True, text=True)
    found, clock = {}, None
    for text in run.stdout.splitlines():
        m = clock_line.match(text)
        if m:
            clock = float(m.group(1)) * 1e9
        m = line.match(text)
        if m:
            kind, kernel, direction = m.group(1), m.group(2), m.group(3)
            key = (kernel, direction) if kind == "scale" else ("touch", direction)
            found[key] = (float(m.group(4)) / 1e6,
                          None if m.group(5) == "-" else float(m.group(5)),
                          None if m.group(6) == "-" else float(m.group(6)))
    wanted = [(k, d) for k, _, _ in kernels for d, _ in sizes] + [("touch", d) for d, _ in sizes]
    missing = [key for key in wanted if key not in found]
    if run.returncode != 0 or missing or clock is None:
        sys.stderr.write("image_scale: the library's benchmark gave no figure for %s "
                         "(exit status %d)\n--- its output:\n%s%s" %
                         (", ".join("%s %s" % m for m in missing) or "the clock",
                          run.returncode, run.stdout, run.stderr))
        sys.exit(1)
    return found, clock

best = {}
def keep(key, value):
    # value: (seconds, faults[, operations]); the fastest round is kept
    if key not in best or value[0] < best[key][0]:
        best[key] = value

clock = 0.0
for _ in range(runs):
    found, rate = ours_once()
    clock = max(clock, rate)
    for key, value in found.items():
        keep(("ours",) + key, value)
    keep(("base",), timed(lambda: magick(), resource.RUSAGE_CHILDREN))
    for name, im_filter, pil_filter in kernels:
        for direction, size in sizes:
            keep(("im", name, direction),
                 timed(lambda: magick("-filter", im_filter, "-resize", "%dx%d!" % size),
                       resource.RUSAGE_CHILDREN))
            if pil_filter is not None:
                keep(("pil", name, direction), warm(lambda: image.resize(size, pil_filter)))

def ms(entry):
    return "%8.1f" % (entry[0] * 1e3) if entry else "%8s" % "-"
def pf(entry):
    return "%7.0f" % entry[1] if entry and entry[1] is not None else "%7s" % "-"
def ratio(reference, seconds):
    return "%6.2f" % (reference[0] / seconds) if reference and seconds > 0 else "%6s" % "-"
print("best of %d rounds; ratio = reference time / library time (above 1: the library is faster);"
      % runs)
print("faults = page faults of one call (ImageMagick: of one run, less those of reading alone)")
print("clock %.2f GHz (dependent register additions)" % (clock / 1e9))
# The kernels the library is held to three times Pillow's speed on.
targets = ["Box", "Bilinear", "Catmull-Rom", "Lanczos"]
missing = [(k, d) for k in targets for d, _ in sizes if ("pil", k, d) not in best]
if missing:
    sys.stderr.write("image_scale: Pillow gave no figure for %s\n" %
                     ", ".join("%s %s" % m for m in missing))
    sys.exit(1)
print("%-12s %-5s %8s %7s %5s %8s %7s | %8s %7s %6s %6s %-6s | %8s %7s %6s" % (
    "kernel", "size", "ours ms", "faults", "MAC/c", "touch ms", "faults",
    "Pillow", "faults", "ratio", "-touch", "3x", "IM ms", "faults", "ratio"))
base = best[("base",)]
for name, _, _ in kernels:
    for direction, _ in sizes:
        mine = best.get(("ours", name, direction))
        touch = best.get(("ours", "touch", direction))
        pil = best.get(("pil", name, direction))
        im = best.get(("im", name, direction))
        if im:
            # Below the noise of reading the image: no figure.
            im = (im[0] - base[0], max(0, im[1] - base[1])) if im[0] > base[0] else None
        macs = "%5.2f" % (mine[2] / (mine[0] * clock)) if mine[2] else "%5s" % "-"
        met = "-"
        if name in targets:
            met = ("yes" if pil[0] >= 3 * mine[0] else
                   "touch" if pil[0] >= 3 * (mine[0] - touch[0]) else "no")
        print("%-12s %-5s %s %s %s %s %s | %s %s %s %s %-6s | %s %s %s" % (
            name, direction, ms(mine), pf(mine), macs, ms(touch), pf(touch),
            ms(pil), pf(pil), ratio(pil, mine[0]), ratio(pil, mine[0] - touch[0]), met,
            ms(im), pf(im), ratio(im, mine[0])))
print("touch: the first touches of a fresh block of the result's size alone, which every")
print("scaling pays for its result; -touch: the ratio to Pillow of our time less them;")
print("3x: yes where the library takes at most a third of Pillow's time, touch where it")
print("would without the first touches of its result, no otherwise.")
print("ImageMagick times are run time less the time of reading the image alone")
print("(\"-\" where the difference is lost in the noise of this machine).")
print("Pillow has no Mitchell-Netravali cubic, so the library's Bicubic is compared")
print("with ImageMagick's Mitchell filter only.")
EOF2
