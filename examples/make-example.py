#!/usr/bin/env python3
"""Writes examples/centre-de-sante.tsp: a fictitious study of 60 statements on improving a community
health centre, 20 participants with two grouping variables, their sorts and their ratings on two variables.

The numbers come from a fixed seed, so running the script again gives the same file:

    python3 examples/make-example.py
"""
import os
import random
import zipfile

THEMES = {
    "Communication": [
        "Améliorer la communication entre les équipes",
        "Tenir une courte réunion d'équipe chaque semaine",
        "Partager les comptes rendus avec tout le personnel",
        "Tenir l'intranet à jour",
        "Clarifier qui fait quoi dans chaque service",
        "Informer les familles des changements qui les touchent",
        "Afficher les décisions de la direction",
        "Créer une boîte à suggestions",
        "Expliquer les raisons des nouvelles règles",
        "Donner des nouvelles des projets en cours",
    ],
    "Formation": [
        "Former les nouveaux employés dès l'embauche",
        "Offrir des formations continues sur les heures de travail",
        "Créer un programme de mentorat",
        "Reconnaître les compétences acquises ailleurs",
        "Financer la participation aux congrès",
        "Former les cadres à la gestion du changement",
        "Offrir des ateliers sur les nouveaux outils informatiques",
        "Prévoir du temps pour l'apprentissage en équipe",
        "Former le personnel à l'accueil des personnes immigrantes",
        "Évaluer les formations après coup",
    ],
    "Accès": [
        "Réduire les délais d'attente",
        "Ouvrir le soir et la fin de semaine",
        "Offrir la prise de rendez-vous en ligne",
        "Ajouter des places de stationnement",
        "Rendre tous les locaux accessibles en fauteuil roulant",
        "Offrir des services d'interprète",
        "Rappeler les rendez-vous par message texte",
        "Ouvrir un point de service dans le quartier nord",
        "Simplifier l'inscription des nouveaux patients",
        "Offrir des consultations par vidéo",
    ],
    "Bien-être": [
        "Offrir du soutien psychologique au personnel",
        "Reconnaître le travail accompli",
        "Aménager une vraie salle de repos",
        "Réduire les heures supplémentaires",
        "Favoriser la conciliation travail-famille",
        "Souligner les années de service",
        "Offrir des horaires flexibles",
        "Prévenir les blessures au travail",
        "Organiser des activités sociales",
        "Respecter les pauses",
    ],
    "Qualité": [
        "Mesurer la satisfaction des patients",
        "Suivre des indicateurs de qualité",
        "Uniformiser les protocoles de soins",
        "Analyser les incidents chaque mois",
        "Publier les résultats de qualité",
        "Inviter des patients dans les comités",
        "Vérifier la tenue des dossiers",
        "Réduire les erreurs de médication",
        "Faire le suivi des plaintes rapidement",
        "Comparer nos résultats à ceux d'autres centres",
    ],
    "Administration": [
        "Simplifier les formulaires",
        "Informatiser tous les dossiers",
        "Réduire la paperasse des cliniciens",
        "Revoir le budget chaque trimestre",
        "Regrouper les achats",
        "Moderniser le système téléphonique",
        "Remplacer le matériel désuet",
        "Planifier les remplacements à l'avance",
        "Réduire le nombre de signatures requises",
        "Rendre les horaires disponibles en ligne",
    ],
}

PARTICIPANTS = [
    ("Hélène Tremblay", "Direction", "Site A"), ("François Gagnon", "Soins", "Site A"),
    ("Zoé Roy", "Soins", "Site B"), ("Marc Côté", "Administration", "Site A"),
    ("Amélie Bouchard", "Soins", "Site A"), ("Benoît Gauthier", "Administration", "Site B"),
    ("Chantal Morin", "Soins", "Site B"), ("Denis Lavoie", "Direction", "Site B"),
    ("Élodie Fortin", "Soins", "Site A"), ("Gaston Gagné", "Administration", "Site A"),
    ("Inès Ouellet", "Soins", "Site B"), ("Jérôme Pelletier", "Soins", "Site A"),
    ("Karine Bélanger", "Administration", "Site B"), ("Louis Lévesque", "Direction", "Site A"),
    ("Maude Bergeron", "Soins", "Site B"), ("Nathalie Leblanc", "Soins", "Site A"),
    ("Olivier Paquette", "Administration", "Site A"), ("Patricia Girard", "Soins", "Site B"),
    ("Rémi Simard", "Direction", "Site B"), ("Sophie Boucher", "Soins", "Site A"),
]

# How important and how feasible each theme seems, on average, to the participants.
IMPORTANCE = [4.2, 3.7, 4.5, 4.0, 3.6, 2.9]
FEASIBILITY = [4.0, 3.1, 2.5, 3.4, 3.3, 3.8]


def main():
    rng = random.Random(20261213)
    statements, theme_of = [], []
    for t, items in enumerate(THEMES.values()):
        for text in items:
            statements.append(text)
            theme_of.append(t)
    n = len(statements)

    lines = ["[STATEMENTS]"] + statements
    lines += ["[PARTICIPANTS]", "No.\tNom\tService\tSite"]
    for i, (name, service, site) in enumerate(PARTICIPANTS, start=1):
        lines.append(f"{i}\t{name}\t{service}\t{site}")

    lines.append("[SORTING]")
    for name, _, _ in PARTICIPANTS:
        # Each participant sees the themes a little differently: two may merge, one may split in two, and a
        # few statements land elsewhere.
        merged = rng.sample(range(len(THEMES)), 2) if rng.random() < 0.4 else None
        split = rng.randrange(len(THEMES)) if rng.random() < 0.5 else None
        piles = {}
        for s in range(n):
            pile = theme_of[s]
            if merged and pile == merged[1]:
                pile = merged[0]
            if rng.random() < 0.1:
                pile = rng.randrange(len(THEMES))
            if split is not None and pile == split and rng.random() < 0.5:
                pile = 100 + pile
            piles.setdefault(pile, []).append(s + 1)
        lines.append(name + "\t" + "\xff".join(" ".join(map(str, p)) for p in piles.values()))

    lines += ["[RATING]", "2\tImportance\tFaisabilité"]
    for p in range(1, len(PARTICIPANTS) + 1):
        for s in range(n):
            t = theme_of[s]
            importance = min(5, max(1, round(rng.gauss(IMPORTANCE[t], 0.9))))
            feasibility = min(5, max(1, round(rng.gauss(FEASIBILITY[t], 0.9))))
            lines.append(f"{p}\t{s + 1}\t{importance}\t{feasibility}")
    lines += ["[OPTIONS]", "^[VARIABLES]", "Minimum=1", "Maximum=5", "[END]"]

    text = ("\r\n".join(lines) + "\r\n").encode("cp1252")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "centre-de-sante.tsp")
    entry = zipfile.ZipInfo("TS.Data", date_time=(2026, 12, 13, 0, 0, 0))  # fixed: same bytes every run
    entry.compress_type = zipfile.ZIP_DEFLATED
    with zipfile.ZipFile(out, "w") as archive:
        archive.writestr(entry, text)
    print(out)


if __name__ == "__main__":
    main()
