#!/usr/bin/python3
"""Checks the numbers of `tellix discriminate` against an independent
computation in numpy: the discriminant axes' shares, the leave-one-out
posteriors (each object classified by a fit on all the others, refitted
from scratch), Pillai's trace, its F approximation and the F p-value (by
numerical integration), and the permutation p-value within its Monte Carlo
error. A test aid, not needed by the build or CI.

  tools/check_discriminant.py build/bin/tellix SCORES.pcs [--groups PATTERN] [--pcs K]
"""
import math
import os
import re
import subprocess
import sys
import tempfile

import numpy as np


def read_scores(path):
    with open(path, newline="") as f:
        lines = [line.rstrip("\r\n") for line in f if line.strip()]
    names, rows = [], []
    for line in lines[1:]:
        fields = line.split("\t")
        names.append(fields[0])
        rows.append([float(v) for v in fields[1:]])
    return names, np.array(rows)


def group_of(name, pattern):
    if pattern is None:
        return name.split("_", 1)[0]
    m = re.search(pattern, name)
    return m.group(1) if m.re.groups else m.group(0)


def scatter(x, labels, groups):
    mean = x.mean(axis=0)
    w = np.zeros((x.shape[1], x.shape[1]))
    b = np.zeros_like(w)
    for g in groups:
        xg = x[labels == g]
        d = xg - xg.mean(axis=0)
        w += d.T @ d
        o = (xg.mean(axis=0) - mean)[:, None]
        b += len(xg) * (o @ o.T)
    return w, b


def loo_posteriors(x, labels, groups):
    n = len(x)
    priors = np.array([np.mean(labels == g) for g in groups])
    post = np.zeros((n, len(groups)))
    for i in range(n):
        keep = np.arange(n) != i
        xk, lk = x[keep], labels[keep]
        means = np.array([xk[lk == g].mean(axis=0) for g in groups])
        w, _ = scatter(xk, lk, groups)
        s = w / (n - 1 - len(groups))
        d = x[i] - means
        m = np.einsum("gk,gk->g", d, np.linalg.solve(s, d.T).T)
        logp = np.log(priors) - 0.5 * m
        p = np.exp(logp - logp.max())
        post[i] = p / p.sum()
    return post


def f_upper_tail(f, d1, d2):
    # P(F > f) = I_x(d2/2, d1/2) with x = d2 / (d2 + d1 f); the integrand
    # t^(a-1) (1-t)^(b-1) under t = x u^(1/a), which removes the singularity.
    a, b = d2 / 2, d1 / 2
    x = d2 / (d2 + d1 * f)
    u = np.linspace(0, 1, 2_000_001)
    t = x * u ** (1 / a)
    integrand = (1 - t) ** (b - 1)  # t^(a-1) dt = x^a / a du
    integral = np.trapz(integrand, u) * x**a / a
    return integral * math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b))


def pillai(x, labels, groups):
    w, b = scatter(x, labels, groups)
    return np.trace(b @ np.linalg.inv(b + w))


def main():
    tellix, scores = sys.argv[1], sys.argv[2]
    extra = sys.argv[3:]
    pattern = extra[extra.index("--groups") + 1] if "--groups" in extra else None
    names, data = read_scores(scores)
    k = int(extra[extra.index("--pcs") + 1]) if "--pcs" in extra else data.shape[1]
    x = data[:, :k]
    labels_list = [group_of(n, pattern) for n in names]
    groups = list(dict.fromkeys(labels_list))
    labels = np.array(labels_list)
    n, g = len(x), len(groups)

    with tempfile.TemporaryDirectory() as folder:
        csv = os.path.join(folder, "posteriors.csv")
        report = subprocess.run([tellix, "discriminate", scores, "--csv", csv] + extra,
                                check=True, capture_output=True, text=True).stdout
        with open(csv, newline="") as f:
            rows = [line.rstrip("\r\n").split(",") for line in f][1:]
    ours = np.array([[float(v) for v in row[3:]] for row in rows])

    w, b = scatter(x, labels, groups)
    eig = np.sort(np.linalg.eigvals(np.linalg.solve(w, b)).real)[::-1][: min(k, g - 1)]
    shares = eig / eig.sum()
    our_shares = [float(v) for v in re.findall(r"^LD\d+  ([0-9.]+)", report, re.M)]
    our_eig = [float(v) for v in re.findall(r"\(eigenvalue ([0-9.e+-]+),", report)]

    post = loo_posteriors(x, labels, groups)
    accuracy = np.mean(np.array(groups)[post.argmax(axis=1)] == labels)

    v = pillai(x, labels, groups)
    s, m, nn = min(k, g - 1), (abs(k - (g - 1)) - 1) / 2, (n - g - k - 1) / 2
    f = (2 * nn + s + 1) / (2 * m + s + 1) * v / (s - v)
    d1, d2 = s * (2 * m + s + 1), s * (2 * nn + s + 1)
    pf = f_upper_tail(f, d1, d2)
    ours_v, ours_d1, ours_d2, ours_f, ours_pf = re.search(
        r"Pillai's trace +([0-9.]+): approximate F\((\d+), (\d+)\) = ([0-9.]+), p = ([0-9.e+-]+)",
        report).groups()

    rng = np.random.default_rng(1)
    perms = 9999
    at_least = sum(pillai(x, rng.permutation(labels), groups) >= v * (1 - 1e-12)
                   for _ in range(perms))
    p_perm = (1 + at_least) / (1 + perms)
    ours_perm = float(re.search(r"Permutation test of Pillai's trace: p = ([0-9.e+-]+)", report).group(1))

    print(f"objects {n}, groups {g}, scores {k}")
    print(f"axis eigenvalues   numpy {eig}  tellix {our_eig}")
    print(f"axis shares        numpy {np.round(shares, 4)}  tellix {our_shares}"
          f"  largest difference {np.max(np.abs(shares - our_shares)):.1e}")
    print(f"loo posteriors     largest difference {np.max(np.abs(post - ours)):.2e}")
    print(f"loo accuracy       numpy {accuracy:.3f}  tellix "
          + re.search(r"accuracy ([0-9.]+)", report).group(1))
    print(f"Pillai's trace     numpy {v:.6f}  tellix {ours_v}")
    print(f"approximate F      numpy F({d1:g}, {d2:g}) = {f:.4f}  tellix F({ours_d1}, {ours_d2}) = {ours_f}")
    print(f"F p-value          numpy {pf:.4e}  tellix {ours_pf}")
    print(f"permutation p      numpy {p_perm:.4f} ({perms} permutations)  tellix {ours_perm}")


if __name__ == "__main__":
    main()
