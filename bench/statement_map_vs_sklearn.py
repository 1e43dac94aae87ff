#!/usr/bin/python3
"""The statement map beside scikit-learn's non-metric SMACOF, on the same dissimilarities.

Generates a study of N statements sorted by P participants (fixed seed), writes it as a project file,
runs `tessaro-cli analyze --json` on it, and in the same run scikit-learn's non-metric SMACOF
(sklearn.manifold.smacof, metric=False, two dimensions, one start) on the matrix δ = P − T built with numpy
from the same piles (T_ij: the participants who put i and j in the same pile). Prints the time of one
iteration of each, their ratio, and the time of the whole statement map (the classical start and ten random
ones, as the program computes it by default).

    bench/statement_map_vs_sklearn.py                    # 600 statements, 100 sorts
    bench/statement_map_vs_sklearn.py --quick            # 150 statements
    bench/statement_map_vs_sklearn.py --statements 300 --sorts 40 --cli build/src/cli/tessaro-cli

Needs the command-line tool built and Debian's python3-numpy and python3-sklearn (scripts/setup-deps.sh
--bench); hence /usr/bin/python3 rather than whichever python3 comes first on the PATH. The machine's load is
printed beside the figures: on a shared machine, the whole map's time is only as good as the cores it got.

How an iteration is timed. Ours: the statement map's step time (timings_ms.point_map) of two analyses of the
same study with the classical start alone, a tolerance of 0 and two iteration limits; the difference of the
times over the difference of the iterations leaves out what is paid once (the classical start, the normal
form, the bridging values). scikit-learn's: the same difference between two runs of different lengths from
the same random start. Both on one thread: the program runs one start per core, and numpy's BLAS is held to
one thread so that neither side counts a second core.
"""
import os

# Before numpy is imported: its BLAS reads them once.
for variable in ("OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS", "BLIS_NUM_THREADS"):
    os.environ.setdefault(variable, "1")

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import numpy as np
    from sklearn.manifold import smacof
except ImportError as error:
    sys.exit(f"{error}: install numpy and scikit-learn with scripts/setup-deps.sh --bench")

# The shared generator beside this script; no bytecode left in the source tree.
sys.dont_write_bytecode = True
from generated_studies import generate_sorts, write_project

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def dissimilarities(statements, all_piles):
    """δ = P − T, P the sorts (every generated sort places every statement, so all are valid)."""
    together = np.zeros((statements, statements), dtype=np.int64)
    for piles in all_piles:
        pile_of = np.empty(statements, dtype=np.int64)
        for k, pile in enumerate(piles):
            pile_of[np.asarray(pile) - 1] = k
        together += pile_of[:, None] == pile_of[None, :]
    delta = (len(all_piles) - together).astype(float)
    np.fill_diagonal(delta, 0.0)
    return delta


def analyze(cli, folder, statements, all_piles, options, name):
    path = os.path.join(folder, name + ".tsp")
    write_project(path, statements, all_piles, {"PointMap": options})
    output = subprocess.run([cli, "analyze", path, "--json", "-"], check=True, capture_output=True).stdout
    result = json.loads(output)
    point_map = result["point_map"]
    if point_map is None:
        sys.exit(f"{name}: no statement map")
    return result["timings_ms"]["point_map"], point_map


def ours_per_iteration(cli, folder, statements, all_piles, method, short, long):
    """Milliseconds per iteration of one start, and the two runs' iteration counts."""
    runs = []
    for limit in (short, long):
        options = {"Method": method, "Starts": 0, "MaxIterations": limit, "Tolerance": 0}
        runs.append(analyze(cli, folder, statements, all_piles, options, f"{method}-{limit}"))
    (t1, m1), (t2, m2) = runs
    if m2["iterations"] <= m1["iterations"]:
        sys.exit(f"{method}: the run stopped after {m2['iterations']} iterations; try a smaller --iterations")
    return (t2 - t1) / (m2["iterations"] - m1["iterations"]), m1["iterations"], m2["iterations"]


def sklearn_per_iteration(delta, short, long, repeats):
    """Milliseconds per iteration of sklearn's non-metric SMACOF, from one random start: the best of
    `repeats` pairs of runs."""
    start = np.random.RandomState(1).uniform(size=(delta.shape[0], 2))
    best = None
    for _ in range(repeats):
        runs = []
        for limit in (short, long):
            began = time.perf_counter()
            # eps < 0: no run stops before its limit; normalized_stress: stress-1, as ours.
            _, _, iterations = smacof(delta, metric=False, n_components=2, init=start, n_init=1, max_iter=limit,
                                      eps=-1.0, normalized_stress=True, return_n_iter=True)
            runs.append((time.perf_counter() - began, iterations))
        (t1, i1), (t2, i2) = runs
        per_iteration = 1000.0 * (t2 - t1) / (i2 - i1)
        best = per_iteration if best is None else min(best, per_iteration)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--statements", type=int, default=600)
    parser.add_argument("--sorts", type=int, default=100)
    parser.add_argument("--quick", action="store_true", help="150 statements")
    parser.add_argument("--iterations", type=int, default=200,
                        help="iterations of the longer timed run (the shorter one makes a quarter)")
    parser.add_argument("--seed", type=int, default=20261213)
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "src", "cli", "tessaro-cli"))
    parser.add_argument("--keep", metavar="DIR", help="leave the project files in DIR")
    args = parser.parse_args()
    if args.quick:
        args.statements = 150
    if not os.access(args.cli, os.X_OK):
        sys.exit(f"{args.cli}: not found; build it (cmake --build build --target tessaro-cli) or give --cli")

    all_piles = generate_sorts(args.statements, args.sorts, args.seed)
    delta = dissimilarities(args.statements, all_piles)
    missing = int(np.count_nonzero(np.triu(delta == 0, 1)))
    short, long = max(1, args.iterations // 4), args.iterations
    folder = args.keep or tempfile.mkdtemp(prefix="statement-map-bench-")
    os.makedirs(folder, exist_ok=True)
    try:
        print(f"{args.statements} statements, {args.sorts} sorts ({missing} pairs at δ = 0, which "
              f"scikit-learn's non-metric fit leaves out); load average {os.getloadavg()[0]:.2f} "
              f"on {os.cpu_count()} cores")
        ordinal, o1, o2 = ours_per_iteration(args.cli, folder, args.statements, all_piles, "ordinal", short, long)
        ratio, _, _ = ours_per_iteration(args.cli, folder, args.statements, all_piles, "ratio", short, long)
        theirs = sklearn_per_iteration(delta, short, long, repeats=3)
        print(f"one iteration, one thread (runs of {o1} and {o2} iterations):")
        print(f"  tessaro ordinal       {ordinal:8.3f} ms")
        print(f"  tessaro ratio         {ratio:8.3f} ms")
        print(f"  scikit-learn ordinal  {theirs:8.3f} ms")
        print(f"  ours / theirs         {ordinal / theirs:8.3f}")
        for method in ("ordinal", "ratio"):
            elapsed, point_map = analyze(args.cli, folder, args.statements, all_piles, {"Method": method},
                                         f"{method}-default")
            print(f"whole map, {method}, default options: {elapsed / 1000.0:.2f} s ({point_map['starts']} "
                  f"starts, the best after {point_map['iterations']} iterations, stress "
                  f"{point_map['stress']:.4f})")
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
