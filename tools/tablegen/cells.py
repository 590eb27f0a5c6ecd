"""Exact arithmetic for table figures."""
from fractions import Fraction as F
import math


def half_up(x):
    """Rounds half up, exactly (x is a Fraction or an int)."""
    return int(math.floor(F(x) + F(1, 2)))


def ceil_exact(x):
    return int(math.ceil(F(x)))


def real(x):
    """A fraction as the shortest real that prints back to it (0.03, not 0.030000000000000002)."""
    return float(F(x))


def triples(pairs):
    """[(id, count), ...] -> flat id, count, 1 list."""
    out = []
    for oid, count in pairs:
        out += [oid, count, 1]
    return out


def flat(pairs):
    out = []
    for a, b in pairs:
        out += [a, b]
    return out
