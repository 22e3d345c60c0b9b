// The fixture of the command tests: ORBFIX run in-process on a log of
// three stars built backwards from a known position, in a folder of its own.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fix/almanac/series_almanac.hpp"
#include "fix/command/run_command.hpp"
#include "fix/tests/fix_fixture.hpp"
#include "tests/support/in_temp_dir.hpp"

namespace orbfix::testing {

struct Ran {
  int status;
  std::string out, err;
};

inline Ran ran(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = orbfix::run_command(args, out, err);
  return Ran{status, out.str(), err.str()};
}

class Command : public orb::support::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    dir_ = directory_;
    log_ = (dir_ / "SightLog.csv").string();
    // Three stars seen from 20 N, 40 W at 05:00, built backwards; the DR
    // is some 8 nm off; one line with an unknown body.
    const SeriesAlmanac a;
    std::ofstream out(log_);
    out << "utc,body,limb,eye_ft,hs,lat_n,lon_w\n";
    const char* stars[] = {"VEGA", "ARCTURUS", "ALTAIR"};
    int minute = 0;
    for (const char* star : stars) {
      Observation o;
      o.body = star;
      o.utc = at(5, minute);
      o.eye_ft = 9;
      char line[160];
      std::snprintf(line, sizeof line, "1991-06-15T05:%02d:00Z,%s,,9,%.9f,20.1,40.1\n", minute, star,
                    hs_seen_from(a, o, 20.0, 40.0));
      out << line;
      if (minute == 1) out << "1991-06-15T05:01:30Z,SIRUS,,9,30,20.1,40.1\n";
      ++minute;
    }
  }
  std::filesystem::path dir_;
  std::string log_;
};

}  // namespace orbfix::testing
