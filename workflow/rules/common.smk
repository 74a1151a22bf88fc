# The configuration, the images, their batches and what each job asks of
# a cluster.

import hashlib
import json
import math
import os
import sys
from pathlib import Path

from snakemake.common import Mode
from snakemake.exceptions import WorkflowError
from snakemake.utils import validate

validate(config, "../schemas/config.schema.yaml")

IMAGES = os.path.abspath(config["images"])
OUT = config["out"]
NAME = config["name"] or Path(IMAGES).name or "run"
THREADS = config["threads"]
# A program named with a folder is found from any job's working folder.
TELLIX = os.path.abspath(config["tellix"]) if os.sep in config["tellix"] else config["tellix"]

# The images tellix trace takes from a folder, in its order: by the bytes
# of their names.
IMAGE_EXTENSIONS = {".bmp", ".png", ".jpg", ".jpeg", ".tif", ".tiff"}


def list_images(folder):
    """The folder's images as (name, size in bytes), in name order."""
    try:
        entries = [
            (entry.name, entry.stat().st_size)
            for entry in os.scandir(folder)
            if Path(entry.name).suffix.lower() in IMAGE_EXTENSIONS and entry.is_file()
        ]
    except OSError as error:
        raise WorkflowError(f"cannot list the images of {folder}: {error}")
    return sorted(entries, key=lambda entry: os.fsencode(entry[0]))


# A batch ends after every image whose name hashes to a multiple of the
# batch size, so a batch is decided by the names alone: adding or removing
# an image changes its own batch and no other (an added image that ends a
# batch splits its batch in two). Batches are runs of consecutive names, so
# merging them in order keeps the images' order. Images of one name but
# for the extension stay in one batch, since tellix trace names their
# records apart only when it traces them together. A batch is named after
# the hash of its last image; the batch after the last such image is "end".
LAST_BATCH = "end"


def name_hash(name):
    return hashlib.blake2b(os.fsencode(name), digest_size=8).digest()


def cut_batches(images, size):
    """The images' batches, in order, as {id: [(name, size), ...]}."""
    stems = [Path(name).stem for name, _ in images]
    last_of_stem = {stem: i for i, stem in enumerate(stems)}
    batches, current, reach = {}, [], 0
    for i, image in enumerate(images):
        current.append(image)
        reach = max(reach, last_of_stem[stems[i]])
        digest = name_hash(image[0])
        if reach == i and int.from_bytes(digest, "big") % size == 0:
            batch = digest.hex()[:12]
            if batch in batches:
                raise WorkflowError(f"{image[0]} and {batches[batch][-1][0]} end batches of one name")
            batches[batch] = current
            current = []
    if current:
        batches[LAST_BATCH] = current
    return batches


def result(extension):
    return os.path.join(OUT, NAME + extension)


BATCH_FOLDER = os.path.join(OUT, "batches")


def part(batch, extension):
    return os.path.join(BATCH_FOLDER, batch + extension)


# The main process lists the images and cuts the batches; the jobs it
# starts on a cluster read its plan rather than list the folder again, each
# of them, on a file system that every node shares.
PLAN = os.path.join(BATCH_FOLDER, "plan.json")


def write_plan(batches):
    os.makedirs(BATCH_FOLDER, exist_ok=True)
    with open(PLAN + ".new", "w") as plan:
        json.dump(batches, plan)
    os.replace(PLAN + ".new", PLAN)


def read_plan():
    try:
        with open(PLAN) as plan:
            return json.load(plan)
    except (OSError, ValueError) as error:
        raise WorkflowError(f"a job reads the batches from {PLAN}, which its main process writes: {error}")


if workflow.mode == Mode.default:
    images = list_images(IMAGES)
    if not images:
        raise WorkflowError(f"{IMAGES} holds no image ({', '.join(sorted(IMAGE_EXTENSIONS))})")
    BATCHES = cut_batches(images, config["batch"])
    write_plan(BATCHES)
else:
    BATCHES = read_plan()
IMAGE_COUNT = sum(len(images) for images in BATCHES.values())


def log_file(rule, batch=None):
    return os.path.join(OUT, "logs", rule, (batch or NAME) + ".log")


def benchmark_file(rule, batch=None):
    return os.path.join(OUT, "benchmarks", rule, (batch or NAME) + ".tsv")


def options(stage):
    return [str(option) for option in config["options"][stage]]


# Every job's log starts with the Slurm job that ran it.
JOB_LINE = 'echo "Slurm job ${{SLURM_JOB_ID:-none}} on $(uname -n)" > {log:q}; '

# The longest shell command a job may run: bash takes its script as one
# argument, and Linux bounds one argument at 128 KiB.
MAX_COMMAND = 120_000


def check_command_length(what, arguments, remedy):
    length = sum(len(os.fsencode(argument)) + 5 for argument in arguments)
    if length > MAX_COMMAND:
        raise WorkflowError(
            f"{what} would be a command of {length} bytes, more than one job can run: {remedy}"
        )


if workflow.mode == Mode.default:
    for batch, images in BATCHES.items():
        check_command_length(
            f"the batch {batch} ({len(images)} images)", (name for name, _ in images),
            "give a smaller batch size",
        )
    check_command_length(
        f"the merge of {len(BATCHES)} batches", (batch + ".chc" for batch in BATCHES),
        "give a larger batch size",
    )


# What a job asks of the cluster. An image's pixels are estimated from its
# file: a bitmap or TIFF holds 3 bytes a pixel, a PNG about 1, a JPEG about
# a sixth. Tracing holds about 8 bytes a pixel per worker and takes well
# under a second a megapixel on one core; the rest is small beside it.
# Times are in minutes, memory in MB; config resources: replace them.
PIXELS_PER_BYTE = {".bmp": 1 / 3, ".tif": 1 / 3, ".tiff": 1 / 3, ".png": 1, ".jpg": 6, ".jpeg": 6}
MB = 1 << 20


def pixels(image):
    name, size = image
    return size * PIXELS_PER_BYTE[Path(name).suffix.lower()]


def sized(rule, key, estimate):
    fixed = config["resources"][rule][key]
    return fixed if fixed is not None else math.ceil(estimate)


# Of a trace job's memory, the process itself holds this much; the rest
# is the budget of the images it traces at once (tellix trace --memory),
# so that the job's limit on a cluster bounds the batch.
TRACE_PROCESS_MB = 256


def trace_memory(batch, threads):
    largest = max(pixels(image) for image in BATCHES[batch])
    return sized("trace", "mem_mb", TRACE_PROCESS_MB + threads * 8 * largest / MB)


def trace_options(mem_mb):
    """tellix trace's options in a job of mem_mb megabytes: its memory
    budget, unless the trace options give one, and the largest image."""
    given = options("trace")
    budget = [] if "--memory" in given else ["--memory", str(max(1, mem_mb - TRACE_PROCESS_MB))]
    largest = [] if config["max_pixels"] is None else ["--max-pixels", str(config["max_pixels"])]
    return budget + largest + given


def trace_runtime(batch, threads):
    megapixels = sum(pixels(image) for image in BATCHES[batch]) / 1e6
    return sized("trace", "runtime", 10 + megapixels / threads / 60)


def efa_memory(threads):
    return sized("efa", "mem_mb", 256 + 64 * threads)


def efa_runtime(batch):
    return sized("efa", "runtime", 10 + len(BATCHES[batch]) / 1000)


def job_resources(rule, mem_mb, runtime):
    return {"mem_mb": sized(rule, "mem_mb", mem_mb), "runtime": sized(rule, "runtime", runtime)}


# The merges and the analysis stream their files through a few megabytes,
# at well under a millisecond an image (about 50 objects).
def sample_resources(rule):
    return job_resources(rule, 512, 10 + IMAGE_COUNT / 50_000)


# tellix trace gives an image without a scale object the median area per
# pixel of the scales of the images it traces with it: here those of the
# batch, in tellix run those of the whole folder. The same value for all
# comes from --scale-default.
UNSCALED = ": no scale object found"


def warn_of_unscaled_images():
    if "--scale-default" in options("trace"):
        return
    unscaled = []
    for batch in BATCHES:
        if os.path.exists(log_file("trace", batch)):
            with open(log_file("trace", batch), errors="replace") as log:
                unscaled += [line for line in log if UNSCALED in line]
    if unscaled:
        print(
            f"{len(unscaled)} images have no scale object (named in {log_file('trace', '*')}): "
            "each has the area per pixel of its own batch's scales, where tellix run gives "
            "them that of the whole folder's. For one value, give it in the configuration, "
            "options: {trace: [--scale-default, A]}, and run again with --forcerun trace.",
            file=sys.stderr,
        )
