"""The rows that bench-play measures."""

import json
import subprocess

from .rig import CHARACTERS, MB, MODES, Row

FRAME_PERIOD_MS = 1000 / 15


def _run(rig, pattern):
    command = [rig.build / "bench-play", f"--benchmark_filter={pattern}", "--benchmark_format=json"]
    return json.loads(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)["benchmarks"]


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

    return [row("painting a frame, median", "paint_median", "plain copy", copy, 5),
            row("painting a frame, 99th percentile", "paint_p99", "plain copy", copy, 25),
            row("a press to its picture, 99th percentile", "press_p99", "frame period", FRAME_PERIOD_MS, 1),
            row("a scene change, 99th percentile", "change_p99", "frame period", FRAME_PERIOD_MS, 1)]


def growth(rig):
    [result] = _run(rig, "growth")
    before, after = result["resident_at_1000"] / MB, result["resident_at_10000"] / MB
    return [Row("growth from scene change 1,000 to 10,000", f"{after - before:+.2f} MB", f"{before:.1f} MB at 1,000",
                "at most 2 MB", after - before <= 2)]
