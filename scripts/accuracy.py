#!/usr/bin/env python3
"""Accuracy of the sight-reduction almanac against an independent ephemeris.

Runs the almanac probe (the program's own body routines, one instant and body
a line) over instants spread across 1980-2050 and compares its Greenwich hour
angles, declinations and the Moon's horizontal parallax with the apparent
geocentric places of PyEphem. Also compares the program's dip and refraction
with the standard formulae (Bennett's refraction, dip 1.76' sqrt(h in m)).

Study (the default): writes docs/accuracy.json, docs/accuracy-by-year.png,
docs/refraction.png and the figures of the README's accuracy section, and
prints those figures.
--check: a small fixed sample, no plots; fails when any body's largest error
exceeds the maximum stated in docs/accuracy-limits.json (the README's, rounded
up), or its 95th percentile exceeds the one recorded there for this sample,
or when the README does not show the figures of docs/accuracy.json.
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

try:
    import ephem
except ImportError:
    # Debian's python3-ephem serves the system interpreter; another python3
    # may come first on PATH.
    system_python = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(system_python) and os.path.exists(system_python):
        os.execv(system_python, [system_python] + sys.argv)
    sys.exit("accuracy.py needs PyEphem: scripts/install-deps --all (Debian package python3-ephem)")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_PROBE = os.path.join("build", "release", "bin", "almanac_probe")
DEFAULT_OUT_DIR = os.path.join(ROOT, "docs")
FIRST_YEAR, LAST_YEAR = 1980, 2050
STUDY_INSTANTS, STUDY_SEED = 2400, 1980
CHECK_INSTANTS, CHECK_SEED = 300, 2050

EARTH_EQUATORIAL_RADIUS_KM = 6378.137
AU_KM = 149597870.7

# The star prompt's spelling where PyEphem's catalog spells the star otherwise.
REFERENCE_STAR_NAMES = {
    "AL NA'IR": "Alnair",
    "RIGEL KENTAURUS": "Rigil Kentaurus",
}
SOLAR_SYSTEM = {
    "sun": ephem.Sun,
    "moon": ephem.Moon,
    "venus": ephem.Venus,
    "mars": ephem.Mars,
    "jupiter": ephem.Jupiter,
    "saturn": ephem.Saturn,
}
# The instant each body's series or catalog counts from, as a year: the mean
# elements run from J2000.0; the star places are for 0.69 Julian centuries
# after J1900.0.
SERIES_EPOCH = 2000.0
STAR_EPOCH = 1900.0 + 69.0


def series_epoch(body):
    return STAR_EPOCH if is_star(body) else SERIES_EPOCH


def is_star(body):
    return body not in SOLAR_SYSTEM and body != "aries"


def display_name(body):
    return body if is_star(body) else body.capitalize()


# --- instants -----------------------------------------------------------------


def sample_instants(count, seed):
    """`count` instants to the whole second, one in each of `count` equal
    slices of 1980-01-01 to 2051-01-01, at a random place in its slice."""
    rng = random.Random(seed)
    start = dt.datetime(FIRST_YEAR, 1, 1)
    span = (dt.datetime(LAST_YEAR + 1, 1, 1) - start).total_seconds()
    return [start + dt.timedelta(seconds=int((i + rng.random()) * span / count)) for i in range(count)]


def decimal_year(t):
    begin = dt.datetime(t.year, 1, 1)
    return t.year + (t - begin).total_seconds() / (dt.datetime(t.year + 1, 1, 1) - begin).total_seconds()


# --- the probe ----------------------------------------------------------------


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


def program_places(probe, bodies, instants):
    lines = [f"{b} {t:%Y %m %d %H %M %S}" for t in instants for b in bodies]
    places = {}
    for line_index, reply in enumerate(run_probe(probe, lines)):
        gha, dec, hp = (number_or_none(v) for v in reply.split())
        t_index, b_index = divmod(line_index, len(bodies))
        places[(bodies[b_index], t_index)] = (gha, dec, hp)
    return places


# --- the reference ------------------------------------------------------------


def reference_body(body):
    if body in SOLAR_SYSTEM:
        return SOLAR_SYSTEM[body]()
    return ephem.star(REFERENCE_STAR_NAMES.get(body, body.title()))


def reference_places(bodies, instants):
    """Apparent geocentric places of date: GHA = apparent sidereal time at
    Greenwich - apparent right ascension; for the Moon also the equatorial
    horizontal parallax from its distance. The bodies are computed for the
    date alone, which makes every place (the Moon's distance too) geocentric;
    the observer at 0 N 0 E serves only for the sidereal time."""
    observer = ephem.Observer()
    observer.lon, observer.lat, observer.elevation, observer.pressure = "0", "0", 0, 0
    objects = {b: reference_body(b) for b in bodies if b != "aries"}
    places = {}
    for t_index, t in enumerate(instants):
        observer.date = ephem.Date(t)
        gast = math.degrees(observer.sidereal_time())
        for body in bodies:
            if body == "aries":
                places[(body, t_index)] = (gast % 360.0, None, None)
                continue
            obj = objects[body]
            obj.compute(observer.date)
            gha = (gast - math.degrees(obj.g_ra)) % 360.0
            hp = None
            if body == "moon":
                hp = math.degrees(math.asin(EARTH_EQUATORIAL_RADIUS_KM / (obj.earth_distance * AU_KM)))
            places[(body, t_index)] = (gha, math.degrees(obj.g_dec), hp)
    return places


# --- errors -------------------------------------------------------------------


def errors(bodies, instants, ours, theirs):
    """Per body, per instant: (year, GHA cos dec, dec, on the sky, HP) errors
    in minutes of arc, signed ours - reference (None where not defined)."""
    out = {}
    for body in bodies:
        rows = []
        for t_index, t in enumerate(instants):
            gha, dec, hp = ours[(body, t_index)]
            ref_gha, ref_dec, ref_hp = theirs[(body, t_index)]
            d_gha = ((gha - ref_gha + 180.0) % 360.0 - 180.0) * 60.0
            if ref_dec is not None:
                d_gha *= math.cos(math.radians(ref_dec))
            d_dec = None if dec is None else (dec - ref_dec) * 60.0
            on_sky = abs(d_gha) if d_dec is None else math.hypot(d_gha, d_dec)
            d_hp = None if hp is None else (hp - ref_hp) * 60.0
            rows.append((decimal_year(t), d_gha, d_dec, on_sky, d_hp))
        out[body] = rows
    return out


def percentile(values, fraction):
    ordered = sorted(values)
    rank = fraction * (len(ordered) - 1)
    low = math.floor(rank)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (rank - low)


def summary(values):
    magnitudes = [abs(v) for v in values]
    return {
        "median": round(statistics.median(magnitudes), 3),
        "p95": round(percentile(magnitudes, 0.95), 3),
        "max": round(max(magnitudes), 3),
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
    return {str(y): {"median": round(statistics.median(v), 3), "max": round(max(v), 3)} for y, v in sorted(bins.items())}


def figures(bodies, table):
    result = {}
    for body in bodies:
        rows = table[body]
        entry = {"gha_cos_dec": summary([r[1] for r in rows])}
        if rows[0][2] is not None:
            entry["declination"] = summary([r[2] for r in rows])
        entry["on_sky"] = summary([r[3] for r in rows])
        if rows[0][4] is not None:
            entry["horizontal_parallax"] = summary([r[4] for r in rows])
        entry["growth"] = growth(rows, series_epoch(body))
        result[body] = entry
    return result


# --- altitude corrections ---------------------------------------------------------


def bennett_refraction(h):
    """Bennett's refraction, minutes of arc, for an apparent altitude h in
    degrees (standard atmosphere: 10 C, 1010 hPa)."""
    return 1.0 / math.tan(math.radians(h + 7.31 / (h + 4.4)))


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
    refraction_difference = [r - bennett_refraction(h) for h, r in zip(altitudes, refraction)]
    dip_difference = [d - standard_dip(f) for f, d in zip(heights, dip)]

    def worst(pairs):
        x, v = max(pairs, key=lambda p: abs(p[1]))
        return {"at": x, "difference": round(v, 4)}

    def at(h):
        i = altitudes.index(h)
        return {"program": round(refraction[i], 3), "bennett": round(bennett_refraction(h), 3),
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

README = os.path.join(ROOT, "README.md")
README_BEGIN = "<!-- accuracy figures: written by scripts/accuracy.py -->"
README_END = "<!-- end of accuracy figures -->"

# What each body's figures mean at sea, beside the numbers.
ADVICE = {
    "sun": "the series leaves out the aberration (20″), which puts the Sun's GHA about 0.4′ small",
    "moon": "much of it is the series taking Greenwich time for the time of the ephemeris: the minute or so "
            "between them leaves the Moon about 0.6′ west of its place (GHA too large)",
    "venus": "the largest errors come near inferior conjunction, when Venus is closest to the Earth",
    "mars": "the largest errors come near opposition, when Mars is closest to the Earth",
    "jupiter": "the least accurate body of the almanac, worst when Jupiter is closest to the Earth",
    "saturn": "",
}


def minutes(value):
    text = f"{value:.2f}"
    return "0.00" if text == "-0.00" else text


def cells(summary_entry):
    return f"{summary_entry['median']:.2f} | {summary_entry['p95']:.2f} | {summary_entry['max']:.2f}"


def table_rows(names, bodies):
    rows = []
    for body in names:
        e = bodies[body]
        dec = cells(e["declination"]) if "declination" in e else "– | – | –"
        rows.append(f"| {display_name(body)} | {cells(e['gha_cos_dec'])} | {dec} | {e['on_sky']['max']:.2f} |")
    return rows


TABLE_HEAD = [
    "| Body | GHA·cos dec median | 95% | max | Dec median | 95% | max | on the sky, max |",
    "|---|---:|---:|---:|---:|---:|---:|---:|",
]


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


def readme_block(study):
    """The figures of the README's accuracy section, from a study's JSON."""
    bodies = study["bodies"]
    solar = [b for b in bodies if not is_star(b)]
    stars = [b for b in bodies if is_star(b)]
    by_max = sorted(stars, key=lambda b: bodies[b]["on_sky"]["max"])
    worst, rest = by_max[-1], by_max[:-1]
    hp = bodies["moon"]["horizontal_parallax"]
    refraction = study["altitude_corrections"]["refraction"]
    dip = study["altitude_corrections"]["dip"]
    low = refraction["at_altitude"]
    out = [README_BEGIN, ""]
    out.append(f"{study['instants']} instants from {study['first'][:10]} to {study['last'][:10]}; "
               f"{study['reference']}. Errors in minutes of arc (′), which are nautical miles.")
    out.append("")
    out += TABLE_HEAD + table_rows(solar, bodies)
    star_sky = [bodies[b]["on_sky"]["max"] for b in rest]
    out.append(f"| {len(stars)} stars: median star | "
               f"{statistics.median(bodies[b]['gha_cos_dec']['median'] for b in stars):.2f} | "
               f"{statistics.median(bodies[b]['gha_cos_dec']['p95'] for b in stars):.2f} | "
               f"{statistics.median(bodies[b]['gha_cos_dec']['max'] for b in stars):.2f} | "
               f"{statistics.median(bodies[b]['declination']['median'] for b in stars):.2f} | "
               f"{statistics.median(bodies[b]['declination']['p95'] for b in stars):.2f} | "
               f"{statistics.median(bodies[b]['declination']['max'] for b in stars):.2f} | "
               f"{statistics.median(star_sky):.2f} |")
    out += table_rows([worst], bodies)
    out.append("")
    out.append(f"Moon's horizontal parallax: median {hp['median']:.2f}′, 95% {hp['p95']:.2f}′, "
               f"max {hp['max']:.2f}′.")
    out.append("")
    out.append("<details><summary>Every star</summary>")
    out.append("")
    out += TABLE_HEAD + table_rows(stars, bodies)
    out.append("")
    out.append("</details>")
    out.append("")
    out.append("For the navigator:")
    out.append("")
    out += [navigator_sentence(b, bodies[b]) for b in solar]
    out.append(f"- **Stars**: {len(rest)} of the {len(stars)} stars are never more than {max(star_sky):.1f}′ off "
               f"(half of them within {statistics.median(star_sky):.1f}′); **{worst}** is the exception, up to "
               f"{bodies[worst]['on_sky']['max']:.1f}′, mostly in declination, and growing by "
               f"{bodies[worst]['growth']['per_decade']:.2f}′ a decade: take a latitude by {worst.title()} "
               f"as good to about {bodies[worst]['growth']['p95_farthest_decade']:.1f}′ by the 2040s.")
    out.append("")
    out.append("Growth with the distance from the series' epoch (J2000.0 for the Sun, Moon, planets and Aries; "
               "1969.0 for the star places): the slope of the error on the sky in ′ a decade, and the 95th "
               "percentile in the decade nearest and farthest from the epoch.")
    out.append("")
    out.append("| Body | ′ a decade | 95% nearest decade | 95% farthest decade |")
    out.append("|---|---:|---:|---:|")
    for body in solar + [worst]:
        g = bodies[body]["growth"]
        out.append(f"| {display_name(body)} | {g['per_decade']:+.3f} | {g['p95_nearest_decade']:.2f} | "
                   f"{g['p95_farthest_decade']:.2f} |")
    slopes = sorted(bodies[b]["growth"]["per_decade"] for b in rest)
    out.append(f"| the other {len(rest)} stars | {slopes[0]:+.3f} to {slopes[-1]:+.3f} | | |")
    out.append("")
    out.append("Altitude corrections, program against the standard formulae (′):")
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
               f"of 1.76′·√(height in metres) up to 100 ft.")
    out.append("")
    out.append(README_END)
    return "\n".join(out)


def readme_section(text):
    """The accuracy figures block of the README, or None."""
    if README_BEGIN not in text or README_END not in text:
        return None
    return text[text.index(README_BEGIN):text.index(README_END) + len(README_END)]


def print_report(study):
    print(readme_block(study))
    print()
    print(json.dumps(study["altitude_corrections"], indent=1, ensure_ascii=False))


def plot_by_year(bodies, table, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    panels = ["sun", "moon", "venus", "mars", "jupiter", "saturn", "aries", None]
    fig, axes = plt.subplots(4, 2, figsize=(11, 12), sharex=True)
    for ax, body in zip(axes.flat, panels):
        if body is not None:
            rows = table[body]
            ax.scatter([r[0] for r in rows], [r[3] for r in rows], s=2, alpha=0.4)
            yearly = by_year(rows)
            ax.plot([int(y) + 0.5 for y in yearly], [v["max"] for v in yearly.values()], color="C3", lw=1,
                    label="largest in the year")
            ax.set_title(display_name(body) + (" (GHA only)" if body == "aries" else ""))
        else:
            stars = [b for b in bodies if is_star(b)]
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
        ax.set_ylabel("error, minutes of arc")
        ax.set_ylim(bottom=0)
        ax.grid(alpha=0.3)
        ax.legend(loc="upper left", fontsize=8)
    for ax in axes[-1]:
        ax.set_xlabel("year")
    fig.suptitle("Error of the almanac on the sky against PyEphem (1′ = 1 nautical mile)")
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
    top.plot(altitudes, [bennett_refraction(h) for h in altitudes], ls="--", label="Bennett")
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


def stated_limits(result, guard_result):
    """The study's largest errors rounded up a little (to the next 0.1'
    above 110 % of the figure): the stated maxima. And the 95th percentiles
    of the guard's own fixed sample, rounded up to 0.01', which catch a
    smaller change than a maximum can."""
    def up(value, step):
        return math.ceil(value * (1.1 if step == 0.1 else 1.0) / step - 1e-9) * step

    return {
        "maximum_error_minutes": {
            body: {q: round(up(e[q]["max"], 0.1), 1) for q in GUARDED if q in e} for body, e in result.items()
        },
        "guard_sample_p95_minutes": {
            body: {q: round(up(e[q]["p95"], 0.01), 2) for q in GUARDED if q in e}
            for body, e in guard_result.items()
        },
    }


# How far the guard's sample may go beyond the limits: (fraction, minutes).
CHECK_MARGINS = {"maximum_error_minutes": (0.05, 0.05), "guard_sample_p95_minutes": (0.03, 0.03)}


def check(result, limits_path):
    with open(limits_path, encoding="utf-8") as f:
        stated = json.load(f)
    failures = []
    for key, statistic in (("maximum_error_minutes", "max"), ("guard_sample_p95_minutes", "p95")):
        fraction, minutes = CHECK_MARGINS[key]
        limits = stated[key]
        for body, e in result.items():
            if body not in limits:
                failures.append(f"{body}: no stated {statistic} limit")
                continue
            for quantity, limit in limits[body].items():
                found = e[quantity][statistic]
                allowed = limit * (1.0 + fraction) + minutes
                if found > allowed:
                    failures.append(f"{body} {quantity} {statistic}: {found:.3f}' > stated {limit:.2f}' "
                                    f"(+ margin: {allowed:.3f}')")
        for body in limits:
            if body not in result:
                failures.append(f"{body}: stated but not measured")
    return failures


def readme_agrees(study_path):
    """The README must show the figures of the committed study."""
    with open(study_path, encoding="utf-8") as f:
        study = json.load(f)
    with open(README, encoding="utf-8") as f:
        shown = readme_section(f.read())
    if shown != readme_block(study):
        return ["README.md does not show the figures of docs/accuracy.json: "
                "run scripts/accuracy.py"]
    return []


# --- main ---------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--probe", default=DEFAULT_PROBE, help=f"the almanac probe (default {DEFAULT_PROBE})")
    parser.add_argument("--instants", type=int, help="number of instants (study 2400, check 300)")
    parser.add_argument("--out-dir", default=DEFAULT_OUT_DIR,
                        help="where the figures go (the README's figures are written only with the default)")
    parser.add_argument("--check", action="store_true", help="compare a small sample with the stated limits")
    parser.add_argument("--write-limits", action="store_true", help="write the stated limits from this study")
    args = parser.parse_args()

    probe = args.probe if os.path.isabs(args.probe) else os.path.join(os.getcwd(), args.probe)
    if not os.path.exists(probe) and not os.path.isabs(args.probe):
        probe = os.path.join(ROOT, args.probe)
    if not os.access(probe, os.X_OK):
        sys.exit(f"no almanac probe at {args.probe}; build it with\n"
                 f"  cmake --preset release && cmake --build --preset release --target almanac_probe")

    bodies = probe_bodies(probe)
    count = args.instants or (CHECK_INSTANTS if args.check else STUDY_INSTANTS)
    instants = sample_instants(count, CHECK_SEED if args.check else STUDY_SEED)
    table = errors(bodies, instants, program_places(probe, bodies, instants), reference_places(bodies, instants))
    result = figures(bodies, table)
    limits_path = os.path.join(args.out_dir, "accuracy-limits.json")

    if args.check:
        failures = check(result, limits_path)
        failures += readme_agrees(os.path.join(args.out_dir, "accuracy.json"))
        for failure in failures:
            print("accuracy: " + failure)
        print(f"accuracy: {len(instants)} instants, {len(bodies)} bodies, "
              f"{'FAILED' if failures else 'within the stated limits'}")
        return 1 if failures else 0

    corrections = altitude_corrections(probe)
    os.makedirs(args.out_dir, exist_ok=True)
    for body in bodies:
        result[body]["by_five_years"] = by_year(table[body], 5)
    study = {
        "reference": f"PyEphem {ephem.__version__}, apparent geocentric places of date, "
                     "GHA from the apparent sidereal time",
        "unit": "minutes of arc (nautical miles); GHA error times cos(declination)",
        "instants": len(instants),
        "first": f"{instants[0]:%Y-%m-%d %H:%M:%S}",
        "last": f"{instants[-1]:%Y-%m-%d %H:%M:%S}",
        "bodies": result,
        "altitude_corrections": corrections["figures"],
    }
    print_report(study)
    with open(os.path.join(args.out_dir, "accuracy.json"), "w", encoding="utf-8") as f:
        json.dump(study, f, indent=1, ensure_ascii=False)
        f.write("\n")
    if args.out_dir == DEFAULT_OUT_DIR:
        with open(README, encoding="utf-8") as f:
            readme = f.read()
        old = readme_section(readme)
        if old is None:
            sys.exit(f"README.md has no block between '{README_BEGIN}' and '{README_END}'")
        with open(README, "w", encoding="utf-8") as f:
            f.write(readme.replace(old, readme_block(study)))
    plot_by_year(bodies, table, os.path.join(args.out_dir, "accuracy-by-year.png"))
    plot_refraction(corrections["curves"], os.path.join(args.out_dir, "refraction.png"))
    if args.write_limits:
        guard_instants = sample_instants(CHECK_INSTANTS, CHECK_SEED)
        guard_result = figures(bodies, errors(bodies, guard_instants, program_places(probe, bodies, guard_instants),
                                              reference_places(bodies, guard_instants)))
        with open(limits_path, "w", encoding="utf-8") as f:
            json.dump({"unit": "minutes of arc; the largest errors of the study and the 95th percentiles of "
                               "the guard's sample, rounded up; scripts/check-accuracy allows a small margin "
                               "beyond them",
                       **stated_limits(result, guard_result)}, f, indent=1)
            f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
