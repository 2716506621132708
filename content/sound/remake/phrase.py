"""Sings one phrase: synthesised speech, bent so that each vowel starts on its note and holds its pitch."""

import math
from typing import NamedTuple

from .samples import amplitude, count, praat, read, shape
from .voices import CLARITY, synthesise

VOWELS = set("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split())
DRAWL = 1.5  # the speech is made this much slower than usual, so that vowels need less stretching
CONSONANT_SHARE = 0.45  # of a note, at most
PAUSE = 0.02  # s left of a pause that the synthesiser puts inside a phrase
MARGIN = 0.03  # s of the silence around a phrase that is kept
VOWEL_CORE = (0.25, 0.6)  # the part of a vowel that is stretched; a diphthong closes after it
GLIDE = 0.03  # s before the end of a vowel at which the pitch sets off for the next note
RELEASE = 0.08  # s over which a vowel dies away, when no consonant closes it
STEP = 0.02  # s between the points of a pitch or gain curve
VIBRATO_RATE, VIBRATO_DEPTH, VIBRATO_DELAY = 5.5, 0.18, 0.25  # Hz, semitones, s
VOWEL_AMPLITUDE = 0.1
MOST_GAIN = 2  # relative to the phrase as a whole, when a weak vowel is brought up


class Tone(NamedTuple):
    start: float  # s
    end: float
    keys: tuple  # MIDI; one is held, several are slid through


class Anchor(NamedTuple):
    """A moment of the speech, and when it is to be heard."""

    spoken: float
    sung: float


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def usual_length(phone):
    return PAUSE if phone.name == "pau" else (phone.end - phone.start) / DRAWL


def vowel_anchors(vowel, start, end):
    spoken = vowel.end - vowel.start
    pace = min(1, (end - start) / spoken)
    return [Anchor(vowel.start, start),
            Anchor(vowel.start + VOWEL_CORE[0] * spoken, start + VOWEL_CORE[0] * spoken * pace),
            Anchor(vowel.start + VOWEL_CORE[1] * spoken, end - (1 - VOWEL_CORE[1]) * spoken * pace)]


def consonant_anchors(consonants, end, room=math.inf):
    """Consonants that finish at `end`, hurried if they would take more than `room`, and when they start."""
    pace = min(1, room / sum(map(usual_length, consonants))) if consonants else 1
    anchors = []
    for phone in reversed(consonants):
        end -= usual_length(phone) * pace
        anchors.insert(0, Anchor(phone.start, end))
    return anchors, end


def align(phones, tones):
    """The anchors of the whole phrase, and the stretch of time that each vowel gets."""
    sounded = phones[1:-1]
    vowels = [place for place, phone in enumerate(sounded) if phone.name in VOWELS]
    if len(vowels) != len(tones):
        raise ValueError(f"{len(tones)} notes for {' '.join(phone.name for phone in sounded)}")
    onset, start = consonant_anchors(sounded[:vowels[0]], tones[0].start)
    anchors, spans = [Anchor(0, start - MARGIN), *onset], []
    for place, following, tone in zip(vowels, vowels[1:] + [None], tones):
        coda, end = consonant_anchors(sounded[place + 1:following], tone.end, CONSONANT_SHARE * (tone.end - tone.start))
        anchors += vowel_anchors(sounded[place], tone.start, end) + coda
        spans.append((tone.start, end))
    end = tones[-1].end
    return anchors + [Anchor(phones[-1].start, end), Anchor(phones[-1].end, end + MARGIN)], spans


def along(points, x):
    """The value at x of the straight lines through (x, value) points."""
    (x0, y0), (x1, y1) = next((pair for pair in zip(points, points[1:]) if pair[1][0] >= x), points[-2:])
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def moments(start, end):
    return [start + step * STEP for step in range(max(1, round((end - start) / STEP)))]


def pitch_curve(tone, end):
    keys = list(enumerate((*tone.keys, tone.keys[-1])))
    for moment in moments(tone.start, end - GLIDE):
        held = max(0, moment - tone.start - VIBRATO_DELAY)
        vibrato = VIBRATO_DEPTH * min(1, held / VIBRATO_DELAY) * math.sin(math.tau * VIBRATO_RATE * held)
        yield moment, hertz(along(keys, (len(tone.keys) - 1) * (moment - tone.start) / (end - tone.start)) + vibrato)


def write_tier(kind, points, scratch):
    numbers = (0, points[-1][0] + 1, len(points), *(number for point in points for number in point))
    (scratch / f"bend.{kind}").write_text(f'"ooTextFile"\n"{kind}"\n' + "\n".join(map(str, numbers)) + "\n")


def even_out(samples, spans):
    """Speech swells and fades with its stresses; a singer carries every vowel."""
    def level(start, end):
        return amplitude(samples[count(start):count(end)])
    weakest = level(spans[0][0], spans[-1][1]) / MOST_GAIN
    return shape(samples, [(moment, VOWEL_AMPLITUDE / max(weakest, level(moment - 1.5 * STEP, moment + 1.5 * STEP)))
                           for start, end in spans for moment in moments(start + 2 * STEP, end - 2 * STEP)])


def sing_phrase(voice, text, tones, scratch):
    """When the phrase starts, which is before its first note, and its samples. The tones leave no gaps."""
    phones = synthesise(voice, text, scratch / "plain.wav", duration_stretch=DRAWL, int_f0_target_stddev=1)
    anchors, spans = align(phones, tones)
    edge = 1e-5  # s; a tier cannot have two points at one time
    write_tier("DurationTier", [(moment, (after.sung - before.sung) / (after.spoken - before.spoken))
                                for before, after in zip(anchors, anchors[1:])
                                for moment in (before.spoken + edge, after.spoken - edge)], scratch)
    to_spoken = [(sung, spoken) for spoken, sung in anchors]
    write_tier("PitchTier", [(along(to_spoken, moment), pitch) for tone, (_, end) in zip(tones, spans)
                             for moment, pitch in pitch_curve(tone, end)], scratch)
    praat("bend.praat", scratch, voice.formant_ratio)
    start = anchors[0].sung
    samples = read(scratch / "bent.wav", f"{CLARITY} fade h {MARGIN} 0 {2 * MARGIN}")
    samples = even_out(samples, [(begin - start, end - start) for begin, end in spans])
    if phones[-2].name in VOWELS:
        end = tones[-1].end - start
        samples = shape(samples, [(end - RELEASE, 1), (end + MARGIN, 0)])
    return start, samples
