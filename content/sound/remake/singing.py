"""Performs a song: the voice phrase by phrase, mixed over the band."""

from . import midi
from .backing import LAST_CHORD, arrange
from .phrase import Tone, sing_phrase
from .samples import at_loudness, count, factor, loudness, mix, process, shape

BREATH = 0.08  # s taken off a phrase's last note, so that the next phrase's consonants have room
MIXING_LOUDNESS = -26  # dB, of the voice
BAND_UNDER_VOICE = -20  # dB while the voice sings: louder, the band covers its consonants
BAND_ALONE = -2  # dB in the introduction and the ending
SWELL = 0.5  # s for the band to go from one level to the other
FADE = 0.5  # s after the last chord is let go
ROOM = "reverb 10 70 20 100 0 -10"  # faint, since more blurs the words
# Noises of the voice with which each phrase is sung, for the judge to choose from: sung with another noise, a phrase
# comes out a little differently, as a singer's next take does, and its words are made out better or worse.
SUNG_TAKES = 8


def is_letter(word):
    return len(word) == 1 and word.isupper()


def phrases(syllables):
    """Splits a line at its rests. Where it spells, each letter stands alone, or they would run together."""
    spelling = is_letter(syllables[0].word)
    found = []
    for syllable in syllables:
        after_rest = not found or syllable.start > found[-1][-1].end
        if after_rest or spelling and syllable.word and (is_letter(syllable.word) or is_letter(found[-1][0].word)):
            found.append([])
        found[-1].append(syllable)
    return found


def over(backing):
    """How a take starting at a moment is heard over the band, as loud as the voice is mixed."""
    def heard(start, samples):
        voice, first = at_loudness(samples, MIXING_LOUDNESS), count(start)
        return [sung + played for sung, played in zip(voice, backing[first:first + len(voice)])]
    return heard


def sing(voice, score, backing, scratch):
    parts = []
    for phrase in (phrase for _, syllables in score.sung_lines() for phrase in phrases(syllables)):
        tones = [Tone(each.start, each.end, (each.key + voice.transposition,)) for each in phrase]
        tones[-1] = tones[-1]._replace(end=tones[-1].end - BREATH)
        text = " ".join(each.word for each in phrase if each.word)
        parts.append(sing_phrase(voice, text, tones, scratch, over(backing), noises=SUNG_TAKES))
    return at_loudness(mix(*parts), MIXING_LOUDNESS)


def play_backing(voice, score, band, scratch):
    notes = arrange(score, band, voice.transposition)
    length = notes[-1].start + LAST_CHORD + FADE
    played = process(midi.play(notes, scratch), f"highpass 50 lowpass 7000 fade h 0 {length} {2 * FADE}")
    lines = score.sung_lines()
    start, end = lines[0][1][0].start, lines[-1][1][-1].end
    sections = ((played[:count(start)], BAND_ALONE), (played[count(start):count(end)], BAND_UNDER_VOICE),
                (played[count(end):], BAND_ALONE))
    opening, under, closing = (factor(MIXING_LOUDNESS + level - loudness(part)) for part, level in sections)
    return shape(played, [(start - SWELL, opening), (start, under), (end, under), (end + SWELL, closing)])


def perform(voice, score, band, scratch):
    """The voice alone, and the whole song."""
    backing = play_backing(voice, score, band, scratch)
    sung = sing(voice, score, backing, scratch)
    return sung, mix((0, process(sung, f"pad 0 {FADE} {ROOM}")), (0, backing))
