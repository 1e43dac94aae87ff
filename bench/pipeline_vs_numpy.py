#!/usr/bin/python3
"""The program's speed and memory on the largest studies, beside the same work in numpy, scipy and zlib.

One table, each figure beside its reference and their ratio, for the program given by --cli and, with
--baseline, another build of it in a column beside ("after", "before"):

1. "Exécuter" (timings_ms.run of `tessaro-cli analyze`: similarities, clustering, the cluster table) at
   600 statements × 100 sorts and 2,000 × 30, the median of --repeats runs, against the same work timed
   in-process: the co-occurrences as one sparse product T = B·Bᵀ of the statement × pile incidence matrix
   (scipy.sparse), the program's Jaccard similarity T_ij / (T_ii + T_jj − T_ij) (T_ii: the sorts that place
   statement i; 0 where no sort places either) with numpy, and scipy's average linkage on 1 − similarity.
   The program's co-occurrences must equal scipy's, its similarities numpy's to 1e-12 and its merge levels
   scipy's (1 − height, both sorted) to 1e-9. The table says "identical", "same but for ties" or
   "DIFFERENT", and the lines below it what differs. Where pairs tie, scipy may join them in another order
   than the program, and the levels after them differ: the program's merges are then replayed, each checked
   to join the two most similar clusters at their group average, which tells such a tree from a wrong one.
2. Opening and saving the large study (600 × 150, two rating variables, every participant rating every
   statement) against inflating its one archive entry and deflating the same bytes at the program's level
   (6) with Python's zlib. The program's times come from build/bench/tessaro_bench when there is one for
   every column shown (its own study of that size, and the ratio against zlib on the same entry in that
   run), else from the command-line tool: the opening as `info` less the tool's start-up, the saving as the
   time `analyze --save` takes beyond the same analysis without it. The table says which.
3. With --largest: the largest study the program takes (5,000 statements × 600 participants, one rating
   variable: two would pass the 10 million cells of the ratings table): time and peak memory of
   `analyze --json`, `analyze --save`, `info` on the analysed project and `chart` (bar chart, 2-D map), the
   JSON's size and writing speed, beside the goals. Each command is stopped after --timeout seconds
   (1,200 by default), and the table says so. Peak memory: each command's ru_maxrss (os.wait4), the
   command started by a small launcher process (a few MiB, the least a figure can show).

    bench/pipeline_vs_numpy.py                                   # sections 1 and 2
    bench/pipeline_vs_numpy.py --largest                         # and section 3 (minutes)
    bench/pipeline_vs_numpy.py --only 3                          # section 3 alone
    bench/pipeline_vs_numpy.py --baseline /path/to/older/tessaro-cli
    bench/pipeline_vs_numpy.py --quick                           # all three sections on tiny studies

Needs the command-line tool built (and build/bench/tessaro_bench for section 2's figures from the
benchmark) and Debian's python3-numpy and python3-scipy (scripts/setup-deps.sh --bench); hence
/usr/bin/python3. In sections 1 and 2 the generated projects hold a one-start, one-iteration statement map
and one split of the quality figures: those steps are not measured there and would only make the runs
longer. The machine's load is printed at the top and at the end: on a shared machine a figure is only as
good as the cores it got.
"""
import argparse
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
import zlib

try:
    import numpy as np
    import scipy.sparse
    from scipy.cluster.hierarchy import linkage
    from scipy.spatial.distance import squareform
except ImportError as error:
    sys.exit(f"{error}: install numpy and scipy with scripts/setup-deps.sh --bench")

# The shared generator beside this script; no bytecode left in the source tree.
sys.dont_write_bytecode = True
from generated_studies import generate_sorts, pile_pairs, write_project

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEED = 20261213
# The level of the program's archive writer (src/project/ZipEntry.cpp).
ZIP_LEVEL = 6
# What the program refuses beyond (src/project/StudyLimits.h).
MAX_PILE_PAIRS = 500_000_000
SIMILARITY_TOLERANCE = 1e-12
LEVEL_TOLERANCE = 1e-9
# Steps that are not measured in sections 1 and 2, cut to their least.
SHORT_OPTIONS = {"PointMap": {"Starts": 0, "MaxIterations": 1}, "Quality": {"Splits": 1}}
MIB = 1024 * 1024


def say(text):
    """Progress, on the error stream: the table comes at the end."""
    print(text, file=sys.stderr, flush=True)


# ---------------------------------------------------------------------------------------------------------
# Child processes


class ChildRun:
    def __init__(self, argv, seconds, peak_bytes, exit_code, timed_out, error_text):
        self.argv = argv
        self.seconds = seconds
        self.peak_bytes = peak_bytes
        self.exit_code = exit_code
        self.timed_out = timed_out
        self.error_text = error_text

    @property
    def ok(self):
        return not self.timed_out and self.exit_code == 0

    def failure(self, timeout):
        """What went wrong, in one line, or None."""
        if self.timed_out:
            return f"timed out after {timeout:g} s"
        if self.exit_code != 0:
            last = self.error_text.strip().splitlines()[-1:] or [""]
            return f"exit status {self.exit_code}: {last[0][:200]}"
        return None


# The kernel starts a process's peak memory (ru_maxrss) at the size of the process that forked it, and keeps
# it across exec: forked from this one, with numpy and scipy loaded and a large JSON read, every command would
# seem to take at least as much. So the commands are started by this small process, which times each one,
# waits for it with os.wait4 and answers with its figures, one JSON line per request. A command still running
# at its deadline is stopped with its process group (it leads one) while it is still unreaped, so that its id
# cannot be another process's.
LAUNCHER = r"""
import json, os, select, signal, sys, time

def wait_until(pid, timeout):
    try:
        descriptor = os.pidfd_open(pid)
    except (AttributeError, OSError):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None:
                return True
            time.sleep(0.001)
        return False
    try:
        return bool(select.select([descriptor], [], [], timeout)[0])
    finally:
        os.close(descriptor)

def run(request):
    files = [os.open(os.devnull, os.O_RDONLY),
             os.open(request["stdout"], os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
             os.open(request["stderr"], os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)]
    began = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        try:
            os.setsid()
            for target, descriptor in enumerate(files):
                os.dup2(descriptor, target)
            os.execv(request["argv"][0], request["argv"])
        except BaseException as error:
            os.write(2, f"cannot run {request['argv'][0]}: {error}\n".encode())
        os._exit(127)
    for descriptor in files:
        os.close(descriptor)
    try:
        ended = wait_until(pid, request["timeout"])
    except BaseException:
        os.killpg(pid, signal.SIGKILL)
        raise
    if not ended:
        os.killpg(pid, signal.SIGKILL)
    _, status, usage = os.wait4(pid, 0)
    return {"seconds": time.perf_counter() - began, "peak_bytes": usage.ru_maxrss * 1024,
            "exit_code": os.waitstatus_to_exitcode(status), "timed_out": not ended}

for line in sys.stdin:
    print(json.dumps(run(json.loads(line))), flush=True)
"""


class Launcher:
    def __init__(self, folder):
        self.folder = folder
        self.process = subprocess.Popen([sys.executable, "-S", "-c", LAUNCHER], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def close(self):
        self.process.stdin.close()
        self.process.wait()

    def run(self, argv, timeout, stdout_path=None):
        """Runs one command; its wall time, its own peak resident memory, its exit status. Stopped after
        `timeout` seconds."""
        errors = os.path.join(self.folder, "stderr.txt")
        request = {"argv": list(argv), "timeout": timeout, "stdout": stdout_path or os.devnull, "stderr": errors}
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            sys.exit("the launcher of the commands has stopped")
        figures = json.loads(answer)
        with open(errors, "rb") as f:
            error_text = f.read().decode("utf-8", "replace")
        return ChildRun(argv, figures["seconds"], figures["peak_bytes"], figures["exit_code"],
                        figures["timed_out"], error_text)


launcher = None  # the one Launcher, started by main()


def run_child(argv, timeout, stdout_path=None):
    return launcher.run(argv, timeout, stdout_path)


def timings_of(json_path):
    """timings_ms of an analysis JSON, read from its end (it is the last key) without parsing the rest."""
    with open(json_path, "rb") as f:
        f.seek(0, os.SEEK_END)
        f.seek(max(0, f.tell() - 65536))
        tail = f.read().decode("utf-8", "replace")
    at = tail.rfind('"timings_ms"')
    if at < 0:
        raise ValueError(f"{json_path}: no timings_ms")
    value, _ = json.JSONDecoder().raw_decode(tail, tail.index("{", at))
    return value


class Program:
    def __init__(self, column, cli, bench):
        self.column = column
        self.cli = cli
        self.bench = bench
        self.startup = None

    def measure_startup(self, repeats, timeout):
        """Median wall time of `tessaro-cli --help`: starting the process, Qt and leaving."""
        runs = [run_child([self.cli, "--help"], timeout) for _ in range(max(5, repeats))]
        self.startup = statistics.median(run.seconds for run in runs)


# ---------------------------------------------------------------------------------------------------------
# The table


class Goal:
    def __init__(self, text, met):
        self.text = text
        self.met = met


class Row:
    """One figure: the programs' values (a number in `unit`, or a text saying why there is none), and a
    reference number (their ratio is printed), a Goal (met or missed is printed), or nothing."""

    def __init__(self, label, unit, values, reference=None, note=""):
        self.label = label
        self.unit = unit
        self.values = values
        self.reference = reference
        self.note = note


def number(value, unit):
    if value is None:
        return "—"
    if isinstance(value, str):
        return value
    digits = 0 if abs(value) >= 1000 else 1 if abs(value) >= 10 else 2 if abs(value) >= 1 else 3
    return f"{value:,.{digits}f} {unit}".replace(",", " ")


def print_table(sections, columns):
    header = ["figure"] + columns + ["reference"] + [f"{c}/ref" for c in columns]
    lines = []
    for title, rows in sections:
        lines.append((title,))
        for row in rows:
            cells = [row.label] + [number(row.values.get(c), row.unit) for c in columns]
            if isinstance(row.reference, Goal):
                cells.append(row.reference.text)
                for c in columns:
                    value = row.values.get(c)
                    cells.append("—" if not isinstance(value, (int, float)) else
                                 "met" if row.reference.met(value) else "missed")
            elif row.reference is None:
                cells += [""] * (1 + len(columns))
            else:
                # One reference per column when each column's comes from a run of its own; the first shown.
                references = row.reference
                if not isinstance(references, dict):
                    references = dict.fromkeys(columns, references)
                cells.append(number(next(iter(references.values()), None), row.unit))
                for c in columns:
                    value, reference = row.values.get(c), references.get(c)
                    cells.append(f"{value / reference:.2f}"
                                 if isinstance(value, (int, float)) and reference else "—")
            if row.note:
                cells.append(row.note)
            lines.append(cells)
    widths = [max(len(line[i]) for line in lines + [header] if len(line) > 1 and i < len(line))
              for i in range(len(header))]

    def format_line(cells):
        body = [cells[0].ljust(widths[0])] + [cell.rjust(width) for cell, width in zip(cells[1:], widths[1:])]
        return "  ".join(body + list(cells[len(header):])).rstrip()

    print(format_line(header))
    for line in lines:
        print(line[0] if len(line) == 1 else format_line(line))


def print_load(when):
    one, five, fifteen = os.getloadavg()
    print(f"load average {when}: {one:.2f} {five:.2f} {fifteen:.2f} (1, 5, 15 min) on {os.cpu_count()} cores")


# ---------------------------------------------------------------------------------------------------------
# Section 1: "Exécuter" beside numpy and scipy


def incidence(statements, all_piles):
    """B: statements × piles, 1 where the pile holds the statement (every sort's piles side by side)."""
    piles = [np.asarray(pile, dtype=np.int64) for sort in all_piles for pile in sort]
    members = np.concatenate(piles) - 1
    columns = np.repeat(np.arange(len(piles)), [len(pile) for pile in piles])
    ones = np.ones(len(members), dtype=np.int32)
    return scipy.sparse.csr_matrix((ones, (members, columns)), shape=(statements, len(piles)))


def numpy_pipeline(statements, all_piles):
    """The co-occurrences, the similarities and the average-linkage tree, with the seconds of each step."""
    began = time.perf_counter()
    b = incidence(statements, all_piles)
    together = (b @ b.T).toarray()
    counted = time.perf_counter()
    placed = np.diag(together)
    either = placed[:, None] + placed[None, :] - together
    similarity = np.zeros(together.shape)
    np.divide(together, either, out=similarity, where=either != 0)
    np.fill_diagonal(similarity, 1.0)
    compared = time.perf_counter()
    distance = 1.0 - similarity
    np.fill_diagonal(distance, 0.0)
    tree = linkage(squareform(distance, checks=False), method="average")
    linked = time.perf_counter()
    steps = {"product": counted - began, "jaccard": compared - counted, "linkage": linked - compared}
    return together, similarity, tree, steps


def replay_merges(similarity, schedule, levels):
    """None when every merge of the program's schedule joins, at its level, the two clusters that are then the
    most similar (the group average, as average linkage defines it); else the first merge that does not.

    When pairs tie, the tree depends on which of them is taken first, and scipy takes them in another order
    than the program (which takes the pair found first, row by row): the levels that follow then differ too.
    Replaying the program's own merges tells such a difference from a wrong one."""
    n = len(similarity)
    current = np.array(similarity, dtype=float)
    np.fill_diagonal(current, -np.inf)
    size = np.ones(n)
    best_of_row = current.max(axis=1)
    for k, ((kept, absorbed), level) in enumerate(zip(schedule, levels), start=1):
        i, j = kept - 1, absorbed - 1
        if not (0 <= i < j < n) or size[i] == 0 or size[j] == 0:
            return f"merge {k} ({kept}, {absorbed}) joins no two clusters"
        if abs(current[i, j] - level) > LEVEL_TOLERANCE:
            return f"merge {k} ({kept}, {absorbed}) at {level:.17g}, their group average is {current[i, j]:.17g}"
        if best_of_row.max() - level > LEVEL_TOLERANCE:
            return f"merge {k} ({kept}, {absorbed}) at {level:.17g} while two clusters are at {best_of_row.max():.17g}"
        joined = (size[i] * current[i] + size[j] * current[j]) / (size[i] + size[j])
        before = np.maximum(current[:, i], current[:, j])
        size[i] += size[j]
        size[j] = 0
        joined[[i, j]] = -np.inf
        current[i, :] = current[:, i] = joined
        current[j, :] = current[:, j] = -np.inf
        # A row's best changes where it lay in one of the two columns; elsewhere only the joined one can raise it.
        stale = (best_of_row <= before) & (size > 0)
        stale[i] = True
        best_of_row = np.maximum(best_of_row, joined)
        best_of_row[j] = -np.inf
        best_of_row[stale] = current[stale].max(axis=1)
    return None


def compare_results(result, together, similarity, tree):
    """A word for the table ("identical", "same but for ties" or "DIFFERENT") and, when not identical, what
    differs between the program's JSON and numpy's and scipy's figures."""
    faults, ties = [], []
    cooccurrence = np.asarray(result["cooccurrence"], dtype=np.int64)
    if cooccurrence.shape != together.shape or not np.array_equal(cooccurrence, together):
        faults.append("co-occurrences differ")
    ours = np.asarray(result["similarity"], dtype=float)
    if ours.shape != similarity.shape:
        return "DIFFERENT", f"similarity is {ours.shape}, not {similarity.shape}"
    gap = np.abs(ours - similarity)
    if gap.max() > SIMILARITY_TOLERANCE:
        i, j = np.unravel_index(int(gap.argmax()), gap.shape)
        faults.append(f"similarity differs by up to {gap.max():.3g} (statements {i + 1}, {j + 1}; "
                      f"{int(np.count_nonzero(gap > SIMILARITY_TOLERANCE))} cells)")
    levels = np.asarray(result["merge_levels"], dtype=float)
    theirs = np.sort(1.0 - tree[:, 2])
    if levels.shape != theirs.shape:
        faults.append(f"{len(levels)} merge levels, scipy {len(theirs)}")
    else:
        gap = np.abs(np.sort(levels) - theirs)
        if gap.max(initial=0.0) > LEVEL_TOLERANCE:
            text = (f"{int(np.count_nonzero(gap > LEVEL_TOLERANCE))} of {len(levels)} merge levels differ "
                    f"from scipy's, by up to {gap.max():.3g}")
            wrong = replay_merges(similarity, result["merge_schedule"], levels)
            if wrong:
                faults.append(f"{text}: {wrong}")
            else:
                ties.append(f"{text}, from tied pairs joined in another order (each merge of the program "
                            f"checked: the most similar clusters, at their group average)")
    word = "DIFFERENT" if faults else "same but for ties" if ties else "identical"
    return word, "; ".join(faults + ties)


def section_run(args, programs, folder):
    rows = []
    notes = []
    for statements, sorts in args.run_sizes:
        size = f"{statements} × {sorts}"
        say(f"Exécuter {size}: generating the study")
        all_piles = generate_sorts(statements, sorts, SEED)
        path = os.path.join(folder, f"run-{statements}x{sorts}.tsp")
        write_project(path, statements, all_piles, SHORT_OPTIONS)

        say(f"Exécuter {size}: numpy/scipy")
        # The first call also loads what scipy loads on first use: its figures are the check's, not timed.
        together, similarity, tree, _ = numpy_pipeline(statements, all_piles)
        runs = [numpy_pipeline(statements, all_piles) for _ in range(args.repeats)]
        reference = statistics.median(sum(steps.values()) for *_, steps in runs) * 1000.0
        parts = {step: statistics.median(r[3][step] for r in runs) * 1000.0 for step in runs[0][3]}

        times = {program.column: [] for program in programs}
        values = {}
        checks = []
        # In turns, so that a change of the machine's load falls on every column.
        for k in range(args.repeats):
            for program in programs:
                if program.column in values:
                    continue
                say(f"Exécuter {size}: {program.column} ({k + 1}/{args.repeats})")
                output = os.path.join(folder, f"run-{program.column}.json")
                run = run_child([program.cli, "analyze", path, "--json", output], args.timeout)
                if not run.ok:
                    values[program.column] = "failed"
                    notes.append(f"{program.column}, Exécuter {size}: {run.failure(args.timeout)}")
                elif k == 0:
                    with open(output, "rb") as f:
                        result = json.load(f)
                    word, text = compare_results(result, together, similarity, tree)
                    checks.append(f"{program.column}: {word}")
                    if text:
                        notes.append(f"{program.column}, Exécuter {size}: {text}")
                    times[program.column].append(result["timings_ms"]["run"])
                    del result
                else:
                    times[program.column].append(timings_of(output)["run"])
                if os.path.exists(output):
                    os.remove(output)
        for program in programs:
            values.setdefault(program.column, statistics.median(times[program.column]))
        rows.append(Row(f"Exécuter {size}", "ms", values, reference, "; ".join(checks)))
        notes.append(f"numpy/scipy at {size}: product {parts['product']:.1f} ms, Jaccard {parts['jaccard']:.1f} "
                     f"ms, average linkage {parts['linkage']:.1f} ms")
    return rows, notes


# ---------------------------------------------------------------------------------------------------------
# Section 2: opening and saving beside zlib


def raw_entry(path):
    """The one archive entry of a project file: its name, its deflated bytes as stored, its text."""
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        if len(infos) != 1 or infos[0].compress_type != zipfile.ZIP_DEFLATED:
            raise ValueError(f"{path}: not one deflated entry")
        info = infos[0]
        text = archive.read(info)
    with open(path, "rb") as f:
        f.seek(info.header_offset)
        local = f.read(30)
        name_length, extra_length = struct.unpack("<HH", local[26:30])
        f.seek(info.header_offset + 30 + name_length + extra_length)
        packed = f.read(info.compress_size)
    return info.filename, packed, text


def zlib_times(packed, text, repeats):
    """Median milliseconds of inflating the stored entry and of deflating its text at the program's level,
    in this process."""
    inflate, deflate = [], []
    for _ in range(max(5, repeats)):
        began = time.perf_counter()
        unpacked = zlib.decompress(packed, -zlib.MAX_WBITS)
        inflate.append(time.perf_counter() - began)
        if unpacked != text:
            raise ValueError("the entry inflates to other bytes than the archive reader's")
        began = time.perf_counter()
        packer = zlib.compressobj(ZIP_LEVEL, zlib.DEFLATED, -zlib.MAX_WBITS)
        packer.compress(text)
        packer.flush()
        deflate.append(time.perf_counter() - began)
    return statistics.median(inflate) * 1000.0, statistics.median(deflate) * 1000.0


BENCH_STEPS = ("OpenProject", "OpenProjectWithAnalysis", "SaveProject", "ZlibInflateEntry", "ZlibDeflateEntry")


def bench_figures(program, statements, participants, args, folder):
    """Median milliseconds of the benchmark's opening, saving and zlib steps at that size, and the entry's
    size it reports; or a text saying why there are none."""
    size = f"statements:{statements}/participants:{participants}"
    pattern = (f"^BM_(OpenProject|OpenProjectWithAnalysis|SaveProject|ZlibInflateEntry)/{size}$"
               f"|^BM_ZlibDeflateEntry/{size}/level:{ZIP_LEVEL}$")
    output = os.path.join(folder, f"bench-{program.column}.json")
    run = run_child([program.bench, f"--benchmark_filter={pattern}", "--benchmark_format=json",
                     f"--benchmark_repetitions={args.repeats}", "--benchmark_report_aggregates_only=true"],
                    args.timeout, output)
    if not run.ok:
        return run.failure(args.timeout)
    with open(output) as f:
        report = json.load(f)
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}
    figures = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        step = entry["run_name"].split("/")[0][len("BM_"):]
        figures[step] = entry["real_time"] * scale[entry["time_unit"]]
        if "entry_MB" in entry:
            figures["entry_MB"] = entry["entry_MB"]
    missing = [step for step in BENCH_STEPS if step not in figures]
    return figures if not missing else f"{program.bench} reports no {', '.join(missing)} at {size}"


def residual(run, json_path, startup):
    """Seconds of an analyze run beyond its steps and the start-up: writing its outputs and leaving."""
    return run.seconds - sum(timings_of(json_path).values()) / 1000.0 - startup


def cli_figures(program, generated, analysed, args, folder):
    """Milliseconds of opening (info less the start-up, and analyze's own load step) and of saving (what
    analyze --save takes beyond the same analysis without it: the start-up falls out); or a text saying why
    there are none."""
    opening, loads, plain, saving = [], [], [], []
    output = os.path.join(folder, f"open-save-{program.column}.json")
    saved = os.path.join(folder, f"open-save-{program.column}.tsp")
    for k in range(args.repeats):
        say(f"opening and saving: {program.column} ({k + 1}/{args.repeats})")
        # Each opening less a start-up taken just before it: the start-up alone varies by tens of milliseconds
        # on a loaded machine.
        started = run_child([program.cli, "--help"], args.timeout)
        run = run_child([program.cli, "info", analysed], args.timeout)
        if not run.ok:
            return f"info: {run.failure(args.timeout)}"
        opening.append(run.seconds - started.seconds)
        # Taken in turns, so that a change of the machine's load falls on both.
        for with_save, into in ((False, plain), (True, saving)):
            argv = [program.cli, "analyze", generated, "--json", output] + (["--save", saved] if with_save else [])
            run = run_child(argv, args.timeout)
            if not run.ok:
                return f"analyze: {run.failure(args.timeout)}"
            into.append(residual(run, output, 0.0))
            loads.append(timings_of(output)["load"] / 1000.0)
    return {"info": statistics.median(opening) * 1000.0, "load": statistics.median(loads) * 1000.0,
            "save": (statistics.median(saving) - statistics.median(plain)) * 1000.0}


def section_open_save(args, programs, folder):
    statements, participants = args.file_size
    size = f"{statements} × {participants}"
    say(f"opening and saving {size}: generating the study")
    all_piles = generate_sorts(statements, participants, SEED)
    generated = os.path.join(folder, f"file-{statements}x{participants}.tsp")
    write_project(generated, statements, all_piles, SHORT_OPTIONS, ("Importance", "Faisabilité"))
    # The study as the program saves it after a session: with its cluster table and adjusted table.
    analysed = os.path.join(folder, f"file-{statements}x{participants}-analysed.tsp")
    run = run_child([programs[0].cli, "analyze", generated, "--save", analysed], args.timeout)
    if not run.ok:
        return [], [f"{programs[0].column}, analyze --save {size}: {run.failure(args.timeout)}"]
    _, packed, text = raw_entry(analysed)
    inflate, deflate = zlib_times(packed, text, args.repeats)
    python_zlib = (f"Python's zlib on the entry the program saved for the generated {size} study "
                   f"({len(text) / 1e6:.3f} MB, {len(packed) / 1e6:.3f} MB packed): inflate {inflate:.2f} ms, "
                   f"deflate at level {ZIP_LEVEL} {deflate:.2f} ms")

    method = args.open_save
    if method == "auto":
        method = "bench" if all(p.bench and os.access(p.bench, os.X_OK) for p in programs) else "cli"
    notes = []
    if method == "bench":
        figures = {}
        for program in programs:
            say(f"opening and saving {size}: {os.path.basename(program.bench)} ({program.column})")
            figures[program.column] = bench_figures(program, statements, participants, args, folder)
        good = {c: f for c, f in figures.items() if isinstance(f, dict)}
        notes += [f"{c}: {f}" for c, f in figures.items() if not isinstance(f, dict)]
        inflate_ref = {c: f["ZlibInflateEntry"] for c, f in good.items()}
        deflate_ref = {c: f["ZlibDeflateEntry"] for c, f in good.items()}

        def values(step):
            return {c: f[step] if isinstance(f, dict) else "failed" for c, f in figures.items()}

        rows = [Row(f"opening {size}: reading the file", "ms", values("OpenProject"), inflate_ref,
                    "BM_OpenProject; ref: zlib inflating the entry, same run"),
                Row(f"opening {size} as the window does", "ms", values("OpenProjectWithAnalysis"), inflate_ref,
                    "BM_OpenProjectWithAnalysis: + similarities, adjusted table, rating checks"),
                Row(f"saving {size}", "ms", values("SaveProject"), deflate_ref,
                    f"BM_SaveProject; ref: zlib deflating the entry at level {ZIP_LEVEL}, same run")]
        if len(good) > 1:
            notes.append("each column's ratios are to the zlib figures of its own benchmark run; the reference "
                         f"shown is {next(iter(good))}'s")
        notes.append("opening and saving: the program's figures and their zlib references from "
                     + ", ".join(f"{p.bench} ({p.column})" for p in programs)
                     + f", median of {args.repeats} repetitions, on the benchmark's own {size} study")
        for c, f in good.items():
            notes.append(f"{c}: the benchmark's entry {f['entry_MB']:.3f} MB; its zlib alone: inflate "
                         f"{f['ZlibInflateEntry']:.2f} ms, deflate {f['ZlibDeflateEntry']:.2f} ms")
        notes.append(python_zlib)
    else:
        figures = {p.column: cli_figures(p, generated, analysed, args, folder) for p in programs}
        notes += [f"{c}: {f}" for c, f in figures.items() if not isinstance(f, dict)]

        def values(step):
            return {c: f[step] if isinstance(f, dict) else "failed" for c, f in figures.items()}

        rows = [Row(f"opening {size}: info − start-up", "ms", values("info"), inflate,
                    "reading, similarities, adjusted table, rating checks; ref: Python's zlib inflating the entry"),
                Row(f"opening {size}: analyze's load step", "ms", values("load"), inflate, "timings_ms.load"),
                Row(f"saving {size}", "ms", values("save"), deflate,
                    f"analyze --save less analyze, beyond their steps; ref: Python's zlib at level {ZIP_LEVEL}")]
        notes.append(f"opening and saving: timed through the command-line tool (median of {args.repeats}), on "
                     f"the generated {size} study as {programs[0].column} saved it; the start-up (--help) is "
                     f"taken just before each info. Figures of a few milliseconds are within the start-up's "
                     f"spread, and may come out below 0")
        notes.append(python_zlib)
    return rows, notes


# ---------------------------------------------------------------------------------------------------------
# Section 3: the largest study


def json_seconds(run, json_path, startup):
    """The JSON's writing time, and how it was found: the JSON step's own time when timings_ms has one, else
    the command's time beyond its steps and the start-up."""
    timings = timings_of(json_path)
    steps = [step for step in timings if "json" in step.lower()]
    if steps:
        return sum(timings[step] for step in steps) / 1000.0, f"timings_ms.{'+'.join(steps)}"
    return residual(run, json_path, startup), "the command less its steps and the start-up"


def section_largest(args, programs, folder):
    statements, participants = args.largest_size
    size = f"{statements} × {participants}"
    themes = max(12, statements // 125)
    say(f"largest study {size}: generating it ({themes} themes)")
    all_piles = generate_sorts(statements, participants, SEED, themes)
    pairs = pile_pairs(all_piles)
    generated = os.path.join(folder, f"largest-{statements}x{participants}.tsp")
    write_project(generated, statements, all_piles, {})
    del all_piles
    notes = [f"largest study {size}: {themes} themes, one rating variable, {pairs:,} pile pairs "
             f"(the program takes {MAX_PILE_PAIRS:,}); each command stopped after "
             f"{args.timeout:g} s"]
    if pairs > MAX_PILE_PAIRS:
        notes.append("the generated piles are beyond the program's limit: it will refuse the study")

    under_1gib = Goal("< 1,024 MiB", lambda value: value < 1024)
    measured = {name: {} for name in ("json_time", "json_peak", "json_size", "json_speed", "save_time",
                                      "save_peak", "info_time", "info_peak", "bar_time", "bar_peak",
                                      "map_time", "map_peak")}
    how_json = set()

    def record(program, key, run, value=None):
        """The command's time (or `value`) and peak memory under `key`; False, and why in the notes, when it
        failed."""
        failure = run.failure(args.timeout)
        if failure:
            measured[f"{key}_time"][program.column] = failure if run.timed_out else "failed"
            measured[f"{key}_peak"][program.column] = "—"
            options = [a if a.startswith("-") else os.path.basename(a) for a in run.argv[3:]]
            notes.append(f"{program.column}, {run.argv[1]} {' '.join(options)}: {failure}")
            return False
        measured[f"{key}_time"][program.column] = value if value is not None else run.seconds
        measured[f"{key}_peak"][program.column] = run.peak_bytes / MIB
        return True

    for program in programs:
        if program.startup is None:
            program.measure_startup(args.repeats, args.timeout)
        output = os.path.join(folder, f"largest-{program.column}.json")
        say(f"largest study {size}: {program.column} analyze --json")
        run = run_child([program.cli, "analyze", generated, "--json", output], args.timeout)
        if record(program, "json", run):
            megabytes = os.path.getsize(output) / 1e6
            seconds, how = json_seconds(run, output, program.startup)
            how_json.add(how)
            measured["json_size"][program.column] = megabytes
            measured["json_speed"][program.column] = megabytes / seconds if seconds > 0 else "—"
        if os.path.exists(output):
            os.remove(output)

        analysed = os.path.join(folder, f"largest-{program.column}-analysed.tsp")
        say(f"largest study {size}: {program.column} analyze --save")
        if not record(program, "save", run_child([program.cli, "analyze", generated, "--save", analysed],
                                                 args.timeout)):
            continue
        say(f"largest study {size}: {program.column} info")
        run = run_child([program.cli, "info", analysed], args.timeout)
        record(program, "info", run, run.seconds - program.startup)
        for key, chart in (("bar", "bar"), ("map", "map2d")):
            say(f"largest study {size}: {program.column} chart {chart}")
            picture = os.path.join(folder, f"largest-{program.column}-{chart}.png")
            run = run_child([program.cli, "chart", analysed, "--chart", chart, "--output", picture], args.timeout)
            record(program, key, run, run.seconds - program.startup)

    rows = [Row(f"{size} analyze --json: time", "s", measured["json_time"]),
            Row("  peak memory", "MiB", measured["json_peak"], under_1gib),
            Row("  JSON size", "MB", measured["json_size"]),
            Row("  JSON writing", "MB/s", measured["json_speed"], Goal("≥ 100 MB/s", lambda v: v >= 100),
                "; ".join(sorted(how_json))),
            Row(f"{size} analyze --save: time", "s", measured["save_time"]),
            Row("  peak memory", "MiB", measured["save_peak"], under_1gib),
            Row("opening the analysed study (info)", "s", measured["info_time"], Goal("< 2 s", lambda v: v < 2),
                "the command less its start-up"),
            Row("  peak memory", "MiB", measured["info_peak"], under_1gib),
            Row("bar chart (chart --chart bar)", "s", measured["bar_time"], Goal("< 1 s", lambda v: v < 1),
                "opening the file included, start-up not"),
            Row("  peak memory", "MiB", measured["bar_peak"], under_1gib),
            Row("2-D map (chart --chart map2d)", "s", measured["map_time"], Goal("< 1 s", lambda v: v < 1),
                "opening the file included, start-up not"),
            Row("  peak memory", "MiB", measured["map_peak"], under_1gib)]
    return rows, notes


# ---------------------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "src", "cli", "tessaro-cli"),
                        help="the program measured (the column \"after\" when --baseline is given)")
    parser.add_argument("--baseline", metavar="CLI", help="another build of tessaro-cli, in the column \"before\"")
    parser.add_argument("--bench", default=os.path.join(ROOT, "build", "bench", "tessaro_bench"),
                        help="the benchmark that times opening and saving for --cli")
    parser.add_argument("--baseline-bench", metavar="BENCH", help="the same benchmark built with --baseline")
    parser.add_argument("--open-save", choices=("auto", "bench", "cli"), default="auto",
                        help="where section 2's figures come from: the benchmark when there is one for every "
                             "column (auto), or the command-line tool")
    parser.add_argument("--largest", action="store_true", help="also section 3, the largest study (minutes)")
    parser.add_argument("--only", metavar="SECTIONS", help="these sections alone, as in 1,2 or 3")
    parser.add_argument("--quick", action="store_true", help="every section on tiny studies, to check the script")
    parser.add_argument("--repeats", type=int, default=3, help="runs of each timed figure (the median is shown)")
    parser.add_argument("--timeout", type=float, help="seconds before a command is stopped (1200; --quick 120)")
    parser.add_argument("--keep", metavar="DIR", help="leave the generated files in DIR")
    args = parser.parse_args()

    if args.only:
        sections = {part.strip() for part in args.only.split(",")}
        if not sections <= {"1", "2", "3"}:
            parser.error("--only takes section numbers among 1, 2 and 3")
    else:
        sections = {"1", "2"} | ({"3"} if args.largest or args.quick else set())
    if args.timeout is None:
        args.timeout = 120.0 if args.quick else 1200.0
    args.repeats = max(1, args.repeats)
    args.run_sizes = [(60, 10), (200, 6)] if args.quick else [(600, 100), (2000, 30)]
    # The quick size is the benchmark's small study, so that its figures exist there too.
    args.file_size = (40, 15) if args.quick else (600, 150)
    args.largest_size = (300, 40) if args.quick else (5000, 600)

    programs = [Program("after" if args.baseline else "tessaro", args.cli, args.bench)]
    if args.baseline:
        programs.append(Program("before", args.baseline, args.baseline_bench))
    for program in programs:
        # The launcher runs a path as it is: a bare name is looked up on the PATH here.
        given = program.cli
        program.cli = os.path.abspath(given) if os.sep in given else shutil.which(given) or ""
        if not os.access(program.cli, os.X_OK):
            sys.exit(f"{given}: not found; build it (cmake --build build --target tessaro-cli) or give "
                     f"--cli/--baseline")
    if args.open_save == "bench" and "2" in sections:
        for program in programs:
            if not program.bench or not os.access(program.bench, os.X_OK):
                sys.exit(f"--open-save bench: no benchmark for {program.column} (--bench, --baseline-bench)")

    folder = args.keep or tempfile.mkdtemp(prefix="pipeline-bench-")
    os.makedirs(folder, exist_ok=True)
    global launcher
    launcher = Launcher(folder)
    columns = [program.column for program in programs]
    for program in programs:
        print(f"{program.column}: {program.cli}")
    print_load("at the start")
    table, notes = [], []
    try:
        for key, title, section in (("1", "Exécuter (ms) beside numpy/scipy", section_run),
                                    ("2", "opening and saving (ms) beside zlib", section_open_save),
                                    ("3", "the largest study", section_largest)):
            if key in sections:
                rows, section_notes = section(args, programs, folder)
                table.append((f"{key}. {title}", rows))
                notes += section_notes
    finally:
        launcher.close()
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)
    print()
    print_table(table, columns)
    if notes:
        print()
        for note in notes:
            print(note)
    print()
    print_load("at the end")


if __name__ == "__main__":
    main()
