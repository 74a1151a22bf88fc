#!/usr/bin/env bash
# tellix trace, tellix run and tellix efa side by side with their Python
# peers, in paired runs (paired_runs.py: A and B in turn, pinned, median of 5):
#
#   trace, 100 images of 4000 x 3000, BMP then PNG, on two cores, against
#     opencv_trace.py on the same two cores;
#   run, the same BMP folder, two cores, against python_pipeline.sh;
#   trace, 10 of the BMP images on one core, against opencv_trace.py;
#   efa --jobs 7 against seven one-job processes on 1/7 of the outlines
#     each, on the same seven cores, and efa on one core against
#     numpy_efa.py, on 10,000 outlines of about 1,000 codes.
#
#   tools/bench/trace_peers.sh [BUILD_DIR] [WORK_DIR] [TWO_CPUS] [SEVEN_CPUS]   (CPUS as 0,1)
#
# The images (3.6 GB of bitmaps and their PNG files) are drawn into WORK_DIR
# once and kept. Needs the peers: scripts/setup --bench.
set -euo pipefail

build=${1:-build}
work=${2:-/tmp/tellix_trace_peers}
two=${3:-0,1}
seven=${4:-0,1,2,3,4,5,6}
here=$(cd "$(dirname "$0")" && pwd)
tellix=$build/bin/tellix

cmake --build "$build" -j4 --target tellix make_sample_images >/dev/null
images=$work/images
if [ ! -f "$images/leaves_100.bmp" ] || [ ! -f "$images/png/leaves_100.png" ]; then
  "$build"/tools/make_sample_images "$images" --images 100 --size 4000x3000
fi
mkdir -p "$work/ten" "$work/out"
for i in 01 02 03 04 05 06 07 08 09 10; do ln -sf "$images/leaves_$i.bmp" "$work/ten/"; done
out=$work/out

echo "== tellix trace, 100 BMP images, 2 cores"
"$here/paired_runs.py" --pin "$two" \
  --vs "$here/opencv_trace.py $images $out/opencv.chc --jobs 2" -- \
  "$tellix" trace "$images" -o "$out/tellix.chc" --jobs 2
echo "== tellix trace, 100 PNG images, 2 cores"
"$here/paired_runs.py" --pin "$two" \
  --vs "$here/opencv_trace.py $images/png $out/opencv_png.chc --jobs 2" -- \
  "$tellix" trace "$images/png" -o "$out/tellix_png.chc" --jobs 2
echo "== tellix run, 100 BMP images, 2 cores"
"$here/paired_runs.py" --pin "$two" \
  --vs "$here/python_pipeline.sh $images $out/python_run 2" -- \
  "$tellix" run "$images" -o "$out/tellix_run" --jobs 2
echo "== tellix trace, 10 BMP images, 1 core"
"$here/paired_runs.py" --pin "${two%%,*}" \
  --vs "$here/opencv_trace.py $work/ten $out/opencv_ten.chc --jobs 1" -- \
  "$tellix" trace "$work/ten" -o "$out/tellix_ten.chc" --jobs 1

outlines=$out/outlines.chc
[ -f "$outlines" ] || "$here/make_outlines.py" "$outlines"
/usr/bin/python3 - "$outlines" "$out" <<'PY'
import sys
lines = [l for l in open(sys.argv[1], "rb").read().split(b"\n") if l.strip()]
for part in range(7):
    open("%s/part%d.chc" % (sys.argv[2], part), "wb").writelines(l + b"\n" for l in lines[part::7])
PY
cat >"$out/seven.sh" <<SH
#!/bin/sh
for part in 0 1 2 3 4 5 6; do
  "$tellix" efa "$out/part\$part.chc" -o "$out/part\$part.nef" --jobs 1 >/dev/null 2>&1 &
done
wait
SH
chmod +x "$out/seven.sh"
echo "== tellix efa --jobs 7 against seven one-job processes"
"$here/paired_runs.py" --pin "$seven" --vs "$out/seven.sh" -- \
  "$tellix" efa "$outlines" -o "$out/jobs7.nef" --jobs 7
echo "== tellix efa on one core against numpy_efa.py"
OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 "$here/paired_runs.py" --pin "${two%%,*}" \
  --vs "$here/numpy_efa.py $outlines $out/numpy.nef" -- \
  "$tellix" efa "$outlines" -o "$out/jobs1.nef" --jobs 1
cmp "$out/jobs1.nef" "$out/jobs7.nef" && echo "efa: the same file on 1 and 7 jobs"
