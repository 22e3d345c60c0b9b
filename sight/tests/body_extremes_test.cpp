// Stars, the Moon and the planets at the edges of what the stored values
// allow: the poles, the date line, dates far from the series' epoch and
// dates whose fields are not numbers. Every result prints as a number.
#include <gtest/gtest.h>

#include <string>

#include "sight/tests/body_sight.hpp"

namespace orbsight {
namespace {

using orb::testing::RunResult;

class BodyExtremes : public testing::InTemporaryDirectory {};

TEST_F(BodyExtremes, ResultsAreNumbersAtThePolesAndFarDates) {
  const char* dates[] = {"00/00/0000", "12/31/9999", "ab/cd/efgh"};
  const char* latitudes[] = {"90.0000", "-89.5959", "00.0000"};
  const char* longitudes[] = {"180.0000", "000.0000"};
  // Body keys up to the closing key: stars, the Moon's lower limb, planets.
  const char* bodies[] = {"2sirius\r", "2polaris\r", "3L", "41", "42", "43", "44"};
  for (const char* date : dates) {
    for (const char* latitude : latitudes) {
      for (const char* longitude : longitudes) {
        for (const char* body : bodies) {
          SCOPED_TRACE(std::string(date) + " " + latitude + " " + longitude + " " + body);
          store_position(date, latitude, longitude);
          const RunResult r =
              orb::testing::run_headless(run_sight, std::string("\r\r\r00:00:00\r1") + "9\r89:59:59\r" + body + "x");
          EXPECT_EQ(r.handed_to, "ORBHUB");
          ASSERT_FALSE(r.frames.empty());
          // A NaN or an infinity would print as a field of "?".
          for (int result_row : {6, 10, 12, 16}) {
            EXPECT_EQ(r.frames.back().row_text(result_row).find('?'), std::string::npos) << result_row;
          }
          EXPECT_NE(r.frames.back().row_trimmed(10), "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace orbsight
