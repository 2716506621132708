"""Chooses among takes of a line or a phrase the one whose words a stranger's ear makes out best.

The judge is a recogniser of another family than the listeners of the measurements, which spells out what it hears
letter by letter with no model of the language to guess from, so a take that it hears well has its sounds there,
not only its likely words.
"""

from functools import lru_cache

from .listening import LISTENER_RATE, at_listening_rate, errors, words

JUDGE = "facebook/wav2vec2-base-960h"
JUDGE_REVISION = "22aad52d435eb6dbaf354bdad9b0da84ce7d6156"  # which takes it prefers is part of the recipe
# How finely the likelihood of a take's words is told apart, in nats. Onnxruntime's and torch's kernels round a
# little differently on other processors; compared so coarsely, and the earlier take kept of two alike, the same
# take is chosen on any of them but where a figure lies within a rounding of a step.
LIKELIHOOD_STEP = 0.25


@lru_cache(maxsize=1)
def judge():
    import torch
    from transformers import Wav2Vec2ForCTC, Wav2Vec2Processor, logging

    torch.set_num_threads(1)  # each worker of the remake judges its own takes
    logging.set_verbosity_error()
    processor = Wav2Vec2Processor.from_pretrained(JUDGE, revision=JUDGE_REVISION)
    return processor, Wav2Vec2ForCTC.from_pretrained(JUDGE, revision=JUDGE_REVISION).eval()


def spelled(text):
    """The letters of a text's words, as the judge spells them."""
    return list("".join(words(text)).upper())


def unlikeliness(logits, tokenizer, text):
    """How unlikely the judge finds the letters of a text, in nats. Its mark between words counts as a silence, for
    it writes one after the last word as often as not: the words themselves are counted apart."""
    import torch

    odds = logits.log_softmax(-1)[0]
    blank, between = tokenizer.pad_token_id, tokenizer.word_delimiter_token_id
    odds[:, blank] = torch.logaddexp(odds[:, blank], odds[:, between])
    target = torch.tensor([tokenizer.convert_tokens_to_ids(spelled(text))])
    return float(torch.nn.functional.ctc_loss(odds[:, None], target, [len(odds)], [target.shape[1]], blank=blank,
                                              reduction="sum"))


def how_heard(samples, rate, text):
    """How well the judge hears a text in samples at a rate, as a pair to compare, lower being better: how many of
    its words it writes down wrongly, and how unlikely it finds the text, in steps."""
    import torch

    processor, model = judge()
    clip = at_listening_rate(samples, rate)
    with torch.no_grad():
        logits = model(processor(clip, sampling_rate=LISTENER_RATE, return_tensors="pt").input_values).logits
    wrong = errors(words(text), words(processor.batch_decode(logits.argmax(-1))[0]))
    return wrong, round(unlikeliness(logits, processor.tokenizer, text) / LIKELIHOOD_STEP)


def best(takes, rate, text):
    """Of a list of takes' samples, the place of the one heard best; of two heard alike, the earlier."""
    heard = [how_heard(samples, rate, text) for samples in takes]
    return min(range(len(takes)), key=lambda place: heard[place])
