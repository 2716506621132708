"""How well a stranger's ear makes out the words: an open-vocabulary recogniser, and the word error rate."""

import re
from functools import lru_cache

LISTENER = "openai/whisper-small"
LISTENER_RATE = 16000  # Hz
BATCH = 8  # recordings heard at once, which is much quicker than one by one
# The most a listener may write for each second heard: a quick speaker says some four words a second, and a word
# is a token or two. Without a bound, a listener that falls into repeating itself writes on for minutes.
TOKENS_PER_SECOND = 8
FEWEST_TOKENS = 16

ONES = "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen " \
       "seventeen eighteen nineteen".split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()

# How a listener may write a letter's name; the texts write the letter itself.
LETTER_NAMES = {
    "a": {"ay", "eh", "hey"}, "b": {"bee", "be"}, "c": {"see", "sea", "cee"}, "d": {"dee"}, "e": {"ee"},
    "f": {"ef", "eff"}, "g": {"gee", "jee"}, "h": {"aitch", "haitch"}, "i": {"eye", "aye"}, "j": {"jay"},
    "k": {"kay", "okay"}, "l": {"el", "elle"}, "m": {"em"}, "n": {"en"}, "o": {"oh", "owe"}, "p": {"pee", "pea"},
    "q": {"cue", "queue"}, "r": {"are", "ar"}, "s": {"es", "ess"}, "t": {"tee", "tea"}, "u": {"you"},
    "v": {"vee"}, "x": {"ex"}, "y": {"why"}, "z": {"zee", "zed"},
}


def number_words(number):
    if number < 20:
        return ONES[number]
    if number < 100:
        return TENS[number // 10] + ("" if number % 10 == 0 else " " + ONES[number % 10])
    rest = number % 100
    return f"{ONES[number // 100]} hundred" + (f" and {number_words(rest)}" if rest else "")


def words(text):
    """Lower case, without punctuation, with numbers written out, and a letter written twice ("ZZ") as the letter
    said twice, which is how a listener writes "Z. Z." run together."""
    text = re.sub(r"\b([a-z])\1\b", r"\1 \1", text, flags=re.IGNORECASE)
    text = re.sub(r"\d{1,3}", lambda digits: f" {number_words(int(digits[0]))} ", text.lower())
    return re.findall(r"[a-z']+", text)


def same(said, heard):
    """Whether a word was heard rightly: as itself, a letter as its name, and a letter's name made plural as the
    letter is ("B's" for "bees")."""
    letter, plural = heard.removesuffix("'s"), heard.endswith("'s")
    return said == heard or heard in LETTER_NAMES.get(said, ()) or plural and said[:-1] in LETTER_NAMES.get(letter, ())


def errors(said, heard):
    """The least number of words substituted, dropped or added to turn what was said into what was heard."""
    row = list(range(len(heard) + 1))
    for place, word in enumerate(said, 1):
        previous, row[0] = row[0], place
        for column, other in enumerate(heard, 1):
            previous, row[column] = row[column], min(row[column] + 1, row[column - 1] + 1,
                                                     previous + (not same(word, other)))
    return row[-1]


@lru_cache(maxsize=None)
def listener():
    import torch
    from transformers import pipeline

    from .workers import worker_count

    torch.manual_seed(0)
    torch.set_num_threads(worker_count())  # the machine is shared, and more threads than cores only wait
    return pipeline("automatic-speech-recognition", model=LISTENER, device="cpu", ignore_warning=True)


def at_listening_rate(samples, rate):
    """Mono samples at a rate, as the listening models take them."""
    import numpy as np

    times = np.arange(0, len(samples) * LISTENER_RATE / rate) * rate / LISTENER_RATE
    return np.clip(np.interp(times, np.arange(len(samples)), samples), -1, 1).astype(np.float32)


def transcribe(recordings, rate):
    """What the listener writes down of each of a list of mono recordings at a rate, a few of like length at a time,
    each few held to what its longest could hold of words."""
    clips = [at_listening_rate(samples, rate) for samples in recordings]
    order = sorted(range(len(clips)), key=lambda place: len(clips[place]))
    heard = [""] * len(clips)
    for first in range(0, len(order), BATCH):
        batch = order[first:first + BATCH]
        seconds = max(len(clips[place]) for place in batch) / LISTENER_RATE
        tokens = FEWEST_TOKENS + int(TOKENS_PER_SECOND * seconds)
        found = listener()([{"raw": clips[place], "sampling_rate": LISTENER_RATE} for place in batch],
                           batch_size=BATCH, chunk_length_s=30,
                           generate_kwargs={"language": "en", "task": "transcribe", "max_new_tokens": tokens})
        for place, each in zip(batch, found):
            heard[place] = each["text"].strip()
    return heard
