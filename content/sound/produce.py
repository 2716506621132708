"""Copies the recordings to the assets, with the notices that must go with them."""

from pathlib import Path

from . import asset_path, index, recording

# The program plays these by itself, from fixed paths, when the child has gone quiet.
IDLE_CLIPS = {
    "assets/hi_there.mp3": "wobbet/lines/hi_there",
    "assets/wanna_play.mp3": "wobbet/lines/wanna_play",
    "assets/I_love_you.mp3": "wobbet/lines/love_you",
    "assets/I_love_you_and_bananas_too.mp3": "tazzle/lines/love_you",
}


def produce(output):
    for path, name in ({asset_path(name): name for name in index()} | IDLE_CLIPS).items():
        output.file(path, recording(name).read_bytes())
    output.file("assets/sound/NOTICES.md", Path(__file__).with_name("NOTICES.md").read_bytes())
