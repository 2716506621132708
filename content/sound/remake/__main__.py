"""python3 -m content.sound.remake [PATTERN...] remakes the recordings: all, or those named like "*/songs/boat"."""

import json
import sys
from fnmatch import fnmatch
from functools import partial

from content.words import CHARACTERS

from .. import FRAME_RATE, INDEX, RECORDINGS, index, recording
from ..lines import spoken_lines
from ..songs import SCORES
from .bands import BANDS
from .effects import EFFECTS, make_effect
from .master import EFFECT_LOUDNESS, VOICE_LOUDNESS, encode, frame_at, mouth
from .singing import perform
from .speech import speak
from .voices import VOICES
from .workers import in_parallel

SPEECH_KILOBITS = 48
MUSIC_KILOBITS = 64


def record_effect(effect, name, scratch):
    made = make_effect(effect, scratch)
    return {"frames": encode(name, made, EFFECT_LOUDNESS, MUSIC_KILOBITS, scratch, voiced=False)}


def record_line(voice, text, name, scratch):
    spoken = speak(voice, text, scratch)
    frames = encode(name, spoken, VOICE_LOUDNESS, SPEECH_KILOBITS, scratch)
    return {"frames": frames, "text": text, "loudness": mouth(spoken, frames)}


def record_song(voice, song, name, scratch):
    score = SCORES[song]
    sung, mixed = perform(voice, score, BANDS[song], scratch)
    frames = encode(name, mixed, VOICE_LOUDNESS, MUSIC_KILOBITS, scratch)
    lines = score.sung_lines()
    return {
        "frames": frames,
        "text": " ".join(text for text, _ in lines),
        "loudness": mouth(sung, frames),
        "beat": round(60 / score.tempo * FRAME_RATE, 4),
        "first_beat": frame_at(0),
        "syllables": [(frame_at(each.start), each.text) for _, syllables in lines for each in syllables if each.text],
        "lines": [(frame_at(syllables[0].start), frame_at(syllables[-1].end), text) for text, syllables in lines],
    }


def recipes():
    """For each recording's name, the function that writes it and returns its entry in the index."""
    found = {f"effects/{effect}": partial(record_effect, effect) for effect in EFFECTS}
    for character in CHARACTERS:
        for key, text in spoken_lines(character).items():
            found[f"{character}/lines/{key}"] = partial(record_line, VOICES[character], text)
        for song in SCORES:
            found[f"{character}/songs/{song}"] = partial(record_song, VOICES[character], song)
    return found


def record(name, scratch):
    return recipes()[name](name, scratch)


def main(patterns):
    names = sorted(recipes())
    chosen = [name for name in names if any(fnmatch(name, pattern) for pattern in patterns)]
    if not chosen:
        sys.exit(__doc__)
    entries = index() if INDEX.exists() else {}
    entries.update(in_parallel(record, chosen))
    rows = (f"{json.dumps(name)}: {json.dumps(entries[name])}" for name in names if name in entries)
    INDEX.write_text("{\n" + ",\n".join(rows) + "\n}\n")
    for stale in set(RECORDINGS.rglob("*.mp3")) - set(map(recording, names)):
        stale.unlink()
    print(f"Remade {len(chosen)} of {len(names)} recordings.")


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
