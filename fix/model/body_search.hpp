// Which catalogue bodies fit a sextant altitude at a place and time: the
// bodies of the almanac's catalogue (fix/ground/almanac.hpp, bodies()) near
// the altitude (bodies_at_altitude, fix/model/sight_doubts.hpp) each taken
// in turn for the observed one, the sight's Hs reduced as that body (its
// own index error, dip, refraction, semi-diameter and parallax) and its
// Ho compared with the body's computed altitude at the place (Hc and Zn on
// the sphere, fix/model/sphere.hpp). The Sun and the Moon of a sight with
// no limb are tried on either limb, the better kept. Residuals minutes of
// arc (Ho - Hc), azimuths degrees true; the place latitude north and
// longitude west positive, degrees.
#pragma once

#include <cstddef>
#include <vector>

#include "fix/ground/almanac.hpp"
#include "fix/model/fix_result.hpp"
#include "fix/model/sphere.hpp"

namespace orbfix {

// The bodies other than `obs.body` whose |Ho - Hc| at `at` is within
// `tolerance_min`, the best first, at most `most` of them. A body the
// almanac refuses at that moment is passed over.
std::vector<BodyFit> bodies_fitting(const Almanac& almanac, const Observation& obs, const Position& at,
                                    double tolerance_min, std::size_t most = 3);

}  // namespace orbfix
