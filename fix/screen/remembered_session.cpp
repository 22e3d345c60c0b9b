// The run, the sights taken out and the fix time kept beside the log
// between sessions. Only the screens keep and read them: a command's
// result never depends on the last screen.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/stored_file.hpp"
#include "fix/model/session_memory.hpp"
#include "fix/screen/remembered_session.hpp"
#include "fix/screen/screen_text.hpp"
#include "fix/sheet/sheet_file.hpp"
#include "fix/text/angle_text.hpp"

namespace orbfix {

namespace {

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

void remember_session(ScreenDialogue& io, const std::string& log_path, const SessionRun& run,
                      const SightSelection& selection) {
  SessionMemory m;
  m.course_deg = run.course_deg;
  m.speed_kn = run.speed_kn;
  m.course_sigma_deg = run.course_sigma_deg;
  m.speed_sigma_pct = run.speed_sigma_pct;
  m.unused_lines = selection.unused_lines;
  m.fix_at = run.fix_at;
  const std::string path = session_memory_path(log_path);
  std::string error;
  if (!write_output_file(path, session_memory_text(m), log_path, error)) {
    io.tell(screen_text(file_name(path) + " not written (" + error + "): the run is not kept for the next start"));
  }
}

std::optional<SessionMemory> remembered_offer(ScreenDialogue& io, const std::string& log_path, const SessionRun& run) {
  const std::string path = session_memory_path(log_path);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::string text, why = "not a regular file";
  if (std::filesystem::is_regular_file(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    text.resize(orb::stored_file_read_limit);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    why.clear();
  }
  const std::optional<SessionMemory> m = why.empty() ? read_session_memory(text, why) : std::nullopt;
  if (!m) {
    io.tell(screen_text(file_name(path) + " is ignored: " + why));
    return std::nullopt;
  }
  // Nothing to offer when the last session changed nothing.
  if (!m->course_deg && m->unused_lines.empty() && !m->fix_at && m->course_sigma_deg == run.course_sigma_deg &&
      m->speed_sigma_pct == run.speed_sigma_pct) {
    return std::nullopt;
  }
  std::string offer = m->course_deg && m->speed_kn ? "Run " + azimuth_text(*m->course_deg, 0, screen_degree) + " " +
                                                         fixed_text(*m->speed_kn, 1) + " kn"
                                                   : std::string("Stationary");
  if (m->course_deg && (m->course_sigma_deg != run_course_error_deg || m->speed_sigma_pct != run_speed_error * 100)) {
    offer += " (standard errors " + fixed_text(m->course_sigma_deg, 1) + screen_degree + " and " +
             fixed_text(m->speed_sigma_pct, 1) + " %)";
  }
  if (!m->unused_lines.empty()) {
    offer += ", " + std::to_string(m->unused_lines.size()) +
             (m->unused_lines.size() == 1 ? " sight out of the fix" : " sights out of the fix");
  }
  if (m->fix_at) offer += ", fix at " + title_time_text(*m->fix_at);
  io.tell(offer + " from last time: Enter keeps it");
  return m;
}

void take_remembered(const SessionMemory& m, SessionRun& run, SightSelection& selection) {
  run.course_deg = m.course_deg;
  run.speed_kn = m.speed_kn;
  run.course_sigma_deg = m.course_sigma_deg;
  run.speed_sigma_pct = m.speed_sigma_pct;
  selection.unused_lines = m.unused_lines;
  run.fix_at = m.fix_at;
}

}  // namespace orbfix
