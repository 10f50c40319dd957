#!/usr/bin/env python3
"""Answers analysis questions with scipy, to check plotane's numerical tools.

Input lines, one question each, fields separated by tabs:
  integral<TAB>EXPRESSION<TAB>A<TAB>B     the integral of f from A to B (quad)
  roots<TAB>EXPRESSION<TAB>A<TAB>B        every root of f in [A, B] (brentq on a fine grid)
  sequence<TAB>EXPRESSION<TAB>U0<TAB>N    N terms of u(n+1) = f(u(n)) from U0
EXPRESSION is a Python expression in x using numpy's functions (np.sin ...).
One answer line per question: numbers separated by spaces.
"""
import sys

import numpy as np
from scipy import integrate, optimize

sys.dont_write_bytecode = True


def function(text):
    return lambda x: eval(text, {"np": np, "x": x})  # noqa: S307 - test questions only


def roots(f, a, b):
    grid = np.linspace(a, b, 4001)
    values = [f(x) for x in grid]
    found = []
    for left, right, fl, fr in zip(grid, grid[1:], values, values[1:]):
        if fl == 0:
            found.append(left)
        elif fl * fr < 0:
            found.append(optimize.brentq(f, left, right, xtol=1e-14, rtol=1e-15))
    if values[-1] == 0:
        found.append(b)
    return found


def answer(kind, text, first, second):
    f = function(text)
    if kind == "integral":
        value, _ = integrate.quad(f, float(first), float(second), epsabs=1e-13, epsrel=1e-13,
                                  limit=200)
        return [value]
    if kind == "roots":
        return roots(f, float(first), float(second))
    if kind == "sequence":
        terms = [float(first)]
        for _ in range(int(second) - 1):
            terms.append(f(terms[-1]))
        return terms
    raise ValueError(kind)


for line in sys.stdin:
    fields = line.rstrip("\n").split("\t")
    if len(fields) == 4:
        print(" ".join(repr(float(v)) for v in answer(*fields)))
