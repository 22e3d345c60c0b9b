// The current between two fixes and its standard errors.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "fix/model/current_since.hpp"
#include "fix/model/rhumb_run.hpp"

namespace orbfix::testing {
namespace {

constexpr double radians = std::numbers::pi / 180.0;

UtcTime at_hour(double hours) { return add_seconds(UtcTime{2025, 11, 10, 0, 0, 0}, hours * 3600.0); }

double angle_gap(double a, double b) { return std::remainder(a - b, 360.0); }

// The later fix built from the truth: the earlier fix run 50 nm on 090 by
// the water, then set 10 nm on 180 by it in 10 h.
TEST(CurrentSince, SetAndDriftOfARunBuiltForward) {
  const Position f1{36.0, 15.0};
  const Position dr = rhumb_direct_wgs84(f1, 90.0, 50.0);
  const Position f2 = rhumb_direct_wgs84(dr, 180.0, 10.0);
  const auto c = current_since(FixPoint{at_hour(0), f1.lat_n, f1.lon_w, {}},
                               FixPoint{at_hour(10), f2.lat_n, f2.lon_w, {}}, WaterRun{90.0, 5.0});
  ASSERT_TRUE(c);
  EXPECT_NEAR(angle_gap(c->set_deg, 180.0), 0.0, 1e-6);
  EXPECT_NEAR(c->distance_nm, 10.0, 1e-6);
  EXPECT_NEAR(c->drift_kn, 1.0, 1e-7);
  EXPECT_NEAR(c->hours, 10.0, 1e-9);
  EXPECT_NEAR(c->dr_lat_n, dr.lat_n, 1e-9);
  EXPECT_NEAR(c->dr_lon_w, dr.lon_w, 1e-9);
  // Exact fixes: the run's error alone. The current across the heading
  // takes the heading's error, 50 tan 3 deg = 2.62 nm, into its drift
  // (0.262 kn) and the speed's 5 % of 50 nm = 2.5 nm across it into its
  // set: 2.5 / 10 rad = 14.3 deg.
  EXPECT_NEAR(c->sigma_kn, 50.0 * std::tan(3.0 * radians) / 10.0, 1e-6);
  EXPECT_NEAR(c->sigma_set_deg, 0.25 / radians, 1e-4);

  // No time between the fixes, or the later one first: no current.
  EXPECT_FALSE(current_since(FixPoint{at_hour(10), 36, 15, {}}, FixPoint{at_hour(10), 36, 15, {}}, WaterRun{90, 5}));
  EXPECT_FALSE(current_since(FixPoint{at_hour(10), 36, 15, {}}, FixPoint{at_hour(2), 36, 15, {}}, WaterRun{90, 5}));
  // No current at all: the set's error is the whole circle.
  const auto none = current_since(FixPoint{at_hour(0), f1.lat_n, f1.lon_w, {}},
                                  FixPoint{at_hour(10), dr.lat_n, dr.lon_w, {}}, WaterRun{90.0, 5.0});
  ASSERT_TRUE(none);
  EXPECT_NEAR(none->drift_kn, 0.0, 1e-6);
  EXPECT_EQ(none->sigma_set_deg, 180.0);
}

// The standard errors are claims: the truth's current against the current
// worked from fixes drawn about the true ones with their covariances and a
// run logged with the heading and speed errors assumed (seeded). Within
// 1.96 sigma 95 % of the time, in a binomial band of 3 sigma for 2000
// trials: 95 % +- 1.5 %.
TEST(CurrentSince, StandardErrorsHoldInASimulation) {
  std::mt19937_64 random(20251110);
  std::normal_distribution<double> unit(0.0, 1.0);
  const Covariance c1{1.2, 0.5, 0.8};  // nm^2, a fix's ellipse leaning NE
  const Covariance c2{0.6, -0.2, 1.5};
  const double hours = 8.0, heading = 40.0, speed = 7.0, set = 300.0, drift = 1.6;
  const Position f1{-20.0, -150.0};
  const Position truth_dr = rhumb_direct_wgs84(f1, heading, speed * hours);
  const Position f2 = rhumb_direct_wgs84(truth_dr, set, drift * hours);
  // A point drawn about `p` with the covariance `c` (Cholesky factor).
  const auto drawn = [&](const Position& p, const Covariance& c) {
    const double l11 = std::sqrt(c.nn), l21 = c.ne / l11, l22 = std::sqrt(c.ee - l21 * l21);
    const double z1 = unit(random), z2 = unit(random);
    const double north = l11 * z1, east = l21 * z1 + l22 * z2;
    return rhumb_direct_wgs84(p, std::atan2(east, north) / radians, std::hypot(north, east));
  };
  const int trials = 2000;
  int drift_inside = 0, set_inside = 0;
  for (int i = 0; i < trials; ++i) {
    const Position o1 = drawn(f1, c1), o2 = drawn(f2, c2);
    const WaterRun logged{heading + 3.0 * unit(random), speed * (1.0 + 0.05 * unit(random))};
    const auto c = current_since(FixPoint{at_hour(0), o1.lat_n, o1.lon_w, c1},
                                 FixPoint{at_hour(hours), o2.lat_n, o2.lon_w, c2}, logged);
    ASSERT_TRUE(c);
    drift_inside += std::fabs(c->drift_kn - drift) <= 1.96 * c->sigma_kn;
    set_inside += std::fabs(angle_gap(c->set_deg, set)) <= 1.96 * c->sigma_set_deg;
  }
  const double band = 3.0 * std::sqrt(0.95 * 0.05 / trials);
  EXPECT_NEAR(drift_inside / double(trials), 0.95, band);
  EXPECT_NEAR(set_inside / double(trials), 0.95, band);
}

}  // namespace
}  // namespace orbfix::testing
