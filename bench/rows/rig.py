"""What the measurements share: the programs of a build, a screen to watch them on, and the form of a result."""

import contextlib
import json
import mmap
import os
import re
import struct
import subprocess
import tempfile
import time
from pathlib import Path
from typing import NamedTuple

WIDTH, HEIGHT = 1080, 2340
CHARACTERS = {"Wobbet": "en-US", "Tazzle": "en-GB"}
MODES = ("letters", "numbers", "songs", "shapes")
MB = 1_000_000  # bytes


class Row(NamedTuple):
    what: str
    measured: str
    reference: str
    target: str
    met: bool


def require(holds, what):
    if not holds:
        raise SystemExit(f"bench: could not {what}")


def wait_for(condition, what, interval=0.001, patience=60):
    """Returns the time at which the condition was first seen to hold."""
    deadline = time.monotonic() + patience
    while not condition():
        require(time.monotonic() < deadline, what)
        time.sleep(interval)
    return time.monotonic()


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def peak_memory(process):
    """The most that was ever resident, in bytes, shared libraries included."""
    return int(re.search(r"VmHWM:\s*(\d+) kB", Path(f"/proc/{process.pid}/status").read_text())[1]) * 1024


def cpu_seconds(process):
    """User and system time of all its threads."""
    fields = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Screen:
    """An X server's screen, whose pixels are read from the file in which the server keeps them."""

    def __init__(self, display, dump):
        self.environment = {**os.environ, "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "SDL_AUDIODRIVER": "dummy",
                            "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        self._dump = dump

    def row(self, y):
        """Four bytes a pixel. The pixels are the end of the file."""
        start = len(self._dump) - (HEIGHT - y) * WIDTH * 4
        return self._dump[start:start + WIDTH * 4]

    def colours(self, y):
        return [pixel & 0xffffff for pixel in struct.unpack(f"{WIDTH}I", self.row(y))]

    def start(self, command):
        return running(command, env=self.environment, stderr=subprocess.DEVNULL)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True)

    def tap(self, point):
        self.xdotool("mousemove", *point, "mousedown", 1, "sleep", 0.1, "mouseup", 1)


class Rig:
    def __init__(self, build, scratch):
        self.build, self.scratch, self.services = build, scratch, build / "services"
        self.settings = json.loads((self.services / "config.json").read_text())

    def new_folder(self):
        return Path(tempfile.mkdtemp(dir=self.scratch))

    def command(self, data, language="en-US", program="wobbet"):
        return [self.build / program, "--size", f"{WIDTH}x{HEIGHT}", "--language", language, "--data-dir", data,
                "--config", self.services / "config.json"]

    def drive(self, data, *script, language="en-US"):
        """Plays a script without a display, and returns what it printed."""
        return subprocess.run([*self.command(data, language, "wobbet-drive"), "-"], input="\n".join(script), text=True,
                              stdout=subprocess.PIPE, check=True).stdout

    def used_folder(self, language="en-US"):
        """A data folder as it is after the first launch, with the terms accepted."""
        data = self.new_folder()
        self.drive(data, "until web about:blank", "tap mcAccept", "run 1000", "suspend", language=language)
        return data

    @contextlib.contextmanager
    def screen(self):
        folder = self.new_folder()
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-nolisten",
                   "tcp", "-noreset", "-nocursor", "-br"]
        with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
            display = ":" + server.stdout.readline().strip()
            with (folder / "Xvfb_screen0").open("rb") as file:
                yield Screen(display, mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))


def point_on(tree, name):
    """A point on the topmost object of that name in the output of wobbet-drive's `tree`. Not its middle, since the
    bounds of the menu's buttons reach beyond their art.
    """
    found = re.findall(rf"^\s*{name}\S* .*\[(-?\d+) (-?\d+) (\d+) (\d+)\]", tree, re.MULTILINE)
    require(found, f"find {name}")
    x, y, width, height = map(int, found[-1])
    return x + width // 3, y + height // 3
