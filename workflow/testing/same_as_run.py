"""Checks that the workflow wrote what `tellix run` writes, byte for byte.

Only the time of the analysis differs between two runs: the result file
and the report carry it, the PDF its creation time; those are set equal
before the files are compared.

    same_as_run.py RUN_DIR WORKFLOW_DIR NAME
"""
import re
import sys
from pathlib import Path

EXTENSIONS = ["chc", "nef", "pcr", "pcs", "pcc", "txt", "pdf"]


def date_of(pcr):
    lines = pcr.read_bytes().split(b"\r\n")
    return lines[lines.index(b"DateTime") + 1]


def main(run, flow, name):
    run_date, flow_date = date_of(run / f"{name}.pcr"), date_of(flow / f"{name}.pcr")
    differing = []
    for extension in EXTENSIONS:
        a = (run / f"{name}.{extension}").read_bytes()
        b = (flow / f"{name}.{extension}").read_bytes()
        if extension in ("pcr", "txt"):
            b = b.replace(flow_date, run_date)
        if extension == "pdf":
            a, b = (re.sub(rb"/CreationDate \(D:[^)]*\)", b"", x) for x in (a, b))
        if a != b:
            differing.append(f"{name}.{extension}")
    for file in differing:
        print(f"{file} differs between tellix run and the workflow")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]))
