#!/usr/bin/env bash
# Runs the workflow on the sample images in three batches, from a folder
# whose name holds a blank, and checks that it writes what `tellix run`
# writes, byte for byte. Only the time of the analysis differs between two
# runs: the result file and the report carry it, the PDF its creation time;
# those are set equal before the files are compared.
#
#   workflow_test.sh TELLIX MAKE_SAMPLE_IMAGES
set -euo pipefail
tellix=$(realpath "$1") make_samples=$(realpath "$2")
snakefile=$(cd "$(dirname "$0")" && pwd)/Snakefile
if ! command -v snakemake >/dev/null; then
  echo "snakemake is not installed: the workflow test is skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
images="$work/leaf images"
"$make_samples" "$images" --no-png >/dev/null

"$tellix" run "$images" -o "$work/out" --name samples >/dev/null
mv "$work/out" "$work/run"
snakemake -s "$snakefile" --directory "$work" --cores 4 --quiet \
  --config images="$images" out="$work/out" name=samples batch=5 tellix="$tellix" >/dev/null 2>&1 ||
  { echo "the workflow failed"; snakemake -s "$snakefile" --directory "$work" --cores 4 \
      --config images="$images" out="$work/out" name=samples batch=5 tellix="$tellix"; exit 1; }

[ "$(ls "$work/out/batches" | grep -c '\.chc$')" -eq 3 ] || { echo "not 3 batches"; exit 1; }
python3 - "$work/run" "$work/out" <<'PY'
import re, sys
from pathlib import Path
run, flow = Path(sys.argv[1]), Path(sys.argv[2])

def date_of(pcr):
    lines = pcr.read_bytes().split(b"\r\n")
    return lines[lines.index(b"DateTime") + 1]

run_date, flow_date = date_of(run / "samples.pcr"), date_of(flow / "samples.pcr")
failed = False
for extension in ["chc", "nef", "pcr", "pcs", "pcc", "txt", "pdf"]:
    a = (run / f"samples.{extension}").read_bytes()
    b = (flow / f"samples.{extension}").read_bytes()
    if extension in ("pcr", "txt"):
        b = b.replace(flow_date, run_date)
    if extension == "pdf":
        a, b = (re.sub(rb"/CreationDate \(D:[^)]*\)", b"", x) for x in (a, b))
    if a != b:
        print(f"samples.{extension} differs between tellix run and the workflow")
        failed = True
sys.exit(1 if failed else 0)
PY
echo "the workflow wrote what tellix run writes"
