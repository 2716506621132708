"""How natural speech sounds, as a model trained on listeners' opinions predicts it."""

from .listening import LISTENER_RATE, at_listening_rate


def opinion(samples, rate):
    """The predicted mean opinion score, from 1 (bad) to 5 (excellent), on the scale of ITU-T P.808."""
    from speechmos import dnsmos

    return float(dnsmos.run(at_listening_rate(samples, rate), LISTENER_RATE)["p808_mos"])
