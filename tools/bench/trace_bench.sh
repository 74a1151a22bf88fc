#!/usr/bin/env bash
# Times `tellix trace` on COUNT generated 12-megapixel photographs of 50
# leaves each, on one core and on all cores, and checks that both write the
# same chain code file. The photographs go to DIR (outside the source tree).
#
#   tools/bench/trace_bench.sh [BUILD_DIR] [DIR] [COUNT]
set -euo pipefail

build=${1:-build}
dir=${2:-/tmp/tellix_trace_bench}
count=${3:-100}

cmake --build "$build" -j6 --target tellix make_trace_photos >/dev/null
if [ "$(ls "$dir"/*.jpg 2>/dev/null | wc -l)" -ne "$count" ]; then
  rm -rf "$dir"
  "$build"/tools/make_trace_photos "$dir/photos" "$count"
  mv "$dir/photos"/* "$dir"/ 2>/dev/null || true
  rmdir "$dir/photos"
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for jobs in 1 "$(nproc)"; do
  echo "--jobs $jobs:"
  /usr/bin/time -f "  %e s wall, %U s user, %M KiB peak" \
    "$build"/bin/tellix trace "$dir" -o "$out/jobs$jobs.chc" --scale none --jobs "$jobs"
done
cmp "$out/jobs1.chc" "$out/jobs$(nproc).chc" && echo "same file on 1 and $(nproc) cores"
