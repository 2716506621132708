"""A content pack of 1 GiB over loopback, fetched by the real program and by curl from the same server."""

import contextlib
import json
import os
import shutil
import statistics
import subprocess
import time
from typing import NamedTuple

from .rig import MB, Row, point_on, peak_memory, wait_for

SIZE = 1 << 30  # bytes
ROUNDS = 3
FOLDER = "wobbetupdatefiles/us/content"
FILE = "assets/bench.bin"
GLANCE_INTERVAL = 0.005  # seconds
LONGEST_STANDSTILL = 0.25  # seconds


class Fetch(NamedTuple):
    received: float  # seconds to the last byte
    on_disk: float  # seconds until it would survive a power cut
    memory: int = 0
    standstill: float = 0  # the most seconds that the bar did not move


@contextlib.contextmanager
def _published(rig):
    folder = rig.services / "files/qvoupdate/infant" / FOLDER
    (folder / FILE).parent.mkdir(parents=True, exist_ok=True)
    try:
        with (folder / FILE).open("wb") as file:
            file.truncate(SIZE)
        (folder / "assets.xml").write_text(f'<pack><files version="99"><file><filename>{FILE}</filename>'
                                           f"<size>{SIZE}</size></file></files></pack>")
        yield
    finally:
        (folder / FILE).unlink()
        (folder / "assets.xml").unlink(missing_ok=True)


@contextlib.contextmanager
def _stalled(rig):
    rules = rig.services / "rules.json"
    rules.write_text(json.dumps([{"path": FILE, "stall": True}]))
    try:
        yield
    finally:
        rules.unlink()


def _by_the_app(rig, screen, bar):
    data = rig.new_folder()
    installed = data / "storage" / FILE
    partial = installed.with_name(installed.name + "dup")

    def is_received():
        with contextlib.suppress(FileNotFoundError):
            return partial.stat().st_size == SIZE
        return installed.exists()

    with screen.start(rig.command(data)) as app:
        start = wait_for(partial.exists, "see the download begin")
        shown, moves = screen.row(bar), [start]
        while not is_received() and app.poll() is None:
            if shown != (shown := screen.row(bar)):
                moves.append(time.monotonic())
            time.sleep(GLANCE_INTERVAL)
        moves.append(time.monotonic())
        memory = peak_memory(app)
        end = wait_for(installed.exists, "see the pack installed")
    shutil.rmtree(data)
    return Fetch(moves[-1] - start, end - start, memory, max(later - at for at, later in zip(moves, moves[1:])))


def _memory_before(rig, screen):
    """With the panel up and the connection made, but no byte of the pack received."""
    with _stalled(rig), screen.start(rig.command(data := rig.new_folder())) as app:
        wait_for((data / "storage" / (FILE + "dup")).exists, "see the download begin")
        time.sleep(0.5)
        return peak_memory(app)


def _by_curl(rig):
    target = rig.scratch / "curl.bin"
    start = time.monotonic()
    subprocess.run(["curl", "--silent", "--fail", "--noproxy", "*", "--cacert", rig.settings["caFile"], "--output",
                    target, f"{rig.settings['orginaltheURL']}{FOLDER}/{FILE}"], check=True)
    received = time.monotonic()
    with target.open("rb") as file:
        os.fsync(file)
    fetch = Fetch(received - start, time.monotonic() - start)
    target.unlink()
    return fetch


def pack(rig):
    with _published(rig), rig.screen() as screen:
        with _stalled(rig):
            _, bar = point_on(rig.drive(rig.new_folder(), "until position update", "run 1500", "tree"), "mcIndicator")
        before = _memory_before(rig, screen)
        _by_curl(rig)  # the server's first reading of the file is slower, and counts for neither
        ours, curls = zip(*((_by_the_app(rig, screen, bar), _by_curl(rig)) for _ in range(ROUNDS)))

    def speed_row(what, field):
        speed, reference = (SIZE / MB / statistics.median(getattr(fetch, field) for fetch in fetches)
                            for fetches in (ours, curls))
        return Row(what, f"{speed / reference:.2f}x: {speed:.0f} MB/s", f"curl {reference:.0f} MB/s", "at least 0.6x",
                   speed >= 0.6 * reference)

    more = (max(fetch.memory for fetch in ours) - before) / MB
    standstill = max(fetch.standstill for fetch in ours)
    return [speed_row("1 GiB pack, to the last byte", "received"),
            speed_row("1 GiB pack, until safe on disk", "on_disk"),
            Row("1 GiB pack, more memory", f"{more:+.1f} MB", f"{before / MB:.1f} MB before it", "at most 16 MB",
                more <= 16),
            Row("1 GiB pack, longest standstill of the bar", f"{standstill:.2f} s",
                f"download {max(fetch.received for fetch in ours):.1f} s", f"at most {LONGEST_STANDSTILL} s",
                standstill <= LONGEST_STANDSTILL)]
