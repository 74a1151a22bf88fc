#!/usr/bin/python3
"""The numpy peer of `tellix efa`: elliptic Fourier coefficients of every
chain of a chain code file (Kuhl and Giardina's exact formulas, all steps
and harmonics of an outline at once), normalised by the first harmonic, and
written as a .nef file with "%15.7e" values.

    numpy_efa.py IN.chc OUT.nef [--harmonics 20]
"""
import argparse

import numpy as np

PI = 3.14159265358979
# dx, dy of the codes 0 ... 7 and their lengths.
DX = np.array([1, 1, 0, -1, -1, -1, 0, 1], dtype=float)
DY = np.array([0, 1, 1, 1, 0, -1, -1, -1], dtype=float)
DT = np.where(np.arange(8) % 2 == 0, 1.0, np.sqrt(2.0))


def coefficients(codes, harmonics):
    dx, dy, dt = DX[codes], DY[codes], DT[codes]
    t = np.cumsum(dt)
    T = t[-1]
    n = np.arange(1, harmonics + 1)[:, None]
    angle = (2 * n * PI / T) * np.concatenate(([0.0], t))[None, :]
    cos, sin = np.cos(angle), np.sin(angle)
    # The sums of rate times the differences of cosine and sine, as two
    # products each, so that no array of differences is made.
    rates = np.stack([dx / dt, dy / dt], axis=1)
    dcos = cos[:, 1:] @ rates - cos[:, :-1] @ rates
    dsin = sin[:, 1:] @ rates - sin[:, :-1] @ rates
    f = (T / (2 * n[:, 0] ** 2 * PI * PI))[:, None]
    return np.stack([dcos[:, 0], dsin[:, 0], dcos[:, 1], dsin[:, 1]], axis=1) * f


def rotate(abcd, theta, psi, e):
    a, b, c, d = abcd.T
    p = np.cos(psi) * a + np.sin(psi) * c
    q = np.cos(psi) * b + np.sin(psi) * d
    r = -np.sin(psi) * a + np.cos(psi) * c
    s = -np.sin(psi) * b + np.cos(psi) * d
    nt = theta * np.arange(1, len(abcd) + 1)
    cn, sn = np.cos(nt), np.sin(nt)
    return np.stack([p * cn + q * sn, -p * sn + q * cn, r * cn + s * sn, -r * sn + s * cn], axis=1) / e


def normalise(abcd):
    a, b, c, d = abcd[0]
    with np.errstate(invalid="ignore", divide="ignore"):
        theta = 0.5 * np.arctan(2 * (a * b + c * d) / (a * a + c * c - b * b - d * d))
    if not np.isfinite(theta):  # a first harmonic that is a circle: any angle does
        theta = 0.0
    while True:
        x, y = a * np.cos(theta) + b * np.sin(theta), c * np.cos(theta) + d * np.sin(theta)
        result = rotate(abcd, theta, np.arctan2(y, x), np.hypot(x, y))
        if abs(result[0, 3]) <= 1:
            return result
        theta += 1.570796326794895


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--harmonics", type=int, default=20)
    args = parser.parse_args()
    with open(args.input) as chains, open(args.output, "w", newline="") as out:
        out.write("#CONST 1 1 1 0\r\n#HARMO %d\r\n" % args.harmonics)
        for line in chains:
            tokens = line.split()
            if not tokens:
                continue
            codes = np.array(tokens[5:-1], dtype=np.int64)
            rows = normalise(coefficients(codes, args.harmonics))
            out.write(tokens[0] + "\r\n")
            out.write("".join("%15.7e%15.7e%15.7e%15.7e\r\n" % tuple(row) for row in rows))


if __name__ == "__main__":
    main()
