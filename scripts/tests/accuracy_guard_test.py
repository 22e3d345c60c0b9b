#!/usr/bin/env python3
"""The accuracy guard's judgement: how the stated limits are rounded from a
study's figures, and which measured figures pass them, per almanac (margins
worked by hand from the rules docs/accuracy.md states)."""

import importlib.util
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("accuracy", os.path.join(HERE, "..", "accuracy.py"))
accuracy = importlib.util.module_from_spec(found)
found.loader.exec_module(accuracy)


def figure(max_, p95):
    return {"max": max_, "p95": p95, "median": p95 / 2}


def stated(max_, p95):
    return {"maximum_error_minutes": {"mars": {"declination": max_}},
            "guard_sample_p95_minutes": {"mars": {"declination": p95}}}


class StatedLimits(unittest.TestCase):
    def test_rounded_up_per_almanac(self):
        # max x 1.1 rounded up to the almanac's step; p95 rounded up as it is.
        for almanac, max_, p95, want_max, want_p95 in [
            ("series", 1.0405, 0.7597, 1.2, 0.76),
            ("series", 3.0, 0.70, 3.3, 0.70),
            ("precise", 0.036, 0.0201, 0.04, 0.021),
            ("precise", 0.0091, 0.003, 0.02, 0.003),
        ]:
            with self.subTest(almanac=almanac, max=max_):
                result = {"mars": {"declination": figure(max_, p95)}}
                limits = accuracy.stated_limits(almanac, result, result)
                self.assertEqual(limits["maximum_error_minutes"]["mars"]["declination"], want_max)
                self.assertEqual(limits["guard_sample_p95_minutes"]["mars"]["declination"], want_p95)


class Check(unittest.TestCase):
    def test_margins(self):
        # series: max limit 3.0 allows 3.0 x 1.05 + 0.05 = 3.20, p95 limit 1.0 allows 1.0 x 1.03 + 0.03 = 1.06;
        # precise: max 0.04 allows 0.047, p95 0.01 allows 0.0133.
        for almanac, limits, max_, p95, fails in [
            ("series", (3.0, 1.0), 3.19, 1.05, []),
            ("series", (3.0, 1.0), 3.21, 1.05, ["max"]),
            ("series", (3.0, 1.0), 3.19, 1.07, ["p95"]),
            ("precise", (0.04, 0.01), 0.046, 0.013, []),
            ("precise", (0.04, 0.01), 0.048, 0.013, ["max"]),
            ("precise", (0.04, 0.01), 0.046, 0.014, ["p95"]),
        ]:
            with self.subTest(almanac=almanac, max=max_, p95=p95):
                failures = accuracy.check(almanac, {"mars": {"declination": figure(max_, p95)}}, stated(*limits))
                self.assertEqual([f.split()[3].rstrip(":") for f in failures], fails)

    def test_precise_promise_holds_whatever_is_stated(self):
        failures = accuracy.check("precise", {"mars": {"declination": figure(0.1, 0.05)}}, stated(0.2, 0.06))
        self.assertEqual(len(failures), 1)
        self.assertIn("reaches 0.1'", failures[0])
        self.assertEqual(accuracy.check("series", {"mars": {"declination": figure(0.1, 0.05)}}, stated(0.2, 0.06)),
                         [])

    def test_bodies_measured_and_stated_must_match(self):
        measured = {"mars": {"declination": figure(1.0, 0.5)}, "venus": {"declination": figure(1.0, 0.5)}}
        limits = stated(2.0, 1.0)
        limits["maximum_error_minutes"]["saturn"] = {"declination": 1.0}
        failures = accuracy.check("series", measured, limits)
        self.assertTrue(any("venus: no stated max limit" in f for f in failures))
        self.assertTrue(any("venus: no stated p95 limit" in f for f in failures))
        self.assertTrue(any("saturn: stated but not measured" in f for f in failures))


if __name__ == "__main__":
    sys.exit(unittest.main())
