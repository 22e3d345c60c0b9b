// The fix's geometry on bodies at fixed geographic positions (Ho = Hs):
// two circles against their closed-form crossing, the ellipse against a
// covariance worked by hand, and the warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fix/model/ellipse.hpp"
#include "fix/model/fix_solver.hpp"
#include "fix/tests/fix_fixture.hpp"

namespace orbfix::testing {
namespace {

struct V {
  double x, y, z;
};
V unit_of(double lat, double lon_w) {
  return V{std::cos(lat * rad) * std::cos(-lon_w * rad), std::cos(lat * rad) * std::sin(-lon_w * rad),
           std::sin(lat * rad)};
}
double dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V cross(V a, V b) { return V{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The two crossings of the circles of altitude h1 about g1 and h2 about
// g2: x = a g1 + b g2 + c (g1 x g2) with x.g1 = sin h1, x.g2 = sin h2,
// |x| = 1.
std::pair<V, V> crossings(V g1, V g2, double h1, double h2) {
  const double s1 = std::sin(h1 * rad), s2 = std::sin(h2 * rad), g = dot(g1, g2);
  const double a = (s1 - g * s2) / (1 - g * g), b = (s2 - g * s1) / (1 - g * g);
  const V n = cross(g1, g2);
  const double c = std::sqrt((1 - a * s1 - b * s2) / dot(n, n));
  const V base{a * g1.x + b * g2.x, a * g1.y + b * g2.y, a * g1.z + b * g2.z};
  return {V{base.x + c * n.x, base.y + c * n.y, base.z + c * n.z},
          V{base.x - c * n.x, base.y - c * n.y, base.z - c * n.z}};
}
double nm_apart(V a, V b) { return std::atan2(std::sqrt(dot(cross(a, b), cross(a, b))), dot(a, b)) / rad * 60.0; }

FixedAlmanac two_bodies(double lat_a, double gha_a, double lat_b, double gha_b) {
  FixedAlmanac a;
  a.places["A"] = BodyPlace{gha_a, lat_a, 0, 0};
  a.places["B"] = BodyPlace{gha_b, lat_b, 0, 0};
  return a;
}

TEST(TwoCircles, FixIsTheCrossingNearTheDrAndTheOtherIsNamedWithin100Nm) {
  struct Case {
    const char* name;
    double dec_a, gha_a, dec_b, gha_b;  // the geographic positions
    double true_lat, true_lon;          // where the altitudes are taken
    bool second_named;
  };
  const Case cases[] = {
      // Both positions on the meridian 40.5 W, 26 nm from the truth: the
      // other crossing is its mirror image some 52 nm away.
      {"close crossings", 20.0, 40.5, 40.0, 40.5, 30.0, 40.0, true},
      // A wide cut: the other crossing thousands of miles off.
      {"wide cut", 10.0, 20.0, 40.0, 80.0, 45.0, 20.0, false},
      // 96 nm from the great circle through the two: the other crossing 192 nm off.
      {"just beyond 100 nm", 10.0, 20.0, 40.0, 80.0, 20.0, 30.0, false},
      {"within 100 nm", 10.0, 20.0, 40.0, 80.0, 30.0, 50.0, true},
  };
  for (const Case& c : cases) {
    const FixedAlmanac a = two_bodies(c.dec_a, c.gha_a, c.dec_b, c.gha_b);
    const double h_a = hc_cosine_formula(c.true_lat, c.true_lon, c.gha_a, c.dec_a);
    const double h_b = hc_cosine_formula(c.true_lat, c.true_lon, c.gha_b, c.dec_b);
    const auto [p, q] = crossings(unit_of(c.dec_a, c.gha_a), unit_of(c.dec_b, c.gha_b), h_a, h_b);
    const double dr_lat = c.true_lat + 0.1, dr_lon = c.true_lon - 0.15;
    const V dr = unit_of(dr_lat, dr_lon);
    const V near = nm_apart(p, dr) < nm_apart(q, dr) ? p : q;
    const V far = nm_apart(p, dr) < nm_apart(q, dr) ? q : p;
    const FixResult fix = compute_fix(
        {logged(2, "A", at(12, 0), h_a, dr_lat, dr_lon), logged(3, "B", at(12, 0), h_b, dr_lat, dr_lon)}, a, {});
    ASSERT_TRUE(fix.has_fix) << c.name;
    EXPECT_LT(nm_apart(unit_of(fix.lat_n, fix.lon_w), near), 0.01) << c.name;
    ASSERT_EQ(fix.second_intersection.has_value(), c.second_named) << c.name << " " << nm_apart(p, q);
    if (c.second_named) {
      EXPECT_LT(nm_apart(unit_of(fix.second_intersection->first, fix.second_intersection->second), far), 0.01);
    }
    bool exactly = false;
    for (const std::string& w : fix.warnings) exactly = exactly || w.find("exactly determined") != std::string::npos;
    EXPECT_TRUE(exactly) << c.name;
  }
}


// Four lines at Zn 0, 90, 180, 270 with sigma 1 nm: the normal matrix is
// 2 I, the covariance I / 2, the ellipse a circle of 2.448 / sqrt 2. Three
// at 0, 90, 180: N = diag(2, 1), covariance diag(1/2, 1), the major axis
// east-west, 2.448 long, the minor 2.448 / sqrt 2.
TEST(Ellipse, FromTheCovarianceWorkedByHand) {
  const FixedAlmanac a = compass_bodies();
  const auto sight = [](int line, const char* body) { return logged(line, body, at(0, line), 30.0, 0.1, -0.1); };
  const FixResult four = compute_fix({sight(2, "N"), sight(3, "E"), sight(4, "S"), sight(5, "W")}, a, {});
  ASSERT_TRUE(four.has_fix && four.ellipse95);
  EXPECT_NEAR(four.lat_n, 0, 1e-4);
  EXPECT_NEAR(four.lon_w, 0, 1e-4);
  EXPECT_NEAR(four.ellipse95->major_nm, 2.448 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(four.ellipse95->minor_nm, 2.448 / std::sqrt(2.0), 1e-6);
  const FixResult three = compute_fix({sight(2, "N"), sight(3, "E"), sight(4, "S")}, a, {});
  ASSERT_TRUE(three.has_fix && three.ellipse95);
  EXPECT_NEAR(three.ellipse95->major_nm, 2.448, 1e-6);
  EXPECT_NEAR(three.ellipse95->minor_nm, 2.448 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(three.ellipse95->major_deg, 90.0, 1e-6);
}

// A covariance of variances 4 and 1 turned 30 degrees east of north:
// nn = 4 cos^2 + sin^2, ee = 4 sin^2 + cos^2, ne = 3 sin cos.
TEST(Ellipse, RotatedCovarianceAndRefusedMatrices) {
  const double c = std::cos(30 * rad), s = std::sin(30 * rad);
  const auto e = error_ellipse(Covariance{4 * c * c + s * s, 3 * s * c, 4 * s * s + c * c});
  ASSERT_TRUE(e);
  EXPECT_NEAR(e->major_nm, 2 * 2.448, 1e-9);
  EXPECT_NEAR(e->minor_nm, 2.448, 1e-9);
  EXPECT_NEAR(e->major_deg, 30.0, 1e-9);
  const auto west = error_ellipse(Covariance{4 * c * c + s * s, -3 * s * c, 4 * s * s + c * c});
  ASSERT_TRUE(west);
  EXPECT_NEAR(west->major_deg, 150.0, 1e-9);
  EXPECT_FALSE(error_ellipse(Covariance{1, 2, 1}));  // not positive semi-definite
  EXPECT_FALSE(error_ellipse(Covariance{NAN, 0, 1}));
}

// Every point of the outline lies on the ellipse: in the frame of its
// axes, (along / a)^2 + (across / b)^2 = 1; the first point is the end of
// the major axis, and a closed outline ends where it began.
TEST(Ellipse, TheOutlineLiesOnTheEllipseFromTheMajorAxisRound) {
  Ellipse e;
  e.major_nm = 3.0;
  e.minor_nm = 1.2;
  e.major_deg = 40.0;
  const double c = std::cos(40 * rad), s = std::sin(40 * rad);
  const std::vector<NorthEast> closed = ellipse_outline(e, 72, true);
  ASSERT_EQ(closed.size(), 73u);
  EXPECT_NEAR(closed[0].north, 3.0 * c, 1e-12);
  EXPECT_NEAR(closed[0].east, 3.0 * s, 1e-12);
  EXPECT_EQ(closed.back().north, closed.front().north);
  EXPECT_EQ(closed.back().east, closed.front().east);
  // A quarter of the way round: the end of the minor axis, 90 degrees on.
  EXPECT_NEAR(closed[18].north, -1.2 * s, 1e-12);
  EXPECT_NEAR(closed[18].east, 1.2 * c, 1e-12);
  for (const NorthEast& q : closed) {
    const double along = q.north * c + q.east * s, across = -q.north * s + q.east * c;
    EXPECT_NEAR(along * along / 9.0 + across * across / 1.44, 1.0, 1e-12);
  }
  EXPECT_EQ(ellipse_outline(e, 96, false).size(), 96u);
}

bool has_warning(const FixResult& fix, const std::string& words) {
  for (const std::string& w : fix.warnings) {
    if (w.find(words) != std::string::npos) return true;
  }
  return false;
}

bool finite(const FixResult& fix) {
  bool ok = std::isfinite(fix.lat_n) && std::isfinite(fix.lon_w);
  for (const SightResult& s : fix.sights)
    ok = ok && std::isfinite(s.residual_nm) && std::isfinite(s.intercept_nm) && std::isfinite(s.zn_deg);
  if (fix.ellipse95) ok = ok && std::isfinite(fix.ellipse95->major_nm) && std::isfinite(fix.ellipse95->minor_nm);
  return ok;
}

TEST(FixWarnings, EachSituationIsNamedAndNothingIsNaN) {
  FixedAlmanac a;
  a.places["A"] = BodyPlace{0, 30, 0, 0};    // due north of (0, 0), 60 high there
  a.places["B"] = BodyPlace{350, 30, 0, 0};  // a little east of it: a poor cut
  a.places["C"] = BodyPlace{270, 0, 0, 0};   // due east, on the horizon
  a.places["L"] = BodyPlace{275, 0, 0, 0};   // due east, 5 high
  a.places["D"] = BodyPlace{0, 3, 0, 0};     // 87 high
  a.places["E"] = BodyPlace{90, 0, 0, 0};    // due west, on the horizon
  a.places["F"] = BodyPlace{300, 0, 0, 0};   // due east, 30 high
  // Hs of a body seen from (0, 0).
  const auto seen = [&](int line, const char* body, int minute) {
    const BodyPlace& p = a.places.at(body);
    return logged(line, body, at(1, minute), hc_cosine_formula(0, 0, p.gha_deg, p.dec_deg), 0.1, 0.1);
  };
  struct Case {
    const char* name;
    std::vector<LoggedSight> sights;
    bool has_fix;
    const char* words;
  };
  const std::vector<Case> cases{
      {"one sight", {seen(2, "A", 0)}, false, "one usable sight: no fix"},
      {"poor cut", {seen(2, "A", 0), seen(3, "B", 1)}, true, "poor cut"},
      {"low altitude", {seen(2, "A", 0), seen(3, "L", 1)}, true, "below 10"},
      {"high altitude", {seen(2, "D", 0), seen(3, "F", 1)}, true, "above 85"},
      {"circles apart", {logged(2, "C", at(1, 0), 80, 0, 0), logged(3, "E", at(1, 1), 80, 0, 0)}, false, "do not meet"},
      {"one inside the other",
       {logged(2, "A", at(1, 0), 60, 0, 0), logged(3, "B", at(1, 1), 10, 0, 0)},
       false,
       "do not meet"},
      {"same body same instant",
       {logged(2, "A", at(1, 0), 60, 0, 0), logged(3, "A", at(1, 0), 60.2, 0, 0)},
       false,
       "the same body at the same instant"},
      {"three lines of one body",
       {logged(2, "A", at(1, 0), 60, 0, 0), logged(3, "A", at(1, 0), 60, 0, 0), logged(4, "A", at(1, 0), 60.1, 0, 0)},
       false,
       "parallel"},
  };
  for (const Case& c : cases) {
    const FixResult fix = compute_fix(c.sights, a, {});
    EXPECT_EQ(fix.has_fix, c.has_fix) << c.name;
    EXPECT_TRUE(has_warning(fix, c.words)) << c.name << ": " << (fix.warnings.empty() ? "" : fix.warnings.back());
    EXPECT_TRUE(finite(fix)) << c.name;
  }
}

TEST(FixWarnings, ACommonErrorAroundTheCompassIsNamedNotABlunder) {
  const FixedAlmanac a = compass_bodies();
  // Four bodies round the compass, every one 2.5' too high: without a
  // common error the residuals are 2.5 nm each, chi-square 4 x 2.5^2 = 25 on
  // 2 degrees of freedom; with it (2.5' against its standard error of 0.5'
  // with sigma 1' on four bodies evenly spread, 5 standard errors) the four
  // fit exactly, and that is the fix shown, the plain one beside it.
  const double h = 30 + 2.5 / 60;
  const FixResult fix = compute_fix({logged(2, "N", at(0, 0), h, 0, 0), logged(3, "E", at(0, 1), h, 0, 0),
                                     logged(4, "S", at(0, 2), h, 0, 0), logged(5, "W", at(0, 3), h, 0, 0)},
                                    a, {});
  ASSERT_TRUE(fix.has_fix && fix.rms_nm);
  EXPECT_NEAR(*fix.rms_nm, 0.0, 0.01);
  ASSERT_TRUE(fix.consistency && fix.common_error && fix.ellipse95 && fix.plain_fix);
  EXPECT_NEAR(fix.consistency->chi2, 0.0, 0.01);
  EXPECT_EQ(fix.consistency->dof, 1);
  EXPECT_TRUE(fix.consistency->agree);
  EXPECT_FALSE(fix.ellipse95->scatter);
  EXPECT_NEAR(fix.common_error->min, 2.5, 0.01);
  EXPECT_NEAR(fix.common_error->sigma_min, 0.5, 0.01);
  EXPECT_EQ(fix.common_error->significant, true);
  EXPECT_NEAR(nm_between(fix.lat_n, fix.lon_w, 0, 0), 0.0, 0.01);
  // Evenly spread, the common error moves the plain fix nowhere.
  EXPECT_NEAR(nm_between(fix.plain_fix->lat_n, fix.plain_fix->lon_w, 0, 0), 0.0, 0.01);
  EXPECT_FALSE(has_warning(fix, "the sights disagree"));
  EXPECT_TRUE(has_warning(fix, "every altitude seems 2.5\u2032 too high: check the index error and the height of eye"));
  EXPECT_FALSE(has_warning(fix, "blunder"));
  EXPECT_FALSE(has_warning(fix, "check it"));
  for (const SightResult& s : fix.sights) EXPECT_TRUE(s.used);
}

}  // namespace
}  // namespace orbfix::testing
