#!/usr/bin/env python3
"""Times command A against command B in paired runs, A B A B ..., each run
a whole process, and prints the median of each figure and of the ratios
A/B pair by pair, so that a comparison holds while a shared machine's speed
drifts. Only the standard library: the kernel's accounting of each reaped
process (its own and its waited-for children's CPU time and peak memory).

  tools/bench/paired_runs.py [--pin CPUS] [-n RUNS] [--warmup N] --vs 'B ...' -- A ...

B is one string split as a shell splits words, but no shell runs either
command; what they print is thrown away. CPUS as 0,1 or 0-3.
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import time


def cpu_set(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def run_once(argv):
    # Started without a function to run before exec, so that the child is
    # spawned rather than forked and its peak is its own, not this script's.
    start = time.monotonic()
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    wall = time.monotonic() - start
    return {"wall s": wall, "cpu s": usage.ru_utime + usage.ru_stime,
            "peak MiB": usage.ru_maxrss / 1024.0, "exit": child.returncode}


def spread(values):
    return "%.3f [%.3f .. %.3f]" % (statistics.median(values), min(values), max(values))


def main():
    parser = argparse.ArgumentParser(usage=__doc__.split("\n\n")[1].strip())
    parser.add_argument("--pin", type=cpu_set, default=None)
    parser.add_argument("-n", type=int, default=5, dest="runs")
    parser.add_argument("--warmup", type=int, default=1)
    parser.add_argument("--vs", required=True)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    a = options.command[1:] if options.command[:1] == ["--"] else options.command
    b = shlex.split(options.vs)
    if not a:
        parser.error("no command A after --")
    if options.pin:
        os.sched_setaffinity(0, options.pin)  # the commands inherit it
    for _ in range(options.warmup):
        run_once(a), run_once(b)
    pairs = [(run_once(a), run_once(b)) for _ in range(options.runs)]
    print("cpus %s, %d pairs after %d warm-up" %
          (sorted(os.sched_getaffinity(0)), options.runs, options.warmup))
    print("A: " + shlex.join(a))
    print("B: " + shlex.join(b))
    for figure in ("wall s", "cpu s", "peak MiB"):
        print("%-9s A %s   B %s   A/B %s" % (
            figure, spread([p[0][figure] for p in pairs]), spread([p[1][figure] for p in pairs]),
            spread([p[0][figure] / p[1][figure] for p in pairs if p[1][figure] > 0])))
    codes = sorted({(p[0]["exit"], p[1]["exit"]) for p in pairs})
    if codes != [(0, 0)]:
        print("exit statuses (A, B): %s" % codes)


if __name__ == "__main__":
    sys.exit(main())
