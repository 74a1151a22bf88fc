#!/usr/bin/python3
"""The OpenCV peer of `tellix trace`: for every image of a folder (name
order), the red channel, Otsu's threshold (dark objects), one 3 x 3
opening, the border cleared, 8-connected components with their areas, the
first of more than MIN_SIZE pixels taken as the scale and left out (as
tellix trace does by default), every other one traced with findContours and
turned into 8-direction chain codes (0 right, counter-clockwise, y up), and
one line per object written as tellix writes its records: name, start
pixel, "0.000000E+00", area, codes. One process per job.

    opencv_trace.py IMAGE_DIR OUT.chc [--jobs N] [--min-size 500]
"""
import argparse
import multiprocessing
import os

import cv2
import numpy as np

EXTENSIONS = (".bmp", ".png", ".jpg", ".jpeg", ".tif", ".tiff")
# The code of a step (dx, dy) in image coordinates (y down), at [dy + 1][dx + 1].
CODES = np.array([[3, 2, 1], [4, -1, 0], [5, 6, 7]], dtype=np.int8)

cv2.setNumThreads(1)  # one process per job, as tellix runs one image per thread


def trace(args):
    path, min_size = args
    image = cv2.imread(path, cv2.IMREAD_COLOR)
    if image is None:
        return "", 0
    red = image[:, :, 2]
    _, binary = cv2.threshold(red, 0, 255, cv2.THRESH_BINARY_INV | cv2.THRESH_OTSU)
    binary = cv2.morphologyEx(binary, cv2.MORPH_OPEN, np.ones((3, 3), np.uint8))
    binary[0, :] = binary[-1, :] = 0
    binary[:, 0] = binary[:, -1] = 0
    count, labels, stats, _ = cv2.connectedComponentsWithStats(binary, connectivity=8)
    name = os.path.splitext(os.path.basename(path))[0]
    lines = []
    kept = [label for label in range(1, count) if stats[label][4] > min_size]
    for label in kept[1:]:
        x, y, w, h, area = stats[label]
        mask = (labels[y:y + h, x:x + w] == label).astype(np.uint8)
        contours, _ = cv2.findContours(mask, cv2.RETR_EXTERNAL, cv2.CHAIN_APPROX_NONE)
        points = max(contours, key=len)[:, 0, :]
        steps = np.diff(np.vstack([points, points[:1]]), axis=0)
        codes = CODES[steps[:, 1] + 1, steps[:, 0] + 1]
        sx, sy = points[0]
        lines.append("%s_%d %d %d 0.000000E+00 %d %s -1\r\n" % (
            name, len(lines) + 1, sx + x, sy + y, area, " ".join(map(str, codes))))
    return "".join(lines), len(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("images")
    parser.add_argument("output")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--min-size", type=int, default=500)
    args = parser.parse_args()
    paths = sorted(os.path.join(args.images, name) for name in os.listdir(args.images)
                   if name.lower().endswith(EXTENSIONS))
    objects = 0
    with open(args.output, "w", newline="") as out, \
            multiprocessing.Pool(args.jobs) as pool:
        for text, count in pool.imap(trace, [(p, args.min_size) for p in paths]):
            out.write(text)
            objects += count
    print("opencv_trace.py: %d images, %d objects -> %s" % (len(paths), objects, args.output))


if __name__ == "__main__":
    main()
