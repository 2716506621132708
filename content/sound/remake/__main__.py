"""python3 -m content.sound.remake [PATTERN...] remakes the recordings: all, or those named like "*/songs/boat"."""

import json
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from functools import partial
from pathlib import Path

from content.words import CHARACTERS

from .. import INDEX, RECORDINGS, index, recording
from ..lines import spoken_lines
from .effects import EFFECTS, make_effect
from .master import EFFECT_LOUDNESS, VOICE_LOUDNESS, encode, mouth
from .speech import speak
from .voices import VOICES

WORKERS = 3
SPEECH_KILOBITS = 48
MUSIC_KILOBITS = 64


def record_effect(effect, name, scratch):
    return {"frames": encode(name, make_effect(effect, scratch), EFFECT_LOUDNESS, MUSIC_KILOBITS, scratch)}


def record_line(voice, text, name, scratch):
    spoken = speak(voice, text, scratch)
    frames = encode(name, spoken, VOICE_LOUDNESS, SPEECH_KILOBITS, scratch)
    return {"frames": frames, "text": text, "loudness": mouth(spoken, frames)}


def recipes():
    """For each recording's name, the function that writes it and returns its entry in the index."""
    found = {f"effects/{effect}": partial(record_effect, effect) for effect in EFFECTS}
    for character in CHARACTERS:
        for key, text in spoken_lines(character).items():
            found[f"{character}/lines/{key}"] = partial(record_line, VOICES[character], text)
    return found


def record(name):
    with tempfile.TemporaryDirectory() as scratch:
        return recipes()[name](name, Path(scratch))


def main(patterns):
    names = sorted(recipes())
    chosen = [name for name in names if any(fnmatch(name, pattern) for pattern in patterns)]
    if not chosen:
        sys.exit(__doc__)
    entries = index() if INDEX.exists() else {}
    with ProcessPoolExecutor(WORKERS) as pool:
        entries.update(zip(chosen, pool.map(record, chosen)))
    rows = (f"{json.dumps(name)}: {json.dumps(entries[name])}" for name in names if name in entries)
    INDEX.write_text("{\n" + ",\n".join(rows) + "\n}\n")
    for stale in set(RECORDINGS.rglob("*.mp3")) - set(map(recording, names)):
        stale.unlink()
    print(f"Remade {len(chosen)} of {len(names)} recordings.")


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
