"""The rows that bench-play measures."""

import json
import re
import subprocess
import tempfile
from pathlib import Path

from .rig import CHARACTERS, MB, MODES, Row

FRAME_PERIOD_MS = 1000 / 15


# What the renderer of 30 December 2026 took, before it kept rasters of its drawings.
FORMER_INSTRUCTIONS_PER_FRAME = 9_645_000


def _run(rig, pattern, wrapper=()):
    command = [*wrapper, rig.build / "bench-play", f"--benchmark_filter={pattern}", "--benchmark_format=json"]
    return json.loads(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)["benchmarks"]


def instructions_per_frame(rig):
    """Instructions counted by callgrind, which are the same whatever else the machine runs."""
    with tempfile.TemporaryDirectory() as folder:
        counts = Path(folder) / "callgrind.out"
        valgrind = ["valgrind", "--tool=callgrind", "--quiet", f"--callgrind-out-file={counts}",
                    "--collect-atstart=no", "--toggle-collect=bench::Player::paintFrame()"]
        [result] = _run(rig, "paintedFrames", valgrind)
        total = int(re.search(r"^totals: (\d+)", counts.read_text(), re.MULTILINE)[1])
    return total / result["painted_frames"], int(result["painted_frames"])


def instructions(rig):
    measured, frames = instructions_per_frame(rig)
    former = FORMER_INSTRUCTIONS_PER_FRAME
    return [Row("instructions per painted frame", f"{measured / former:.2f}x: {measured / 1e6:.2f} M in {frames} frames",
                f"former renderer {former / 1e6:.2f} M", "at most 0.33x", measured <= former / 3)]


def painting(rig):
    results = _run(rig, "copyFrame|cycle")
    copy = next(result["real_time"] for result in results if result.get("aggregate_name") == "median")
    names = [f"{character}'s {mode}" for mode in MODES for character in CHARACTERS]
    cycles = dict(zip(names, (result for result in results if result["name"].startswith("cycle")), strict=True))
    for name, cycle in cycles.items():
        print(f"  {name:17}", *(f"{cycle[kind + '_count']:5.0f} {kind}: {cycle[kind + '_median']:5.2f}, "
                                f"{cycle[kind + '_p99']:5.2f} ms " for kind in ("paint", "press", "change")))

    def row(what, counter, reference, reference_ms, most):
        worst, name = max((cycle[counter], name) for name, cycle in cycles.items())
        return Row(what, f"{worst / reference_ms:.2f}x: {worst:.2f} ms in {name}", f"{reference} {reference_ms:.2f} ms",
                   f"at most {most}x", worst <= most * reference_ms)

    return [row("painting a frame, median", "paint_median", "plain copy", copy, 1.5),
            row("painting a frame, 99th percentile", "paint_p99", "plain copy", copy, 3),
            row("a press to its picture, 99th percentile", "press_p99", "frame period", FRAME_PERIOD_MS, 1),
            row("a scene change, 99th percentile", "change_p99", "frame period", FRAME_PERIOD_MS, 0.5)]


def growth(rig):
    [result] = _run(rig, "growth")
    before, after = result["resident_at_1000"] / MB, result["resident_at_10000"] / MB
    return [Row("growth from scene change 1,000 to 10,000", f"{after - before:+.2f} MB", f"{before:.1f} MB at 1,000",
                "at most 2 MB", after - before <= 2)]
