#!/usr/bin/python3
"""The OpenCV peer of Pixolen's Labeling: reads a channel file (big-endian
16-bit width and height, then the rows), labels its 8-connected objects
with their areas and boxes, clears those of at most MIN_SIZE pixels and
writes the channel back, as Labeling does. Prints the median time of the
whole round, file reading and writing included, on one thread and on all.

    opencv_labeling.py CHANNEL [--min-size 100] [--repeat 5]
"""
import argparse
import statistics
import time

import cv2
import numpy as np


def label(path, min_size):
    with open(path, "rb") as channel:
        header = channel.read(4)
        pixels = np.frombuffer(channel.read(), dtype=np.uint8)
    width, height = int.from_bytes(header[:2], "big"), int.from_bytes(header[2:], "big")
    image = pixels.reshape(height, width).copy()
    image[0, :] = image[-1, :] = image[:, 0] = image[:, -1] = 0
    count, labels, stats, _ = cv2.connectedComponentsWithStats(image, connectivity=8)
    small = stats[:, cv2.CC_STAT_AREA] <= min_size
    small[0] = False
    image[small[labels]] = 0
    with open(path, "wb") as channel:
        channel.write(header)
        channel.write(image.tobytes())
    return count - 1


def median_time(path, min_size, repeat):
    original = open(path, "rb").read()
    times = []
    for _ in range(repeat):
        with open(path, "wb") as channel:
            channel.write(original)
        start = time.perf_counter()
        label(path, min_size)
        times.append(time.perf_counter() - start)
    with open(path, "wb") as channel:
        channel.write(original)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("channel")
    parser.add_argument("--min-size", type=int, default=100)
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()
    cv2.setNumThreads(1)
    one = median_time(args.channel, args.min_size, args.repeat)
    cv2.setNumThreads(0)
    cv2.setNumThreads(cv2.getNumberOfCPUs())
    every = median_time(args.channel, args.min_size, args.repeat)
    print("%.1f %.1f" % (one * 1000, every * 1000))


if __name__ == "__main__":
    main()
