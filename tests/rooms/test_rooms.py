"""The app, the stage and the platform are built without Qt and SDL: no include path of theirs, and none of their
headers, not even one reached through an absolute include."""

import json
import os
import re
import subprocess
import unittest
from pathlib import Path

BUILD = Path(os.environ["WOBBET_BUILD"])
NINJA = os.environ["WOBBET_NINJA"]
ROOMS = ("app", "stage", "platform")
FOREIGN = re.compile(r"/qt6/|/Qt[A-Z]\w*/|/SDL2?/|/SDL_\w*\.h$")


def room_of(object_file):
    found = re.match(r"src/CMakeFiles/(\w+)\.dir/", object_file)
    return found and found.group(1) in ROOMS and found.group(1)


class RoomsTest(unittest.TestCase):
    def test_no_include_path_leads_to_qt_or_sdl(self):
        commands = json.loads((BUILD / "compile_commands.json").read_text())
        checked = set()
        for command in commands:
            room = room_of(re.search(r"\s-o\s+(\S+)", command["command"]).group(1))
            if room:
                checked.add(room)
                flags = re.findall(r"(?:-I|-isystem\s*)(\S+)", command["command"])
                self.assertEqual([flag for flag in flags if FOREIGN.search(flag + "/")], [], command["file"])
        self.assertEqual(checked, set(ROOMS))

    def test_no_qt_or_sdl_header_is_read(self):
        listing = subprocess.run([NINJA, "-C", str(BUILD), "-t", "deps"], capture_output=True, text=True, check=True)
        headers = {}
        room = None
        for line in listing.stdout.splitlines():
            if not line.startswith(" "):
                room = room_of(line.split(":")[0]) if line else None
                continue
            if room:
                headers.setdefault(room, set()).add(line.strip())
        self.assertEqual(set(headers), set(ROOMS), "the rooms have been built")
        for room, read in headers.items():
            self.assertEqual(sorted(header for header in read if FOREIGN.search(header)), [], room)


if __name__ == "__main__":
    unittest.main()
