/*
 * Shows a list of choices, runs the one chosen and comes back to the list, keeping the values in
 * one Pace object. Each calculation clears the screen, reads two numbers at row 12 and prints a
 * result or a one-line notice. The list is drawn in the rows above without clearing, so the last
 * result stays in view below it. The loop is left by starting the menu, or by ending the program
 * after a time of a day or more.
 */
#include "calc/orbpace/pace_dialogue.hpp"

#include "common/no_result.hpp"
#include "common/notation.hpp"

namespace orbpace {

namespace {
constexpr int box_column = 20;
constexpr int box_width = 27;
constexpr std::string_view zero_rate_notice = "NO TIME: THE RATE IS ZERO";
constexpr std::string_view zero_time_notice = "NO RATE: THE TIME IS ZERO";
}  // namespace

void Pace::show_no_result(std::string_view notice) {
  con.print_line();
  orb::print_no_result(con, notice);
}

void Pace::hhmmss_to_hours() { time = orb::packed_to_decimal(time); }

void Pace::time_display() {
  const orb::DmsParts parts = orb::split_dms(time);
  hours = parts.degrees;
  minutes = parts.minutes;
  seconds = parts.seconds;
  // With days set the caller prints the whole line itself; this call then only fills the three
  // fields.
  if (days > 0) return;
  con.print_using_line("## HRS ## MINS ##.# SECS", {hours, minutes, seconds});
}

void Pace::time_from_rate_and_distance() {
  con.cls();
  con.locate(12, 20);
  con.color(7, 1);
  con.input("ENTER RATE AND DISTANCE R,D", rate, distance);
  const Quantity t = time_for(rate, distance);
  if (t.outcome != Outcome::computed) {
    show_no_result(t.outcome == Outcome::zero_divisor ? zero_rate_notice : orb::too_large_notice);
    return;
  }
  time = t.value;
  if (time < 24) {
    con.print_line();
    con.print("TIME= ");
    time_display();
    return;
  }
  const DaysAndHours split = split_days(time);
  if (!split.exact) {
    show_no_result(orb::too_large_notice);
    return;
  }
  // 30 hours give days = 1 and time = 6. Both must be stored before time_display, which splits the
  // shortened time and stays silent once days is above 0.
  days = split.days;
  time = split.hours;
  con.print_line();
  time_display();
  con.print_using_line(" ### DAYS ## HRS ## MINS ##.# SECS", {days, hours, minutes, seconds});
  con.print_line();
  con.end();
}

void Pace::rate_from_time_and_distance() {
  con.cls();
  con.locate(12, 15);
  con.color(7, 1);
  con.input("ENTER TIME (HH.mmss) AND DISTANCE T,D", time, distance);
  // A typed time of zero is no time at all: the conversion below would
  // make it 0.01 s (its 0.0001 in the minutes) and a vast rate.
  if (time == 0.0f) {
    show_no_result(zero_time_notice);
    return;
  }
  // Converts time in place, so it may run only once for each typed value: 1.30 becomes about 1.5
  // hours.
  hhmmss_to_hours();
  const Quantity r = rate_for(time, distance);
  if (r.outcome != Outcome::computed) {
    show_no_result(r.outcome == Outcome::zero_divisor ? zero_time_notice : orb::too_large_notice);
    return;
  }
  rate = r.value;
  con.print_line();
  con.print("RATE IS ");
  con.print_using("##.##", {rate});
  con.print_line("  KNOTS");
}

void Pace::distance_from_time_and_rate() {
  con.cls();
  con.locate(12, 12);
  con.color(7, 1);
  con.input("ENTER TIME (HH.mmss) AND RATE T,R", time, rate);
  hhmmss_to_hours();
  const Quantity d = distance_for(time, rate);
  // A product has no divisor, so too_large is the one failure here.
  if (d.outcome != Outcome::computed) {
    show_no_result(orb::too_large_notice);
    return;
  }
  distance = d.value;
  con.print_line();
  con.print("DISTANCE IS ");
  con.print_using("###.##", {distance});
  con.print_line("  MILES");
}

void Pace::run() {
  days = 0;
  con.color(7, 1);
  con.cls();
  for (;;) {
    choices = {"", "Time", "Rate", "Distance", "Quit to Main Menu"};
    box.choice_box(con, choices, choice, box_column, box_width);
    if (choice == 1) time_from_rate_and_distance();
    if (choice == 2) rate_from_time_and_distance();
    if (choice == 3) distance_from_time_and_rate();
    if (choice == 4) con.start("ORBHUB");
  }
}

void run_pace(orb::Console& con) {
  Pace pace(con);
  pace.run();
}

}  // namespace orbpace
