#!/usr/bin/env python3
"""Accuracy of the suite's two almanacs against an independent ephemeris.

Runs each almanac's probe (one body and instant a line): the series of the
sight-reduction program (tools/almanac_probe) and the precise almanac of the
fix program (precise_probe), over instants spread across 1900-2100. The
precise almanac is compared at equal TT (its probe gives its TT - UT1, and
PyEphem is taken at the UT its own model gives that TT at), every body over
the whole span; the series at equal UT, its Moon across 1975-2023 only
(outside those years PyEphem's own model of TT - UT1 drifts from the
observed one: the Moon moves 0.5" a second). Planets within 1 degree of the
Sun, hidden by it, are left out. Their Greenwich hour angles, declinations and
the Moon's horizontal parallax are compared with PyEphem's apparent
geocentric places (the reduction of fix/almanac/precise/tests/system_ephem.py, which
the precise almanac's own oracle test uses too). Also compares the series
program's dip and refraction with the standard formulae (Bennett's
refraction, dip 1.76' sqrt(h in m)).

Study (the default): writes docs/accuracy.json, docs/accuracy-by-year.png
(the series), docs/accuracy-precise-by-year.png, docs/refraction.png and the
figures of docs/accuracy.md, and prints those figures.
--check: a small fixed sample, no plots; fails when any body's largest error
exceeds the maximum stated for its almanac in docs/accuracy-limits.json (the
figures of docs/accuracy.md, rounded up), or its 95th percentile exceeds the one recorded there
for this sample, or a precise figure reaches 0.1', or when docs/accuracy.md
does not show the figures of docs/accuracy.json.
--write-limits: after the study, writes those limits from its figures.

Errors are in minutes of arc: a minute of arc is a nautical mile of position.
The hour-angle error is taken times the cosine of the declination, so that it
too is a distance on the sky.
"""

import argparse
import datetime as dt
import json
import math
import os
import random
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "fix", "almanac", "precise", "tests"))
from system_ephem import Reference, bennett_min, ephem, sky_errors  # noqa: E402

DEFAULT_OUT_DIR = os.path.join(ROOT, "docs")
# Each almanac: its probe in the release build, what docs/accuracy.md calls it,
# the step its stated maximum and recorded 95th percentile are rounded up
# to, and how far the guard's sample may go beyond them (fraction, minutes).
ALMANACS = {
    "series": {
        "probe": os.path.join("build", "release", "bin", "almanac_probe"),
        "title": "Series",
        "steps": (0.1, 0.01),
        "margins": {"maximum_error_minutes": (0.05, 0.05), "guard_sample_p95_minutes": (0.03, 0.03)},
        "digits": 2,
    },
    "precise": {
        "probe": os.path.join("build", "release", "bin", "precise_probe"),
        "title": "Precise",
        "steps": (0.01, 0.001),
        "margins": {"maximum_error_minutes": (0.05, 0.005), "guard_sample_p95_minutes": (0.03, 0.003)},
        "digits": 3,
    },
}
# The precise almanac's promise: every body within this of the reference.
PRECISE_PROMISE_MINUTES = 0.1
FIRST_YEAR, LAST_YEAR = 1900, 2100
# The series' Moon is compared at equal UT, so only where PyEphem's model of
# TT - UT1 holds; the precise almanac is compared at equal TT over the whole
# span.
MOON_FIRST_YEAR, MOON_LAST_YEAR = 1975, 2023
STUDY_INSTANTS, STUDY_SEED = 2400, 1980
CHECK_INSTANTS, CHECK_SEED = 300, 2050

SOLAR_SYSTEM = ("sun", "moon", "venus", "mars", "jupiter", "saturn")
# The instant each series counts from, as a year: the mean elements run from
# J2000.0; the star places are for 0.69 Julian centuries after J1900.0.
SERIES_EPOCH = 2000.0
STAR_EPOCH = 1900.0 + 69.0


def series_epoch(body):
    return STAR_EPOCH if is_star(body) else SERIES_EPOCH


def is_star(body):
    return body not in SOLAR_SYSTEM and body != "aries"


def body_key(probe_name):
    """One key per body whatever the probe's spelling: the Sun, Moon, planets
    and Aries in lower case, the stars as the suite spells them."""
    return probe_name.lower() if probe_name.lower() in SOLAR_SYSTEM + ("aries",) else probe_name.upper()


def display_name(body):
    return body if is_star(body) else body.capitalize()


# --- instants -----------------------------------------------------------------


def span_of(body, almanac="series"):
    if body == "moon" and almanac == "series":
        return (MOON_FIRST_YEAR, MOON_LAST_YEAR)
    return (FIRST_YEAR, LAST_YEAR)


def sample_instants(span, count, seed):
    """`count` instants to the whole second, one in each of `count` equal
    slices of the years `span` (first to last, whole years), at a random
    place in its slice."""
    rng = random.Random(seed)
    start = dt.datetime(span[0], 1, 1)
    length = (dt.datetime(span[1] + 1, 1, 1) - start).total_seconds()
    return [start + dt.timedelta(seconds=int((i + rng.random()) * length / count)) for i in range(count)]


def decimal_year(t):
    begin = dt.datetime(t.year, 1, 1)
    return t.year + (t - begin).total_seconds() / (dt.datetime(t.year + 1, 1, 1) - begin).total_seconds()


# --- the probes ---------------------------------------------------------------


def run_probe(probe, lines):
    done = subprocess.run([probe], input="\n".join(lines) + "\n", capture_output=True, text=True, check=False)
    answers = done.stdout.splitlines()
    if len(answers) != len(lines):
        sys.exit(f"the probe answered {len(answers)} of {len(lines)} lines: {done.stderr.strip()}")
    for line, reply in zip(lines, answers):
        if reply.startswith("error"):
            sys.exit(f"the probe refused '{line}': {reply}")
    return answers


def probe_bodies(probe):
    done = subprocess.run([probe, "--list"], capture_output=True, text=True, check=True)
    return [name for name in done.stdout.splitlines() if name]


def number_or_none(text):
    return None if text == "-" else float(text)


# --- errors -------------------------------------------------------------------


SUN_HIDES_DEG = 1.0


def behind_the_sun(body, t):
    """A planet within 1 degree of the Sun's centre: lost in its glare, or
    behind its disc, where the two ephemerides' light deflection (which
    grows without bound toward the Sun's centre) part by seconds of arc."""
    if body not in ("venus", "mars", "jupiter", "saturn"):
        return False
    date = ephem.Date(t)
    planet, sun = SOLAR_PLANETS[body](date), ephem.Sun(date)
    return math.degrees(ephem.separation(planet, sun)) < SUN_HIDES_DEG


SOLAR_PLANETS = {"venus": ephem.Venus, "mars": ephem.Mars, "jupiter": ephem.Jupiter, "saturn": ephem.Saturn}


class Measurement:
    """The errors of the almanacs over one sample: for each almanac, per
    body, per instant (year, GHA cos dec, dec, on the sky, HP) in minutes of
    arc, signed almanac - reference (None where not defined). The reference
    places are computed once for both almanacs."""

    def __init__(self, probes, count, seed):
        self.instants = {span: sample_instants(span, count, seed) for span in
                         (span_of("sun"), span_of("moon"))}
        self._reference = Reference()
        self._places = {}
        self.tables = {almanac: self._measure(probe, almanac) for almanac, probe in probes.items()}

    def _reference_place(self, body, t, delta_t=None):
        key = (body, t, delta_t)
        if key not in self._places:
            self._places[key] = (self._reference.place(body, t) if delta_t is None else
                                 self._reference.place_equal_tt(body, t, delta_t))
        return self._places[key]

    def _measure(self, probe, almanac):
        """The precise probe answers TT - UT1 too (a fifth column): its places
        are compared at equal TT; the series' at equal UT."""
        cases = [(name, t) for name in probe_bodies(probe) for t in self.instants[span_of(body_key(name), almanac)]
                 if not behind_the_sun(body_key(name), t)]
        answers = run_probe(probe, [f"{name} {t:%Y %m %d %H %M %S}" for name, t in cases])
        table = {}
        for (name, t), reply in zip(cases, answers):
            body = body_key(name)
            words = reply.split()
            gha, dec, hp = (number_or_none(v) for v in words[:3])
            delta_t = float(words[4]) if almanac == "precise" and len(words) > 4 else None
            ref_gha, ref_dec, ref_hp = self._reference_place(body, t, delta_t)
            d_gha, d_dec = sky_errors(gha, dec, ref_gha, ref_dec)
            on_sky = abs(d_gha) if d_dec is None else math.hypot(d_gha, d_dec)
            d_hp = (hp - ref_hp) * 60.0 if body == "moon" else None
            table.setdefault(body, []).append((decimal_year(t), d_gha, d_dec, on_sky, d_hp))
        return table


def percentile(values, fraction):
    ordered = sorted(values)
    rank = fraction * (len(ordered) - 1)
    low = math.floor(rank)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (rank - low)


def summary(values):
    magnitudes = [abs(v) for v in values]
    return {
        "median": round(statistics.median(magnitudes), 4),
        "p95": round(percentile(magnitudes, 0.95), 4),
        "max": round(max(magnitudes), 4),
    }


def growth(rows, epoch):
    """How the error on the sky grows with the distance in years from the
    series' epoch: the least-squares slope in minutes of arc per decade, and
    the 95th percentile near and far from the epoch."""
    distance = [abs(r[0] - epoch) for r in rows]
    error = [r[3] for r in rows]
    mean_x, mean_y = statistics.fmean(distance), statistics.fmean(error)
    sxx = sum((x - mean_x) ** 2 for x in distance)
    sxy = sum((x - mean_x) * (y - mean_y) for x, y in zip(distance, error))
    cut_near = min(distance) + 10.0
    cut_far = max(distance) - 10.0
    near = [y for x, y in zip(distance, error) if x <= cut_near]
    far = [y for x, y in zip(distance, error) if x >= cut_far]
    return {
        "epoch_year": epoch,
        "per_decade": round(10.0 * sxy / sxx, 4),
        "p95_nearest_decade": round(percentile(near, 0.95), 3),
        "p95_farthest_decade": round(percentile(far, 0.95), 3),
    }


def by_year(rows, years_a_bin=1):
    """Median and largest error on the sky per year (or per bin of years,
    keyed by its first year)."""
    bins = {}
    for year, _, _, on_sky, _ in rows:
        first = int(year) - (int(year) - FIRST_YEAR) % years_a_bin
        bins.setdefault(first, []).append(on_sky)
    return {str(y): {"median": round(statistics.median(v), 4), "max": round(max(v), 4)}
            for y, v in sorted(bins.items())}


def figures(table, with_growth):
    result = {}
    for body, rows in table.items():
        entry = {"gha_cos_dec": summary([r[1] for r in rows])}
        if rows[0][2] is not None:
            entry["declination"] = summary([r[2] for r in rows])
        entry["on_sky"] = summary([r[3] for r in rows])
        if rows[0][4] is not None:
            entry["horizontal_parallax"] = summary([r[4] for r in rows])
        if with_growth:
            entry["growth"] = growth(rows, series_epoch(body))
        result[body] = entry
    return result


def all_figures(measurement):
    return {almanac: figures(table, almanac == "series") for almanac, table in measurement.tables.items()}


# --- altitude corrections ---------------------------------------------------------


def standard_dip(height_feet):
    return 1.76 * math.sqrt(height_feet * 0.3048)


def altitude_corrections(probe):
    altitudes = [i / 10.0 for i in range(0, 901)]
    heights = [float(h) for h in range(0, 101)]
    reference_altitude = 45.0
    lines = [f"altitude {h:.1f} 0" for h in altitudes]
    lines += [f"altitude {reference_altitude} {f:.1f}" for f in heights]
    answers = [float(a) for a in run_probe(probe, lines)]
    # With no height of eye the whole correction is the refraction (with its
    # sign, negative); at one altitude the rest of the correction is the dip.
    refraction = [-(ho - hs) * 60.0 for hs, ho in zip(altitudes, answers[: len(altitudes)])]
    refraction_at_reference = refraction[altitudes.index(reference_altitude)]
    dip = [-(ho - reference_altitude) * 60.0 - refraction_at_reference for ho in answers[len(altitudes):]]
    refraction_difference = [r - bennett_min(h) for h, r in zip(altitudes, refraction)]
    dip_difference = [d - standard_dip(f) for f, d in zip(heights, dip)]

    def worst(pairs):
        x, v = max(pairs, key=lambda p: abs(p[1]))
        return {"at": x, "difference": round(v, 4)}

    def at(h):
        i = altitudes.index(h)
        return {"program": round(refraction[i], 3), "bennett": round(bennett_min(h), 3),
                "difference": round(refraction_difference[i], 4)}

    return {
        "curves": (altitudes, refraction, refraction_difference),
        "figures": {
            "refraction": {
                "unit": "minutes of arc, program - Bennett, apparent altitude 0-90 deg",
                "worst_0_to_90": worst(zip(altitudes, refraction_difference)),
                "worst_5_to_90": worst((h, v) for h, v in zip(altitudes, refraction_difference) if h >= 5.0),
                "worst_10_to_90": worst((h, v) for h, v in zip(altitudes, refraction_difference) if h >= 10.0),
                "at_altitude": {str(h): at(h) for h in (0.0, 2.0, 5.0, 10.0, 20.0, 45.0, 90.0)},
            },
            "dip": {
                "unit": "minutes of arc, program - 1.76' sqrt(h in m), height 0-100 ft",
                "worst_0_to_100_ft": worst(zip(heights, dip_difference)),
                "at_height_ft": {str(int(f)): {"program": round(dip[int(f)], 3), "standard": round(standard_dip(f), 3)}
                                 for f in (9.0, 25.0, 50.0, 100.0)},
            },
        },
    }


# --- output -------------------------------------------------------------------

FIGURES_PAGE = os.path.join(ROOT, "docs", "accuracy.md")
FIGURES_BEGIN = "<!-- accuracy figures: written by scripts/accuracy.py -->"
FIGURES_END = "<!-- end of accuracy figures -->"

# What each body's figures of the series mean at sea, beside the numbers.
ADVICE = {
    "sun": "the series leaves out the aberration (20″), which puts the Sun's GHA about 0.4′ small",
    "moon": "much of it is the series taking Greenwich time for the time of the ephemeris: the minute or so "
            "between them leaves the Moon about 0.6′ west of its place (GHA too large)",
    "venus": "the largest errors come near inferior conjunction, when Venus is closest to the Earth",
    "mars": "the largest errors come near opposition, when Mars is closest to the Earth",
    "jupiter": "the least accurate body of the series, worst when Jupiter is closest to the Earth",
    "saturn": "",
}
QUANTITIES = ("gha_cos_dec", "declination")


def minutes(value, digits=2):
    text = f"{value:.{digits}f}"
    return text[1:] if text.startswith("-") and float(text) == 0.0 else text


def almanac_cells(e, digits):
    """95th percentile and largest error of GHA cos dec and declination, or
    dashes where the almanac does not give the body or the quantity."""
    cells = []
    for quantity in QUANTITIES:
        if e is None or quantity not in e:
            cells += ["–", "–"]
        else:
            cells += [minutes(e[quantity]["p95"], digits), minutes(e[quantity]["max"], digits)]
    return cells


def table_head(almanacs):
    head = "| Body |"
    for almanac in almanacs:
        head += f" {ALMANACS[almanac]['title']}: GHA·cos δ 95% | max | Dec 95% | max |"
    return [head, "|---|" + "---:|" * (4 * len(almanacs))]


def table_row(name, entries):
    """entries: per almanac, its figures of the body (or None)."""
    cells = []
    for almanac, e in entries.items():
        cells += almanac_cells(e, ALMANACS[almanac]["digits"])
    return f"| {name} | " + " | ".join(cells) + " |"


def median_star(stars, bodies):
    """The median over the stars of each figure."""
    return {q: {s: statistics.median(bodies[b][q][s] for b in stars) for s in ("p95", "max")} for q in QUANTITIES}


def worst_star(stars, bodies):
    return max(stars, key=lambda b: bodies[b]["on_sky"]["max"])


def navigator_sentence(body, e):
    sky = e["on_sky"]
    name = display_name(body)
    if body == "aries":
        return (f"- **Aries**: the GHA of Aries, which every star's GHA is built on, is within {sky['p95']:.1f}′ "
                f"95 times in 100 and never more than {sky['max']:.1f}′ off; the sidereal time is the mean one, "
                f"without the equation of the equinoxes (up to 0.3′).")
    text = (f"- **{name}**: within {sky['p95']:.1f}′ of its true place 95 times in 100 and never more than "
            f"{sky['max']:.1f}′ off, so a line of position from a {name} sight can be off by that many miles "
            f"from the almanac alone")
    if ADVICE.get(body):
        text += f"; {ADVICE[body]}"
    return text + "."


def precise_paragraph(bodies):
    """What the precise almanac's figures mean for the navigator."""
    worst = max((e[q]["max"], b) for b, e in bodies.items() for q in QUANTITIES)
    p95 = max(e[q]["p95"] for e in bodies.values() for q in QUANTITIES)
    hp = bodies["moon"]["horizontal_parallax"]["max"]
    return (f"**The precise almanac** (`ORBFIX`'s default) puts every body and star within {worst[0]:.3f}′ of "
            f"PyEphem in GHA·cos δ and in declination, and 95 times in 100 within {p95:.3f}′ (the largest is "
            f"{display_name(worst[1])}'s); the Moon's horizontal parallax is within {hp:.3f}′. PyEphem itself is "
            f"within 0.03′ of an ephemeris derived from JPL's, and the precise almanac's own series within 0.01′ "
            f"of that (measured over 600 instants of 1950–2050), so most of what these figures show is "
            f"PyEphem's error: the precise almanac is good to a few hundredths of a minute, ten times finer "
            f"than a printed almanac's tabulation to 0.1′, and a line of position's error is then the "
            f"sextant's, the horizon's and the chronometer's. The precise almanac is compared with PyEphem at "
            f"equal TT over the whole of 1900–2100, the Moon too: PyEphem's model of TT − UT1 drifts seconds "
            f"away from the observed one (72.2 s for 2024 where 69.1 s was observed, 108 s for 2050), and the "
            f"Moon moves about 0.5″ in a second of time, so at equal UT that drift would show as a Moon "
            f"error of PyEphem's making; PyEphem is taken at the UT its own model gives the almanac's TT at, "
            f"and its GHA carried back by the Earth's rotation. The stars of both are Hipparcos's, and agree "
            f"at the ends of the span too. The precise almanac takes "
            f"TT from the leap-second table (a tabulated ΔT before 1972) and UT1 from the log's DUT1: the "
            f"study takes UT1 = UTC; at sea a DUT1 left at 0 costs up to 0.2′ of GHA.")


def figures_block(study):
    """The figures of docs/accuracy.md, from a study's JSON."""
    almanacs = study["almanacs"]
    series, precise = almanacs["series"], almanacs["precise"]
    names = list(almanacs)
    solar = [b for b in series if not is_star(b)]
    stars = [b for b in series if is_star(b)]
    worst, precise_worst = worst_star(stars, series), worst_star(stars, precise)
    rest = [b for b in stars if b != worst]
    star_sky = [series[b]["on_sky"]["max"] for b in rest]
    main, moon = study["spans"]["main"], study["spans"]["moon"]

    def row(body, name=None):
        return table_row(name or display_name(body), {a: almanacs[a].get(body) for a in names})

    out = [FIGURES_BEGIN, ""]
    out.append(f"{main['instants']} instants from {main['first'][:10]} to {main['last'][:10]}, the series' Moon "
               f"{moon['instants']} from {moon['first'][:10]} to {moon['last'][:10]}; {study['reference']}; "
               f"the precise almanac at equal TT; planets within {SUN_HIDES_DEG:g}° of the Sun, hidden by it, left out. "
               f"The 95th percentile and the largest error, in minutes of arc (′), which are nautical miles.")
    out.append("")
    out += table_head(names) + [row(b) for b in solar]
    medians = {a: median_star(stars, almanacs[a]) for a in names}
    out.append(table_row(f"{len(stars)} stars: median star", medians))
    if worst == precise_worst:
        out.append(row(worst, f"{worst}, the worst star"))
    else:
        out.append(row(worst, f"{worst}, the series' worst star"))
        out.append(row(precise_worst, f"{precise_worst}, the precise almanac's worst star"))
    out.append("")
    out.append("A dash: not given. The precise almanac places bodies only; its GHA of Aries is part of every "
               "star's figures.")
    out.append("")
    hp = {a: almanacs[a]["moon"]["horizontal_parallax"] for a in names}
    out.append("Moon's horizontal parallax: " + "; ".join(
        f"{ALMANACS[a]['title'].lower()} 95% {minutes(hp[a]['p95'], ALMANACS[a]['digits'])}′, "
        f"max {minutes(hp[a]['max'], ALMANACS[a]['digits'])}′" for a in names) + ".")
    out.append("")
    out.append("<details><summary>Every star</summary>")
    out.append("")
    out += table_head(names) + [row(b) for b in sorted(stars)]
    out.append("")
    out.append("</details>")
    out.append("")
    out.append(precise_paragraph(precise))
    out.append("")
    out.append("**The series** (`ORBSIGHT`, and `ORBFIX --almanac series`), for the navigator:")
    out.append("")
    out += [navigator_sentence(b, series[b]) for b in solar]
    out.append(f"- **Stars**: {len(rest)} of the {len(stars)} stars are never more than {max(star_sky):.1f}′ off "
               f"(half of them within {statistics.median(star_sky):.1f}′); **{worst}** is the exception, up to "
               f"{series[worst]['on_sky']['max']:.1f}′, mostly in declination, and growing by "
               f"{series[worst]['growth']['per_decade']:.2f}′ a decade: take a latitude by {worst.title()} "
               f"as good to about {series[worst]['growth']['p95_farthest_decade']:.1f}′ in the decade farthest from its epoch.")
    out.append("")
    out.append("Growth of the series' error with the distance from its epoch (J2000.0 for the Sun, Moon, "
               "planets and Aries; 1969.0 for the star places): the slope of the error on the sky in ′ a "
               "decade, and the 95th percentile in the decade nearest and farthest from the epoch.")
    out.append("")
    out.append("| Body | ′ a decade | 95% nearest decade | 95% farthest decade |")
    out.append("|---|---:|---:|---:|")
    for body in solar + [worst]:
        g = series[body]["growth"]
        out.append(f"| {display_name(body)} | {g['per_decade']:+.3f} | {g['p95_nearest_decade']:.2f} | "
                   f"{g['p95_farthest_decade']:.2f} |")
    slopes = sorted(series[b]["growth"]["per_decade"] for b in rest)
    out.append(f"| the other {len(rest)} stars | {slopes[0]:+.3f} to {slopes[-1]:+.3f} | | |")
    out.append("")
    refraction = study["altitude_corrections"]["refraction"]
    dip = study["altitude_corrections"]["dip"]
    low = refraction["at_altitude"]
    out.append("Altitude corrections of the series program against the standard formulae (′):")
    out.append("")
    out.append("| apparent altitude | " + " | ".join(f"{float(h):g}°" for h in low) + " |")
    out.append("|---|" + "---:|" * len(low))
    out.append("| refraction, program | " + " | ".join(minutes(v['program']) for v in low.values()) + " |")
    out.append("| refraction, Bennett | " + " | ".join(minutes(v['bennett']) for v in low.values()) + " |")
    out.append("")
    w5, w0 = refraction["worst_5_to_90"], refraction["worst_0_to_90"]
    out.append(f"Above 5° the program's refraction is within {abs(w5['difference']):.2f}′ of Bennett's "
               f"(largest at {w5['at']:g}°); below 5° it gives up to {abs(w0['difference']):.2f}′ more "
               f"(at {w0['at']:g}°), where refraction itself varies by more than that with the weather. "
               f"The dip, 0.97′·√(height in feet), is within {abs(dip['worst_0_to_100_ft']['difference']):.3f}′ "
               f"of 1.76′·√(height in metres) up to 100 ft. The precise almanac's corrections are Bennett's "
               f"refraction and that dip themselves.")
    out.append("")
    out.append(FIGURES_END)
    return "\n".join(out)


def figures_section(text):
    """The accuracy figures block of docs/accuracy.md, or None."""
    if FIGURES_BEGIN not in text or FIGURES_END not in text:
        return None
    return text[text.index(FIGURES_BEGIN):text.index(FIGURES_END) + len(FIGURES_END)]


def print_report(study):
    print(figures_block(study))
    print()
    print(json.dumps(study["altitude_corrections"], indent=1, ensure_ascii=False))


def plot_by_year(table, almanac, path):
    """The error on the sky of each body of one almanac against the year:
    every instant as a dot, the largest error in each year as a line; the
    stars as the median and the worst star per year."""
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    panels = [b for b in SOLAR_SYSTEM + ("aries",) if b in table] + ["stars"]
    rows_of_panels = (len(panels) + 1) // 2
    fig, axes = plt.subplots(rows_of_panels, 2, figsize=(11, 3 * rows_of_panels), sharex=True)
    precise = almanac == "precise"
    for ax, body in zip(axes.flat, panels):
        if body != "stars":
            rows = table[body]
            ax.scatter([r[0] for r in rows], [r[3] for r in rows], s=2, alpha=0.4, label="each instant")
            yearly = by_year(rows)
            ax.plot([int(y) + 0.5 for y in yearly], [v["max"] for v in yearly.values()], color="C3", lw=1,
                    label="largest in the year")
            span = f" ({MOON_FIRST_YEAR}–{MOON_LAST_YEAR})" if body == "moon" and not precise else ""
            ax.set_title(display_name(body) + span + (" (GHA only)" if body == "aries" else ""))
        else:
            stars = [b for b in table if is_star(b)]
            per_year = {}
            for star in stars:
                for y, v in by_year(table[star]).items():
                    per_year.setdefault(y, []).append(v["max"])
            worst = max(stars, key=lambda b: max(r[3] for r in table[b]))
            others = [b for b in stars if b != worst]
            xs = [int(y) + 0.5 for y in per_year]
            ax.plot(xs, [statistics.median(v) for v in per_year.values()], color="C0", lw=1,
                    label="median star")
            ax.plot(xs, [max(v) for v in per_year.values()], color="C3", lw=1, label=f"worst star ({worst})")
            ax.plot(xs, [max(by_year(table[b])[y]["max"] for b in others) for y in per_year], color="C1", lw=1,
                    label=f"worst of the other {len(others)}")
            ax.set_title(f"The {len(stars)} stars (largest error in the year)")
        if precise:
            ax.axhline(PRECISE_PROMISE_MINUTES, color="black", ls="--", lw=0.8, label="0.1′")
            ax.set_ylim(0, PRECISE_PROMISE_MINUTES * 1.15)
        else:
            ax.set_ylim(bottom=0)
        ax.set_xlim(FIRST_YEAR, LAST_YEAR + 1)
        ax.set_ylabel("error, minutes of arc")
        ax.grid(alpha=0.3)
        ax.legend(loc="upper left", fontsize=8, ncol=2 if precise else 1)
    # The lowest panel of each column carries the years.
    for column in range(2):
        used = len(range(column, len(panels), 2))
        for ax in axes[used:, column]:
            ax.set_visible(False)
        axes[used - 1, column].xaxis.set_tick_params(labelbottom=True)
        axes[used - 1, column].set_xlabel("year")
    what = "precise almanac" if precise else "series almanac"
    fig.suptitle(f"Error of the {what} on the sky against PyEphem (1′ = 1 nautical mile)")
    fig.tight_layout()
    fig.savefig(path, dpi=80)
    plt.close(fig)


def plot_refraction(curves, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    altitudes, refraction, difference = curves
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 7), sharex=True)
    top.plot(altitudes, refraction, label="program")
    top.plot(altitudes, [bennett_min(h) for h in altitudes], ls="--", label="Bennett")
    top.set_yscale("log")
    top.set_ylabel("refraction, minutes of arc")
    top.legend()
    top.grid(alpha=0.3, which="both")
    bottom.plot(altitudes, difference, color="C3")
    bottom.axhline(0.0, color="black", lw=0.5)
    bottom.set_ylabel("program − Bennett, minutes of arc")
    bottom.set_xlabel("apparent altitude, degrees")
    bottom.grid(alpha=0.3)
    fig.suptitle("Refraction: the program's formula against Bennett's")
    fig.tight_layout()
    fig.savefig(path, dpi=80)
    plt.close(fig)


# --- limits -------------------------------------------------------------------


GUARDED = ("gha_cos_dec", "declination", "horizontal_parallax")


def stated_limits(almanac, result, guard_result):
    """The study's largest errors raised by a tenth and rounded up to the
    almanac's step (0.1' for the series, 0.01' for the precise almanac): the
    stated maxima. And the 95th percentiles of the guard's own fixed sample,
    rounded up (0.01', 0.001'), which catch a smaller change than a maximum
    can."""
    max_step, p95_step = ALMANACS[almanac]["steps"]
    digits = lambda step: round(-math.log10(step))  # noqa: E731

    def up(value, step, factor):
        return round(math.ceil(value * factor / step - 1e-9) * step, digits(step))

    return {
        "maximum_error_minutes": {
            body: {q: up(e[q]["max"], max_step, 1.1) for q in GUARDED if q in e} for body, e in result.items()
        },
        "guard_sample_p95_minutes": {
            body: {q: up(e[q]["p95"], p95_step, 1.0) for q in GUARDED if q in e}
            for body, e in guard_result.items()
        },
    }


def check(almanac, result, stated):
    """The guard's failures for one almanac's figures against its stated
    limits; the precise almanac also against its promise of 0.1'."""
    failures = []
    for key, statistic in (("maximum_error_minutes", "max"), ("guard_sample_p95_minutes", "p95")):
        fraction, minutes_spare = ALMANACS[almanac]["margins"][key]
        limits = stated[key]
        for body, e in result.items():
            if body not in limits:
                failures.append(f"{almanac} {body}: no stated {statistic} limit")
                continue
            for quantity, limit in limits[body].items():
                found = e[quantity][statistic]
                allowed = limit * (1.0 + fraction) + minutes_spare
                if found > allowed:
                    failures.append(f"{almanac} {body} {quantity} {statistic}: {found:.4f}' > stated {limit}' "
                                    f"(+ margin: {allowed:.4f}')")
        for body in limits:
            if body not in result:
                failures.append(f"{almanac} {body}: stated but not measured")
    if almanac == "precise":
        for body, e in result.items():
            for quantity in GUARDED:
                if quantity in e and e[quantity]["max"] >= PRECISE_PROMISE_MINUTES:
                    failures.append(f"precise {body} {quantity}: {e[quantity]['max']:.4f}' reaches "
                                    f"{PRECISE_PROMISE_MINUTES}'")
    return failures


def figures_page_agrees(study_path):
    """docs/accuracy.md must show the figures of the committed study."""
    with open(study_path, encoding="utf-8") as f:
        study = json.load(f)
    with open(FIGURES_PAGE, encoding="utf-8") as f:
        shown = figures_section(f.read())
    if shown != figures_block(study):
        return ["docs/accuracy.md does not show the figures of docs/accuracy.json: "
                "run scripts/accuracy.py"]
    return []


# --- main ---------------------------------------------------------------------


def find_probe(given, almanac):
    probe = given if os.path.isabs(given) else os.path.join(os.getcwd(), given)
    if not os.path.exists(probe) and not os.path.isabs(given):
        probe = os.path.join(ROOT, given)
    if not os.access(probe, os.X_OK):
        target = os.path.basename(ALMANACS[almanac]["probe"])
        sys.exit(f"no {almanac} almanac probe at {given}; build it with\n"
                 f"  cmake --preset release && cmake --build --preset release --target {target}")
    return probe


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for almanac, a in ALMANACS.items():
        parser.add_argument(f"--{almanac}-probe", default=a["probe"],
                            help=f"the {almanac} almanac's probe (default {a['probe']})")
    parser.add_argument("--instants", type=int, help="number of instants a span (study 2400, check 300)")
    parser.add_argument("--out-dir", default=DEFAULT_OUT_DIR,
                        help="where the figures go (docs/accuracy.md's figures are written only with the default)")
    parser.add_argument("--check", action="store_true", help="compare a small sample with the stated limits")
    parser.add_argument("--write-limits", action="store_true", help="write the stated limits from this study")
    args = parser.parse_args()

    probes = {almanac: find_probe(getattr(args, f"{almanac}_probe"), almanac) for almanac in ALMANACS}
    count = args.instants or (CHECK_INSTANTS if args.check else STUDY_INSTANTS)
    measurement = Measurement(probes, count, CHECK_SEED if args.check else STUDY_SEED)
    result = all_figures(measurement)
    limits_path = os.path.join(args.out_dir, "accuracy-limits.json")

    if args.check:
        with open(limits_path, encoding="utf-8") as f:
            stated = json.load(f)
        failures = []
        for almanac in ALMANACS:
            if almanac not in stated:
                failures.append(f"{almanac}: no stated limits")
                continue
            failures += check(almanac, result[almanac], stated[almanac])
        failures += figures_page_agrees(os.path.join(args.out_dir, "accuracy.json"))
        for failure in failures:
            print("accuracy: " + failure)
        bodies = ", ".join(f"{len(table)} {almanac}" for almanac, table in measurement.tables.items())
        print(f"accuracy: {count} instants a span, bodies: {bodies}; "
              f"{'FAILED' if failures else 'within the stated limits'}")
        return 1 if failures else 0

    corrections = altitude_corrections(probes["series"])
    os.makedirs(args.out_dir, exist_ok=True)
    for almanac, table in measurement.tables.items():
        for body, rows in table.items():
            result[almanac][body]["by_five_years"] = by_year(rows, 5)

    def span(instants):
        return {"instants": len(instants), "first": f"{instants[0]:%Y-%m-%d %H:%M:%S}",
                "last": f"{instants[-1]:%Y-%m-%d %H:%M:%S}"}

    study = {
        "reference": f"PyEphem {ephem.__version__}, apparent geocentric places of date, "
                     "GHA from the apparent sidereal time",
        "unit": "minutes of arc (nautical miles); GHA error times cos(declination)",
        "spans": {"main": span(measurement.instants[span_of("sun")]),
                  "moon": span(measurement.instants[span_of("moon")])},
        "almanacs": result,
        "altitude_corrections": corrections["figures"],
    }
    print_report(study)
    with open(os.path.join(args.out_dir, "accuracy.json"), "w", encoding="utf-8") as f:
        json.dump(study, f, indent=1, ensure_ascii=False)
        f.write("\n")
    if args.out_dir == DEFAULT_OUT_DIR:
        with open(FIGURES_PAGE, encoding="utf-8") as f:
            page = f.read()
        old = figures_section(page)
        if old is None:
            sys.exit(f"docs/accuracy.md has no block between '{FIGURES_BEGIN}' and '{FIGURES_END}'")
        with open(FIGURES_PAGE, "w", encoding="utf-8") as f:
            f.write(page.replace(old, figures_block(study)))
    plot_by_year(measurement.tables["series"], "series", os.path.join(args.out_dir, "accuracy-by-year.png"))
    plot_by_year(measurement.tables["precise"], "precise",
                 os.path.join(args.out_dir, "accuracy-precise-by-year.png"))
    plot_refraction(corrections["curves"], os.path.join(args.out_dir, "refraction.png"))
    if args.write_limits:
        guard = all_figures(Measurement(probes, CHECK_INSTANTS, CHECK_SEED))
        limits = {"unit": "minutes of arc; per almanac, the largest errors of the study and the 95th "
                          "percentiles of the guard's sample, rounded up; scripts/check-accuracy allows a "
                          "small margin beyond them"}
        for almanac in ALMANACS:
            limits[almanac] = stated_limits(almanac, result[almanac], guard[almanac])
        with open(limits_path, "w", encoding="utf-8") as f:
            json.dump(limits, f, indent=1)
            f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
