"""Studies generated from a fixed seed and written as project files, for the scripts that run `tessaro-cli`
on them beside numpy, scipy or scikit-learn.

A study: N statements that belong to themes, sorted by P participants into piles that mostly follow the
themes (see generate_sorts), and every participant rating every statement from 1 to 5 on each rating variable.
"""
import random
import zipfile

THEMES = 12


def generate_sorts(statements, sorts, seed, themes=THEMES):
    """Piles (lists of statement numbers from 1) per participant: statements belong to themes; each
    participant may merge two themes and split another, and puts some statements elsewhere.

    The piles are about statements / themes long; the program counts k² pairs for a pile of k statements and
    takes at most 500 million in all, so a study of thousands of statements needs more themes."""
    rng = random.Random(seed)
    theme_of = [rng.randrange(themes) for _ in range(statements)]
    all_piles = []
    for _ in range(sorts):
        merged = rng.sample(range(themes), 2) if rng.random() < 0.5 else None
        split = rng.randrange(themes) if rng.random() < 0.5 else None
        stray = rng.uniform(0.05, 0.25)
        piles = {}
        for s in range(statements):
            pile = theme_of[s]
            if merged and pile == merged[1]:
                pile = merged[0]
            if rng.random() < stray:
                pile = rng.randrange(themes)
            if split is not None and pile == split and rng.random() < 0.5:
                # A pile of its own, numbered above every theme.
                pile = themes + pile
            piles.setdefault(pile, []).append(s + 1)
        all_piles.append(list(piles.values()))
    return all_piles


def pile_pairs(all_piles):
    """The pairs the program counts for these sorts (k² for a pile of k) and refuses above 500 million."""
    return sum(len(pile) ** 2 for piles in all_piles for pile in piles)


def project_text(statements, all_piles, options, variables=("Importance",)):
    """The text of the project's one archive entry, as the program saves one: cp1252, sections in brackets,
    CR LF, piles separated by ÿ. `options` maps a section of the options file ("PointMap", "Quality") to its
    keys and values; the rating range comes first. Every participant rates every statement on each of the
    `variables` (one draw a rating, in the order participant, statement, variable)."""
    lines = ["[STATEMENTS]"] + [f"Énoncé numéro {s}" for s in range(1, statements + 1)]
    lines += ["[PARTICIPANTS]", "No.\tNom\tGroupe"]
    lines += [f"{p}\tParticipant {p}\tGroupe {p % 3 + 1}" for p in range(1, len(all_piles) + 1)]
    lines.append("[SORTING]")
    for p, piles in enumerate(all_piles, start=1):
        lines.append(f"Participant {p}\t" + "\xff".join(" ".join(map(str, pile)) for pile in piles))
    lines += ["[RATING]", f"{len(variables)}\t" + "\t".join(variables)]
    rng = random.Random(7)
    for p in range(1, len(all_piles) + 1):
        for s in range(1, statements + 1):
            lines.append(f"{p}\t{s}\t" + "\t".join(str(rng.randint(1, 5)) for _ in variables))
    lines += ["[OPTIONS]", "^[VARIABLES]", "Minimum=1", "Maximum=5"]
    for section, values in options.items():
        lines.append(f"^[{section}]")
        lines += [f"{key}={value}" for key, value in values.items()]
    lines.append("[END]")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def write_project(path, statements, all_piles, options, variables=("Importance",)):
    """The project file: a zip holding the text above as its one Deflate entry, TS.Data."""
    text = project_text(statements, all_piles, options, variables)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("TS.Data", text)
