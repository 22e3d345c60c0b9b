#include "fix/almanac/precise/time_scales.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "fix/almanac/precise/delta_t.hpp"
#include "fix/ground/almanac.hpp"

namespace orbfix::precise {

namespace {

constexpr int first_leap_second_year = 1972;
constexpr double days_per_julian_year = 365.25;

// A UTC day from 1972 on as ERFA's eraDtf2d, eraUtctai and eraUtcut1 take
// it: its Julian date at 0h and TAI - UTC (s), and whether it is an
// ordinary day (a date that exists, of 86400 s: no leap second at its end).
struct UtcDay {
  int year = 0, month = 0, day = 0;
  double jd0 = 0;
  double tai_utc_s = 0;
  bool ordinary = false;
};

UtcDay utc_day(int year, int month, int day) {
  UtcDay d{year, month, day};
  double djm0 = 0, djm = 0;
  if (eraCal2jd(year, month, day, &djm0, &djm) != 0) return d;
  int ny = 0, nm = 0, nd = 0;
  double fd = 0, next_tai_utc = 0;
  if (eraJd2cal(djm0, djm + 1.0, &ny, &nm, &nd, &fd) != 0) return d;
  // Status +1 ("dubious year", beyond the table's last entry) still gives
  // the held value, as eraUtctai takes it.
  if (eraDat(year, month, day, 0.0, &d.tai_utc_s) < 0 || eraDat(ny, nm, nd, 0.0, &next_tai_utc) < 0) return d;
  d.jd0 = djm0 + djm;
  d.ordinary = next_tai_utc == d.tai_utc_s;
  return d;
}

}  // namespace

std::optional<std::string> calendar_refusal(const UtcTime& utc) {
  double d1 = 0, d2 = 0;
  if (eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &d1, &d2) < 0) {
    return "the date or time does not exist";
  }
  return std::nullopt;
}

std::optional<std::string> time_refusal(const UtcTime& utc, double dut1_s) {
  if (auto why = almanac_time_refusal(utc, dut1_s)) return why;
  return calendar_refusal(utc);
}

TimeScales time_scales(const UtcTime& utc, double dut1_s) {
  TimeScales t;
  if (utc.year >= first_leap_second_year && !almanac_time_refusal(utc, dut1_s)) {
    // An ordinary day's time within it: eraDtf2d's, eraUtctai's and
    // eraUtcut1's sums without their calendar work, which a fix of many
    // sights would repeat for every one (the day is kept from the last call).
    thread_local UtcDay last;
    if (last.year != utc.year || last.month != utc.month || last.day != utc.day) {
      last = utc_day(utc.year, utc.month, utc.day);
    }
    if (last.ordinary && utc.hour >= 0 && utc.hour <= 23 && utc.minute >= 0 && utc.minute <= 59 && utc.second >= 0.0 &&
        utc.second < 60.0) {
      const double u2 = (60.0 * static_cast<double>(60 * utc.hour + utc.minute) + utc.second) / ERFA_DAYSEC;
      const double tai2 = u2 + last.tai_utc_s / ERFA_DAYSEC;
      t.tt1 = last.jd0;
      t.tt2 = tai2 + ERFA_TTMTAI / ERFA_DAYSEC;
      t.ut1a = last.jd0;
      t.ut1b = tai2 + (dut1_s - last.tai_utc_s) / ERFA_DAYSEC;
      return t;
    }
  }
  if (const auto why = time_refusal(utc, dut1_s)) throw AlmanacRefusal(*why);
  if (utc.year >= first_leap_second_year) {
    double u1 = 0, u2 = 0, tai1 = 0, tai2 = 0;
    eraDtf2d("UTC", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &u1, &u2);
    // Status +1 ("dubious year", beyond the table's last entry) still
    // gives the held value.
    eraUtctai(u1, u2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &t.tt1, &t.tt2);
    eraUtcut1(u1, u2, dut1_s, &t.ut1a, &t.ut1b);
    return t;
  }
  double g1 = 0, g2 = 0;
  eraDtf2d("", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &g1, &g2);
  t.ut1a = g1;
  t.ut1b = g2 + dut1_s / ERFA_DAYSEC;
  const double year = 2000.0 + ((t.ut1a - ERFA_DJ00) + t.ut1b) / days_per_julian_year;
  eraUt1tt(t.ut1a, t.ut1b, delta_t_table_s(year), &t.tt1, &t.tt2);
  return t;
}

}  // namespace orbfix::precise
