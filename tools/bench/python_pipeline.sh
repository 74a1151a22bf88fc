#!/usr/bin/env bash
# The Python peer of `tellix run`: the OpenCV tracing script, then the numpy
# EFA and the numpy PCA on what it wrote.
#
#   tools/bench/python_pipeline.sh IMAGE_DIR OUT_DIR [JOBS]
set -euo pipefail
here=$(dirname "$0")
mkdir -p "$2"
"$here"/opencv_trace.py "$1" "$2/objects.chc" --jobs "${3:-$(nproc)}"
"$here"/numpy_efa.py "$2/objects.chc" "$2/objects.nef"
"$here"/numpy_pca.py "$2/objects.nef" "$2/eigenvalues.txt"
