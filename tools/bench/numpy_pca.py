#!/usr/bin/python3
"""The numpy peer of `tellix pca`: reads a .nef file, takes every
coefficient that is not constant under its "#CONST" flags (a1, b1 and c1
after the first-harmonic normalisation: P = 4N - 3), and computes their
covariance matrix with numpy.cov and its eigenvalues and eigenvectors with
numpy.linalg.eigh. Writes the eigenvalues, largest first, one per line.

    numpy_pca.py IN.nef OUT.txt
"""
import sys

import numpy as np


def main():
    nef, output = sys.argv[1], sys.argv[2]
    with open(nef) as text:
        lines = text.read().splitlines()
    flags = [0, 0, 0, 0]
    harmonics = 20
    while lines and lines[0].startswith("#"):
        words = lines.pop(0).split()
        if words[0] == "#CONST":
            flags = [int(w) for w in words[1:5]]
        elif words[0] == "#HARMO":
            harmonics = int(words[1])
    record = harmonics + 1
    rows = [line for i, line in enumerate(lines) if i % record != 0]
    values = np.array(" ".join(rows).split(), dtype=float).reshape(-1, 4 * harmonics)
    analysed = [i for i in range(4 * harmonics) if i >= 4 or flags[i] != 1]
    covariance = np.cov(values[:, analysed], rowvar=False)
    eigenvalues, _ = np.linalg.eigh(covariance)
    with open(output, "w") as out:
        out.write("".join("%.7e\n" % v for v in eigenvalues[::-1]))


if __name__ == "__main__":
    main()
