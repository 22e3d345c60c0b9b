// The programs of the suite as the reliability tests see them: the menu
// item that starts each one and a text its first screen shows (with no
// stored files in the working directory).
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace orb::reliability {

struct SuiteProgram {
  std::string_view name;
  int menu_item;  // 1..10 on the menu; 0 for the menu itself
  std::string_view first_screen;
};

inline constexpr std::array<SuiteProgram, 11> suite{{
    {"ORBHUB", 0, "Celestial Navigation"},
    {"ORBSIGHT", 1, " Enter Date mm/dd/yyyy"},
    {"ORBPACE", 2, "Please make a selection"},
    {"ORBABEAM", 3, "THIS PROGRAM CALCULATES DISTANCE OFF"},
    {"ORBCROSS", 4, "THIS PROGRAM CALCULATES THE LATITUDE A GREAT CIRCLE"},
    {"ORBARC", 5, "This program computes great circle course and distance."},
    {"ORBLOXO", 6, "Enter Departure LAT,LONG (DD.mmss,DDD.mmss)"},
    {"DRIFT", 7, "This program computes the set and drift of the current."},
    {"ORBMEET", 8, "Enter Due North Bearing as 360"},
    {"ORBTRACK", 9, "What is the departure Latitude ? DD.mmss"},
    {"ORBFIND", 10, "Observed Altitude (DD.mmss)"},
}};

// How a test's parameter shows in its name and messages.
inline void PrintTo(const SuiteProgram& p, std::ostream* os) { *os << p.name; }

// Test-name form of a program name.
inline std::string test_name(std::string_view name) { return std::string(name); }

}  // namespace orb::reliability
