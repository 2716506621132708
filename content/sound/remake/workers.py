"""Shares work on many recordings among a few processes."""

import os
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

WORKER_MEMORY = 1.8e9  # bytes: a worker loads both voices and the judge
MOST_WORKERS = 6  # the machine is shared: more would crowd out whoever else builds on it


def available_memory():
    """Bytes that can be had without swapping, as the kernel estimates them."""
    with open("/proc/meminfo", encoding="ascii") as info:
        fields = dict(line.split(":", 1) for line in info)
    return int(fields["MemAvailable"].split()[0]) * 1024


def worker_count():
    """WOBBET_AUDIO_WORKERS if it is set; otherwise as many as the cores and the free memory allow, up to a few."""
    if os.environ.get("WOBBET_AUDIO_WORKERS"):
        return max(1, int(os.environ["WOBBET_AUDIO_WORKERS"]))
    return max(1, min(os.cpu_count(), MOST_WORKERS, int(available_memory() // WORKER_MEMORY)))


def in_parallel(work, names):
    """The result of work(name, scratch) for each name, where scratch is an empty folder of its own."""
    with ProcessPoolExecutor(worker_count()) as pool:
        return dict(zip(names, pool.map(partial(with_scratch, work), names)))


def with_scratch(work, name):
    """work(name, scratch), in a scratch folder that is gone afterwards."""
    with tempfile.TemporaryDirectory() as scratch:
        return work(name, Path(scratch))
