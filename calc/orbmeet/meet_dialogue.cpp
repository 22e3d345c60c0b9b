/*
 * Asks for a sighting, solves the intercept and prints time, course and distance at fixed rows of
 * a text screen. The steps share their values through the fields of one Meet object, so their
 * order matters: the conversion factor and the five answers must be in place before the computing,
 * which settles the solution that decides what is printed. A sighting without a solution gets a
 * notice instead of figures, and the run closes with the question about another.
 */
#include "calc/orbmeet/meet_dialogue.hpp"

#include <cmath>
#include <string>

#include "common/cp437.hpp"
#include "common/no_result.hpp"
#include "common/run_again.hpp"

namespace orbmeet {

namespace {
constexpr int text_column = 25;
constexpr orb::RunAgainQuestion run_again_question{"                              RUN AGAIN? (Y/N)", true};
constexpr const char* no_intercept_notice = "NO INTERCEPT: THE OBJECT CANNOT BE REACHED";
constexpr const char* at_own_position_notice = "THE OBJECT IS AT YOUR POSITION: NO COURSE";
}  // namespace

void Meet::read_sighting() {
  con.locate(1, text_column);
  con.print_line("Enter Due North Bearing as 360");
  con.locate(3, text_column);
  con.input("What is the distance to object ", d0);
  con.locate(5, text_column);
  con.input("What is the Speed of object ", vo);
  con.locate(7, text_column);
  con.input("What is your Speed ", vs);
  for (;;) {
    con.locate(9, text_column);
    con.input("What is bearing of object ", bearing);
    // Written as a test for acceptance, so that anything outside 1 to 360 is asked for again on
    // the same row; an empty line reads as 0 and is refused, and north has to be typed as 360.
    if (bearing >= 1 && bearing <= 360) break;
    con.beep();
  }
  con.locate(11, text_column);
  con.input("What is path of object ", path);
}

void Meet::compute_intercept() {
  angle = triangle_angle(path, bearing);
  const InterceptTime it = intercept_time(d0, vo, vs, angle, deg_to_rad);
  a = it.a;
  q = it.q;
  c = it.c;
  root = it.root;
  t = it.t;
  solution = it.solution;
  // At zero distance h, m, s and x2 keep their initial zeros, which the display then prints as the
  // time and the distance.
  if (solution != Solution::intercept) return;
  const TimeParts parts = split_time(t);
  h = parts.h;
  m = parts.m;
  s = parts.s;
  // Runs past the range of a single (and a meeting point beyond it) give
  // no result.
  const double run1 = double(vo) * double(t);
  const double run2 = double(vs) * double(t);
  // Checked in double before narrowing. Distance plus the object's run bounds both components of
  // the meeting point, as neither leg can add more than its own length.
  if (!orb::fits_single(run1) || !orb::fits_single(run2) || !orb::fits_single(std::fabs(double(d0)) + std::fabs(run1))) {
    solution = Solution::too_large;
    return;
  }
  x1 = static_cast<float>(run1);
  x2 = static_cast<float>(run2);
  const MeetingPoint point = meeting_point(bearing, d0, path, x1, deg_to_rad);
  north = point.north;
  east = point.east;
  course = course_to(north, east, deg_to_rad);
}

void Meet::show_time() {
  con.print_line();
  con.locate(13, text_column);
  if (solution == Solution::none) {
    orb::print_no_result(con, no_intercept_notice);
    return;
  }
  if (solution == Solution::too_large) {
    orb::print_no_result(con, orb::too_large_notice);
    return;
  }
  con.print_using_line("Time to Intercept is ### hr ## min  ## sec ", {h, m, s});
  con.print_line();
}

void Meet::show_course_and_distance() {
  con.locate(15, text_column);
  if (solution == Solution::at_own_position) {
    orb::print_no_result(con, at_own_position_notice);
  } else {
    con.print_using_line(std::string("Course to Intercept is ###.## ") + orb::cp437::degree, {course});
  }
  con.locate(17, text_column);
  con.print_using_line("Distance Traveled to Intercept is ###.#  Miles", {x2});
}

void Meet::run() {
  con.color(7, 1);
  con.cls();
  const MeetConstants k = meet_constants();
  pi = k.pi;
  deg_to_rad = k.deg_to_rad;
  read_sighting();
  compute_intercept();
  show_time();
  if (solution == Solution::intercept || solution == Solution::at_own_position) show_course_and_distance();
  orb::ask_run_again(con, run_again_question);
}

void run_meet(orb::Console& con) {
  Meet meet(con);
  meet.run();
}

}  // namespace orbmeet
