"""How well a stranger's ear makes out the words: an open-vocabulary recogniser, and the word error rate."""

import re
from functools import lru_cache

# The listener whose figures the targets are set for, and a second, smaller one of the same family, decoded the same
# way. A change to the voices counts when both hear it better.
LISTENER = "openai/whisper-small"
LISTENERS = (LISTENER, "openai/whisper-base")
LISTENER_RATE = 16000  # Hz
LONGEST = 30  # seconds that the listener hears at once
# Decoding again at a higher temperature when a transcript compresses too well (the listener repeating itself) or
# its tokens are unlikely, as the recogniser's authors decode. The library measures compression over tokens, where
# 1.35 stands for the authors' 2.4 over text.
FALLBACK = {"temperature": (0.0, 0.2, 0.4, 0.6, 0.8, 1.0), "compression_ratio_threshold": 1.35,
            "logprob_threshold": -1.0, "condition_on_prev_tokens": False}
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
# Words of the texts, and words that sound the same as one, may be written as each other.
HOMOPHONES = {"one": {"won"}, "two": {"to", "too"}, "four": {"for", "fore"}, "eight": {"ate"}, "hee": {"he"}}
SOUNDS_ALIKE = LETTER_NAMES | HOMOPHONES | {
    alike: {word} for word, others in HOMOPHONES.items() for alike in others if alike not in HOMOPHONES}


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
    """Whether a word was heard rightly: as itself, a letter as its name, a number as a word that sounds the same, and
    a letter's name made plural as the letter is ("B's" for "bees")."""
    letter, plural = heard.removesuffix("'s"), heard.endswith("'s")
    return said == heard or heard in SOUNDS_ALIKE.get(said, ()) or plural and said[:-1] in LETTER_NAMES.get(letter, ())


def written_together(said, heard):
    """Whether one word heard is the words said written as one, each as itself or as a word that sounds the same."""
    if not said:
        return not heard
    return any(heard.startswith(spelling) and written_together(said[1:], heard[len(spelling):])
               for spelling in {said[0], *SOUNDS_ALIKE.get(said[0], ())})


def errors(said, heard):
    """The least number of words substituted, dropped or added to turn what was said into what was heard. Words
    written as one ("goodnight", "hehehe"), or a word as two ("cup cakes"), count as heard rightly."""
    table = [[max(row, column) if not row * column else 0 for column in range(len(heard) + 1)]
             for row in range(len(said) + 1)]
    for row, word in enumerate(said, 1):
        for column, other in enumerate(heard, 1):
            ways = [table[row - 1][column] + 1, table[row][column - 1] + 1,
                    table[row - 1][column - 1] + (not same(word, other))]
            ways += [table[first][column - 1] for first in range(row - 1) if written_together(said[first:row], other)]
            if column > 1 and heard[column - 2] + other == word:
                ways.append(table[row - 1][column - 2])
            table[row][column] = min(ways)
    return table[-1][-1]


@lru_cache(maxsize=1)
def listener(name=LISTENER):
    import torch
    from transformers import WhisperForConditionalGeneration, WhisperProcessor, logging

    from .workers import worker_count

    torch.set_num_threads(worker_count())  # the machine is shared, and more threads than cores only wait
    logging.set_verbosity_error()  # it warns of each bound on what it may write, which is set on purpose
    return WhisperProcessor.from_pretrained(name), WhisperForConditionalGeneration.from_pretrained(name)


def at_listening_rate(samples, rate):
    """Mono samples at a rate, as the listening models take them."""
    import numpy as np

    times = np.arange(0, len(samples) * LISTENER_RATE / rate) * rate / LISTENER_RATE
    return np.clip(np.interp(times, np.arange(len(samples)), samples), -1, 1).astype(np.float32)


def hear(clip, name=LISTENER):
    """What the listener writes down of a clip at its rate, decoded as the recogniser's authors decode: greedily, and
    again at rising temperatures while what it wrote repeats itself or is unlikely, and window by window through a
    clip longer than its 30 seconds."""
    import torch

    processor, model = listener(name)
    whole = len(clip) > LONGEST * LISTENER_RATE
    features = processor(clip, sampling_rate=LISTENER_RATE, return_tensors="pt", return_attention_mask=True,
                         **({"truncation": False, "padding": "longest"} if whole else {}))
    seconds = min(len(clip) / LISTENER_RATE, LONGEST)
    torch.manual_seed(0)  # the same clip is heard the same way whatever was heard before it
    with torch.no_grad():
        tokens = model.generate(**features, language="en", task="transcribe", return_timestamps=whole,
                                max_new_tokens=FEWEST_TOKENS + int(TOKENS_PER_SECOND * seconds), **FALLBACK)
    return processor.batch_decode(tokens, skip_special_tokens=True)[0].strip()


def transcribe(recordings, rate, name=LISTENER):
    """What a listener writes down of each of a list of mono recordings at a rate."""
    return [hear(at_listening_rate(samples, rate), name) for samples in recordings]
