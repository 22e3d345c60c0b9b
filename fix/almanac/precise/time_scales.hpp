// The time scales of one moment: Terrestrial Time for the ephemerides and
// precession-nutation, UT1 for the Earth's rotation, both as ERFA's
// two-part Julian dates (the sum of the parts is the Julian date).
#pragma once

#include <optional>
#include <string>

#include "fix/ground/almanac.hpp"
#include "fix/ground/utc_time.hpp"

namespace orbfix::precise {

struct TimeScales {
  double tt1 = 0, tt2 = 0;    // TT, two-part Julian date
  double ut1a = 0, ut1b = 0;  // UT1, two-part Julian date
};

// Why a moment is refused, or nothing when it is taken: the calendar year
// must be 1900..2100 (the span of ERFA's Earth, eraEpv00, and of the Delta T
// model), the date and time valid, and |dut1_s| <= 0.9.
std::optional<std::string> time_refusal(const UtcTime& utc, double dut1_s);
// The calendar part of it alone: why the date or time does not exist.
std::optional<std::string> calendar_refusal(const UtcTime& utc);

// TT and UT1 of a moment given in UTC, with UT1 - UTC = dut1_s seconds.
// From 1972 on: TT = UTC + 32.184 s + (TAI - UTC) from ERFA's leap-second
// table (eraDat; after its last entry the last value is held) and
// UT1 = UTC + dut1_s. Before 1972 (UTC then was kept close to UT): the given
// time is taken as UT1 - dut1_s and TT = UT1 + Delta T from the table of
// delta_t.hpp. Throws AlmanacRefusal for a moment time_refusal refuses.
TimeScales time_scales(const UtcTime& utc, double dut1_s);

}  // namespace orbfix::precise
