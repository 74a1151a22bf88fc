#!/usr/bin/env bash
# Runs the workflow on a real Slurm cluster of one node, started on this
# machine in a private folder: munged with a key made for the test,
# slurmctld and slurmd on free ports of the loopback, no accounting. The
# workflow goes through Snakemake's --slurm on the sample images in at
# least three batches; the test checks that every job ran as a Slurm job
# (its log names a job id sbatch gave) and that the files equal those of
# tellix run. Every daemon is stopped by its process id on any way out.
# A daemon that dies ends the run at once (a dead slurmd would leave its
# jobs pending for ever), and the whole run is bounded in time.
# Skipped unless run as root with Slurm, munge and snakemake installed.
#
#   slurm_test.sh TELLIX MAKE_SAMPLE_IMAGES
set -euo pipefail
tellix=$(realpath "$1") make_samples=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
limit=180  # seconds for the workflow; a run takes well under a minute

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the Slurm test is skipped"
  exit 77
fi
for program in munged slurmctld slurmd sbatch scancel scontrol sinfo srun snakemake; do
  if ! command -v "$program" >/dev/null; then
    echo "$program is not installed: the Slurm test is skipped"
    exit 77
  fi
done

work=$(mktemp -d)
conf="$work/private/slurm.conf"
daemons=() names=()

alive() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# stop PID...: asks them to end, and ends those that do not (slurmstepd
# waits for a slurmd that is gone).
stop() {
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
  for pid in "$@"; do
    for _ in $(seq 30); do alive "$pid" || break; sleep 0.1; done
    if alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
    wait "$pid" 2>/dev/null || true
  done
}

# The processes still running under this cluster: its daemons, job steps
# and jobs carry its configuration in their environment, as this shell
# does not.
cluster_processes() {
  grep -lsxzF "SLURM_CONF=$conf" /proc/[0-9]*/environ | cut -d/ -f3 || true
}

stop_cluster() {
  if [ "${#daemons[@]}" -gt 0 ]; then
    SLURM_CONF=$conf timeout 10 scancel --quiet --user root 2>/dev/null || true
    stop "${daemons[@]}"
    # shellcheck disable=SC2046
    stop $(cluster_processes)
  fi
  rm -rf "$work"
}
trap stop_cluster EXIT

# start NAME COMMAND...: a daemon in the foreground of a background job.
start() {
  local name=$1
  shift
  SLURM_CONF=$conf "$@" </dev/null >"$private/$name.out" 2>&1 &
  daemons+=($!) names+=("$name")
}

# Munge wants every folder above its socket open to all; the key stays in
# a folder of root's alone.
chmod 0711 "$work"
private="$work/private" socket="$work/socket"
mkdir -m 0700 "$private" "$private/state" "$private/spool"
mkdir -m 0755 "$socket"
head -c 1024 /dev/urandom >"$private/munge.key"
chmod 0400 "$private/munge.key"

read -r controller_port node_port < <(python3 -c '
import socket
sockets = [socket.socket() for _ in range(2)]
for s in sockets:
    s.bind(("127.0.0.1", 0))
print(*(s.getsockname()[1] for s in sockets))')

cat >"$conf" <<EOF
ClusterName=tellixtest
SlurmctldHost=localhost(127.0.0.1)
SlurmctldPort=$controller_port
SlurmdPort=$node_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$socket/munge.socket
CredType=cred/munge
StateSaveLocation=$private/state
SlurmdSpoolDir=$private/spool
SlurmctldPidFile=$private/slurmctld.pid
SlurmdPidFile=$private/slurmd.pid
SlurmctldLogFile=$private/slurmctld.log
SlurmdLogFile=$private/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
AccountingStorageType=accounting_storage/none
JobAcctGatherType=jobacct_gather/none
JobCompType=jobcomp/none
MpiDefault=none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
# Without accounting Snakemake asks scontrol, which forgets a job MinJobAge
# seconds after it ended.
MinJobAge=600
JobRequeue=0
# The node as configured, whatever the machine has.
SlurmdParameters=config_overrides
NodeName=localhost NodeAddr=127.0.0.1 CPUs=4 RealMemory=4000 State=UNKNOWN
PartitionName=test Nodes=localhost Default=YES MaxTime=INFINITE State=UP
EOF

start munged munged --foreground --socket="$socket/munge.socket" --key-file="$private/munge.key" \
  --pid-file="$private/munged.pid" --log-file="$private/munged.log" --seed-file="$private/munged.seed"
for _ in $(seq 50); do [ -S "$socket/munge.socket" ] && break; sleep 0.1; done
start slurmctld slurmctld -D -f "$conf"
start slurmd slurmd -D -N localhost -f "$conf"

show_cluster_logs() {
  tail -n 20 "$private/slurmctld.log" "$private/slurmd.log" "$private/munged.log" 2>/dev/null || true
}
for _ in $(seq 60); do
  [ "$(SLURM_CONF=$conf sinfo --noheader --nodes=localhost --format=%t 2>/dev/null)" = idle ] && break
  sleep 0.5
done
if [ "$(SLURM_CONF=$conf sinfo --noheader --nodes=localhost --format=%t 2>/dev/null)" != idle ]; then
  echo "the Slurm node did not come up idle"
  show_cluster_logs
  exit 1
fi

images="$work/leaf images" out="$work/flow/out"
"$make_samples" "$images" --no-png >/dev/null
mkdir "$work/flow"
"$tellix" run "$images" -o "$out" --name samples >/dev/null
mv "$out" "$work/run"

# Snakemake's Slurm executor reads USER.
SLURM_CONF=$conf USER=$(id -un) timeout -s INT "$limit" snakemake -s "$here/../Snakefile" \
  --profile "$here/../profiles/slurm" --directory "$work/flow" \
  --latency-wait 5 --restart-times 0 --jobs 8 \
  --config images="$images" out="$out" name=samples batch=4 threads=2 tellix="$tellix" \
  >"$work/flow.log" 2>&1 &
workflow=$!
(
  while alive "$workflow"; do
    for i in "${!daemons[@]}"; do
      if ! alive "${daemons[i]}"; then
        echo "${names[i]} stopped during the run" >"$work/died"
        kill -INT "$workflow"
        exit
      fi
    done
    sleep 1
  done
) &
watchdog=$!
status=0
wait "$workflow" || status=$?
kill "$watchdog" 2>/dev/null || true
wait "$watchdog" 2>/dev/null || true

if [ -e "$work/died" ] || [ "$status" -ne 0 ]; then
  tail -n 40 "$work/flow.log"
  show_cluster_logs
  if [ -e "$work/died" ]; then cat "$work/died"; fi
  [ "$status" -ne 124 ] || echo "the workflow did not end within $limit s"
  echo "the workflow failed on Slurm (status $status)"
  exit 1
fi

# Every job of a rule was submitted to Slurm, and its log names its job.
submitted=$(grep -o 'submitted with SLURM jobid [0-9]*' "$work/flow.log" | awk '{ print $NF }' | sort -u)
logs=$(find "$out/logs" -name '*.log' | wc -l)
if [ "$(echo "$submitted" | grep -c .)" -ne "$logs" ]; then
  echo "$logs jobs wrote logs, but $(echo "$submitted" | grep -c .) were submitted to Slurm"
  exit 1
fi
ran=$(find "$out/logs" -name '*.log' -exec head -n 1 {} \; | awk '{ print $3 }' | sort -u)
if [ "$ran" != "$submitted" ]; then
  echo "the jobs' logs name the Slurm jobs $(tr '\n' ' ' <<<"$ran")where sbatch gave $(tr '\n' ' ' <<<"$submitted")"
  exit 1
fi
# Slurm gave the trace jobs the cores, memory and time their rule asks for.
trace_jobs=$(grep -o 'jobid [0-9]* (log: [^)]*/rule_trace/' "$work/flow.log" | awk '{ print $2 }')
[ "$(echo "$trace_jobs" | grep -c .)" -ge 3 ] || { echo "fewer than 3 trace jobs were submitted"; exit 1; }
for job in $trace_jobs; do
  record=$(SLURM_CONF=$conf scontrol show job "$job")
  if ! grep -q 'NumCPUs=2 ' <<<"$record" || grep -q 'TimeLimit=UNLIMITED' <<<"$record" ||
    ! grep -q 'MinMemoryNode=[1-9]' <<<"$record"; then
    echo "the trace job $job did not get 2 cores, its memory and a time limit:"
    echo "$record"
    exit 1
  fi
done
batches=$(find "$out/batches" -name '*.chc' | wc -l)
[ "$batches" -ge 3 ] || { echo "the samples made $batches batches, not 3 or more"; exit 1; }

python3 "$here/same_as_run.py" "$work/run" "$out" samples
echo "the workflow ran as $logs Slurm jobs and wrote what tellix run writes"
