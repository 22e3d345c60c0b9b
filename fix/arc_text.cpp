#include "fix/arc_text.hpp"

#include <cmath>
#include <cstdio>

namespace orbfix {

namespace {

// |deg| as whole degrees and tenths of a minute, the tenths rounded.
struct Parts {
  long degrees;
  long tenths;  // 0..599
};

Parts parts(double deg) {
  const long total = std::lround(std::fabs(deg) * 600.0);
  return {total / 600, total % 600};
}

}  // namespace

std::string gha_text(double deg) {
  Parts p = parts(deg);
  p.degrees %= 360;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%3ld\u00b0 %02ld.%ld'", p.degrees, p.tenths / 10, p.tenths % 10);
  return buf;
}

std::string dec_text(double deg) {
  const Parts p = parts(deg);
  const char side = p.degrees == 0 && p.tenths == 0 ? ' ' : (deg < 0 ? 'S' : 'N');
  char buf[32];
  std::snprintf(buf, sizeof buf, "%c%2ld\u00b0 %02ld.%ld'", side, p.degrees, p.tenths / 10, p.tenths % 10);
  return buf;
}

std::string minutes_text(double deg) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f'", deg * 60.0);
  return buf;
}

}  // namespace orbfix
