#!/usr/bin/env bash
# Runs the workflow on this machine and holds it against `tellix run`:
# - the sample images, some renamed with blanks, quotes, "$(...)", a ";", a
#   leading "-" and accents, in a folder whose name holds a blank, in at
#   least three batches: the files of tellix run, byte for byte; the
#   warning when images have no scale object; a trace job's memory as the
#   tracer's --memory, and max_pixels;
# - stable batches: on a finished run of 30 images, adding or removing one
#   image plans the trace and efa of its own batch only (none when its
#   batch goes, two when it splits one), then the merges and the analysis;
#   the run after two images were added (one of them of another image's
#   name with another extension) still writes what tellix run writes.
# Skipped where snakemake is not installed.
#
#   local_test.sh TELLIX MAKE_SAMPLE_IMAGES
set -euo pipefail
tellix=$(realpath "$1") make_samples=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v snakemake >/dev/null; then
  echo "snakemake is not installed: the workflow test is skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# flow IMAGES OUT BATCH [snakemake options]: the workflow, outputs named samples.
flow() {
  local images=$1 out=$2 batch=$3
  shift 3
  snakemake -s "$here/../Snakefile" --directory "$work" --cores 4 "$@" \
    --config images="$images" out="$out" name=samples batch="$batch" tellix="$tellix"
}

# same_as_run IMAGES OUT BATCH: the workflow writes what tellix run writes.
# The result file names its input, so tellix run writes into OUT too, with
# the workflow's files set aside meanwhile.
same_as_run() {
  [ ! -e "$2" ] || mv "$2" "$work/aside"
  "$tellix" run "$1" -o "$2" --name samples >/dev/null
  mv "$2" "$work/run"
  [ ! -e "$work/aside" ] || mv "$work/aside" "$2"
  flow "$@" >"$work/flow.log" 2>&1 || { cat "$work/flow.log"; echo "the workflow failed"; exit 1; }
  python3 "$here/same_as_run.py" "$work/run" "$2" samples
  rm -rf "$work/run"
}

# planned IMAGES OUT BATCH: the jobs a dry run plans, as "rule=count ...",
# from the first of the two tables it prints.
planned() {
  flow "$@" --dry-run 2>&1 |
    awk '/^Job stats:/ && !seen { on = seen = 1; next } on && /^total/ { on = 0 } on && $2 ~ /^[0-9]+$/ { print $1 "=" $2 }' |
    sort | tr '\n' ' '
}

images="$work/leaf images"
"$make_samples" "$images" --no-png >/dev/null
(
  cd "$images"
  mv -- leaves_01.bmp "-o leaves 01.bmp"
  mv -- leaves_02.bmp "leaves \"02\" it's \$(false) ;.bmp"
  mv -- leaves_03.bmp "feuilles d'été 03.bmp"
)
same_as_run "$images" "$work/out" 4
batches=$(find "$work/out/batches" -name '*.chc' | wc -l)
[ "$batches" -ge 3 ] || { echo "the samples made $batches batches, not 3 or more"; exit 1; }

# Images without a scale take their batch's scales, not the folder's as in
# tellix run: the workflow says so at its end. A trace job's memory less
# the process's own is the tracer's --memory, and an image wider than
# max_pixels lets in is refused and named in its batch's log.
"$make_samples" "$work/wide" --images 1 --size 1300x900 --no-png >/dev/null
cp "$work/wide/leaves_01.bmp" "$images/wide.bmp"
cat >"$work/unscaled.yaml" <<'YAML'
options:
  trace: [--scale-size, 5x50]
max_pixels: 1080000
resources:
  trace: {mem_mb: 1000, runtime: null}
YAML
flow "$images" "$work/unscaled" 4 --configfile "$work/unscaled.yaml" --printshellcmds \
  >"$work/flow.log" 2>&1 || { cat "$work/flow.log"; echo "the workflow failed"; exit 1; }
rm "$images/wide.bmp"
grep -q "^12 images have no scale object" "$work/flow.log" ||
  { cat "$work/flow.log"; echo "the workflow did not name the images without a scale"; exit 1; }
traces=$(grep -c "tellix trace .* --jobs 4 --memory 744 --max-pixels 1080000 --scale-size 5x50)" \
  "$work/flow.log")
[ "$traces" -eq "$batches" ] ||
  { cat "$work/flow.log"; echo "$traces of $batches trace jobs had --memory 744"; exit 1; }
grep -qx "tellix trace: ./wide.bmp: Cannot load wide.bmp: 1300 x 900 pixels, more than the \
1080000 --max-pixels lets in; --max-pixels 1170000 traces it, if the memory holds it" \
  "$work/unscaled/logs/trace/"*.log || { echo "no trace log named wide.bmp as too large"; exit 1; }

# The 30 names cut into batches after leaves_04, leaves_05 and leaves_09;
# leaves_12b.bmp ends a batch too.
thirty="$work/thirty"
"$make_samples" "$thirty" --images 30 >/dev/null
flow "$thirty" "$work/thirty-out" 10 >"$work/flow.log" 2>&1 || { cat "$work/flow.log"; exit 1; }
analysis="all=1 contours=1 merge_chains=1 merge_descriptors=1 pages=1 pca=1 report=1 scores=1"
failed=0
while read -r change image batches; do
  case $change in
    add) cp "$thirty/leaves_15.bmp" "$thirty/$image" ;;
    remove) mv "$thirty/$image" "$work/$image" ;;
  esac
  jobs=$(planned "$thirty" "$work/thirty-out" 10)
  expected=$(echo "$analysis" "efa=$batches" "trace=$batches" | tr ' ' '\n' | grep -v '=0$' | sort | tr '\n' ' ')
  if [ "$jobs" != "$expected" ]; then
    echo "$change $image: the dry run plans $jobs, not $expected"
    failed=1
  fi
  case $change in
    add) rm "$thirty/$image" ;;
    remove) mv "$work/$image" "$thirty/$image" ;;
  esac
done <<'CASES'
add leaves_15b.bmp 1
add leaves_12b.bmp 2
remove leaves_02.bmp 1
remove leaves_05.bmp 0
CASES
[ "$failed" -eq 0 ]

# tellix trace names the records of leaves_04.bmp and leaves_04.png apart
# only when it traces them together: one batch holds both.
cp "$thirty/leaves_15.bmp" "$thirty/leaves_15b.bmp"
cp "$thirty/png/leaves_04.png" "$thirty/"
same_as_run "$thirty" "$work/thirty-out" 10
echo "the workflow wrote what tellix run writes, and re-ran only the batches that changed"
