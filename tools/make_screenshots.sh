#!/usr/bin/env bash
# Takes the walk-through's pictures in docs/screenshots/walkthrough/ from the
# sample images and the files of scripts/run-samples (out/samples.*): the
# chain coder, the converter and the viewers grabbed headless by
# grab_rimtrace, grab_harmonex and grab_viewer, the print program as it opens
# on a virtual screen (Xvfb and openbox) with the sample contours.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=docs/screenshots/walkthrough
mkdir -p "$shots"
cmake --build build -j6 --target grab_viewer grab_rimtrace grab_harmonex programs >/dev/null
[ -f out/samples.pcc ] || build/bin/tellix run build/samples -o out >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/grab_rimtrace build/samples/leaves_02.bmp "$shots/rimtrace.png" \
  "$shots/rimtrace-chain-codes.png" 2>/dev/null
QT_QPA_PLATFORM=offscreen build/tools/grab_harmonex out/samples.chc "$shots/harmonex.png" 2>/dev/null
QT_QPA_PLATFORM=offscreen build/tools/grab_viewer stepplo out/samples.chc "$shots/stepplo.png" 6 2>/dev/null
QT_QPA_PLATFORM=offscreen build/tools/grab_viewer orbisk out/samples.nef "$shots/orbisk.png" 3 2>/dev/null

display=:$((50 + RANDOM % 40))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
# Starts a program on the virtual screen, waits for its windows and grabs
# the screen, cut to the windows.
grab() {
  local name=$1
  shift
  DISPLAY=$display "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 4
  DISPLAY=$display import -window root "$shots/$name.png"
  convert "$shots/$name.png" -trim +repage "$shots/$name.png"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
}
grab pagette build/bin/pagette out/samples.pcc
echo "screenshots in $shots/"
