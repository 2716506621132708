"""Shares work on many recordings among a few processes."""

import os
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

WORKERS = os.cpu_count()


def in_parallel(work, names):
    """The result of work(name, scratch) for each name, where scratch is an empty folder of its own."""
    with ProcessPoolExecutor(WORKERS) as pool:
        return dict(zip(names, pool.map(partial(with_scratch, work), names)))


def with_scratch(work, name):
    """work(name, scratch), in a scratch folder that is gone afterwards."""
    with tempfile.TemporaryDirectory() as scratch:
        return work(name, Path(scratch))
