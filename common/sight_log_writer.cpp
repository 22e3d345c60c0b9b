#include "common/sight_log_writer.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "common/signals.hpp"
#include "common/stored_file.hpp"

namespace orb {

namespace {

// The shortest text that reads back as the same double.
std::string exact(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Fixed decimals, with no "-0.0" for a value that rounds to zero.
std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string unless_default(double value, double default_value) {
  return value == default_value ? std::string() : exact(value);
}

// Why the entry cannot go under this header; empty when it can.
std::string refusal(const SightLogEntry& e, const LogHeader& header) {
  if (!header.error.empty()) return header.error;
  for (LogColumn c : log_write_columns) {
    if (!header.has(c)) return log_missing_column(c);
  }
  if (e.limb != 0 && !header.has(LogColumn::limb)) return log_missing_column(LogColumn::limb);
  for (LogColumn c :
       {LogColumn::ie_min, LogColumn::temp_c, LogColumn::pressure_hpa, LogColumn::dut1_s, LogColumn::sigma_min,
        LogColumn::note, LogColumn::horizon, LogColumn::time_typed, LogColumn::time_kept, LogColumn::bearing_deg,
        LogColumn::bearing_true, LogColumn::personal_error_min}) {
    if (!header.has(c) && !sight_log_field(e, c).empty()) return log_missing_column(c);
  }
  return {};
}

std::string error_text(int error) { return std::strerror(error); }

// Reserves the room for `length` bytes past `size`, the end of the file,
// without changing the file's size, so that a full disk, a quota or the
// process's file size limit is met before a byte is written. A file system
// that cannot reserve is written unreserved (a short write is then cut
// back). The reason when there is no room.
std::string reserve(int fd, off_t size, std::size_t length) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) + length > limit.rlim_cur) {
    return error_text(EFBIG);
  }
  int result;
  while ((result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, size, static_cast<off_t>(length))) != 0 && errno == EINTR) {
  }
  if (result == 0 || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) return {};
  return error_text(errno);
}

// Writes all of `text` at the end of the file; on a short write the file
// is cut back to `size`, its size before. The reason when not written.
std::string append_whole(int fd, std::string_view text, off_t size) {
  std::string reason = reserve(fd, size, text.size());
  if (!reason.empty()) return reason;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      if (::ftruncate(fd, size) != 0) return error_text(error) + "; the log could not be cut back";
      return error_text(error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    if (::ftruncate(fd, size) != 0) return error_text(error) + "; the log could not be cut back";
    return error_text(error);
  }
  return {};
}

// Reads the whole of an open log (at most the size limit and a byte).
bool read_all(int fd, std::string& text) {
  text.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > sight_log_size_limit) return true;
  }
}

// The line under the header, with the header itself first for a log
// without one; the line number it will have in `line`.
struct Appended {
  std::string text;
  std::string sight;  // the sight's own line, with its line end
  int line = 0;
  std::string reason;
};

Appended under_header(const std::string& existing, const SightLogEntry& e, std::string_view new_header) {
  Appended out;
  std::string_view text = existing;
  if (text.starts_with(utf8_byte_order_mark)) text.remove_prefix(utf8_byte_order_mark.size());
  CsvReader reader(text, sight_log_line_limit);
  CsvRecord record;
  std::optional<LogHeader> header;
  while (reader.next(record)) {
    if (log_record_passed_over(record)) continue;
    if (record.status != CsvRecord::Status::ok) {
      out.reason = "its first line is not a header line";
      return out;
    }
    header = log_header(record.fields);
    break;
  }
  while (reader.next(record)) {
  }
  const char last = existing.empty() ? '\n' : existing.back();
  if (last != '\n' && last != '\r') out.text = "\n";
  out.line = reader.line();
  if (!header) {
    CsvReader header_reader(new_header, sight_log_line_limit);
    header_reader.next(record);
    header = log_header(record.fields);
    out.text += std::string(new_header) + '\n';
    ++out.line;
  }
  out.reason = refusal(e, *header);
  if (!out.reason.empty()) return out;
  const std::string line = sight_log_line(e, *header);
  if (line.size() > sight_log_line_limit) {
    out.reason = "the line would be longer than " + std::to_string(sight_log_line_limit) + " bytes";
    return out;
  }
  out.text += line;
  out.sight = line;
  return out;
}

// The number of the line of the log that is `line` (with its line end),
// 0 when none is.
int line_holding(const std::string& existing, std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  CsvReader reader(existing, sight_log_line_limit);
  CsvRecord record;
  while (reader.next(record)) {
    if (record.raw == line) return record.line;
  }
  return 0;
}

// Whether `path` names the file open as `fd`.
bool names_file(const std::string& path, const struct stat& open) {
  struct stat now {};
  return ::stat(path.c_str(), &now) == 0 && now.st_dev == open.st_dev && now.st_ino == open.st_ino;
}

// A log replaced by rename while being appended to is opened again; this
// many times at most.
constexpr int replaced_log_attempts = 64;

// Makes a new log holding the header and the line: true when this call
// made it; false with `error` EEXIST when another program made it first,
// or with another error.
bool create_log(const std::string& path, const std::string& whole, int& error, std::string& reason) {
  std::string temporary;
  reason = write_temporary_beside(path, whole, temporary);
  if (!reason.empty()) {
    error = EIO;
    return false;
  }
  const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
  error = linked ? 0 : errno;
  ::unlink(temporary.c_str());
  if (!linked) reason = error_text(error);
  return linked;
}

constexpr int log_open_flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// The log open for appending, or `done`: made whole here, or not to be
// written, as `out` says.
struct OpenedLog {
  int fd = -1;
  bool done = false;
};

// Opens the log at `path`; one that does not exist is made whole, the
// header and the entry's line.
OpenedLog open_log(const std::string& path, const SightLogEntry& e, std::string_view new_header, SightLogAppend& out) {
  int fd = ::open(path.c_str(), log_open_flags);
  if (fd < 0 && errno == ENOENT) {
    const Appended whole = under_header({}, e, new_header);
    if (!whole.reason.empty()) {
      out.reason = whole.reason;
      return {-1, true};
    }
    int error = 0;
    if (create_log(path, whole.text, error, out.reason)) {
      out.logged = true;
      out.line = whole.line;
      return {-1, true};
    }
    // Made by another program meanwhile: appended to under the lock. A
    // file system without hard links: made empty, then appended to.
    if (error == EEXIST) {
      fd = ::open(path.c_str(), log_open_flags);
    } else if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
      fd = ::open(path.c_str(), log_open_flags | O_CREAT, 0666);
    } else {
      return {-1, true};
    }
    out.reason.clear();
  }
  if (fd < 0) {
    out.reason = error_text(errno);
    return {-1, true};
  }
  return {fd, false};
}

// Appends the entry to the log open and locked as `fd`, which `st`
// describes and `path` named when locked; `written_elsewhere`: the line
// went into a file the path no longer names, and is not written again
// where the log already holds it. Whether the path names another file
// once the line is written (the log replaced meanwhile).
bool append_locked(int fd, const std::string& path, const struct stat& st, const SightLogEntry& e,
                   std::string_view new_header, bool written_elsewhere, SightLogAppend& out) {
  std::string existing;
  if (!read_all(fd, existing)) {
    out.reason = error_text(errno);
    return false;
  }
  if (existing.size() > sight_log_size_limit) {
    out.reason = "the log is larger than " + sight_log_size_limit_text();
    return false;
  }
  const Appended appended = under_header(existing, e, new_header);
  out.reason = appended.reason;
  if (!out.reason.empty()) return false;
  const int held_line = written_elsewhere ? line_holding(existing, appended.sight) : 0;
  if (held_line > 0) {
    out.logged = true;
    out.line = held_line;
    return false;
  }
  out.reason = append_whole(fd, appended.text, static_cast<off_t>(existing.size()));
  if (!out.reason.empty()) return false;
  out.logged = true;
  out.line = appended.line;
  return !names_file(path, st);
}

}  // namespace

std::string sight_log_field(const SightLogEntry& e, LogColumn column) {
  switch (column) {
    case LogColumn::utc: return csv_field(e.utc);
    case LogColumn::body: return csv_field(e.body);
    case LogColumn::limb: return e.limb != 0 ? std::string(1, e.limb) : std::string();
    case LogColumn::eye_ft: return exact(e.eye_ft);
    case LogColumn::hs: return e.hs_text.empty() ? exact(e.hs_deg) : csv_field(e.hs_text);
    case LogColumn::lat_n: return fixed(e.lat_n, 6);
    case LogColumn::lon_w: return fixed(e.lon_w, 6);
    case LogColumn::ho: return e.reduced ? fixed(e.ho_deg, 6) : std::string();
    case LogColumn::hc: return e.reduced ? fixed(e.hc_deg, 6) : std::string();
    case LogColumn::zn: return e.reduced ? fixed(e.zn_deg, 1) : std::string();
    case LogColumn::intercept_nm: return e.reduced ? fixed(e.intercept_nm, 1) : std::string();
    case LogColumn::ie_min: return unless_default(e.ie_min, log_default_ie_min);
    case LogColumn::temp_c: return unless_default(e.temp_c, log_default_temp_c);
    case LogColumn::pressure_hpa: return unless_default(e.pressure_hpa, log_default_pressure_hpa);
    case LogColumn::dut1_s: return e.dut1_s ? exact(*e.dut1_s) : std::string();
    case LogColumn::sigma_min: return unless_default(e.sigma_min, log_default_sigma_min);
    case LogColumn::note: return csv_field(e.note);
    case LogColumn::horizon: return csv_field(e.horizon);
    case LogColumn::time_typed: return csv_field(e.time_typed);
    case LogColumn::time_kept: return csv_field(e.time_kept);
    case LogColumn::bearing_deg: return e.bearing_deg ? exact(*e.bearing_deg) : std::string();
    case LogColumn::bearing_true: return e.bearing_deg ? std::string(e.bearing_true ? "Y" : "N") : std::string();
    case LogColumn::personal_error_min: return unless_default(e.personal_error_min, 0.0);
  }
  return {};
}

std::string sight_log_line(const SightLogEntry& e, const LogHeader& header) {
  std::vector<std::string> fields(header.fields);
  for (std::size_t c = 0; c < log_column_count; ++c) {
    const int at = header.index[c];
    if (at >= 0) fields[static_cast<std::size_t>(at)] = sight_log_field(e, static_cast<LogColumn>(c));
  }
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line + '\n';
}

SightLogAppend append_sight(const std::string& path, const SightLogEntry& e, std::string_view new_header) {
  SightLogAppend out;
  // Held from the first byte to the last: an exit signal never comes
  // between a write and the cutting back of a short one.
  const signals::Block held;
  // Once the line is in a file the path no longer names (a spreadsheet saved
  // its copy by rename meanwhile), it goes into the new file too, unless the
  // new file already holds it: the log the path names has it once.
  bool written_elsewhere = false;
  for (int attempt = 0; attempt < replaced_log_attempts; ++attempt) {
    const OpenedLog opened = open_log(path, e, new_header, out);
    if (opened.done) return out;
    const int fd = opened.fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      out.reason = "not a regular file";
      return out;
    }
    // A file system without locks still gets the append, unlocked.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Replaced while this program waited for the lock: the new file is the log.
    if (!names_file(path, st)) {
      ::close(fd);
      continue;
    }
    const bool replaced = append_locked(fd, path, st, e, new_header, written_elsewhere, out);
    if (::close(fd) != 0 && out.logged) {
      out.logged = false;
      out.reason = error_text(errno);
    }
    if (!replaced) return out;
    written_elsewhere = true;
    out = SightLogAppend{};
  }
  out.reason = "the log was replaced again and again while the sight was written";
  return out;
}

}  // namespace orb
