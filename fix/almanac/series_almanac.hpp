// The series almanac: the sight program's own series and corrections, as
// sight/series computes them for the sight program's dialogue too (one code
// path for both programs), so that a sight reduced here from its DR gives
// the intercept and azimuth the sight program printed.
//
// The corrections are those of the sight program: dip and a refraction
// formula of its own (no temperature or pressure), the semi-diameter of
// the Sun and the Moon, the Moon's parallax in altitude; the index error
// of the log is subtracted from Hs first. The stars have neither
// semi-diameter nor parallax; the planets are taken as points.
//
// A body it does not know, or a moment outside the years the almanacs
// cover, is refused as the interface says: AlmanacRefusal is thrown.
#pragma once

#include <string>
#include <unordered_map>

#include "fix/ground/almanac.hpp"
#include "sight/series/star_catalog.hpp"

namespace orbfix {

class SeriesAlmanac final : public Almanac {
 public:
  SeriesAlmanac();
  [[nodiscard]] std::string_view name() const override { return "series"; }
  [[nodiscard]] std::optional<std::string> canonical_body(std::string_view name) const override;
  [[nodiscard]] std::vector<std::string> bodies() const override;
  [[nodiscard]] BodyPlace place(std::string_view body, const UtcTime& utc, double dut1_s) const override;
  [[nodiscard]] double aries_gha_deg(const UtcTime& utc, double dut1_s) const override;
  [[nodiscard]] ReducedSight reduce(const Observation& obs, double lat_n, double lon_w) const override;
  [[nodiscard]] AltitudeCorrections corrections(const Observation& obs, double lat_n, double lon_w) const override;

 private:
  // The canonical name of `body` when the almanac computes its place at
  // `utc`; throws AlmanacRefusal with Almanac::refusal's sentence otherwise.
  [[nodiscard]] std::string computed_body(std::string_view body, const UtcTime& utc, double dut1_s) const;
  // The reduction of one observation as the sight program makes it: its
  // corrections, and the place and Ho into `place` when given.
  AltitudeCorrections reduction(const Observation& obs, ReducedSight* place) const;
  // The star catalog's records, read once for every name and place asked.
  orbsight::StarTable star_table_ = orbsight::read_star_catalog();
  // Every body's name in letters only, upper case, to its canonical
  // spelling (the first of a name given twice), made once with the table.
  std::unordered_map<std::string, std::string> by_letters_;
};

}  // namespace orbfix
