"""From starting the process to its first picture on the screen."""

import statistics
import time

from .rig import HEIGHT, WIDTH, Row, wait_for

LAUNCHES = 15
BLACK, WHITE = b"\0\0\0", b"\xff\xff\xff"


def _seconds_to_picture(screen, command, not_yet):
    """The last row is watched, since it is the last to arrive."""
    def corner():
        return screen.row(HEIGHT - 1)[(WIDTH - 1) * 4:][:3]

    wait_for(lambda: corner() == BLACK, "clear the screen")
    start = time.monotonic()
    with screen.start(command):
        return wait_for(lambda: corner() not in not_yet, "see a picture") - start


def launch(rig):
    app = rig.command(rig.used_folder())
    with rig.screen() as screen:
        # The stage is white until the logo's movie has loaded, and that is no picture.
        pairs = [(_seconds_to_picture(screen, app, {BLACK, WHITE}),
                  _seconds_to_picture(screen, [rig.build / "bench-empty-window"], {BLACK})) for _ in range(LAUNCHES)]
    ours, empty = (1000 * statistics.median(times) for times in zip(*pairs))
    return [Row("launch to first picture", f"{ours / empty:.2f}x: {ours:.0f} ms", f"empty Qt window {empty:.0f} ms",
                "at most 1.7x", ours <= 1.7 * empty)]
