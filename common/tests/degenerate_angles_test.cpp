// Which positions and directions count as having no single answer.
#include "common/degenerate_angles.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DegenerateAngles, PoleWithinATenThousandthOfADegree) {
  struct Case {
    double latitude;
    bool at_pole;
  } cases[] = {{90.0, true},       {-90.0, true},     {89.99995, true},  {-90.00005, true},
               {89.9998, false},   {-89.9998, false}, {0.0, false},      {45.0, false},
               {100.0, false},     {-135.0, false},   {90.0002, false}};
  for (const Case& c : cases) EXPECT_EQ(orb::at_pole(c.latitude), c.at_pole) << c.latitude;
}

TEST(DegenerateAngles, EqualOrOppositeDirections) {
  struct Case {
    double difference;
    bool parallel;
  } cases[] = {{0.0, true},        {-0.0, true},    {180.0, true},    {-180.0, true},
               {360.0, true},      {-720.0, true},  {0.00005, true},  {179.99995, true},
               {540.00003, true},  {0.0002, false}, {179.9998, false}, {90.0, false},
               {-30.0, false},     {359.999, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(orb::parallel_directions(c.difference), c.parallel) << c.difference;
  }
}

}  // namespace
