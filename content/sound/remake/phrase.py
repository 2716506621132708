"""Sings one phrase: synthesised speech, bent so that each vowel starts on its note and holds its pitch."""

import math
from typing import NamedTuple

from statistics import median

from .judging import best
from .samples import RATE, amplitude, count, praat, read, shape, write
from .neural import VOWEL_LETTERS, Phone
from .voices import CLARITY, synthesise

DRAWL = 1.5  # the speech is made this much slower than usual, so that vowels need less stretching
CONSONANT_SHARE = 0.45  # of a note, at most
PAUSE = 0.02  # s left of a pause that the synthesiser puts inside a phrase
MARGIN = 0.03  # s of the silence around a phrase that is kept
GLIDE = 0.03  # s before the end of a vowel at which the pitch sets off for the next note
RELEASE = 0.08  # s over which a vowel dies away, when no consonant closes it
STEP = 0.02  # s between the points of a pitch or gain curve
VIBRATO_RATE, VIBRATO_DEPTH, VIBRATO_DELAY = 5.5, 0.18, 0.25  # Hz, semitones, s
VOWEL_AMPLITUDE = 0.1
MOST_GAIN = 2  # relative to the phrase as a whole, when a weak vowel is brought up
SHORTEST_CORE = 0.02  # s
LEAD = "lead"  # the breath before a vowel's voice
VOWEL = (0.1, 0.5)  # the part of a note in which its vowel is sure to sound
PITCH_STEP = 0.01  # s between the moments at which pitch.praat reports
HELD = 0.7  # of the moments of a note's vowel that are to sound
IN_TUNE = 12  # cents from its note, at most, that a held vowel is sung, leaving room for the band under it
HEARD_IN_TUNE = 25  # cents from its note, at most, at which a note is heard in tune
# How each phrase is tried, one after the other until one holds every note: its drawl, and whether it is linked.
# A neural voice now and then lets a vowel go breathy or creak, where nothing can give it a pitch; said a little
# differently, it sounds.
TAKES = ((DRAWL, False), (DRAWL, True), (1.3, False), (1.7, False), (1.3, True), (1.7, True))


class Tone(NamedTuple):
    start: float  # s
    end: float
    keys: tuple  # MIDI; one is held, several are slid through


class Anchor(NamedTuple):
    """A moment of the speech, and when it is to be heard."""

    spoken: float
    sung: float


def is_vowel(phone):
    return phone.name[0] in VOWEL_LETTERS


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def usual_length(phone, drawl):
    return PAUSE if phone.name == "pau" else (phone.end - phone.start) / drawl


def vowel_anchors(vowel, start, end):
    """The vowel starts on its note and ends at `end`, and only its own sound is held: what leads into it and a
    diphthong's close keep their length, unless the note is too short for them."""
    core_start, core_end = vowel.core
    pace = min(1, (end - start) / (vowel.end - vowel.start))
    return [Anchor(vowel.start, start), Anchor(core_start, start + (core_start - vowel.start) * pace),
            Anchor(core_end, end - (vowel.end - core_end) * pace)]


def consonant_anchors(consonants, end, drawl, room=math.inf):
    """Consonants that finish at `end`, hurried if they would take more than `room`, and when they start."""
    pace = min(1, room / sum(usual_length(phone, drawl) for phone in consonants)) if consonants else 1
    anchors = []
    for phone in reversed(consonants):
        end -= usual_length(phone, drawl) * pace
        anchors.insert(0, Anchor(phone.start, end))
    return anchors, end


def align(phones, tones, drawl):
    """The anchors of the whole phrase, and the stretch of time that each vowel gets."""
    sounded = phones[1:-1]
    vowels = [place for place, phone in enumerate(sounded) if is_vowel(phone)]
    if len(vowels) != len(tones):
        raise ValueError(f"{len(tones)} notes for {' '.join(phone.name for phone in sounded)}")
    onset, start = consonant_anchors(sounded[:vowels[0]], tones[0].start, drawl)
    anchors, spans = [Anchor(0, start - MARGIN), *onset], []
    for place, following, tone in zip(vowels, vowels[1:] + [None], tones):
        coda, end = consonant_anchors(sounded[place + 1:following], tone.end, drawl,
                                      CONSONANT_SHARE * (tone.end - tone.start))
        anchors += vowel_anchors(sounded[place], tone.start, end) + coda
        spans.append((tone.start, end))
    end = tones[-1].end
    return anchors + [Anchor(phones[-1].start, end), Anchor(phones[-1].end, end + MARGIN)], spans


def along(points, x):
    """The value at x of the straight lines through (x, value) points. Where two points share an x, the line
    jumps from one to the other."""
    lines = [(before, after) for before, after in zip(points, points[1:]) if after[0] > before[0]]
    (x0, y0), (x1, y1) = next((line for line in lines if line[1][0] >= x), lines[-1])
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


def sounding(phones, path):
    """The phones, with each vowel cut to where it is voiced. The model often lets a short vowel go quiet before a
    stop, and starts one with the breath of the consonant before it: held, the one would be silence, and the other
    would take the start of the note. What comes before the voice is kept as a phone of its own, timed as the
    consonants are."""
    voiced = [float(line.split()[0]) for line in praat("pitch.praat", path, 75, 600).splitlines()]
    found = []
    for phone in phones:
        heard = [moment for moment in voiced if phone.core and phone.core[0] <= moment <= phone.core[1]]
        if not heard:
            found.append(phone)
            continue
        lowest, highest = phone.core
        start = min(heard[0], max(lowest, highest - SHORTEST_CORE))
        if start > phone.start:
            found.append(Phone(LEAD, phone.start, start))
        found.append(phone._replace(start=start, core=(start, max(heard[-1], min(highest, start + SHORTEST_CORE)))))
    return found


def cents(found, wanted):
    return abs(1200 * math.log2(found / wanted))


def how_well(samples, tones, start, scratch):
    """How well a take sings its held notes, as counts to compare: how many are heard in tune at all, the middle of
    the pitches found within half an octave in the part of the note where its vowel must sound being within a
    quarter of a semitone; how many it holds surely, sounding over most of that part and closer in tune; and how
    many moments sound in tune. A slide cannot fail."""
    path = write(scratch / "take.wav", samples)
    track = [tuple(map(float, line.split())) for line in praat("pitch.praat", path, 75, 900).splitlines()]
    sure = held = in_tune = 0
    for tone in tones:
        if len(tone.keys) > 1:
            sure, held = sure + 1, held + 1
            continue
        begin, end = (tone.start - start + share * (tone.end - tone.start) for share in VOWEL)
        wanted = hertz(tone.keys[0])
        found = [pitch for moment, pitch in track if begin <= moment <= end and cents(pitch, wanted) < 600]
        in_tune += sum(cents(pitch, wanted) <= IN_TUNE for pitch in found)
        held += bool(found) and cents(median(found), wanted) <= HEARD_IN_TUNE
        sure += len(found) >= HELD * (end - begin) / PITCH_STEP and cents(median(found), wanted) <= IN_TUNE
    return held, sure, in_tune


def take(voice, text, tones, scratch, drawl, linked, noise):
    """When the phrase starts, which is before its first note, and its samples, sung once with a take of the
    voice's noise."""
    phones = sounding(synthesise(voice, text, scratch / "plain.wav", drawl, sung=True, linked=linked, take=noise),
                      scratch / "plain.wav")
    anchors, spans = align(phones, tones, drawl)
    start = anchors[0].sung
    to_sung = [(spoken, sung - start) for spoken, sung in anchors]
    synthesise(voice, text, scratch / "plain.wav", drawl, lambda moment: along(to_sung, moment), True, linked, noise)
    write_tier("PitchTier", [(moment - start, pitch) for tone, (_, end) in zip(tones, spans)
                             for moment, pitch in pitch_curve(tone, end)], scratch)
    praat("bend.praat", scratch, voice.formant_ratio)
    samples = read(scratch / "bent.wav", f"{CLARITY} fade h {MARGIN} 0 {2 * MARGIN}")
    samples = even_out(samples, [(begin - start, end - start) for begin, end in spans])
    if is_vowel(phones[-2]):
        end = tones[-1].end - start
        samples = shape(samples, [(end - RELEASE, 1), (end + MARGIN, 0)])
    return start, samples


def alone(_, samples):
    return samples


def held_take(voice, text, tones, scratch, heard, noise):
    """When the phrase starts, its samples, and how well it sings its notes over the band, sung with a noise of the
    voice in the ways of TAKES until one holds every note; if none does, the one that holds the most, at all and then
    surely, and of those the one in tune for longest."""
    kept, most = None, (-1, -1, -1)
    for drawl, linked in TAKES:
        start, samples = take(voice, text, tones, scratch, drawl, linked, noise)
        sung = how_well(heard(start, samples), tones, start, scratch)
        if sung > most:
            kept, most = (start, samples), sung
        if sung[1] == len(tones):
            break
    return *kept, most


def sing_phrase(voice, text, tones, scratch, heard=alone, noise=0, noises=1):
    """When the phrase starts, which is before its first note, and its samples. The tones leave no gaps.

    heard(start, samples) is a take as it will be heard, over the band. The phrase is sung with so many noises of the
    voice, from `noise` on, and of the takes that hold every note there, the judge keeps the one whose words it makes
    out best over the band; if none holds every note, the first noise's take is kept."""
    found = [held_take(voice, text, tones, scratch, heard, noise + each) for each in range(noises)]
    holding = [(start, samples) for start, samples, (_, sure, _) in found if sure == len(tones)]
    if len(holding) < 2:
        return holding[0] if holding else found[0][:2]
    return holding[best([heard(start, samples) for start, samples in holding], RATE, text)]
