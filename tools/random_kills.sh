#!/usr/bin/env bash
# Kills tellix with SIGKILL at random moments and checks what each kill
# leaves: every output is the file it was to replace or a complete new one,
# the output folder holds nothing else but the link a run killed while it
# put a new file into place leaves, the temporary folder nothing but the
# work folders of killed runs, and a complete run of each command then
# removes what the killed ones left.
#
#   tools/random_kills.sh [KILLS] [SEED]     (60 runs killed, seed 1 by default)
#
# Runs build/bin/tellix on the sample images (build/samples) in a private
# folder. trace, efa, pca, pages and run are killed in turn, each after a
# delay drawn evenly from 0 to the length of its complete run, so that the
# kills fall from the start of the program to the replacing of its files.
# A new file is complete when it equals the one a complete run writes, but
# for its date and time. Exit status 0 when every kill left what it should.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-60}
RANDOM=${2:-1}
tellix=$PWD/build/bin/tellix
images=$PWD/build/samples
if [ ! -x "$tellix" ] || [ ! -d "$images" ]; then
  echo "random_kills: build the programs and the samples first (cmake --build build)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TEMP=$work/temp
mkdir "$TEMP" "$work/in" "$work/out" "$work/ref"

# The inputs of efa, pca and pages, made once.
"$tellix" trace "$images" -o "$work/in/s.chc" >/dev/null
"$tellix" efa "$work/in/s.chc" -o "$work/in/s.nef" >/dev/null
"$tellix" pca "$work/in/s.nef" -o "$work/in/s.pcr" >/dev/null
"$tellix" contours "$work/in/s.pcr" -o "$work/in/s.pcc" >/dev/null

names=(trace efa pca pages run)
declare -A arguments=(
  [trace]="trace $images -o $work/out/s.chc"
  [efa]="efa $work/in/s.chc -o $work/out/s.nef"
  [pca]="pca $work/in/s.nef -o $work/out/s.pcr"
  [pages]="pages $work/in/s.pcc -o $work/out/s.pdf"
  [run]="run $images -o $work/out/run --name s"
)
run_outputs=(s.chc s.measures.csv s.nef s.pcr s.pcs s.pcc s.txt s.pdf s.qc.csv)
outputs() {
  case $1 in
    trace) echo "$work/out/s.chc" ;;
    efa) echo "$work/out/s.nef" ;;
    pca) echo "$work/out/s.pcr" ;;
    pages) echo "$work/out/s.pdf" ;;
    run) for file in "${run_outputs[@]}"; do echo "$work/out/run/$file"; done ;;
  esac
}
# The files without the date and time of their run.
undated() {
  LC_ALL=C sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}/DATE/g;
                   s/\(D:[0-9]{14}Z\)/(D:DATE)/g' "$1"
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A complete run of each, at the paths the killed runs write, gives the new
# files and the length of a run.
declare -A length
for name in "${names[@]}"; do
  start=$(now_ms)
  # shellcheck disable=SC2086
  "$tellix" ${arguments[$name]} >/dev/null
  length[$name]=$(($(now_ms) - start))
  for output in $(outputs "$name"); do
    undated "$output" >"$work/ref/$name.$(basename "$output")"
  done
done

# Runs that end before their kill are counted apart, and checked alike.
killed=0 finished=0 old=0 new=0 faults=0 left=0 links=0
killed_pids=" "
for ((i = 0; killed < kills && i < 4 * kills; i++)); do
  name=${names[i % ${#names[@]}]}
  mkdir -p "$work/out/run"
  printf 'old %d\r\n' "$i" >"$work/old"
  for output in $(outputs "$name"); do cp "$work/old" "$output"; done
  delay=$((RANDOM % (length[$name] + 1)))
  # shellcheck disable=SC2086
  "$tellix" ${arguments[$name]} >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
  if [ "$status" -eq 137 ]; then
    killed=$((killed + 1))
    killed_pids+="$pid "
  elif [ "$status" -eq 0 ]; then
    finished=$((finished + 1))
  else
    echo "kill $i ($name after $delay ms): exit status $status" >&2
    faults=$((faults + 1))
  fi
  for output in $(outputs "$name"); do
    if cmp -s "$output" "$work/old"; then
      old=$((old + 1))
    elif cmp -s <(undated "$output") "$work/ref/$name.$(basename "$output")"; then
      new=$((new + 1))
    else
      echo "kill $i ($name after $delay ms): $(basename "$output") is neither the old file nor a complete new one" >&2
      faults=$((faults + 1))
    fi
  done
  for entry in "$work/out"/* "$work/out"/.[!.]* "$work/out/run"/* "$work/out/run"/.[!.]*; do
    [ -e "$entry" ] || continue
    case ${entry#"$work/out/"} in
      s.chc | s.nef | s.pcr | s.pdf | run) continue ;;
      run/*) [[ " ${run_outputs[*]} " == *" $(basename "$entry") "* ]] && continue ;;
    esac
    # The link of a new file between its linking and its renaming.
    owner=$(basename "$entry" | sed -nE 's/^\..+\.([0-9]+)\.[0-9a-f]{16}$/\1/p')
    if [ -n "$owner" ] && [[ "$killed_pids" == *" $owner "* ]]; then
      [ "$owner" = "$pid" ] && links=$((links + 1))
      continue
    fi
    echo "kill $i ($name after $delay ms): $entry is left in the output folder" >&2
    faults=$((faults + 1))
  done
  for entry in "$TEMP"/* "$TEMP"/.[!.]*; do
    [ -e "$entry" ] || continue
    owner=$(basename "$entry" | sed -nE 's/^rimtrace_([0-9]+)_.*/\1/p')
    if [ -n "$owner" ] && [[ "$killed_pids" == *" $owner "* ]]; then
      [ "$owner" = "$pid" ] && left=$((left + 1))
    else
      echo "kill $i ($name after $delay ms): $(basename "$entry") is left in the temporary folder" >&2
      faults=$((faults + 1))
    fi
  done
done

# A complete run of each removes what the killed ones left.
for name in "${names[@]}"; do
  # shellcheck disable=SC2086
  "$tellix" ${arguments[$name]} >/dev/null
done
expected=$(printf '%s\n' run s.chc s.nef s.pcr s.pdf "${run_outputs[@]/#/run/}" | sort)
if [ "$(cd "$work/out" && find . -mindepth 1 | sed 's|^\./||' | sort)" != "$expected" ]; then
  echo "after a complete run of each the output folders hold more:" \
    "$(cd "$work/out" && find . -mindepth 1 -name '.*')" >&2
  faults=$((faults + 1))
fi
if [ -n "$(ls -A "$TEMP")" ]; then
  echo "after a complete run of each the temporary folder still holds: $(ls -A "$TEMP")" >&2
  faults=$((faults + 1))
fi

echo "random_kills: $killed runs killed, $finished more ended before their kill (${names[*]} in turn, seed ${2:-1});"
echo "  outputs: $old old, $new complete new, $faults faults;"
echo "  $left killed runs left a work folder and $links the link of a new file, all removed by the next complete runs"
[ "$faults" -eq 0 ]
