"""The neural voices: a model from the hub, how long it makes each phone, and noise that never changes."""

import json
from functools import lru_cache
from typing import NamedTuple

import numpy as np
import onnx
import onnxruntime
from huggingface_hub import hf_hub_download
from onnx import helper, numpy_helper
from piper import PiperVoice
from piper.config import PiperConfig
from piper.const import BOS, EOS, PAD

REPOSITORY = "rhasspy/piper-voices"
REVISION = "787e2bde51f316fdd6727dbe37b765f37c766413"  # the models' bytes are part of the recordings' recipe
NOISE_SEED = 20261230  # of the first take; each later take's noise has the next seed
LONGEST_ID = 15  # frames, some 0.17 s; in a sentence the voices hold none of the model's ids for more than 12
NOISE_SHAPE = (1, 192, 4096)  # wider than any model's channels and longer than any phrase, in frames
PAUSES = set(" .,!?;:-—…\"'()^$")
STRESSES = set("ˈˌ")
VOWEL_LETTERS = set("aeiouyæøɐɑɒɔəɘɚɛɜɝɞɤɨɪɯɵɶʉʊʌʏᵻ")
MODIFIERS = set("ːˑ̩̃")  # lengthen or colour the sound before them
SHORT_VOWELS = set("ɪʊʌɒ")  # which the voices hold only when they are marked long
STOPS = set("ptk")  # before which a short vowel dies away early
# The diphthongs, which sound as one syllable; other vowels side by side are two
GLIDES = {"eɪ", "aɪ", "ɔɪ", "aʊ", "oʊ", "əʊ", "ɪə", "iə", "eə", "ʊə"}


class Phone(NamedTuple):
    name: str
    start: float  # s
    end: float
    core: tuple = None  # (start, end) of what a vowel holds: its stress and its own sound, without the close


def rewrite(model, rewrites):
    """Puts in place of each node for which a rewrite returns nodes those nodes, keeping the graph in order."""
    nodes = list(model.graph.node)
    del model.graph.node[:]
    for node in nodes:
        model.graph.node.extend(next((found for found in (rewrite(node) for rewrite in rewrites) if found), [node]))


@lru_cache(maxsize=8)
def noise(take):
    """The fixed noise of a take: the same text and take always give the same samples."""
    return np.random.default_rng(NOISE_SEED + take).standard_normal(NOISE_SHAPE, dtype=np.float32)


def frozen_noise(model):
    """Slices of a fixed tensor, given as an input, in place of the model's random noise.

    Onnxruntime's generator moves on at every call, so the same text would sound a little different depending on
    what was said before it. With fixed noise a text always gives the same samples, and another tensor gives another
    take of it, as a speaker says a line again.
    """
    model.graph.input.append(helper.make_tensor_value_info("frozen_noise", onnx.TensorProto.FLOAT, NOISE_SHAPE))
    model.graph.initializer.append(numpy_helper.from_array(np.zeros(3, np.int64), "frozen_noise_start"))

    def rewrite(node):
        if node.op_type != "RandomNormalLike":
            return None
        shape = f"{node.name}/shape"
        return [helper.make_node("Shape", [node.input[0]], [shape]),
                helper.make_node("Slice", ["frozen_noise", "frozen_noise_start", shape], list(node.output))]
    return rewrite


def given_lengths(model):
    """An input that sets how many frames a phone lasts, where it is above 0, and an output that tells it. Where it
    is 0, the model's own length holds, but for no more than LONGEST_ID frames: given a lone short word, one voice
    draws a sound out for seconds.

    A singer holds a vowel for as long as its note, and the voice holds it far better itself than stretching can.
    """
    model.graph.input.append(helper.make_tensor_value_info("lengths", onnx.TensorProto.FLOAT, [1, 1, "phones"]))
    model.graph.initializer.extend([numpy_helper.from_array(np.zeros((), np.float32), "no_length"),
                                    numpy_helper.from_array(np.array(LONGEST_ID, np.float32), "longest_id")])

    def rewrite(node):
        if node.op_type != "Ceil":
            return None
        model.graph.output.append(helper.make_tensor_value_info(node.output[0], onnx.TensorProto.FLOAT, None))
        return [helper.make_node("Greater", ["lengths", "no_length"], ["length_given"]),
                helper.make_node("Min", [node.input[0], "longest_id"], ["likely_lengths"]),
                helper.make_node("Where", ["length_given", "lengths", "likely_lengths"], ["chosen_lengths"]),
                helper.make_node("Ceil", ["chosen_lengths"], list(node.output))]
    return rewrite


# Onnxruntime computes these with kernels chosen by the processor's instruction set, which round differently; in
# double precision they are computed by code that is the same on any processor.
# Erf has no kernel for doubles, so it is written out as Abramowitz and Stegun's formula 7.1.26, whose error is at
# most 1.5e-7, some two units in the last place of a float.
CHOSEN_BY_PROCESSOR = {"Softmax", "Exp", "Tanh", "Sigmoid", "Erf"}
ERF_P = 0.3275911
ERF_A = (1.061405429, -1.453152027, 1.421413741, -0.284496736, 0.254829592)


def erf_nodes(name, x, output):
    """Nodes that compute erf(x) of doubles."""
    def constant(value):
        return numpy_helper.from_array(np.array(value, np.float64))
    nodes, step = [], iter(range(100))

    def node(op, *inputs, **attributes):
        out = f"{name}/erf_{next(step)}"
        nodes.append(helper.make_node(op, list(inputs), [out], **attributes))
        return out

    def const(value):
        return node("Constant", value=constant(value))
    size = node("Abs", x)
    t = node("Div", const(1.0), node("Add", const(1.0), node("Mul", const(ERF_P), size)))
    poly = const(ERF_A[0])
    for a in ERF_A[1:]:
        poly = node("Add", node("Mul", poly, t), const(a))
    falls = node("Exp", node("Neg", node("Mul", size, size)))
    positive = node("Sub", const(1.0), node("Mul", node("Mul", poly, t), falls))
    nodes.append(helper.make_node("Mul", [node("Sign", x), positive], [output]))
    return nodes


def in_double(model):
    """Computes each operation of CHOSEN_BY_PROCESSOR on doubles, and rounds its result back to floats."""
    def rewrite(node):
        if node.op_type not in CHOSEN_BY_PROCESSOR:
            return None
        wide_in, wide_out = f"{node.name}/double_in", f"{node.name}/double_out"
        if node.op_type == "Erf":
            wide = erf_nodes(node.name, wide_in, wide_out)
        else:
            wide = [helper.make_node(node.op_type, [wide_in], [wide_out], name=f"{node.name}/double")]
            wide[0].attribute.extend(node.attribute)
        return [helper.make_node("Cast", [node.input[0]], [wide_in], to=onnx.TensorProto.DOUBLE), *wide,
                helper.make_node("Cast", [wide_out], list(node.output), to=onnx.TensorProto.FLOAT)]
    return rewrite


class Voice(NamedTuple):
    speaker: PiperVoice  # which turns text into phonemes
    session: onnxruntime.InferenceSession

    @property
    def hop(self):
        return self.speaker.config.hop_length / self.speaker.config.sample_rate  # s in each frame


@lru_cache(maxsize=None)
def load(model_path):
    """A voice, on one thread, which keeps its sums in one order."""
    onnx_file = hf_hub_download(REPOSITORY, f"{model_path}.onnx", revision=REVISION)
    config_file = hf_hub_download(REPOSITORY, f"{model_path}.onnx.json", revision=REVISION)
    model = onnx.load(onnx_file)
    rewrite(model, [frozen_noise(model), given_lengths(model), in_double(model)])
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    session = onnxruntime.InferenceSession(model.SerializeToString(), options, providers=["CPUExecutionProvider"])
    with open(config_file, encoding="utf-8") as config:
        return Voice(PiperVoice(session=session, config=PiperConfig.from_dict(json.load(config))), session)


def kind(symbol):
    if symbol in PAUSES:
        return "pau"
    if symbol in STRESSES:
        return "stress"
    if symbol in MODIFIERS:
        return "modifier"
    return "vowel" if symbol in VOWEL_LETTERS else "consonant"


def joins(last, symbol, phoneme):
    """Whether a symbol belongs to the phone before it."""
    if symbol == "modifier":
        return True
    if symbol == "pau":
        return last.name == "pau"
    return symbol == "vowel" and (last.name + phoneme) in GLIDES


def phones(symbols, widths, lengths):
    """Joins the model's symbols into phones, given how many ids each symbol has and each id's length in s: a vowel
    takes the stress before it, its length mark and the rest of its diphthong, and a run of pauses is one pause."""
    found, start, stressed = [], 0.0, None
    ends = np.cumsum([0, *widths])
    for phoneme, first, last in zip(symbols, ends, ends[1:]):
        end = start + lengths[first:last].sum()
        symbol = kind(phoneme)
        if symbol == "stress":
            stressed = start if stressed is None else stressed
        elif found and joins(found[-1], symbol, phoneme):
            before = found[-1]
            found[-1] = before._replace(name=before.name if symbol == "pau" else before.name + phoneme, end=end)
        else:
            begins = start if stressed is None else stressed
            core = (begins, start + lengths[first]) if symbol == "vowel" else None
            found.append(Phone("pau" if symbol == "pau" else phoneme, begins, end, core))
            stressed = None
        start = end
    return found


def sentence(voice, phonemes, length_scale, lengths=None, take=0):
    """The samples of one sentence, each phoneme's symbol, and the frames of each of the model's ids."""
    speaker = voice.speaker
    pad = speaker.config.phoneme_id_map[PAD]
    symbols = [BOS, *phonemes, EOS]
    ids_of = [speaker.config.phoneme_id_map[symbol] + (pad if symbol != EOS else []) for symbol in symbols]
    ids = [each for group in ids_of for each in group]
    settings = speaker.config
    audio, frames = voice.session.run(None, {
        "input": np.array([ids], np.int64),
        "input_lengths": np.array([len(ids)], np.int64),
        "scales": np.array([settings.noise_scale, length_scale, settings.noise_w_scale], np.float32),
        "lengths": np.zeros((1, 1, len(ids)), np.float32) if lengths is None else lengths.reshape(1, 1, -1),
        "frozen_noise": noise(take),
    })
    return audio.reshape(-1), symbols, [len(group) for group in ids_of], frames.reshape(-1)


def stressed(phonemes, linked=False):
    """The phonemes with a full stress on every syllable, and a short vowel before a voiceless stop marked long, as a
    singer gives each note its vowel in full. Unstressed, a short vowel shrinks to a frame or two, and held long it
    is silence; unmarked, a short vowel before such a stop dies away long before its note ends.

    Linked, a word that starts with a vowel is joined to the word before it, as a singer may link them: after the
    pause between words, the voice sometimes starts such a vowel with a catch in its throat and barely sounds it."""
    found = []
    for place, phoneme in enumerate(phonemes):
        if linked and phoneme == " " and kind(next((each for each in phonemes[place + 1:] if kind(each) != "stress"), " ")) == "vowel":
            continue
        if kind(phoneme) == "vowel" and (not found or kind(found[-1]) not in ("vowel", "modifier", "stress")):
            found.append("ˈ")
        found.append("ˈ" if phoneme == "ˌ" else phoneme)
        before, after = (phonemes[place + step] if 0 <= place + step < len(phonemes) else " " for step in (-1, 1))
        if phoneme in SHORT_VOWELS and kind(before) != "vowel" and after in STOPS:
            found.append("ː")
    return found


def spoken_as_one(speaker, text):
    """The phonemes of a text as one run, its sentences apart by a space.

    Said sentence by sentence, a voice starts each one afresh, as if it were the first thing it said, and a lone
    "Z." or "Apple." comes out drawn out or swallowed; in one run it keeps the flow of the line."""
    joined = []
    for phonemes in speaker.phonemize(text):
        joined += ([" "] if joined else []) + list(phonemes)
    return joined


def drawn_out(phonemes):
    """The phonemes with the stressed diphthong of the last word marked long, as a word said on its own to a child is
    said with care. Unmarked, the voices often glide through it so quickly that a listener hears another word
    ("Kite!" as "Height", "Owl!" as "Oh")."""
    first = max((place + 1 for place, phoneme in enumerate(phonemes) if phoneme == " "), default=0)
    stress = next((place for place in range(first, len(phonemes)) if phonemes[place] == "ˈ"), None)
    if stress is None or "".join(phonemes[stress + 1:stress + 3]) not in GLIDES or \
            "".join(phonemes[stress + 3:stress + 4]) in MODIFIERS:
        return phonemes
    return [*phonemes[:stress + 3], "ː", *phonemes[stress + 3:]]


def synthesise(model_path, text, length_scale=1.0, retime=None, sung=False, linked=False, take=0, careful=False):
    """The samples, at the voice's own rate, and the phones of a text. Sung, every syllable is stressed, and linked,
    words that start with a vowel are joined to the word before them. Careful, its last word is said with care
    (see drawn_out).

    retime, if given, maps a moment of the text as the voice would say it to the moment at which it is to be
    heard instead, measured from the start of the first; the voice then says it with that timing. Each take of a
    text sounds a little different."""
    voice = load(model_path)
    phonemes = spoken_as_one(voice.speaker, text)
    phonemes = stressed(phonemes, linked) if sung else phonemes
    phonemes = drawn_out(phonemes) if careful else phonemes
    samples, symbols, widths, frames = sentence(voice, phonemes, length_scale, take=take)
    if retime:
        moments = np.cumsum([0, *frames]) * voice.hop
        heard = np.round([retime(moment) / voice.hop for moment in moments])
        lengths = np.maximum(np.diff(heard), 0).astype(np.float32)
        samples, _, _, frames = sentence(voice, phonemes, length_scale, lengths, take)
    found = phones(symbols, widths, np.array(frames, float) * voice.hop)
    return samples, found, voice.speaker.config.sample_rate


def syllables(model_path, text):
    """How many syllables the voice says in a text: its vowels, a diphthong as one."""
    symbols = spoken_as_one(load(model_path).speaker, text)
    found = phones(symbols, [1] * len(symbols), np.zeros(len(symbols)))
    return sum(kind(phone.name[0]) == "vowel" for phone in found)
