#include "fix/command/pages_command.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>

#include "fix/almanac/precise/precise_almanac.hpp"
#include "fix/command/almanac_spread.hpp"
#include "fix/command/command_input.hpp"
#include "fix/command/command_line.hpp"
#include "fix/model/date_and_moment.hpp"
#include "fix/sheet/pdf_document.hpp"
#include "fix/sheet/sheet_file.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

namespace {

constexpr int days_to_a_spread = 3;

}  // namespace

unsigned page_threads() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  if (const char* named = std::getenv("ORBFIX_THREADS")) {
    const std::optional<int> n = whole_number(named);
    if (n && *n >= 1) return std::min(cores, static_cast<unsigned>(*n));
  }
  return std::min(8u, cores);
}

std::vector<PageData> almanac_pages(const UtcTime& first, int days, double dut1_s, unsigned threads) {
  std::vector<PageData> pages(static_cast<std::size_t>(days));
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    const precise::PreciseAlmanac almanac;
    for (int i = next++; i < days && !failed; i = next++) {
      try {
        pages[static_cast<std::size_t>(i)] =
            almanac_page(almanac, add_seconds(first, i * 86400.0), default_twilight_latitudes(), dut1_s);
      } catch (...) {
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  const unsigned n = std::clamp(threads, 1u, static_cast<unsigned>(std::max(days, 1)));
  for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return pages;
}

std::optional<std::string> almanac_pages_pdf(const std::vector<PageData>& pages, std::string& error) {
  std::vector<TextPage> drawn;
  for (std::size_t i = 0; i < pages.size(); i += days_to_a_spread) {
    const std::vector<PageData> spread(
        pages.begin() + static_cast<std::ptrdiff_t>(i),
        pages.begin() + static_cast<std::ptrdiff_t>(std::min(i + days_to_a_spread, pages.size())));
    for (TextPage& p : almanac_spread(spread)) drawn.push_back(std::move(p));
  }
  return pdf_from_text_pages(drawn, almanac_page_style(), a4_portrait, error);
}

namespace {

// The PDF of `days` days from `first`, or nothing with `error`.
std::optional<std::string> pages_pdf(const UtcTime& first, int days, double dut1_s, std::string& error) {
  const std::vector<PageData> pages = almanac_pages(first, days, dut1_s, page_threads());
  auto bytes = almanac_pages_pdf(pages, error);
  if (!bytes) error = "the pages could not be drawn: " + error;
  return bytes;
}

}  // namespace

bool write_almanac_pages(const UtcTime& first, int days, double dut1_s, const std::string& path,
                         const std::string& log_path, std::string& error) {
  const auto bytes = pages_pdf(first, days, dut1_s, error);
  if (!bytes) return false;
  if (!write_output_file(path, *bytes, log_path, error)) {
    error = "the pages could not be written: " + error;
    return false;
  }
  return true;
}

int run_pages(const Command& c, std::ostream& out, std::ostream& err) {
  return refused_or_run(err, usage_hint, [&] {
    const std::optional<UtcTime> date = c.page_date;
    const std::optional<std::string>& pdf = c.pdf;
    const int days = c.days;
    const double dut1_s = c.dut1_s;
    check_moment(*date, dut1_s);
    check_moment(add_seconds(*date, (days - 1) * 86400.0), dut1_s);
    std::string error;
    // --pdf -: the PDF alone on standard output.
    if (to_standard_output(pdf)) {
      const auto bytes = pages_pdf(*date, days, dut1_s, error);
      if (!bytes) {
        err << "ORBFIX: " << error << "\n";
        return usage_status;
      }
      out << *bytes;
      return 0;
    }
    // The command reads no log; the one a navigator keeps here is not
    // written over.
    if (!write_almanac_pages(*date, days, dut1_s, *pdf, Command{}.log, error)) {
      err << "ORBFIX: " << *pdf << ": " << error << "\n";
      return usage_status;
    }
    out << "ORBFIX: " << days << (days == 1 ? " day" : " days") << " from " << date_text(*date) << " on "
        << ((days + days_to_a_spread - 1) / days_to_a_spread) * 2 << " A4 pages in " << *pdf << "\n";
    return 0;
  });
}

}  // namespace orbfix
