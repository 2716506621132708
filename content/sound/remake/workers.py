"""Shares work on many recordings among a few processes."""

import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

WORKERS = 3


def in_parallel(work, names):
    """The result of work(name, scratch) for each name, where scratch is an empty folder of its own."""
    with ProcessPoolExecutor(WORKERS) as pool:
        return dict(zip(names, pool.map(partial(_with_scratch, work), names)))


def _with_scratch(work, name):
    with tempfile.TemporaryDirectory() as scratch:
        return work(name, Path(scratch))
