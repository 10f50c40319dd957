#!/usr/bin/env python3
"""Compares the statistics and laws with independent answers from numpy and
scipy on fixed-seed series. Exits 77 (skipped) when they are not installed."""
import subprocess
import sys

try:
    import numpy as np
    from scipy import integrate, stats
except ImportError:
    print("numpy or scipy missing: comparison skipped")
    sys.exit(77)

tool = sys.argv[1]
rng = np.random.default_rng(20261213)
questions, checks = [], []


def ask(question, check):
    questions.append(question)
    checks.append(check)


def near(expected, rtol=1e-9, atol=1e-9):
    expected = np.asarray(expected, dtype=float)

    def check(answer):
        got = np.array(answer.split(), dtype=float)
        return got.shape == expected.shape and np.allclose(got, expected, rtol=rtol, atol=atol)
    check.expected = expected
    return check


def numbers(values):
    return " ".join(repr(float(v)) for v in values)


def nine(mean, sd, minimum, quantiles, maximum):
    d1, q1, med, q3, d9 = quantiles
    return [mean, sd, minimum, d1, q1, med, q3, d9, maximum]


# Isolated values: quantiles are the inverted empirical cdf, the median numpy's.
for _ in range(12):
    size = int(rng.integers(1, 25))
    values = np.round(rng.normal(10, 4, size), 1)
    counts = rng.integers(0, 6, size)
    if counts.sum() == 0:
        counts[0] = 1
    data = np.repeat(values, counts)
    used = values[counts > 0]
    ask("discrete " + numbers(np.column_stack([values, counts]).ravel()),
        near(nine(data.mean(), data.std(), used.min(),
                  [np.quantile(data, q, method="inverted_cdf") for q in (0.1, 0.25)]
                  + [np.median(data)]
                  + [np.quantile(data, q, method="inverted_cdf") for q in (0.75, 0.9)],
                  used.max())))

# Classes: quantiles read off the cumulative polygon, mean over the midpoints.
for _ in range(8):
    size = int(rng.integers(2, 10))
    bounds = np.cumsum(np.concatenate([[rng.uniform(-5, 5)], rng.uniform(0.5, 4, size)]))
    counts = rng.integers(1, 30, size)
    middles = (bounds[:-1] + bounds[1:]) / 2
    cumulative = np.concatenate([[0], np.cumsum(counts)]) / counts.sum()
    mean = np.average(middles, weights=counts)
    sd = np.sqrt(np.average((middles - mean) ** 2, weights=counts))
    rows = np.column_stack([bounds[:-1], bounds[1:], counts]).ravel()
    ask("classes " + numbers(rows),
        near(nine(mean, sd, bounds[0], [np.interp(q, cumulative, bounds) for q in (0.1, 0.25, 0.5, 0.75, 0.9)],
                  bounds[-1]), rtol=1e-9, atol=1e-9))

# Two variables: weighted covariance and correlation, unweighted least squares.
MODELS = {0: "linear", 1: "log", 2: "exp", 3: "power", 4: 2, 5: 3, 6: 4, 7: "mayer"}
for model, kind in MODELS.items():
    for _ in range(3):
        size = int(rng.integers(6, 15))
        x = np.round(rng.uniform(0.5, 9, size), 2)
        y = np.round(np.abs(1.5 * x + rng.normal(0, 1.5, size)) + 0.2, 2)
        w = rng.integers(1, 4, size)
        cov = np.cov(x, y, aweights=w, bias=True)[0, 1]
        r = cov / np.sqrt(np.cov(x, aweights=w, bias=True) * np.cov(y, aweights=w, bias=True))
        X = np.log(x) if kind in ("log", "power") else x
        Y = np.log(y) if kind in ("exp", "power") else y
        degree = kind if isinstance(kind, int) else 1
        c = np.zeros(5)
        c[: degree + 1] = np.polynomial.polynomial.polyfit(X, Y, degree)
        tcov = np.cov(X, Y, aweights=w, bias=True)
        corr = np.sign(tcov[0, 1]) * abs(tcov[0, 1]) / np.sqrt(tcov[0, 0] * tcov[1, 1])
        if kind in ("linear", "log", "exp", "power"):
            fitted = stats.linregress(X, Y)
            c[0], c[1] = fitted.intercept, fitted.slope
        if kind == "mayer":
            k = size // 2
            g1 = np.average(X[:k], weights=w[:k]), np.average(Y[:k], weights=w[:k])
            g2 = np.average(X[k:], weights=w[k:]), np.average(Y[k:], weights=w[k:])
            c[:] = 0
            c[1] = (g2[1] - g1[1]) / (g2[0] - g1[0])
            c[0] = g2[1] - c[1] * g2[0]
        ask(f"pairs {model} " + numbers(np.column_stack([x, y, w]).ravel()),
            near([cov, r[0, 0] if np.ndim(r) else r, *c, corr], rtol=1e-7, atol=1e-7))

for n, p in [(10, 0.5), (20, 0.13), (50, 0.71), (100, 0.02), (1, 0.9), (37, 0.5)]:
    ask(f"binomial {n} {p}", near(stats.binom.pmf(np.arange(n + 1), n, p), rtol=1e-9, atol=1e-15))

for lam in [0.3, 1, 2.5, 7.2, 14.9]:
    ask(f"poisson {lam}", near(stats.poisson.pmf(np.arange(11), lam), rtol=1e-9, atol=1e-15))

# The cdf is Simpson's rule on 40 steps from mu - 5 sigma: compare with that rule
# computed by scipy, and with the exact cdf within the rule's accuracy.
for x, sigma, mu in [(1.96, 1, 0), (0, 1, 0), (-2.3, 1, 0), (115, 15, 100), (3.2, 0.4, 3), (-4.9, 1, 0)]:
    grid = np.linspace(mu - 5 * sigma, x, 41)
    simpson = integrate.simpson(stats.norm.pdf(grid, mu, sigma), x=grid)
    ask(f"normal {x} {sigma} {mu}", near([simpson], rtol=1e-9, atol=1e-12))
    ask(f"normal {x} {sigma} {mu}", near([stats.norm.cdf(x, mu, sigma)], atol=2e-6))

def simpson_cdf(x, sigma, mu):
    grid = np.linspace(mu - 5 * sigma, x, 41)
    return integrate.simpson(stats.norm.pdf(grid, mu, sigma), x=grid)


# The quantile inverts that rule: its Simpson cdf is p (the bisection ends at a
# width of 1e-6), and it lies near the exact quantile.
def quantile_check(p, sigma, mu):
    def check(answer):
        got = float(answer)
        return abs(simpson_cdf(got, sigma, mu) - p) < 1e-6 and abs(got - stats.norm.ppf(p, mu, sigma)) < 1e-3 * sigma
    check.expected = [stats.norm.ppf(p, mu, sigma)]
    return check


for p, sigma, mu in [(0.975, 1, 0), (0.5, 1, 0), (0.05, 2, 10), (0.999, 1, 0), (0.2, 15, 100), (0.01, 1, 0)]:
    ask(f"quantile {p} {sigma} {mu}", quantile_check(p, sigma, mu))

answers = subprocess.run([tool], input="\n".join(questions) + "\n", capture_output=True,
                         text=True, check=True).stdout.splitlines()
failures = 0
for question, check, answer in zip(questions, checks, answers):
    if not check(answer):
        failures += 1
        print(f"MISMATCH {question[:70]}...\n  got      {answer}\n  expected {' '.join(map(repr, check.expected))}")
if len(answers) != len(questions):
    failures += 1
    print(f"expected {len(questions)} answers, got {len(answers)}")
print(f"{len(questions) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
