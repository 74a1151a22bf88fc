#!/usr/bin/python3
"""Writes a chain code file of random closed outlines for the benchmarks.

    make_outlines.py OUT.chc [--objects 10000] [--codes 1000] [--seed 1]

Each outline is a wobbly closed curve of random low harmonics, traced from
grid point to grid point as the tracer would leave it, so that it has about
the number of codes asked for. The same arguments give the same file.
"""
import argparse
import math
import random

import numpy as np

CODES = {(1, 0): 0, (1, 1): 1, (0, 1): 2, (-1, 1): 3,
         (-1, 0): 4, (-1, -1): 5, (0, -1): 6, (1, -1): 7}


def outline(rng, codes):
    radius = codes / (2 * math.pi * 1.2)
    terms = [(k, rng.uniform(0, 0.25 / k), rng.uniform(0, 2 * math.pi)) for k in range(2, 7)]
    turn = rng.uniform(0, 2 * math.pi)
    samples = 4 * codes
    t = turn + 2 * math.pi * np.arange(samples) / samples
    r = radius * (1 + sum(a * np.cos(k * t + p) for k, a, p in terms))
    points = list(zip(np.rint(r * np.cos(t)).astype(int).tolist(),
                      np.rint(r * np.sin(t)).astype(int).tolist()))
    chain = []
    x, y = points[0]
    for tx, ty in points[1:] + points[:1]:
        while (x, y) != (tx, ty):
            dx = (tx > x) - (tx < x)
            dy = (ty > y) - (ty < y)
            chain.append(CODES[(dx, dy)])
            x += dx
            y += dy
    return chain


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--objects", type=int, default=10000)
    parser.add_argument("--codes", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    with open(args.output, "w", newline="") as out:
        for i in range(1, args.objects + 1):
            chain = outline(rng, args.codes)
            out.write("bench_%d 100 200 1.250000E-02 %d %s -1\r\n"
                      % (i, len(chain), " ".join(map(str, chain))))


if __name__ == "__main__":
    main()
