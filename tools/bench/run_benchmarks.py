#!/usr/bin/python3
"""Runs the suite's speed benchmarks side by side with their peers on one
machine, in one run, and prints the figures as docs/performance.md keeps
them (median of --repeat runs each):

- `tellix efa` on 10,000 outlines of about 1,000 codes, N = 20, on one core
  and on 2, 4 and 8, against numpy_efa.py on the same file, and beside
  each the speed-up the machine itself gives as many one-job runs started
  together on a share of the outlines each;
- `tellix pca` on 100,000 objects (P = 77) against numpy_pca.py, with the
  peak memory of each;
- `tellix scores` and `tellix contours` on the same result;
- Pixolen's Labeling (labeling_bench) against opencv_labeling.py on the
  same two channels, on one thread and on all;
- the analysis of one outline of 1,000 and 10,000 codes
  (elliptic_fourier_bench).

    cmake --build build -j --target tellix elliptic_fourier_bench labeling_bench write_bench_channels
    tools/bench/run_benchmarks.py [--build build] [--repeat 5] [--parts efa,pca,labeling,analysis]

The peers need Debian's python3-numpy and python3-opencv. Nothing here
runs in CI. Work files go to a private temporary folder, removed at the end.
"""
import argparse
import filecmp
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"  # Debian's, with python3-numpy and python3-opencv
ONE_THREAD = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")


def timed(command, repeat, env=None):
    """Median wall time of the command in seconds, its largest peak RSS in
    MiB and its median processor time (user and system) in seconds."""
    times, cpu, peak = [], [], 0
    for _ in range(repeat):
        start = time.perf_counter()
        result = subprocess.run(["/usr/bin/time", "-f", "%M %U %S"] + command, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        times.append(time.perf_counter() - start)
        if result.returncode != 0:
            sys.exit("failed: %s\n%s" % (" ".join(command), result.stderr))
        rss, user, system = result.stderr.strip().splitlines()[-1].split()
        peak = max(peak, int(rss) / 1024)
        cpu.append(float(user) + float(system))
    return statistics.median(times), peak, statistics.median(cpu)


def timed_together(commands, repeat):
    """Median wall time in seconds of the commands started together, until
    the last has finished."""
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        running = [subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                   for command in commands]
        if any(process.wait() != 0 for process in running):
            sys.exit("failed: %s" % " ".join(commands[0]))
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def split_records(chc, parts, work):
    """Writes the records of the chain code file (one a line) into `parts`
    files of nearly equal counts; returns their paths."""
    with open(chc, "rb") as source:
        lines = source.readlines()
    paths = []
    for part in range(parts):
        path = os.path.join(work, "part%d_of_%d.chc" % (part, parts))
        with open(path, "wb") as out:
            out.writelines(lines[part::parts])
        paths.append(path)
    return paths


def google_benchmark(program, pattern, repeat):
    """Median real time in milliseconds of each benchmark matching the pattern."""
    output = subprocess.run([program, "--benchmark_filter=" + pattern,
                             "--benchmark_repetitions=%d" % repeat,
                             "--benchmark_report_aggregates_only=true",
                             "--benchmark_format=json"],
                            check=True, capture_output=True, text=True).stdout
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    # One repetition reports the run itself, more report their median.
    return {b["run_name"]: b["real_time"] * factor[b["time_unit"]]
            for b in json.loads(output)["benchmarks"]
            if b.get("aggregate_name", "median") == "median"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--parts", default="efa,pca,labeling,analysis")
    args = parser.parse_args()
    args.parts = args.parts.split(",")
    tellix = os.path.join(args.build, "bin", "tellix")
    work = tempfile.mkdtemp(prefix="tellix_bench_")
    try:
        run(args, tellix, work)
    finally:
        shutil.rmtree(work)


def run(args, tellix, work):
    print("load average before: %.1f %.1f %.1f, %d cores" % (os.getloadavg() + (os.cpu_count(),)))
    chc = os.path.join(work, "outlines.chc")
    subprocess.run([PYTHON, os.path.join(HERE, "make_outlines.py"), chc], check=True)
    objects = 10000

    if "efa" in args.parts or "pca" in args.parts:
        efa(args, tellix, work, chc, objects)
    if "pca" in args.parts:
        pca(args, tellix, work)
    if "labeling" in args.parts:
        labeling(args, work)
    if "analysis" in args.parts:
        analysis(args)
    print("\nload average after: %.1f %.1f %.1f" % os.getloadavg())


def efa(args, tellix, work, chc, objects):
    repeat = args.repeat
    print("\n## tellix efa, %d outlines, N = 20\n" % objects)
    print("| run | time | per outline | processor time | | the machine's own speed-up |")
    print("|---|---|---|---|---|---|")
    peer, _, peerCpu = timed([PYTHON, os.path.join(HERE, "numpy_efa.py"), chc,
                     os.path.join(work, "numpy.nef")], repeat, ONE_THREAD)
    print("| numpy_efa.py (one thread) | %.2f s | %.0f us | %.2f s | the peer | |" %
          (peer, peer / objects * 1e6, peerCpu))
    one = None
    for jobs in (1, 2, 4, 8):
        nef = os.path.join(work, "jobs%d.nef" % jobs)
        seconds, _, cpu = timed([tellix, "efa", chc, "-o", nef, "--jobs", str(jobs)], repeat)
        one = one or seconds
        same = filecmp.cmp(nef, os.path.join(work, "jobs1.nef"), shallow=False)
        # What the machine itself gives as many processes: one-job runs
        # started together, each on its share of the outlines.
        machine = ""
        if jobs > 1:
            parts = split_records(chc, jobs, work)
            together = timed_together([[tellix, "efa", part, "-o", part + ".nef", "--jobs", "1"]
                                       for part in parts], repeat)
            machine = "%.2f" % (one / together)
        print("| tellix efa --jobs %d | %.3f s | %.1f us | %.2f s | %.1f x numpy, speed-up %.2f%s | %s |"
              % (jobs, seconds, seconds / objects * 1e6, cpu, peer / seconds, one / seconds,
                 "" if same else ", FILE DIFFERS", machine))


def pca(args, tellix, work):
    repeat = args.repeat
    # 100,000 objects: the efa output ten times over.
    nef = os.path.join(work, "objects.nef")
    with open(os.path.join(work, "jobs1.nef"), "rb") as source:
        header = [source.readline(), source.readline()]
        body = source.read()
    with open(nef, "wb") as out:
        out.write(b"".join(header) + body * 10)
    numbers = 100000 * 80
    pcr, pcs, pcc = (os.path.join(work, name) for name in ("r.pcr", "s.pcs", "c.pcc"))
    print("\n## 100,000 objects, N = 20, P = 77\n")
    print("| run | time | per number read | peak memory |\n|---|---|---|---|")
    runs = [
        ("tellix pca", [tellix, "pca", nef, "-o", pcr], None, numbers),
        ("numpy_pca.py (one thread)", [PYTHON, os.path.join(HERE, "numpy_pca.py"), nef,
                                       os.path.join(work, "eigen.txt")], ONE_THREAD, numbers),
        ("tellix scores (default components)", [tellix, "scores", nef, pcr, "-o", pcs], None,
         numbers),
        # One component written: the reading, as pca's is.
        ("tellix scores --components 1", [tellix, "scores", nef, pcr, "-o", pcs,
                                          "--components", "1"], None, numbers),
        ("tellix contours", [tellix, "contours", pcr, "-o", pcc], None, 0),
    ]
    for name, command, env, count in runs:
        seconds, peak, _ = timed(command, repeat, env)
        per = "%.0f ns" % (seconds / count * 1e9) if count else "-"
        print("| %s | %.2f s | %s | %.1f MiB |" % (name, seconds, per, peak))



def labeling(args, work):
    repeat = args.repeat
    print("\n## Labeling, 4000 x 3000 channel, file reading and writing included\n")
    print("| channel | Labeling (one thread) | OpenCV, one thread | OpenCV, all threads |")
    print("|---|---|---|---|")
    ours = google_benchmark(os.path.join(args.build, "bench", "labeling_bench"),
                            "BM_Labeling/", repeat)
    subprocess.run([os.path.join(args.build, "tools", "write_bench_channels"), work], check=True)
    for name, arg in (("blobs", 0), ("noise", 1)):
        peers = subprocess.run([PYTHON, os.path.join(HERE, "opencv_labeling.py"),
                                os.path.join(work, name + ".r"), "--repeat", str(repeat)],
                               check=True, capture_output=True, text=True).stdout.split()
        print("| %s | %.0f ms | %s ms | %s ms |" %
              (name, ours["BM_Labeling/noise:%d" % arg], peers[0], peers[1]))



def analysis(args):
    repeat = args.repeat
    print("\n## The analysis of one outline (Harmonex, the viewers, tellix efa)\n")
    print("| outline | harmonics | time |\n|---|---|---|")
    analysis = google_benchmark(os.path.join(args.build, "bench", "elliptic_fourier_bench"),
                                "BM_ComputeEllipticFourier", repeat)
    for name, ms in analysis.items():
        codes, harmonics = name.split("/")[1:3]
        print("| circle of %s codes | %s | %.3f ms |" % (codes, harmonics, ms))


if __name__ == "__main__":
    main()
